#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A reader of the subset of TOML 1.0 that tables files are written in
// (TABLES.md says which subset, and why each part is in or out). It reads
// bytes and nothing else: it opens no file and writes nothing, and whatever
// the bytes are it ends, with a value or with faults.

// A place in a file: line and column from 1, the column in characters.
struct TextPosition {
    int line = 1;
    int column = 1;
};

struct TomlFault {
    TextPosition at;
    std::string message;  // what is wrong; how to mend it
};

enum class TomlKind : std::uint8_t { String, Integer, Boolean, Array, Table };

struct TomlMember;

struct TomlValue {
    TomlKind kind = TomlKind::Table;
    TextPosition at;  // where it starts: for a table, its header or brace
    std::string string;
    std::int64_t integer = 0;
    bool boolean = false;
    std::vector<TomlValue> items;     // Array
    std::vector<TomlMember> members;  // Table, in the order written

    // Table only: the member of a key, or nullptr.
    [[nodiscard]] const TomlValue* member(std::string_view key) const;
};

struct TomlMember {
    std::string key;
    TextPosition keyAt;
    TomlValue value;
    // Table values: made by a [header] of their own (not only named on the
    // way to another), or written inline, and so closed to later headers.
    bool headed = false;
    bool closed = false;
};

struct TomlDocument {
    TomlValue root;
    std::vector<TomlFault> faults;  // empty when the whole text was read
};

// The largest file read: a tables file is a few hundred kilobytes at most.
inline constexpr std::size_t kMostTablesFileBytes = std::size_t{4} << 20U;

// Reads a whole file. A byte-order mark at the start and CRLF line ends are
// taken. Every fault found is reported, each with where it stands.
[[nodiscard]] TomlDocument parseToml(std::string_view bytes);

// Whether a character may stand in the text of a tables file outside
// comments: printable ASCII and the letters and signs of Latin-1, one cell
// wide everywhere the program shows its text.
[[nodiscard]] constexpr bool isTablesTextCharacter(char32_t ch)
{
    return (ch >= 0x20U && ch < 0x7FU) || (ch >= 0xA0U && ch <= 0xFFU);
}
