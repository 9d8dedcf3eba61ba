#include "console/program_text.hpp"

#include <cstdio>

// Where arguments come as bytes and a terminal shows UTF-8 (POSIX, the page):
// both as they stand.

std::vector<std::string> programArguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return arguments;
}

bool writeText(TextStream stream, std::string_view utf8)
{
    std::FILE* file = stream == TextStream::Output ? stdout : stderr;
    return std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size();
}

std::FILE* openToRead(const std::string& utf8Name)
{
    return std::fopen(utf8Name.c_str(), "rb");
}
