// An atlas frame table with a page whose header declares the size the table asks for (what a
// well-formed archive holds), so the fuzzer reaches every check of the frames themselves.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Quiet.h"
#include "sdl/assets/SpriteAtlas.h"

namespace {
// The first bytes of a PNG declaring w x h: all the atlas reads before anything is drawn.
std::vector<uint8_t> PngHeader(uint32_t w, uint32_t h) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(v >> shift));
  png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return png;
}

uint32_t Declared(const nlohmann::json& table, const char* key) {
  const auto* size =
      table.is_object() && table.contains("meta") && table["meta"].is_object() ? &table["meta"] : nullptr;
  if (!size || !size->contains("size") || !(*size)["size"].is_object()) return 1;
  const auto& v = (*size)["size"].value(key, nlohmann::json());
  return v.is_number_unsigned() ? uint32_t(v.get<uint64_t>()) : 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietLog quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto table = nlohmann::json::parse(text, nullptr, false);
  std::string error;
  auto atlas =
      platform::SpriteAtlas::Parse("Fuzz", text, PngHeader(Declared(table, "w"), Declared(table, "h")), &error);
  if (!atlas) return 0;
  for (const std::string& name : atlas->SpriteNames()) {
    const auto sprite = atlas->GetSprite(name);
    if (!sprite || sprite->x + sprite->w > atlas->page()->width() || sprite->y + sprite->h > atlas->page()->height())
      __builtin_trap();
  }
  return 0;
}
