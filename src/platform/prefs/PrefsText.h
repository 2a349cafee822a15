#pragma once
// The text of the preference file: a JSON object of entries {"type": "int"|"float"|"string",
// "value": ...}, nothing else. Anything else is damage, nesting included (bounded while parsing,
// so no text can make writing the store back recurse deeply).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

// The entries of the text; none with the reason in `why` when it is not of that shape.
std::optional<nlohmann::json> ParsePrefsText(const std::string& text, std::string* why);

}  // namespace platform
