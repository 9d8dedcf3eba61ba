#include "console/portable_platform.hpp"

#include <chrono>
#include <cstdio>

std::vector<std::string> argumentsAsBytes(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return arguments;
}

bool writeBytes(TextStream stream, std::string_view utf8)
{
    std::FILE* file = stream == TextStream::Output ? stdout : stderr;
    return std::fwrite(utf8.data(), 1, utf8.size(), file) == utf8.size();
}

std::FILE* openBytesNamed(const std::string& name)
{
    return std::fopen(name.c_str(), "rb");
}

std::uint64_t seedFromClocks()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::uint64_t>(wall) ^ ((steady << 32U) | (steady >> 32U));
}
