#include "text/json.hpp"

#include "text/decimal.hpp"

void appendJsonString(std::string& out, std::string_view text)
{
    constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Plain char may be signed; as unsigned, the bytes of UTF-8 sequences count as 0x80 and
        // above.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20U) {
                out += "\\u00";
                out += kHex[byte >> 4U];
                out += kHex[byte & 0xFU];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string& JsonObject::member(std::string_view name)
{
    text_ += text_.size() > 1 ? ",\"" : "\"";
    text_ += name;
    text_ += "\":";
    return text_;
}

JsonObject& JsonObject::string(std::string_view name, std::string_view value)
{
    appendJsonString(member(name), value);
    return *this;
}

JsonObject& JsonObject::string(std::string_view name, const std::string_view* value)
{
    if (value == nullptr) {
        member(name) += "null";
    } else {
        appendJsonString(member(name), *value);
    }
    return *this;
}

JsonObject& JsonObject::number(std::string_view name, std::uint64_t value)
{
    appendDecimal(member(name), value);
    return *this;
}

JsonObject& JsonObject::number(std::string_view name, std::optional<std::uint32_t> value)
{
    if (value) {
        appendDecimal(member(name), static_cast<std::uint64_t>(*value));
    } else {
        member(name) += "null";
    }
    return *this;
}

JsonObject& JsonObject::boolean(std::string_view name, bool value)
{
    member(name) += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::strings(std::string_view name, std::span<const std::string> values)
{
    std::string& out = member(name);
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendJsonString(out, values[i]);
    }
    out += ']';
    return *this;
}

JsonObject& JsonObject::raw(std::string_view name, std::string_view json)
{
    member(name) += json;
    return *this;
}

std::string JsonObject::done() const
{
    return text_ + '}';
}
