#include "console/platform.hpp"

#include "console/portable_platform.hpp"

// The page hands the program its arguments as bytes, and its standard output
// and error are the browser's log, which takes UTF-8: both as they stand.

std::vector<std::string> programArguments(int argc, char** argv)
{
    return argumentsAsBytes(argc, argv);
}

bool writeText(TextStream stream, std::string_view utf8)
{
    return writeBytes(stream, utf8);
}

std::FILE* openToRead(const std::string& utf8Name)
{
    return openBytesNamed(utf8Name);
}
