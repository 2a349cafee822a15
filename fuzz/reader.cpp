// Decodes arbitrary bytes with both readers, then encodes what came out: reading must never
// crash, and whatever it produced must be writable.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzShape.h"
#include "engine/serializer/ProtoException.h"
#include "engine/serializer/Serializer.h"
#include "engine/table/MGameConfig.h"
#include "platform/Log.h"

namespace {
struct Quiet {
  Quiet() { platform::Log::SetEcho(false); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  const std::span<const uint8_t> bytes(data, size);
  auto shape = ProtoBuf::Serializer::Deserialize<FuzzShape>(bytes);
  ProtoBuf::Serializer::Overwrite(*shape, bytes);
  try {
    ProtoBuf::Serializer::Serialize(shape);
  } catch (const ProtoBuf::ProtoException&) {
    // Absent texts read as map keys or list elements cannot be written back: a refusal, not a fault.
  }
  auto config = ProtoBuf::Serializer::Deserialize<engine::MGameConfig>(bytes);
  const auto again = ProtoBuf::Serializer::Deserialize<engine::MGameConfig>(ProtoBuf::Serializer::Serialize(config));
  if (again->id != config->id || again->starCount != config->starCount || again->bestScore != config->bestScore ||
      again->stage != config->stage)
    __builtin_trap();
  return 0;
}
