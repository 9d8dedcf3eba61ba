#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The program's words in and out beside its screens: its arguments, the
// texts it writes to standard output or error (help, version, messages), in
// UTF-8 on every platform, and the files it is named to read. Each platform's part defines these; the build
// picks the part, as it does openDisplay's.

// The arguments after the program's name, as they were typed. Where the
// system hands arguments over in UTF-16 (Windows), they are read so and
// turned into UTF-8, not through a code page that would lose characters.
[[nodiscard]] std::vector<std::string> programArguments(int argc, char** argv);

enum class TextStream { Output, Error };

// Writes UTF-8 text to standard output or error: to a console as its
// characters, at once; to anything else as its bytes, through the C runtime
// (with the line ends the platform writes), which the caller flushes. False
// when it cannot be written.
[[nodiscard]] bool writeText(TextStream stream, std::string_view utf8);

// Opens a file named in UTF-8 (as an argument gave it) to read its bytes, or
// nullptr with errno saying why. Where the system names files in UTF-16
// (Windows), the name is turned into UTF-16, so that a name as typed opens
// whatever its letters.
[[nodiscard]] std::FILE* openToRead(const std::string& utf8Name);
