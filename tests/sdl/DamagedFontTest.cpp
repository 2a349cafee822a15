// A damaged font (found by fuzzing) that declares absurd line metrics draws nothing instead of
// making every label a huge surface; the real game font opens.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "sdl/render/FontLibrary.h"
#include "support/SdlTestSupport.h"

namespace {

TEST(DamagedFontTest, AFontWithAbsurdLineMetricsIsNotUsed) {
  platform::Log::SetEcho(false);
  auto& fonts = platform::FontLibrary::Get();
  for (const char* file : {"negative-line-height.ttf", "huge-descent.ttf"}) {
    SCOPED_TRACE(file);
    fonts.SetFont(std::make_shared<const std::vector<std::uint8_t>>(
        app_tests::ReadFile(std::string(SKEWERS_FUZZ_CRASHES) + "/font/" + file)));
    platform::LogCapture log;
    EXPECT_EQ(fonts.Font(platform::FontFace::Cjk, 24, false, 0), nullptr);
    EXPECT_EQ(log.Count("pixels high at size 24; it is not used"), 1);
  }
  app_tests::UseSystemCjkFont();
  EXPECT_NE(fonts.Font(platform::FontFace::Cjk, 24, false, 0), nullptr);
  fonts.Clear();
}

}  // namespace
