#include "console/windows/command_line_words.hpp"

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

}  // namespace

std::vector<std::wstring> commandLineWords(std::wstring_view line)
{
    std::vector<std::wstring> words;
    std::size_t at = 0;
    // The program's name: no backslash is special in it.
    std::wstring name;
    bool quoted = false;
    for (; at < line.size() && (quoted || !isBlank(line[at])); ++at) {
        if (line[at] == L'"') {
            quoted = !quoted;
        } else {
            name += line[at];
        }
    }
    words.push_back(name);
    for (;;) {
        while (at < line.size() && isBlank(line[at])) {
            ++at;
        }
        if (at == line.size()) {
            return words;
        }
        std::wstring word;
        quoted = false;
        while (at < line.size() && (quoted || !isBlank(line[at]))) {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == L'\\') {
                ++backslashes;
                ++at;
            }
            if (at < line.size() && line[at] == L'"') {
                word.append(backslashes / 2, L'\\');
                if (backslashes % 2 == 1) {
                    word += L'"';  // escaped
                } else if (quoted && at + 1 < line.size() && line[at + 1] == L'"') {
                    word += L'"';  // "" inside quotes
                    ++at;
                } else {
                    quoted = !quoted;
                }
                ++at;
                continue;
            }
            word.append(backslashes, L'\\');
            if (at < line.size() && (quoted || !isBlank(line[at]))) {
                word += line[at++];
            }
        }
        words.push_back(std::move(word));
    }
}
