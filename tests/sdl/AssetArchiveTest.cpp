// Archives (a zip without extension), sprite atlases by name, clips, and frame tables that are
// not right.
#include <gtest/gtest.h>

#include "sdl/assets/SpriteAtlas.h"
#include "support/SdlTestSupport.h"
#include "support/ZipWriter.h"

using namespace platform;
using test_support::ZipEntry;

namespace {
// A file of the fixture archive's source folder, as text.
std::string FixtureText(const std::string& path) {
  const auto bytes = app_tests::ReadFile(std::string(SKEWERS_FIXTURE_DIR) + "/" + path);
  // Building the string from iterators keeps zero bytes, so this serves for the PNG as well as for
  // JSON.
  return {bytes.begin(), bytes.end()};
}
}  // namespace

TEST(AssetArchiveTest, AnArchiveAnswersForAtlasesSpritesClipsAndBytesByName) {
  Log::SetEcho(false);
  LogCapture log;
  auto archive = app_tests::OpenFixtureArchive("gameatlas");
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->name(), "gameatlas");
  EXPECT_EQ(archive->AtlasNames(), std::vector<std::string>{"TestAtlas"});

  auto atlas = archive->GetAtlas("TestAtlas");
  ASSERT_TRUE(atlas);
  // Comparing the pointers shows that the second call returns the same atlas object, not an equal
  // copy.
  EXPECT_EQ(archive->GetAtlas("TestAtlas"), atlas);  // read once, then shared
  EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"Blue", "Red"}));
  SpritePtr blue = atlas->GetSprite("Blue");
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->name, "Blue");
  EXPECT_EQ(blue->atlas, "TestAtlas");
  // Blue is the right half of the 8 x 4 page: x 4 plus width 4 ends exactly at the page's edge.
  EXPECT_EQ((std::vector<int>{blue->x, blue->y, blue->w, blue->h}), (std::vector<int>{4, 0, 4, 4}));
  EXPECT_EQ(blue->page, atlas->GetSprite("Red")->page);
  EXPECT_FALSE(atlas->GetSprite("blue"));  // names are exact
  EXPECT_FALSE(atlas->GetSprite("Blue.png"));
  // Asking an atlas for an unknown sprite returns null without a log line, unlike the archive
  // lookups further down, which log each failure.
  EXPECT_TRUE(log.Lines().empty());

  auto clip = archive->LoadAudioClip("beep");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.25f, 1e-4);
  EXPECT_EQ(archive->LoadAudioClip("beep"), clip);
  EXPECT_TRUE(archive->ReadBytes("atlases/TestAtlas.json").has_value());

  EXPECT_FALSE(archive->GetAtlas("FacesAtlas"));
  EXPECT_FALSE(archive->LoadAudioClip("bgm"));
  EXPECT_FALSE(archive->LoadFont("GameFont"));
  // One line each for the missing atlas, clip and font.
  EXPECT_EQ(log.Count("archive gameatlas has no"), 3) << "each failure is one log line naming the archive";

  auto loaded = Archive::Loaded();
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), archive), loaded.end());
}

