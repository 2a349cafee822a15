/*
 * Checks that SalfValue restores the numbers it scrambles, and that int32 overflow wraps.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/util/SalfValue.h"

namespace {
using engine::SalfValue;

TEST(SalfValueTest, ScrambledValuesComeBackAndDoNotStayPlain) {
  for (int32_t v : {0, 1, -1, 5, 123456, -98765, 1000000}) {
    EXPECT_EQ(SalfValue::Decryption(SalfValue::Encryption(v)), v);
    // Pins the formula itself, since a round trip alone would also pass if nothing were scrambled.
    EXPECT_EQ(SalfValue::Encryption(v), SalfValue::j + v * SalfValue::k);
  }
  for (int64_t v : {int64_t{0}, int64_t{-7}, int64_t{1} << 40, -(int64_t{1} << 50)})
    EXPECT_EQ(SalfValue::Decryption(SalfValue::Encryption(v)), v);
  // Floating values may lose a little in the arithmetic, hence the tolerance.
  for (float v : {0.0f, 1.5f, -2.25f, 1234.5f}) EXPECT_NEAR(SalfValue::Decryption(SalfValue::Encryption(v)), v, 1e-3f);
  for (double v : {0.0, 0.1, -3.75, 1e9}) EXPECT_NEAR(SalfValue::Decryption(SalfValue::Encryption(v)), v, 1e-6);
  EXPECT_GE(SalfValue::j, 1);
  EXPECT_GE(SalfValue::k, 1);
}

TEST(SalfValueTest, OverflowWrapsInsteadOfFailing) {
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int64_t expected =
      static_cast<int64_t>(SalfValue::Encryption(int32_t{0})) + static_cast<int64_t>(big) * SalfValue::k;
  // With j and k at least 1 this input must overflow; the expected value is worked out in 64 bits
  // and cut to its low 32.
  EXPECT_EQ(SalfValue::Encryption(big), static_cast<int32_t>(static_cast<uint32_t>(expected)));
}

}  // namespace
