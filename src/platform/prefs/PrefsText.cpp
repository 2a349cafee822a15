#include "platform/prefs/PrefsText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {
using json = nlohmann::json;

bool ValidEntry(const json& e) {
  if (!e.is_object() || e.size() != 2 || !e.contains("type") || !e.contains("value")) return false;
  const auto& t = e["type"];
  const auto& v = e["value"];
  if (t == "int") {
    // Read as 64 bits before comparing, so 2147483648 is refused instead of wrapping to a negative
    // int.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const std::int64_t n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  if (t == "float") return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
  return t == "string" && v.is_string();
}

// Builds the entries straight from the parser's events. The file holds nothing but entries of
// the known shape, so the first event outside it stops the parse: no nesting beyond
// entry → value is ever built, and each entry costs the same however many came before it (the
// library's filtering parser rescans the whole object after every entry, which made a file of
// many entries take time growing with the square of their number).
class EntriesReader : public nlohmann::json_sax<json> {
 public:
  json entries = json::object();
  std::string why;

  bool null() override { return Scalar(nullptr); }
  bool boolean(bool value) override { return Scalar(value); }
  bool number_integer(number_integer_t value) override { return Scalar(value); }
  bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
  bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
  bool string(string_t& value) override { return Scalar(std::move(value)); }
  bool binary(binary_t&) override { return Fail(depth_ == 0 ? kNotAnObject : BadEntry()); }

  bool start_object(std::size_t) override {
    if (depth_ == 2) return Fail("nested too deeply");
    if (++depth_ == 2) entry_ = json::object();
    return true;
  }
  bool key(string_t& name) override {
    (depth_ == 1 ? key_ : member_) = std::move(name);
    return true;
  }
  bool end_object() override {
    if (depth_-- == 2) {
      if (!ValidEntry(entry_)) return Fail(BadEntry());
      entries[key_] = std::move(entry_);
    }
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return Fail(kNotAnObject);
    return Fail(depth_ == 2 ? "nested too deeply" : BadEntry());
  }
  bool end_array() override { return false; }  // never reached: every array stops the parse
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return Fail(kNotAnObject);
  }

 private:
  static constexpr const char* kNotAnObject = "not a JSON object";
  template <class T>
  bool Scalar(T&& value) {
    if (depth_ == 0) return Fail(kNotAnObject);
    if (depth_ == 1) return Fail(BadEntry());
    entry_[member_] = std::forward<T>(value);
    return true;
  }
  std::string BadEntry() const { return "bad entry for key " + key_; }
  bool Fail(std::string reason) {
    if (why.empty()) why = std::move(reason);
    return false;
  }
  int depth_ = 0;  // 1 inside the file's object, 2 inside an entry
  std::string key_, member_;
  json entry_;
};

}  // namespace

std::optional<json> ParsePrefsText(const std::string& text, std::string* why) {
  EntriesReader reader;
  if (!json::sax_parse(text, &reader) || !reader.why.empty()) {
    *why = reader.why.empty() ? "not a JSON object" : reader.why;
    return std::nullopt;
  }
  return std::move(reader.entries);
}

}  // namespace platform
