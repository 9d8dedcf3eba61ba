#include "content/files/toml_subset.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "text/utf8.hpp"

const TomlValue* TomlValue::member(std::string_view key) const
{
    for (const TomlMember& m : members) {
        if (m.key == key) {
            return &m.value;
        }
    }
    return nullptr;
}

namespace {

constexpr char32_t kDelete = 0x7FU;
constexpr char32_t kLastOfThePlane = 0xFFFFU;  // the last code point four hexadecimal digits name
constexpr char32_t kLastCodePoint = 0x10FFFFU;
constexpr char32_t kFirstSurrogate = 0xD800U;
constexpr char32_t kLastSurrogate = 0xDFFFU;

// Arrays and inline tables nested deeper than this are refused, so that no
// text can make the reader recurse without end.
constexpr int kDeepestNesting = 16;

// Thrown after a fault is recorded, to give up the statement it stands in.
struct GiveUp {};

std::string hex(char32_t ch, int digits)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kDigits[ch & 0xFU];
        ch >>= 4U;
    }
    return out;
}

// Whether a character can be quoted in a message as itself: not a control,
// nor one that is invisible, joins or combines with others, or turns the
// direction of the text (so that a line of ours always reads as written).
bool showsAsItself(char32_t ch)
{
    const bool control = ch < 0x20U || (ch >= 0x7FU && ch < 0xA0U);
    const bool combining = ch >= 0x300U && ch < 0x370U;
    const bool formatting = (ch >= 0x200BU && ch <= 0x200FU) || (ch >= 0x2028U && ch <= 0x202FU) ||
                            (ch >= 0x2060U && ch <= 0x206FU) || ch == 0xFEFFU ||
                            (ch >= 0xFE00U && ch <= 0xFE0FU);
    const bool beyond = ch >= 0xD800U && ch < 0xF900U;  // surrogates and private use
    return !control && !combining && !formatting && !beyond && ch < 0x10000U;
}

// A character named in a message: its code and, where it shows as itself, the
// character in quotes.
std::string describe(char32_t ch)
{
    std::string out = "U+" + hex(ch, ch > kLastOfThePlane ? 6 : 4);
    if (showsAsItself(ch)) {
        out += " '";
        appendUtf8(out, ch);
        out += "'";
    }
    return out;
}