TEST(AssetArchiveTest, AFolderIsReadLikeAnArchiveAndTheSameFileMayBeOpenedTwice) {
  auto first = app_tests::OpenFixtureArchive("first");
  auto second = app_tests::OpenFixtureArchive("second");
  ASSERT_TRUE(first && second);
  // Both archives come from the same file, so this shows that neither depends on the other's open
  // state.
  first.reset();  // closing one leaves the other readable
  EXPECT_TRUE(second->GetAtlas("TestAtlas"));

  const std::string folder = std::filesystem::path(SKEWERS_FIXTURE_ARCHIVE).parent_path() / "loose";
  std::filesystem::create_directories(folder + "/atlases");
  for (const char* f : {"TestAtlas.png", "TestAtlas.json"}) {
    auto bytes = second->ReadBytes(std::string("atlases/") + f);
    ASSERT_TRUE(bytes);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before Archive::Open reads the folder.
    std::ofstream(folder + "/atlases/" + f, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  }
  std::string error;
  auto loose = Archive::Open("Resources", folder, &error);
  ASSERT_TRUE(loose) << error;
  EXPECT_TRUE(loose->GetAtlas("TestAtlas")->GetSprite("Red"));
}

TEST(AssetArchiveTest, FrameTablesAndPagesThatAreNotRightAreRefusedWithTheAtlasName) {
  const std::string pngText = FixtureText("atlases/TestAtlas.png");  // an 8 x 4 PNG
  const std::vector<std::uint8_t> png(pngText.begin(), pngText.end());
  auto withSize = [&](std::uint32_t w, std::uint32_t h) {  // the same PNG, its header declaring w x h
    std::vector<std::uint8_t> patched = png;
    // In a PNG the width is at byte 16 and the height at byte 20, both with the high byte first.
    // Only these eight bytes change; the pixel data stays that of the small image, so a huge page
    // can be declared without building one.
    for (int i = 0; i < 4; ++i)
      patched[16 + i] = std::uint8_t(w >> (24 - 8 * i)), patched[20 + i] = std::uint8_t(h >> (24 - 8 * i));
    return patched;
  };
  // Starts with the letters BM instead of the PNG signature, so it must be turned away for its
  // format, whatever size it declares.
  const std::vector<std::uint8_t> bmp = {'B', 'M', 35, 0, 0, 0,    0,    0,    0,    0, 26, 0,  0,
                                         0,   12,  0,  0, 0, 0xFF, 0x7F, 0xFF, 0x7F, 1, 0,  24, 0};
  // Builds a table with one sprite, S. The frame and the page size are passed as raw JSON text, so
  // a case can put in strings, negatives or numbers too large for an int.
  auto table = [](const std::string& frame, const std::string& size = R"({"w": 8, "h": 4})") {
    return R"({"frames": {"S": {"frame": )" + frame + R"(}}, "meta": {"image": "A.png", "size": )" + size + "}}";
  };
  struct Case {
    std::string table;
    std::vector<std::uint8_t> page;
    const char* says;
  };
  // Each case should break one rule, so that its message names that rule. The frame at x 6 with
  // width 4 ends at 10 on a page 8 wide. With x 4 and width 2147483647 the sum would overflow an
  // int, so the numbers are refused by range before they are added. In the last case table and
  // page agree on 8000 x 8000, so only the cap on page size can refuse it.
  const Case cases[] = {
      {"not json", png, "not valid"},
      {R"({"meta": {"image": "A.png", "size": {"w": 8, "h": 4}}})", png, "no \"frames\""},
      {table(R"({"x": 6, "y": 0, "w": 4, "h": 4})"), png, "outside the page"},
      {table(R"({"x": 0, "y": 0, "w": 0, "h": 4})"), png, "outside the page"},
      {R"({"frames": {"S": {"x": 0}}, "meta": {"image": "A.png", "size": {"w": 8, "h": 4}}})", png, "no \"frame\""},
      {R"({"frames": {}, "meta": {"image": "A.png"}})", png, "not valid"},
      {R"({"frames": {}, "meta": {"image": "A.png", "size": {"w": 8, "h": 4}}})", png, "no frames"},
      {table(R"({"x": "0", "y": 0, "w": 4, "h": 4})"), png, "whole number"},
      // Numbers that overflowed or were undefined: all are checked whole numbers in range.
      {table(R"({"x": 1e300, "y": 0, "w": 4, "h": 4})"), png, "whole number"},
      {table(R"({"x": 2147483647, "y": 0, "w": 4, "h": 4})"), png, "out of range"},
      {table(R"({"x": 4, "y": 0, "w": 2147483647, "h": 4})"), png, "out of range"},
      {table(R"({"x": -1, "y": 0, "w": 4, "h": 4})"), png, "out of range"},
      {table(R"({"x": 0, "y": 0, "w": 4, "h": 4})", R"({"w": 1e300, "h": 4})"), png, "whole number"},
      // Pages: a PNG only, of the size the table declares, no larger than a page may be.
      {table(R"({"x": 0, "y": 0, "w": 4, "h": 4})"), bmp, "not a PNG"},
      {table(R"({"x": 0, "y": 0, "w": 4, "h": 4})"), {}, "not a PNG"},
      {table(R"({"x": 0, "y": 0, "w": 4, "h": 4})"), withSize(30000, 30000), "page image is 30000x30000"},
      {table(R"({"x": 0, "y": 0, "w": 4, "h": 4})", R"({"w": 30000, "h": 30000})"), withSize(30000, 30000),
       "out of range"},
      {table(R"({"x": 0, "y": 0, "w": 4, "h": 4})", R"({"w": 8000, "h": 8000})"), withSize(8000, 8000),
       "larger than a page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    std::string error;
    EXPECT_FALSE(SpriteAtlas::Parse("BadAtlas", c.table, c.page, &error));
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the atlas name.
    EXPECT_EQ(error.rfind("atlas BadAtlas: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  // The same helper and page with a frame ending exactly at the page's edge are accepted, which
  // shows that the refusals above come from the altered values and not from the helper.
  EXPECT_TRUE(SpriteAtlas::Parse("GoodAtlas", table(R"({"x": 4, "y": 0, "w": 4, "h": 4})"), png, &error)) << error;
}

TEST(AssetArchiveTest, AClipsLengthComesFromItsHeaderAndAHeaderClaimingGigabytesIsCapped) {
  // 8-bit mono, 8000 frames a second: the length is the data size over 8000.
  auto wav = [](std::uint32_t declared, std::size_t present, const char* format = "fmt ") {
    std::vector<std::uint8_t> bytes;
    auto put = [&](std::uint32_t v, int n) {
      // WAV numbers are stored with the low byte first.
      for (int i = 0; i < n; ++i) bytes.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
      for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(t[i]));
    };
    // The RIFF size is the largest 32-bit value in every case, the honest one included, so reading
    // must not depend on it.
    tag("RIFF"), put(0xFFFFFFFFu, 4), tag("WAVE");
    // The fields are chunk size 16, PCM, one channel, 8000 frames a second, 8000 bytes a second,
    // one byte per frame and 8 bits per sample.
    tag(format), put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(8000, 4), put(1, 2), put(8, 2);
    tag("data"), put(declared, 4);
    // The declared size and the bytes really present are separate parameters, so a header can
    // claim more than follows it. In unsigned 8-bit audio 0x80 is silence.
    bytes.resize(bytes.size() + present, 0x80);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    float seconds;  // < 0: refused
  };
  // The honest clip lasts 4000 / 8000 = 0.5 s. The one claiming 4 GB has 2000 bytes behind its
  // header, so its length must come out as 2000 / 8000 = 0.25 s.
  const Case cases[] = {
      {"honest", wav(4000, 4000), 0.5f},
      {"claims 4 GB", wav(0xFFFFFFFFu, 2000), 0.25f},
      {"no format chunk", wav(4000, 4000, "junk"), -1},
      {"not a WAV file", {'R', 'I', 'F', 'F'}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto clip = AudioClip::FromWav("beep", c.bytes, &error);
    if (c.seconds < 0) {
      EXPECT_FALSE(clip);
      EXPECT_EQ(error.rfind("clip beep is not a readable WAV file: ", 0), 0u) << error;
      continue;
    }
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
    const auto& kept = clip->bytes();
    // The data size stands in bytes 40 to 43, low byte first. The last byte is cast before the
    // shift because moving it 24 places as an int could reach the sign bit.
    const std::uint32_t declared = kept[40] | kept[41] << 8 | kept[42] << 16 | std::uint32_t(kept[43]) << 24;
    // The header is 44 bytes long, so the kept copy must declare exactly what follows it. For the
    // clip that claimed 4 GB the field now reads 2000.
    EXPECT_EQ(declared, kept.size() - 44) << "the mixer never sees a size larger than the file";
  }
}

// What the mixer would convert into something huge or cannot play is refused naming the clip: a
// one-hertz clip of 40 kB once asked for 1.2 GB when converted to the device's rate.
TEST(AssetArchiveTest, AClipTheMixerCannotPlayWithinItsMeansIsRefusedNamingIt) {
  auto wav = [](std::uint32_t rate, std::uint16_t channels, std::size_t bytesOfData) {
    std::vector<std::uint8_t> bytes;
    auto put = [&](std::uint32_t v, int n) {
      for (int i = 0; i < n; ++i) bytes.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
      for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(t[i]));
    };
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. Sizes
    // are honest here, so a refusal comes from the rate, the channels or the decoded size.
    tag("RIFF"), put(std::uint32_t(36 + bytesOfData), 4), tag("WAVE");
    tag("fmt "), put(16, 4), put(1, 2), put(channels, 2), put(rate, 4), put(rate * channels, 4), put(channels, 2);
    put(8, 2), tag("data"), put(std::uint32_t(bytesOfData), 4);
    bytes.resize(bytes.size() + bytesOfData, 0x80);
    return bytes;
  };
  struct Case {
    std::uint32_t rate;
    std::uint16_t channels;
    std::size_t bytes;
    const char* says;  // "" when the clip plays
  };
  // 7999 and 96001 lie just outside the accepted rates, 8000 and 96000 just inside. At 8 kHz mono
  // 1500000 bytes are 187.5 s and would decode to 68 MiB; 1300000 bytes are 162.5 s and in
  // proportion stay under 60 MiB, below the limit of 64.
  const Case cases[] = {
      {1, 1, 40000, "sample rate 1 Hz is outside 8000-96000 Hz"},
      {7999, 1, 4000, "sample rate 7999 Hz"},
      {96001, 2, 4000, "sample rate 96001 Hz"},
      {8000, 8, 8000, ""},
      {96000, 1, 4000, ""},
      {22050, 9, 4000, "not a readable WAV file"},  // the header itself says too many channels
      {22050, 0, 4000, "not a readable WAV file"},
      // Three minutes of 8 kHz mono is 1.4 MB of file and above 64 MiB once converted.
      {8000, 1, 1500000, "decoded it would take 68 MiB, more than the 64 MiB a clip may"},
      {8000, 1, 1300000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
    std::string error;
    auto clip = AudioClip::FromWav("beep", wav(c.rate, c.channels, c.bytes), &error);
    // Checks both directions: a case with a message must give no clip, and a case without one must
    // give a clip.
    EXPECT_EQ(!clip, *c.says != 0) << error;
    if (*c.says) {
      EXPECT_EQ(error.rfind("clip beep ", 0), 0u) << error;
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
  }
}

TEST(AssetArchiveTest, AnOggVorbisClipsLengthComesFromItsFirstAndLastPages) {
  // A page: capture pattern, version, flags, granule position, serial, sequence, checksum (not
  // read), one segment and its payload.
  auto page = [](std::int64_t granule, std::vector<std::uint8_t> payload) {
    std::vector<std::uint8_t> bytes = {'O', 'g', 'g', 'S', 0, 0};
    // The granule position is 64 bits with the low byte first. Going through the unsigned type
    // turns -1 into eight 0xFF bytes, Ogg's mark for a page on which no packet ends.
    for (int i = 0; i < 8; ++i) bytes.push_back(std::uint8_t(std::uint64_t(granule) >> (8 * i)));
    // Twelve zero bytes stand for the serial, sequence and checksum fields, four bytes each.
    bytes.resize(bytes.size() + 12, 0);
    bytes.push_back(1);
    // The segment length is a single byte and a value of 255 means the packet continues, so
    // payloads must stay below 255 bytes.
    bytes.push_back(std::uint8_t(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
  };
  // Builds the first packet of a stream. Codec names passed in must be six letters long, as
  // "vorbis" and "opusXX" are, or the sample rate would move away from byte 12 of the packet.
  auto identification = [](const std::string& codec, std::uint32_t rate) {
    std::vector<std::uint8_t> p = {1};
    p.insert(p.end(), codec.begin(), codec.end());
    p.insert(p.end(), {0, 0, 0, 0, 1});  // version 0, mono
    for (int i = 0; i < 4; ++i) p.push_back(std::uint8_t(rate >> (8 * i)));
    p.resize(30, 0);
    return p;
  };
  auto join = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const auto head = page(0, identification("vorbis", 22050));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    float seconds;  // -1: not read, -2: refused
  };
  // The length is the last valid granule position over the rate from the first page: 44100 / 22050
  // = 2 s, where the middle page alone would give 1 s. In the second case the last page carries
  // -1, so the page before it counts: 33075 / 22050 = 1.5 s.
  const Case cases[] = {
      {"two seconds", join({head, page(22050, std::vector<std::uint8_t>(40, 7)), page(44100, {1, 2, 3})}), 2.0f},
      {"the last page ends no packet", join({head, page(33075, {5}), page(-1, {6})}), 1.5f},
      {"not Vorbis", join({page(0, identification("opusXX", 22050)), page(44100, {1})}), -1},
      {"no sample rate", join({page(0, identification("vorbis", 0)), page(44100, {1})}), -1},
      {"not Ogg", {'R', 'I', 'F', 'F', 0, 0, 0, 0}, -1},
      // Read, but at a rate no device plays: refused like a WAV clip.
      {"a rate of 1 Hz", join({page(0, identification("vorbis", 1)), page(44100, {1})}), -2},
      {"a rate of 200 kHz", join({page(0, identification("vorbis", 200000)), page(44100, {1})}), -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto clip = AudioClip::FromOggVorbis("bgm", c.bytes, &error);
    if (c.seconds < 0) {
      EXPECT_FALSE(clip);
      // The two negative values expect different messages: -1 for data that cannot be read as Ogg
      // Vorbis, -2 for data that was read but whose rate is refused.
      EXPECT_EQ(
          error.rfind(c.seconds == -1 ? "clip bgm is not a readable Ogg Vorbis file: " : "clip bgm is refused: ", 0),
          0u)
          << error;
      continue;
    }
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
    EXPECT_TRUE(clip->streamed());
  }
}

TEST(AssetArchiveTest, MissingAndBrokenArchivesAreRefusedByName) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const auto dir = std::filesystem::temp_directory_path() / ("skewers-broken-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "garbage") << "this is not a zip file";
  std::string error;
  EXPECT_FALSE(Archive::Open("sound", (dir / "garbage").string(), &error));
  // A file that exists but is no archive and a path with nothing there give different messages,
  // and both name the archive.
  EXPECT_EQ(error.rfind("archive sound cannot be read", 0), 0u) << error;
  EXPECT_FALSE(Archive::Open("font", (dir / "nothing").string(), &error));
  EXPECT_EQ(error.rfind("archive font is missing", 0), 0u) << error;
  std::filesystem::remove_all(dir);
}

TEST(AssetArchiveTest, EntriesThatClaimMoreBytesThanTheyMayHaveAreRefusedBeforeAnythingIsAllocated) {
  const std::string table = FixtureText("atlases/TestAtlas.json");
  const std::string page = FixtureText("atlases/TestAtlas.png");
  struct Case {
    const char* what;
    ZipEntry page;
    const char* says;
  };
  // After the name and content an entry takes the declared size, the packed size and the method,
  // where 8 is deflate. 30 MiB is refused not by the cap but because so few packed bytes cannot
  // expand that far. In the last case both sizes are one byte short but agree with each other, so
  // it passes the comparison of stored sizes and fails on reading.
  const Case cases[] = {
      // Packed data past the end of the file: the whole archive is refused when it is opened.
      {"3.75 GB declared and packed", {"atlases/TestAtlas.png", page, 0xF0000000u, 0xF0000000u}, "Not a zip archive"},
      {"3.75 GB declared", {"atlases/TestAtlas.png", page, 0xF0000000u, std::nullopt, 8}, "allowed"},
      {"over the page cap", {"atlases/TestAtlas.png", page, 0x7FFFFFFFu, std::nullopt, 8}, "allowed"},
      {"more than deflate can make", {"atlases/TestAtlas.png", page, 30u << 20, std::nullopt, 8}, "packed can hold"},
      {"stored sizes disagree", {"atlases/TestAtlas.png", page, 1u << 20}, "stored entry declares"},
      {"fewer bytes than declared",
       {"atlases/TestAtlas.png", page, static_cast<std::uint32_t>(page.size() - 1),
        static_cast<std::uint32_t>(page.size() - 1)},
       "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto archive = Archive::FromBytes(
        "gameatlas", test_support::ZipBytes({ZipEntry{"atlases/TestAtlas.json", table}, c.page}), &error);
    if (!archive) {  // refused as a whole
      // Here the whole message is compared, so the archive's name and the reason must match
      // exactly.
      EXPECT_EQ(error, std::string("archive gameatlas cannot be read: ") + c.says);
      continue;
    }
    // The capture starts after the archive is open, so it counts only the lines caused by the
    // reads below.
    LogCapture log;
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(archive->GetAtlas("TestAtlas"));
    EXPECT_FALSE(archive->ReadBytes("atlases/TestAtlas.png"));
    // A hundred atlas requests and one direct read share one line. The check is an ASSERT because
    // the lines below index the first entry, which must exist.
    ASSERT_EQ(log.Lines().size(), 1u) << "a failed read is remembered and logged once";
    EXPECT_NE(log.Lines()[0].text.find("archive gameatlas: atlases/TestAtlas.png cannot be read: "), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(c.says), std::string::npos) << log.Lines()[0].text;
  }
  // The same entries with honest sizes read fine.
  std::string error;
  // With the sizes left out of ZipEntry the same two files open and parse, so the refusals above
  // are due to the altered sizes.
  auto honest = Archive::FromBytes(
      "gameatlas",
      test_support::ZipBytes({ZipEntry{"atlases/TestAtlas.json", table}, ZipEntry{"atlases/TestAtlas.png", page}}),
      &error);
  ASSERT_TRUE(honest) << error;
  EXPECT_TRUE(honest->GetAtlas("TestAtlas"));
}

TEST(AssetArchiveTest, APackageFolderWithABlankOrNonAsciiNameOpensInPlainAndUrlForm) {
  const auto base = std::filesystem::temp_directory_path() / ("skewers-paths-" + std::to_string(::getpid()));
  // The names cover a blank, characters outside ASCII, and a percent sign that begins no valid
  // escape and so has to survive decoding.
  for (const std::string folder : {"my games", "游戏 包", "100%"}) {
    SCOPED_TRACE(folder);
    const auto dir = base / folder;
    std::filesystem::create_directories(dir);
    // Overwriting lets the copy succeed even if a file of that name is already there.
    std::filesystem::copy_file(SKEWERS_FIXTURE_ARCHIVE, dir / "gameatlas",
                               std::filesystem::copy_options::overwrite_existing);
    std::string url = (dir / "gameatlas").string();
    // Only blanks are escaped, so for "100%" both forms are the same text. The search goes on from
    // the replaced spot, and since "%20" contains no blank the loop ends.
    for (size_t at = 0; (at = url.find(' ', at)) != std::string::npos;) url.replace(at, 1, "%20");
    for (const std::string& path : {(dir / "gameatlas").string(), url}) {
      std::string error;
      auto archive = Archive::Open("gameatlas", path, &error);
      ASSERT_TRUE(archive) << path << ": " << error;
      // Whichever form was passed in, path() gives back the plain file path with the escapes
      // decoded.
      EXPECT_EQ(archive->path(), (dir / "gameatlas").string());
      EXPECT_TRUE(archive->GetAtlas("TestAtlas"));
    }
  }
  std::filesystem::remove_all(base);
}
