#include "cli/messages.hpp"

#include <span>

#include "console/platform.hpp"
#include "text/utf8.hpp"

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char32_t kDelete = 0x7FU;

void appendHexByte(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHex[byte >> 4U];
    out += kHex[byte & 0xFU];
}

// The escape of a control character, or "" for one shown as it is.
void appendEscaped(std::string& out, char32_t ch)
{
    switch (ch) {
    case U'\n':
        out += "\\n";
        return;
    case U'\r':
        out += "\\r";
        return;
    case U'\t':
        out += "\\t";
        return;
    case U'\\':
        out += "\\\\";
        return;
    default:
        break;
    }
    if (ch < 0x20U || ch == kDelete) {
        appendHexByte(out, static_cast<unsigned char>(ch));
    } else if (ch >= 0x80U && ch < 0xA0U) {
        out += "\\u00";
        out += kHex[(ch >> 4U) & 0xFU];
        out += kHex[ch & 0xFU];
    } else {
        appendUtf8(out, ch);
    }
}

// Appends text escaped, at most most characters of it; whether all of it.
bool appendEscapedText(std::string& out, std::string_view argument, std::size_t most)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(argument.data());
    std::span<const unsigned char> rest(bytes, argument.size());
    std::size_t shown = 0;
    while (!rest.empty()) {
        if (shown == most) {
            return false;
        }
        const Utf8Char next = decodeUtf8(rest, Utf8Rules::Strict);
        if (next.status == Utf8Status::Ok) {
            appendEscaped(out, next.ch);
        } else {
            for (std::size_t i = 0; i < next.length; ++i) {
                appendHexByte(out, rest[i]);
            }
        }
        rest = rest.subspan(next.length);
        ++shown;
    }
    return true;
}

}  // namespace

std::string quotedArgument(std::string_view argument)
{
    std::string out = "'";
    if (!appendEscapedText(out, argument, kMostEchoed)) {
        return out + "'...";
    }
    return out + '\'';
}

std::string escapedText(std::string_view text)
{
    std::string out;
    static_cast<void>(appendEscapedText(out, text, text.size()));
    return out;
}

std::string keyed(char key, std::string_view name)
{
    std::string out(1, key);
    out += " (";
    out += name;
    out += ')';
    return out;
}

std::string messageLine(std::string_view text)
{
    std::string line = "encounters: ";
    line += text;
    line += '\n';
    return line;
}

int reportFailure(std::string_view why)
{
    static_cast<void>(writeText(TextStream::Error, messageLine(why)));  // nowhere left to report a failure
    return 1;
}

int reportRefusal(std::string_view why)
{
    static_cast<void>(writeText(TextStream::Error, messageLine(why)));
    return 2;
}