bool isBareKeyChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : text_(bytes) {}

    TomlDocument read()
    {
        if (!startsAsUtf8()) {
            return std::move(document_);
        }
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            at_ = 3;  // the byte-order mark is not a character of the text
        }
        current_ = &document_.root;
        while (!atEnd()) {
            try {
                statement();
            } catch (const GiveUp&) {
                recover();
            }
        }
        return std::move(document_);
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    TextPosition position_;
    TomlDocument document_;
    TomlValue* current_ = nullptr;
    int depth_ = 0;

    // A file that is not UTF-8 throughout is one fault, at its first byte
    // that is not: what else it says cannot be read.
    bool startsAsUtf8()
    {
        TextPosition where;
        std::size_t i = 0;
        while (i < text_.size()) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
            const Utf8Char decoded = decodeUtf8(std::span(bytes + i, text_.size() - i), Utf8Rules::Strict);
            if (decoded.status != Utf8Status::Ok) {
                document_.faults.push_back(
                    {where, "the file is not UTF-8 text (the byte 0x" + hex(bytes[i], 2) +
                                "); save it as UTF-8, the usual choice of text editors"});
                return false;
            }
            if (decoded.ch == U'\n') {
                ++where.line;
                where.column = 1;
            } else {
                ++where.column;
            }
            i += decoded.length;
        }
        return true;
    }

    [[nodiscard]] bool atEnd() const { return at_ >= text_.size(); }
    [[nodiscard]] char peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    [[nodiscard]] bool atLineEnd() const { return atEnd() || peek() == '\n' || peek() == '\r'; }

    // Takes one character (the text is known to be UTF-8).
    char32_t take()
    {
        std::string_view rest = text_.substr(at_);
        const std::size_t before = rest.size();
        const char32_t ch = takeUtf8(rest);
        at_ += before - rest.size();
        if (ch == U'\n') {
            ++position_.line;
            position_.column = 1;
        } else {
            ++position_.column;
        }
        return ch;
    }

    void fault(TextPosition where, std::string message)
    {
        document_.faults.push_back({where, std::move(message)});
    }
    [[noreturn]] void fail(TextPosition where, std::string message)
    {
        fault(where, std::move(message));
        throw GiveUp{};
    }

    void skipBlanks()
    {
        while (peek() == ' ' || peek() == '\t') {
            take();
        }
    }

    void skipComment()
    {
        take();  // #
        while (!atEnd() && peek() != '\n') {
            const TextPosition where = position_;
            const char32_t ch = take();
            if (ch == U'\r' && peek() == '\n') {
                break;
            }
            if ((ch < U' ' && ch != U'\t') || ch == kDelete) {
                fault(where, "the control character " + describe(ch) + " in a comment; delete it");
            }
        }
    }

    // The end of a line: a line end, or the end of the text.
    void lineEnd()
    {
        skipBlanks();
        if (peek() == '#') {
            skipComment();
        }
        if (atEnd()) {
            return;
        }
        if (peek() == '\n') {
            take();
            return;
        }
        if (peek() == '\r' && peek(1) == '\n') {
            take();
            take();
            return;
        }
        if (peek() == '\r') {
            fail(position_, "a carriage return alone; end lines with LF or CR LF");
        }
        fail(position_, "more on the line after its value; put one key and its value on a line");
    }

    // After a fault: the rest of the line goes, and so do the lines that
    // cannot start a statement (the rest of a list broken by the fault).
    void recover()
    {
        depth_ = 0;
        skipLine();
        while (!atEnd()) {
            std::size_t i = at_;
            while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t')) {
                ++i;
            }
            const char first = i < text_.size() ? text_[i] : '\0';
            std::size_t end = text_.find('\n', i);
            end = end == std::string_view::npos ? text_.size() : end;
            const std::string_view line = text_.substr(i, end - i);
            const bool header = first == '[';
            const bool keyValue = (isBareKeyChar(first) || first == '"' || first == '\'') &&
                                  line.find('=') != std::string_view::npos;
            if (header || keyValue) {
                return;
            }
            skipLine();
        }
    }

    void skipLine()
    {
        while (!atEnd() && peek() != '\n') {
            take();
        }
        if (!atEnd()) {
            take();
        }
    }

    void statement()
    {
        skipBlanks();
        if (atEnd()) {
            return;
        }
        if (peek() == '[') {
            header();
        } else if (peek() != '#' && !atLineEnd()) {
            keyValue(*current_);
        }
        lineEnd();
    }

    // A key: bare, or quoted in either way.
    std::string key(TextPosition& where)
    {
        where = position_;
        if (peek() == '"' || peek() == '\'') {
            return quoted();
        }
        std::string out;
        while (isBareKeyChar(peek())) {
            out += static_cast<char>(take());
        }
        if (out.empty()) {
            const char32_t ch = atEnd() ? 0 : static_cast<char32_t>(static_cast<unsigned char>(peek()));
            if (ch >= 0x80U) {
                std::string_view rest = text_.substr(at_);
                fail(where, "the key starts with " + describe(takeUtf8(rest)) +
                                ", which a bare key cannot hold; put the key in quotes (\"...\")");
            }
            fail(where,
                 "a key is missing here; write a name of letters, digits, _ and -, or a name in quotes");
        }
        if (static_cast<unsigned char>(peek()) >= 0x80U) {
            std::string_view rest = text_.substr(at_);
            fail(position_, "a bare key cannot hold " + describe(takeUtf8(rest)) +
                                "; put the whole key in quotes (\"...\")");
        }
        return out;
    }

    void header()
    {
        const TextPosition where = position_;
        take();
        const bool array = peek() == '[';
        if (array) {
            take();
        }
        std::vector<std::pair<std::string, TextPosition>> path;
        for (;;) {
            skipBlanks();
            TextPosition keyAt;
            std::string name = key(keyAt);
            path.emplace_back(std::move(name), keyAt);
            skipBlanks();
            if (peek() == '.') {
                take();
                continue;
            }
            break;
        }
        if (peek() != ']' || (array && peek(1) != ']')) {
            fail(position_, array ? "the header does not end in ]]; close it with ]]"
                                  : "the header does not end in ]; close it with ]");
        }
        take();
        if (array) {
            take();
        }
        current_ = open(path, array, where);
    }

    // A table a header names that is not there yet: made, as a list of
    // tables with its first table for [[...]]; the table to go on in.
    static TomlValue* make(TomlValue& table, const std::string& name, TextPosition keyAt, bool last,
                           bool array, TextPosition where)
    {
        TomlMember made{.key = name, .keyAt = keyAt, .value = {.kind = TomlKind::Table, .at = where}};
        made.headed = last;
        if (last && array) {
            made.value = {.kind = TomlKind::Array, .at = where};
            made.value.items.push_back({.kind = TomlKind::Table, .at = where});
        }
        table.members.push_back(std::move(made));
        TomlValue& value = table.members.back().value;
        return value.kind == TomlKind::Array ? &value.items.back() : &value;
    }

    // A table a header names that is there already: the table to go on in,
    // or a fault where the header cannot name it.
    TomlValue* enter(TomlMember& found, TextPosition keyAt, bool last, bool array, TextPosition where)
    {
        const std::string first =
            "; the key '" + found.key + "' was first given at line " + std::to_string(found.keyAt.line);
        if (found.closed) {
            fail(keyAt, "this table was written whole on one line" + first);
        }
        if (found.value.kind == TomlKind::Array && found.headed) {
            if (last && !array) {
                fail(keyAt, "a list of tables ([[...]]) cannot be given as one table" + first);
            }
            if (last) {
                found.value.items.push_back({.kind = TomlKind::Table, .at = where});
            }
            return &found.value.items.back();
        }
        if (found.value.kind != TomlKind::Table || (last && array)) {
            fail(keyAt, "the key already holds a value" + first);
        }
        if (last && found.headed) {
            fail(keyAt, "the table [" + found.key + "] is given twice (first at line " +
                            std::to_string(found.keyAt.line) + "); give each table once");
        }
        found.headed = found.headed || last;
        return &found.value;
    }

    // The table a header names, made where it is new.
    TomlValue* open(const std::vector<std::pair<std::string, TextPosition>>& path, bool array,
                    TextPosition where)
    {
        TomlValue* table = &document_.root;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const bool last = i + 1 == path.size();
            const auto& [name, keyAt] = path[i];
            const auto found = std::find_if(table->members.begin(), table->members.end(),
                                            [&name = name](const TomlMember& m) { return m.key == name; });
            table = found == table->members.end() ? make(*table, name, keyAt, last, array, where)
                                                  : enter(*found, keyAt, last, array, where);
        }
        return table;
    }

    void keyValue(TomlValue& table)
    {
        TextPosition keyAt;
        std::string name = key(keyAt);
        skipBlanks();
        if (peek() == '.') {
            fail(position_, "dotted keys are not part of this format; give the table a [header] of its own");
        }
        if (peek() != '=') {
            fail(position_, "an = is missing after the key '" + name + "'; write key = value");
        }
        take();
        skipBlanks();
        for (const TomlMember& m : table.members) {
            if (m.key == name) {
                fail(keyAt, "the key '" + name + "' is given twice in this table (first at line " +
                                std::to_string(m.keyAt.line) + "); give each key once");
            }
        }
        TomlValue value = this->value();
        const bool closed = value.kind == TomlKind::Table;
        table.members.push_back({.key = std::move(name),
                                 .keyAt = keyAt,
                                 .value = std::move(value),
                                 .headed = closed,
                                 .closed = closed});
    }

    TomlValue value()
    {
        const TextPosition where = position_;
        const char c = peek();
        if (c == '"' || c == '\'') {
            return {.kind = TomlKind::String, .at = where, .string = quoted()};
        }
        if (c == '[' || c == '{') {
            if (depth_ >= kDeepestNesting) {
                fail(where, "lists and tables are nested too deep here; nest them at most 16 deep");
            }
            ++depth_;
            TomlValue made = c == '[' ? arrayValue() : inlineTable();
            --depth_;
            return made;
        }
        if ((c >= '0' && c <= '9') || c == '+' || c == '-') {
            return {.kind = TomlKind::Integer, .at = where, .integer = integer()};
        }
        std::string word;
        while (isBareKeyChar(peek())) {
            word += static_cast<char>(take());
        }
        if (word == "true" || word == "false") {
            return {.kind = TomlKind::Boolean, .at = where, .boolean = word == "true"};
        }
        if (word == "inf" || word == "nan") {
            fail(where, "only whole numbers are part of this format; write a whole number");
        }
        fail(where,
             "a value is missing or not understood here; write a text in quotes, a whole number, "
             "true, false or a list in [ ]");
    }

    std::int64_t integer()
    {
        const TextPosition where = position_;
        bool negative = false;
        if (peek() == '+' || peek() == '-') {
            negative = take() == U'-';
        }
        std::string digits;
        bool lastWasDigit = false;
        while ((peek() >= '0' && peek() <= '9') || peek() == '_') {
            const char c = static_cast<char>(take());
            if (c == '_') {
                if (!lastWasDigit || !(peek() >= '0' && peek() <= '9')) {
                    fail(where, "an _ in a number stands only between digits; delete it");
                }
                lastWasDigit = false;
                continue;
            }
            digits += c;
            lastWasDigit = true;
        }
        const char next = peek();
        if (next == '.' || next == 'e' || next == 'E' || next == ':' || next == 'x' || next == 'o' ||
            next == 'b' || next == '-' || next == 'i' || next == 'n') {
            fail(where,
                 "only whole numbers written in decimal are part of this format; write a whole number");
        }
        if (digits.empty()) {
            fail(where, "a number is missing its digits; write a whole number");
        }
        if (digits.size() > 1 && digits[0] == '0') {
            fail(where,
                 "a whole number cannot start with 0; delete the leading zeros (a roll such as "
                 "\"01-40\" is written as text in quotes)");
        }
        std::uint64_t magnitude = 0;
        const std::uint64_t most = negative
                                       ? std::uint64_t{1} << 63U
                                       : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        for (const char d : digits) {
            const auto digit = static_cast<std::uint64_t>(d - '0');
            if (magnitude > (most - digit) / 10) {
                fail(where, "the number is too large; write a smaller one");
            }
            magnitude = magnitude * 10 + digit;
        }
        return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    }

    // Blanks, comments and line ends between the items of a list.
    void skipInList()
    {
        for (;;) {
            skipBlanks();
            if (peek() == '#') {
                skipComment();
            } else if (peek() == '\n') {
                take();
            } else if (peek() == '\r' && peek(1) == '\n') {
                take();
                take();
            } else {
                return;
            }
        }
    }

    TomlValue arrayValue()
    {
        TomlValue array{.kind = TomlKind::Array, .at = position_};
        take();
        for (;;) {
            skipInList();
            if (peek() == ']') {
                take();
                return array;
            }
            if (atEnd()) {
                fail(array.at, "the list that starts here is never closed; close it with ]");
            }
            array.items.push_back(value());
            skipInList();
            if (peek() == ',') {
                take();
            } else if (peek() != ']') {
                fail(position_, "a comma or ] is missing after an item of a list; put a comma between items");
            }
        }
    }

    TomlValue inlineTable()
    {
        TomlValue table{.kind = TomlKind::Table, .at = position_};
        take();
        skipBlanks();
        if (peek() == '}') {
            take();
            return table;
        }
        for (;;) {
            skipBlanks();
            if (atLineEnd()) {
                fail(position_,
                     "a table in { } must be whole on one line; close it with } before the line ends");
            }
            keyValue(table);
            skipBlanks();
            if (peek() == '}') {
                take();
                return table;
            }
            if (peek() != ',') {
                fail(position_, "a comma or } is missing in a table in { }; put a comma between its keys");
            }
            take();
        }
    }

    // A text in quotes on one line: basic ("...", with escapes) or literal
    // ('...'). Every character that cannot stand in a tables file is a fault
    // of its own; the text is read on to its end.
    std::string quoted()
    {
        const TextPosition where = position_;
        const char quote = static_cast<char>(take());
        if (peek() == quote && peek(1) == quote) {
            fail(where,
                 "texts over several lines (''' or \"\"\") are not part of this format; "
                 "write a list of lines in [ ]");
        }
        std::string out;
        for (;;) {
            if (atLineEnd()) {
                fail(where, std::string("the text is not closed on its line; end it with ") + quote);
            }
            const TextPosition at = position_;
            char32_t ch = take();
            if (ch == static_cast<char32_t>(quote)) {
                return out;
            }
            if (ch == U'\\' && quote == '"') {
                ch = escape(at);
            }
            const bool refused = ch == 0 || !isTablesTextCharacter(ch);
            if (ch == U'\t') {
                fault(at, "a tab in a text; use spaces");
            } else if (refused && ch != 0) {
                fault(at, "the character " + describe(ch) +
                              " cannot be shown; use printable ASCII and the letters and signs of Latin-1 "
                              "(U+00A0 to U+00FF)");
            }
            // A character refused is kept out of the text, which messages
            // may quote: nothing of a file reaches the terminal unchecked.
            if (!refused) {
                appendUtf8(out, ch);
            }
        }
    }

    // The character an escape stands for, or 0 for one refused.
    char32_t escape(TextPosition at)
    {
        const char c = atLineEnd() ? '\0' : static_cast<char>(take());
        switch (c) {
        case '"':
            return U'"';
        case '\\':
            return U'\\';
        case 'b':
        case 't':
        case 'n':
        case 'f':
        case 'r':
            fault(at, std::string("the escape \\") + c +
                          " stands for a control character, which a screen line cannot hold; delete it");
            return 0;
        case 'u':
        case 'U':
            return codeEscape(at, c == 'u' ? 4 : 8);
        default:
            fault(at, "an unknown escape; write \\\\ for a backslash, or \\\" for a quote");
            return 0;
        }
    }

    char32_t codeEscape(TextPosition at, int digits)
    {
        std::uint32_t code = 0;
        for (int i = 0; i < digits; ++i) {
            const char h = peek();
            const int value = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
            if (value < 0) {
                fault(at,
                      "the escape needs " + std::to_string(digits) + " hexadecimal digits; write them all");
                return 0;
            }
            take();
            code = code * 16 + static_cast<std::uint32_t>(value);
        }
        if (code == 0) {
            fault(at,
                  "the escape stands for a control character, which a screen line cannot hold; delete it");
            return 0;
        }
        if (code > kLastCodePoint || (code >= kFirstSurrogate && code <= kLastSurrogate)) {
            fault(at, "the escape names no character; write a character's code");
            return 0;
        }
        return code;
    }
};

}  // namespace

TomlDocument parseToml(std::string_view bytes)
{
    if (bytes.size() > kMostTablesFileBytes) {
        return {.faults = {{{}, "the file is larger than 4 MiB; split it into smaller files"}}};
    }
    return Reader(bytes).read();
}
