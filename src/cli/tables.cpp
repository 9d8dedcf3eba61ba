#include "cli/tables.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/command_line.hpp"
#include "cli/messages.hpp"
#include "console/platform.hpp"
#include "content/catalogue/catalogue.hpp"
#include "content/files/tables_file.hpp"
#include "content/files/toml_subset.hpp"

namespace {

// FNV-1a over 64 bits, in 16 hexadecimal digits: enough to tell one file's
// content from another's on a sheet (it guards against change, not against
// a forger).
constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325U;
constexpr std::uint64_t kFnvPrime = 0x100000001b3U;

std::string digestOf(std::string_view bytes)
{
    std::uint64_t hash = kFnvOffsetBasis;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kHex[hash & 0xFU];
        hash >>= 4U;
    }
    return out;
}

struct FileClosing {
    void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
};

// A file's whole content, or why it cannot be had, one line.
std::optional<std::string> readFile(const std::string& name, std::string& why)
{
    errno = 0;
    const std::unique_ptr<std::FILE, FileClosing> file(openToRead(name));
    if (!file) {
        why =
            errno == ENOENT ? "no such file" : "cannot be opened (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        content.append(buffer, got);
        if (content.size() > kMostTablesFileBytes) {
            why = "is larger than 4 MiB, more than a tables file holds; split it into smaller files";
            return std::nullopt;
        }
        if (got < sizeof buffer) {
            break;
        }
    }
    if (std::ferror(file.get()) != 0) {
        why = "cannot be read (is it a folder?)";
        return std::nullopt;
    }
    return content;
}

// A file's name as messages and sheets show it: as typed (a Windows path's
// backslashes too), unless it holds a control character or a byte that is
// not UTF-8, when all of it is shown escaped.
std::string shownName(const std::string& name)
{
    std::string escaped = escapedText(name);
    std::string backslashesDoubled;
    for (const char c : name) {
        backslashesDoubled += c;
        if (c == '\\') {
            backslashesDoubled += c;
        }
    }
    return escaped == backslashesDoubled ? name : escaped;
}

// One whole line, its newline included, on standard error.
void tell(const std::string& line)
{
    static_cast<void>(writeText(TextStream::Error, line));
}

}  // namespace

RunCatalogue::RunCatalogue(const CommandLine& line)
{
    const bool builtIn = !line.noBuiltIn;
    if (line.tables.empty() && builtIn) {
        chosen_ = &Catalogue::builtIn();
        return;
    }
    std::vector<std::string> texts;
    std::vector<std::string> names;
    bool allRead = true;
    for (const std::string_view given : line.tables) {
        const std::string name(given);
        std::string why;
        std::optional<std::string> text = readFile(name, why);
        if (!text) {
            tell(messageLine(quotedArgument(name) + ": " + why));
            allRead = false;
            continue;
        }
        sources_.push_back({.file = shownName(name), .digest = digestOf(*text)});
        names.push_back(shownName(name));
        texts.push_back(std::move(*text));
    }
    // The files that could be read are loaded even so, for all their faults.
    std::vector<TablesFile> files;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        files.push_back({.name = names[i], .text = texts[i]});
    }
    LoadedTables loaded = loadTables(files, builtIn ? TablesBase::BuiltIn : TablesBase::Nothing);
    for (const TablesFault& fault : loaded.faults) {
        tell(describeFault(fault) + '\n');
    }
    changes_ = std::move(loaded.changes);
    if (loaded.catalogue && allRead) {
        loaded_ = std::make_unique<Catalogue>(std::move(*loaded.catalogue));
        chosen_ = loaded_.get();
    }
}

RunCatalogue::~RunCatalogue() = default;
