// Atlas pages and frame tables: the ones the build made from assets/art, and one packed here from
// a small fixture, so the checks run even before any art exists.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>

#include "PackageFiles.h"
#include "atlas/AtlasBuilder.h"

namespace {
namespace fs = std::filesystem;
using assets_test::Archive;

constexpr int kPadding = 2;

struct Pixels {
  int w = 0;
  int h = 0;
  std::vector<std::uint32_t> rgba;  // SDL_PIXELFORMAT_RGBA32, rows top to bottom
  std::uint32_t At(int x, int y) const { return rgba[std::size_t(y) * w + x]; }
};

// Decodes a PNG the way the game does, through SDL_image.
std::optional<Pixels> DecodePng(const std::string& bytes) {
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (surface == nullptr) return std::nullopt;
  Pixels pixels{surface->w, surface->h, {}};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    pixels.rgba.insert(pixels.rgba.end(), row, row + surface->w);
  }
  SDL_FreeSurface(surface);
  return pixels;
}

struct Frame {
  int x, y, w, h;
};

// How closely a page's pixels must match the sprites: exactly as packed, or as a player sees them
// once the build has quantised the page to a palette: colour times alpha, and alpha, within a
// few levels on average, and only dithered pixels here and there further off (a sprite that moved
// or lost its colours is off by tens of levels nearly everywhere).
enum class Match { Exact, AsSeen };

std::array<int, 4> Channels(std::uint32_t rgba32) {
  const auto* c = reinterpret_cast<const std::uint8_t*>(&rgba32);  // R, G, B, A in memory order
  return {c[0], c[1], c[2], c[3]};
}

// How far apart two pixels look: the largest difference of premultiplied colour or of alpha.
int SeenDifference(std::uint32_t a, std::uint32_t b) {
  const auto ca = Channels(a), cb = Channels(b);
  int d = std::abs(ca[3] - cb[3]);
  for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(ca[i] * ca[3] - cb[i] * cb[3]) / 255);
  return d;
}

// Checks a frame table against its page and the sprites it was made from: names, sizes, frames
// on the page and apart, and every sprite's pixels where its frame says (colour where visible;
// the colour of transparent pixels is free).
void ExpectAtlasMatches(const std::string& atlasName, const std::string& tableText, const Pixels& page,
                        const std::map<std::string, Pixels>& sprites, Match match = Match::Exact) {
  const auto table = nlohmann::json::parse(tableText, nullptr, false);
  ASSERT_FALSE(table.is_discarded()) << atlasName << ": frame table is not JSON";
  EXPECT_EQ(table["meta"]["image"], atlasName + ".png");
  EXPECT_EQ(table["meta"]["size"]["w"], page.w);
  EXPECT_EQ(table["meta"]["size"]["h"], page.h);

  std::map<std::string, Frame> frames;
  for (const auto& [name, entry] : table["frames"].items()) {
    const auto& f = entry["frame"];
    frames[name] = {f["x"].get<int>(), f["y"].get<int>(), f["w"].get<int>(), f["h"].get<int>()};
  }
  std::vector<std::string> names;
  for (const auto& [name, frame] : frames) names.push_back(name);
  std::vector<std::string> expectedNames;
  for (const auto& [name, sprite] : sprites) expectedNames.push_back(name);
  EXPECT_EQ(names, expectedNames);

  for (auto a = frames.begin(); a != frames.end(); ++a) {
    const Frame& f = a->second;
    EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= page.w && f.y + f.h <= page.h) << a->first << " leaves the page";
    for (auto b = std::next(a); b != frames.end(); ++b) {
      const Frame& g = b->second;
      const bool apart = f.x + f.w + kPadding <= g.x || g.x + g.w + kPadding <= f.x || f.y + f.h + kPadding <= g.y ||
                         g.y + g.h + kPadding <= f.y;
      EXPECT_TRUE(apart) << a->first << " and " << b->first << " overlap or touch";
    }
    const auto sprite = sprites.find(a->first);
    if (sprite == sprites.end()) continue;
    const Pixels& image = sprite->second;
    ASSERT_EQ(f.w, image.w) << a->first;
    ASSERT_EQ(f.h, image.h) << a->first;
    int wrong = 0;
    long difference = 0;
    for (int y = 0; y < f.h; ++y) {
      for (int x = 0; x < f.w; ++x) {
        const std::uint32_t want = image.At(x, y);
        const std::uint32_t got = page.At(f.x + x, f.y + y);
        if (match == Match::AsSeen) {
          const int d = SeenDifference(want, got);
          difference += d;
          wrong += d > 16;
          continue;
        }
        const std::uint32_t alphaMask = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 0x000000FFu : 0xFF000000u;
        if ((want & alphaMask) == 0 ? (got & alphaMask) != 0 : got != want) ++wrong;
      }
    }
    if (match == Match::Exact) {
      EXPECT_EQ(wrong, 0) << a->first << ": pixels differ from the rendered sprite";
      continue;
    }
    const double pixels = double(f.w) * f.h;
    EXPECT_LE(difference / pixels, 4.0) << a->first << ": the quantised page looks different on average";
    EXPECT_LE(wrong / pixels, 0.03) << a->first << ": " << wrong << " pixels look clearly different";
  }
}

