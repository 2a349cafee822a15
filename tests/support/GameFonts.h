#pragma once
// The game's own two faces, read from the font archive the build put into the package folder,
// for tests that measure text as the game draws it.
#include <gtest/gtest.h>

#include <string>

#include "sdl/assets/Archive.h"
#include "sdl/render/FontLibrary.h"

namespace testing_support {

inline void UseGameFonts() {
  std::string error;
  auto archive = platform::Archive::Open("font", std::string(SKEWERS_PACKAGE_DIR) + "/font", &error);
  ASSERT_TRUE(archive) << error;
  auto& fonts = platform::FontLibrary::Get();
  fonts.SetFont(archive->LoadFont(platform::FontLibrary::kGameFont));
  fonts.SetLatinFont(archive->LoadFont(platform::FontLibrary::kLatinFont));
  ASSERT_TRUE(fonts.HasFont());
}

}  // namespace testing_support
