/*
 * Checks Base64 encoding against decoding for lengths 0 to 39, then pins the texts the decoder
 * refuses and how it refills a used buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/Base64.h"

namespace {

TEST(Base64Test, DecodingReversesEncodingForEveryFillLength) {
  std::vector<uint8_t> bytes;
  for (int n = 0; n < 40; ++n) {
    const std::string text = engine::Base64Encode(bytes);
    const auto decoded = engine::Base64Decode(text);
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(*decoded, bytes) << text;
    // Grows after the check, so round 0 tests empty input; the cast wraps, so n = 1 gives 292,
    // stored as 36.
    bytes.push_back(static_cast<uint8_t>(n * 37 + 255));
  }
  // Four groups of 6 bits, 62 63 62 63, regroup into these three bytes.
  EXPECT_EQ(engine::Base64Decode("+/+/"), (std::vector<uint8_t>{0xFB, 0xFF, 0xBF}));
}

TEST(Base64Test, TextThatIsNotBase64IsRefused) {
  for (const char* text : {"A", "ABC", "ABCDE", "AB=C", "A===", "====", "AB C", "AB\nC", "AB-_", "ABC=DEFG",
                           "AB==AB==", "\xC3\xA9\xC3\xA9"}) {
    EXPECT_FALSE(engine::Base64Decode(text)) << text;
  }
  // A buffer reused for the next line gives exactly that line's bytes.
  std::vector<uint8_t> buffer;
  ASSERT_TRUE(engine::Base64DecodeInto("AAECAwQF", buffer));
  ASSERT_TRUE(engine::Base64DecodeInto("BwE=", buffer));
  EXPECT_EQ(buffer, (std::vector<uint8_t>{7, 1}));
}

}  // namespace