TEST(Atlas, EveryAtlasOfTheArtMatchesItsPageAndSprites) {
  for (const auto& source : assets_test::SourceAtlases()) {
    SCOPED_TRACE(source.archive + "/" + source.atlas);
    std::optional<std::string> png;
    std::optional<std::string> json;
    if (source.archive == "Resources") {
      const fs::path dir = assets_test::PackageDir() / "Resources/atlases";
      png = assets_test::ReadFile(dir / (source.atlas + ".png"));
      json = assets_test::ReadFile(dir / (source.atlas + ".json"));
    } else {
      Archive archive(source.archive);
      ASSERT_TRUE(archive.IsOpen()) << archive.Error();
      png = archive.Read("atlases/" + source.atlas + ".png");
      json = archive.Read("atlases/" + source.atlas + ".json");
    }
    ASSERT_TRUE(png && json) << "atlas files missing";
    const auto page = DecodePng(*png);
    ASSERT_TRUE(page) << "page does not decode: " << IMG_GetError();

    std::map<std::string, Pixels> sprites;
    for (const std::string& name : source.sprites) {
      const fs::path rendered = assets_test::RenderDir() / source.archive / source.atlas / (name + ".png");
      const auto bytes = assets_test::ReadFile(rendered);
      ASSERT_TRUE(bytes) << rendered;
      sprites[name] = *DecodePng(*bytes);
    }
    ExpectAtlasMatches(source.atlas, *json, *page, sprites, Match::AsSeen);
  }
}

class PackedFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("skewers_atlas_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A sprite of one colour with a transparent corner, written as a PNG.
  atlas::SpriteSource MakeSprite(const std::string& name, int w, int h, std::uint32_t colour) {
    Pixels pixels{w, h, std::vector<std::uint32_t>(std::size_t(w) * h, colour)};
    pixels.rgba[0] = 0;
    const fs::path path = dir_ / (name + ".png");
    stbi_write_png(path.c_str(), w, h, 4, pixels.rgba.data(), w * 4);
    sprites_[name] = pixels;
    return {name, path};
  }

  fs::path dir_;
  std::map<std::string, Pixels> sprites_;
};

TEST_F(PackedFixture, BuiltAtlasHoldsEverySpriteWhereItsTableSays) {
  const std::vector<atlas::SpriteSource> sources = {
      MakeSprite("ItemIcon01", 60, 40, 0xFF2040C0u), MakeSprite("ItemIcon010", 33, 71, 0xFF10A0F0u),
      MakeSprite("1_1", 1, 1, 0xFFFFFFFFu), MakeSprite("Wide", 130, 9, 0x80FF0000u)};
  std::string error;
  ASSERT_TRUE(atlas::BuildAtlas("Fixture", sources, dir_ / "out", {}, error)) << error;
  const auto page = DecodePng(*assets_test::ReadFile(dir_ / "out/Fixture.png"));
  ASSERT_TRUE(page);
  ExpectAtlasMatches("Fixture", *assets_test::ReadFile(dir_ / "out/Fixture.json"), *page, sprites_);
}

TEST_F(PackedFixture, AtlasTooLargeForOnePageFailsWithoutOutput) {
  const std::vector<atlas::SpriteSource> sources = {MakeSprite("A", 50, 50, 0xFF000000u),
                                                    MakeSprite("B", 50, 50, 0xFF000000u)};
  std::string error;
  EXPECT_FALSE(atlas::BuildAtlas("Big", sources, dir_ / "out", {.padding = 2, .maxSide = 64}, error));
  EXPECT_NE(error.find("atlas Big: 2 sprites (largest 50x50) do not fit on one 64x64 page"), std::string::npos)
      << error;
  EXPECT_FALSE(fs::exists(dir_ / "out/Big.png"));
  EXPECT_FALSE(fs::exists(dir_ / "out/Big.json"));

  const std::vector<atlas::SpriteSource> oversized = {MakeSprite("Banner", 65, 10, 0xFF000000u)};
  EXPECT_FALSE(atlas::BuildAtlas("Big", oversized, dir_ / "out", {.padding = 2, .maxSide = 64}, error));
  EXPECT_NE(error.find("atlas Big: sprite Banner is 65x10, larger than a whole 64x64 page"), std::string::npos)
      << error;
}

}  // namespace
