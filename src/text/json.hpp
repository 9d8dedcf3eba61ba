#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Appends text as a JSON string, quotes included: the quote, the backslash
// and every control character escaped (the usual short forms where JSON has
// one, \u00XX otherwise), all else, UTF-8 beyond ASCII too, as it is.
void appendJsonString(std::string& out, std::string_view text);

// A JSON object written member by member, in the order given: the one way
// the program writes JSON. Names are the program's own and written as they
// are; values are escaped. done() closes it.
class JsonObject {
public:
    JsonObject& string(std::string_view name, std::string_view value);
    JsonObject& string(std::string_view name, const std::string_view* value);  // null for nullptr
    JsonObject& number(std::string_view name, std::uint64_t value);
    JsonObject& number(std::string_view name, std::optional<std::uint32_t> value);  // null for none
    JsonObject& boolean(std::string_view name, bool value);
    JsonObject& strings(std::string_view name, std::span<const std::string> values);
    // A value written already as JSON (an object, an array, a number).
    JsonObject& raw(std::string_view name, std::string_view json);
    [[nodiscard]] std::string done() const;

private:
    std::string& member(std::string_view name);

    std::string text_ = "{";
};
