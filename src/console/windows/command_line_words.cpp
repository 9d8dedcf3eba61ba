#include "console/windows/command_line_words.hpp"

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// The program's name, from the start: no backslash is special in it.
std::wstring programName(std::wstring_view line, std::size_t& at)
{
    std::wstring name;
    bool quoted = false;
    for (; at < line.size() && (quoted || !isBlank(line[at])); ++at) {
        if (line[at] == L'"') {
            quoted = !quoted;
        } else {
            name += line[at];
        }
    }
    return name;
}

// A quote at `at`: "" inside quotes is one quote, any other starts or ends a
// quoted part.
void takeQuote(std::wstring_view line, std::size_t& at, bool& quoted, std::wstring& word)
{
    if (quoted && at + 1 < line.size() && line[at + 1] == L'"') {
        word += L'"';
        at += 2;
        return;
    }
    quoted = !quoted;
    ++at;
}

// Backslashes at `at`, and the quote after them if there is one.
void takeBackslashes(std::wstring_view line, std::size_t& at, bool& quoted, std::wstring& word)
{
    std::size_t backslashes = 0;
    for (; at < line.size() && line[at] == L'\\'; ++at) {
        ++backslashes;
    }
    if (at == line.size() || line[at] != L'"') {
        word.append(backslashes, L'\\');
        return;
    }
    word.append(backslashes / 2, L'\\');
    if (backslashes % 2 == 1) {
        word += L'"';  // escaped
        ++at;
        return;
    }
    takeQuote(line, at, quoted, word);
}

std::wstring nextWord(std::wstring_view line, std::size_t& at)
{
    std::wstring word;
    bool quoted = false;
    while (at < line.size() && (quoted || !isBlank(line[at]))) {
        if (line[at] == L'\\') {
            takeBackslashes(line, at, quoted, word);
        } else if (line[at] == L'"') {
            takeQuote(line, at, quoted, word);
        } else {
            word += line[at++];
        }
    }
    return word;
}

}  // namespace

std::vector<std::wstring> commandLineWords(std::wstring_view line)
{
    std::size_t at = 0;
    std::vector<std::wstring> words{programName(line, at)};
    for (;;) {
        while (at < line.size() && isBlank(line[at])) {
            ++at;
        }
        if (at == line.size()) {
            return words;
        }
        words.push_back(nextWord(line, at));
    }
}
