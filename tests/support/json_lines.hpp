#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// What the program writes as JSON, read back with a JSON library of its own
// (Debian's nlohmann-json3-dev, used by the tests alone), so that a sheet is
// read as any reader would read it: a fault anywhere (a bare control
// character, bytes that are not UTF-8, a trailing comma, text after the
// value) fails the test.
using Json = nlohmann::json;

// One JSON value, or a discarded value (is_discarded()) where the text is
// not JSON.
inline Json readJson(std::string_view text)
{
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// JSON Lines: each line one value, every line ending in a newline. A line
// that is not JSON, or text after the last newline, fails the test.
inline std::vector<Json> readJsonLines(std::string_view text)
{
    std::vector<Json> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "the last line has no newline: " << text;
            break;
        }
        Json line = readJson(text.substr(0, end));
        if (line.is_discarded()) {
            ADD_FAILURE() << "not JSON: " << text.substr(0, end);
        }
        lines.push_back(std::move(line));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The strings of a JSON array.
inline std::vector<std::string> jsonStrings(const Json& array)
{
    std::vector<std::string> out;
    for (const Json& each : array) {
        out.push_back(each.get<std::string>());
    }
    return out;
}
