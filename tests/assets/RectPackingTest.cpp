#include <gtest/gtest.h>

#include <cstdint>

#include "atlas/RectPacking.h"

namespace {

using atlas::PackRects;
using atlas::Size;

// Every rectangle lies on the page and any two keep `padding` pixels between them.
void ExpectValidPacking(const std::vector<Size>& sizes, int padding, const atlas::Packing& packing) {
  // The loop below indexes positions by rectangle, so a count that differs has to stop the check
  // here.
  ASSERT_EQ(packing.positions.size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const auto& p = packing.positions[i];
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.x + sizes[i].w, packing.page.w) << "rect " << i;
    EXPECT_LE(p.y + sizes[i].h, packing.page.h) << "rect " << i;
    for (std::size_t j = i + 1; j < sizes.size(); ++j) {
      const auto& q = packing.positions[j];
      // A gap along one axis is enough, in either order. With padding 2, a 64-wide rectangle at x
      // 0 allows a neighbour on the same row from x 66, but not 65.
      const bool apart = p.x + sizes[i].w + padding <= q.x || q.x + sizes[j].w + padding <= p.x ||
                         p.y + sizes[i].h + padding <= q.y || q.y + sizes[j].h + padding <= p.y;
      EXPECT_TRUE(apart) << "rects " << i << " and " << j << " closer than " << padding << " px";
    }
  }
}

TEST(RectPacking, PlacesRectanglesApartOnASmallCroppedPage) {
  struct Case {
    const char* what;
    std::vector<Size> sizes;
    Size expectedPage;
  };
  std::vector<Size> many;
  // The formula gives the same varied sizes on each run, starting 20x15, 57x68, 94x121.
  for (int i = 0; i < 40; ++i) many.push_back({20 + (i * 37) % 90, 15 + (i * 53) % 120});
  // Padding counts between sprites but not at the page edge: 64 + 2 + 64 = 130 and 100 + 2 + 20 =
  // 122. A page of {0, 0} means its size is not compared.
  const std::vector<Case> cases = {
      {"one sprite fills its page exactly", {{128, 64}}, {128, 64}},
      {"two side by side with the padding between them", {{64, 64}, {64, 64}}, {130, 64}},
      {"cropped to what the sprites use", {{100, 30}, {20, 20}}, {122, 30}},
      {"mixed sizes", many, {0, 0}},
      {"a sprite as large as the largest page", {{4096, 4096}}, {4096, 4096}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto packing = PackRects(c.sizes, 2, 4096);
    ASSERT_TRUE(packing.has_value());
    ExpectValidPacking(c.sizes, 2, *packing);
    if (c.expectedPage.w != 0) {
      EXPECT_EQ(packing->page.w, c.expectedPage.w);
      EXPECT_EQ(packing->page.h, c.expectedPage.h);
    }
  }
}

// A page is cropped, so it is chosen by its cropped area: two screen-tall pictures and four
// titles fit a page that wastes little, where the smallest power-of-two page that holds them
// (4096 x 2048) wasted nearly half of its 4028 x 1920 crop.
TEST(RectPacking, ChoosesThePageByItsCroppedArea) {
  const std::vector<Size> sizes = {{1080, 1920}, {540, 1920}, {680, 200}, {680, 200}, {900, 400}, {820, 440}};
  const auto packing = PackRects(sizes, 2, 4096);
  ASSERT_TRUE(packing.has_value());
  ExpectValidPacking(sizes, 2, *packing);
  std::int64_t used = 0;
  for (const Size& s : sizes) used += std::int64_t(s.w) * s.h;
  EXPECT_LT(std::int64_t(packing->page.w) * packing->page.h, used * 11 / 10)
      << packing->page.w << " x " << packing->page.h;
}

TEST(RectPacking, RefusesWhatDoesNotFitOrHasNoArea) {
  // One pixel over the largest side is already refused.
  EXPECT_FALSE(PackRects({{4097, 10}}, 2, 4096));
  EXPECT_FALSE(PackRects({{64, 64}, {64, 64}}, 2, 64));  // each fits alone, not both
  EXPECT_FALSE(PackRects({{0, 10}}, 2, 4096));
}

}  // namespace
