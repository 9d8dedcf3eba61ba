/*
 * Parses a JSON text by recursive descent into a tree of JsonValue. JsonReader::read makes a
 * reader whose private methods share one position in the text, each moving it past what it
 * accepts. value() looks at the first character and hands over to the method for that kind, while
 * array() and object() call value() again for what they hold. A fault travels up through the
 * callers as an empty optional, so no partly built tree gets out.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/utf8.hpp"

// A strict reader of one JSON value, written apart from the program's JSON
// writer so that the tests read what it writes as any JSON reader would:
// a fault anywhere (a bare control character, an unknown escape, a trailing
// comma, text after the value) gives nothing.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue>;
    // The shared_ptr lets a value hold arrays and objects of its own type, which is still
    // incomplete here. A copy of a value therefore shares its array or object with the one it was
    // copied from.
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>>
        value;

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    [[nodiscard]] const bool* boolean() const { return std::get_if<bool>(&value); }
    [[nodiscard]] const double* number() const { return std::get_if<double>(&value); }
    [[nodiscard]] const std::string* string() const { return std::get_if<std::string>(&value); }
    // nullptr for a value of another kind. The array belongs to the value, so the pointer is good
    // only while this value or a copy of it still holds the array.
    [[nodiscard]] const Array* array() const
    {
        const auto* held = std::get_if<std::shared_ptr<Array>>(&value);
        return held != nullptr ? held->get() : nullptr;
    }
    [[nodiscard]] const Object* object() const
    {
        const auto* held = std::get_if<std::shared_ptr<Object>>(&value);
        return held != nullptr ? held->get() : nullptr;
    }
    // The member of an object, or nullptr.
    [[nodiscard]] const JsonValue* member(const std::string& name) const
    {
        const Object* members = object();
        if (members == nullptr) {
            return nullptr;
        }
        const auto found = members->find(name);
        return found == members->end() ? nullptr : &found->second;
    }
};

class JsonReader {
public:
    static std::optional<JsonValue> read(std::string_view text)
    {
        JsonReader reader(text);
        std::optional<JsonValue> value = reader.value();
        reader.space();
        // Text left after the value is a fault. For 1.5, number() stops at the point and the
        // unread .5 fails here.
        if (!value || reader.at_ != text.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    void space()
    {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    // Blanks are skipped even when c does not follow, so the position can move on a false result
    // too.
    bool take(char c)
    {
        space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Compares a prefix only: truex matches true and leaves the x, which the caller then refuses.
    bool word(std::string_view w)
    {
        if (text_.substr(at_, w.size()) == w) {
            at_ += w.size();
            return true;
        }
        return false;
    }

    std::optional<JsonValue> value()
    {
        space();
        if (at_ == text_.size()) {
            return std::nullopt;
        }
        const char c = text_[at_];
        if (c == '"') {
            auto s = string();
            return s ? std::optional<JsonValue>(JsonValue{*s}) : std::nullopt;
        }
        if (c == '{') {
            return object();
        }
        if (c == '[') {
            return array();
        }
        if (word("true")) {
            return JsonValue{true};
        }
        if (word("false")) {
            return JsonValue{false};
        }
        if (word("null")) {
            return JsonValue{nullptr};
        }
        return number();
    }

    std::optional<JsonValue> number()
    {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') {
            ++at_;
        }
        const std::size_t digits = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        // No digit at all, as in a lone minus, is tested first because digits may then be the end
        // of the text. So 0 and -0 pass, while 01 is refused.
        if (at_ == digits || (text_[digits] == '0' && at_ - digits > 1)) {
            return std::nullopt;  // fractions and exponents are not written here either
        }
        return JsonValue{std::stod(std::string(text_.substr(start, at_ - start)))};
    }

    std::optional<std::string> string()
    {
        if (!take('"')) {
            return std::nullopt;
        }
        std::string out;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') {
                return out;
            }
            if (c < 0x20U) {
                return std::nullopt;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (at_ == text_.size()) {
                return std::nullopt;
            }
            const char e = text_[at_++];
            // Pairs of an escape letter and the character it gives, so only a match at an even
            // index counts. The letter n is found at 10 and gives the newline at 11, while a raw
            // newline after the backslash is found at 11 and refused.
            const std::string_view simple = "\"\"\\\\//b\bf\fn\nr\rt\t";
            const auto found = simple.find(e);
            if (found != std::string_view::npos && found % 2 == 0) {
                out += simple[found + 1];
            } else if (e == 'u' && at_ + 4 <= text_.size()) {
                const std::string hex(text_.substr(at_, 4));
                // stoul alone would also accept leading blanks, a sign or an 0x prefix, so all
                // four characters are checked first.
                if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                    return std::nullopt;
                }
                at_ += 4;
                appendUtf8(
                    out, static_cast<char32_t>(std::stoul(hex, nullptr, 16)));  // no surrogates written here
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<JsonValue> array()
    {
        take('[');
        auto items = std::make_shared<JsonValue::Array>();
        if (take(']')) {
            return JsonValue{items};
        }
        // A comma commits to another item: in [1,] value() meets the closing bracket, number()
        // finds no digit there, and the whole array fails.
        do {
            std::optional<JsonValue> item = value();
            if (!item) {
                return std::nullopt;
            }
            items->push_back(std::move(*item));
        } while (take(','));
        return take(']') ? std::optional<JsonValue>(JsonValue{items}) : std::nullopt;
    }

    std::optional<JsonValue> object()
    {
        take('{');
        auto members = std::make_shared<JsonValue::Object>();
        if (take('}')) {
            return JsonValue{members};
        }
        do {
            space();
            std::optional<std::string> name = string();
            // A repeated name is refused before its value is read; emplace would otherwise
            // silently keep the first member and drop the second.
            if (!name || !take(':') || members->contains(*name)) {
                return std::nullopt;
            }
            std::optional<JsonValue> member = value();
            if (!member) {
                return std::nullopt;
            }
            members->emplace(std::move(*name), std::move(*member));
        } while (take(','));
        return take('}') ? std::optional<JsonValue>(JsonValue{members}) : std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};
