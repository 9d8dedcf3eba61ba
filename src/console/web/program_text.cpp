#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdio>
#include <vector>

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

// The page has no file system: the tables files a referee opened on it are
// the page's `files`, their bytes by name. The size of one, or -1 when the
// page holds none of that name.
EM_JS(int, encountersPageFileSize, (const char* name), {
    const files = Module["page"].files || {};
    const file =
        Object.prototype.hasOwnProperty.call(files, UTF8ToString(name)) ? files[UTF8ToString(name)] : null;
    return file ? file.length : -1;
});

// Copies the bytes of the page's file of that name to into.
EM_JS(void, encountersPageFileCopy, (const char* name, unsigned char* into),
      { HEAPU8.set(Module["page"].files[UTF8ToString(name)], into); });

// A file the page holds, read from memory as a file on a disk is read.
std::FILE* openToRead(const std::string& utf8Name)
{
    const int size = encountersPageFileSize(utf8Name.c_str());
    if (size < 0) {
        errno = ENOENT;
        return nullptr;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (size > 0) {
        encountersPageFileCopy(utf8Name.c_str(), bytes.data());
    }
    // Room of its own for the bytes, freed when the file is closed.
    std::FILE* file = fmemopen(nullptr, bytes.size(), "r+");
    if (file == nullptr) {
        return nullptr;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        static_cast<void>(std::fclose(file));
        errno = EIO;
        return nullptr;
    }
    std::rewind(file);
    return file;
}
