/*
 * Turns a registered object into JSON text by walking its class description. RowJson starts
 * ObjectToJson at depth 0, which reads each member through its getter and hands the value to
 * ValueToJson. That picks a JSON form from the type the variant holds and calls back into
 * ObjectToJson for nested objects. The declared type travels beside the value because lists and
 * maps take their element types from its childTypes.
 */
#include "engine/table/RowJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/util/TextEncoding.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
using ProtoBuf::ProtoKind;
using ProtoBuf::ProtoType;
using ProtoBuf::ProtoValue;
// Depth 100 itself still passes and 101 throws, so an object graph that loops back on itself ends
// in an exception, not a stack overflow.
constexpr int kMaxDepth = 100;

Json ObjectToJson(const ProtoBuf::ClassInfo& type, const void* obj, int depth);

Json ValueToJson(const ProtoType& type, const ProtoValue& value, int depth);

// JSON object keys must be text. A string key is used as it is; another key is converted first and
// loses its quotes if it became a JSON string, so the number 7 gives the key "7".
std::string KeyText(const ProtoType& type, const ProtoValue& key, int depth) {
  if (const std::string* text = key.Get<std::string>()) return *text;
  const Json json = ValueToJson(type, key, depth);
  return json.is_string() ? json.get<std::string>() : json.dump();
}

Json ValueToJson(const ProtoType& type, const ProtoValue& value, int depth) {
  // Tested before the depth, so an absent value just past the limit gives null and does not throw.
  if (value.IsAbsent()) return nullptr;
  if (depth > kMaxDepth)
    throw std::runtime_error("Max allowed object depth reached while trying to export from type " + type.typeName);
  return std::visit(
      [&](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, ProtoBuf::Decimal>) {
          return v.ToDouble();
        } else if constexpr (std::is_same_v<V, ProtoBuf::DateTime>) {
          return v.ToString();
        } else if constexpr (std::is_same_v<V, char16_t>) {
          std::string text;
          AppendUtf8(text, v);
          return text;
        } else if constexpr (std::is_same_v<V, ProtoBuf::ObjectRef>) {
          return ObjectToJson(*v.cls, v.ptr.get(), depth + 1);
        } else if constexpr (std::is_same_v<V, std::vector<ProtoValue>>) {
          Json items = Json::array();
          for (const ProtoValue& item : v) items.push_back(ValueToJson(type.childTypes[0], item, depth + 1));
          return items;
        } else if constexpr (std::is_same_v<V, std::vector<ProtoBuf::MapEntry>>) {
          Json entries = Json::object();
          // Keys that end up as the same text share one entry: the later value replaces the
          // earlier one.
          for (const ProtoBuf::MapEntry& e : v)
            entries[KeyText(type.childTypes[0], e.key, depth + 1)] =
                ValueToJson(type.childTypes[1], e.value, depth + 1);
          return entries;
        } else {
          return v;
        }
      },
      value.v);
}

Json ObjectToJson(const ProtoBuf::ClassInfo& type, const void* obj, int depth) {
  if (depth > kMaxDepth)
    throw std::runtime_error("Max allowed object depth reached while trying to export from type " + type.simpleName);
  Json out = Json::object();
  // Two passes put properties ahead of fields, and ordered_json keeps that insertion order in the
  // output.
  for (const bool properties : {true, false}) {
    for (const ProtoBuf::MemberDescriptor& m : type.members) {
      if (m.isProperty != properties || m.jsonIgnored) continue;
      if (m.isProperty && (!m.get || !m.set)) continue;
      out[m.name] = ValueToJson(m.type, m.get(obj), depth);
    }
  }
  return out;
}
}  // namespace

std::string RowJson(const ProtoBuf::ClassInfo& type, const void* obj) {
  // Compact output with non-ASCII text left unescaped; the replace handler turns invalid UTF-8 in
  // string values into U+FFFD where the default would throw.
  return ObjectToJson(type, obj, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
