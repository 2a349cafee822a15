// The synthesised clips in the archive "sound": the format the game plays, sensible lengths,
// no clipping, and edges at silence so neither the start nor the music's loop point clicks. The
// music is checked as rendered, before its Ogg Vorbis encoding, and its archived file is the
// Ogg Vorbis stream of the same length.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "PackageFiles.h"
#include "sdl/audio/OggHeader.h"

namespace {

struct ClipCase {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

TEST(SoundClips, EveryClipIsMono16BitAt22050HzWithQuietEdgesAndNoClipping) {
  const ClipCase cases[] = {
      {"bgm", 20.0, 60.0},
      {"click", 0.01, 0.5},
      {"cmp", 0.3, 3.0},
  };
  assets_test::Archive archive("sound");
  ASSERT_TRUE(archive.IsOpen()) << archive.Error();
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto archived = archive.Read(assets_test::ClipEntry(c.name));
    ASSERT_TRUE(archived);
    const auto bytes = assets_test::IsMusic(c.name)
                           ? assets_test::ReadFile(assets_test::RenderDir() / "sound" / (std::string(c.name) + ".wav"))
                           : archived;
    ASSERT_TRUE(bytes);
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, &wavFormat, &buffer, &length),
              nullptr)
        << SDL_GetError();
    std::vector<Sint16> samples(length / 2);
    std::copy_n(reinterpret_cast<const Sint16*>(buffer), samples.size(), samples.begin());
    SDL_FreeWAV(buffer);

    EXPECT_EQ(wavFormat.freq, 22050);
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
    EXPECT_EQ(wavFormat.channels, 1);
    ASSERT_FALSE(samples.empty());
    const double seconds = double(samples.size()) / 22050.0;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    if (assets_test::IsMusic(c.name)) {
      std::string why;
      const auto ogg = platform::ReadOggVorbisInfo(std::vector<std::uint8_t>(archived->begin(), archived->end()), &why);
      ASSERT_TRUE(ogg) << why;
      EXPECT_EQ(ogg->rate, 22050u);
      EXPECT_NEAR(ogg->Seconds(), seconds, 0.01) << "the encoded music keeps its length, so the loop stays in time";
    }

    int peak = 0;
    for (Sint16 s : samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32000) << "clipping";
    EXPECT_GT(peak, 3000) << "nearly silent";
    EXPECT_LE(std::abs(int(samples.front())), 100);
    EXPECT_LE(std::abs(int(samples.back())), 100);
  }
}

}  // namespace
