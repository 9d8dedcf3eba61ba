// Reads a file with the tables files' TOML reader and writes what it read as
// JSON, in the shape Python's tomllib gives (tables as objects, lists as
// arrays), so that a script can compare the two readers; or, given --faults,
// writes the loader's faults for the files, one a line; or, given --export,
// writes the whole built-in catalogue as a tables file. For the tests only.

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "content/files/tables_export.hpp"
#include "content/files/tables_file.hpp"
#include "content/files/toml_subset.hpp"
#include "text/json.hpp"

namespace {

void appendJson(std::string& out, const TomlValue& value)
{
    switch (value.kind) {
    case TomlKind::String:
        appendJsonString(out, value.string);
        break;
    case TomlKind::Integer:
        out += std::to_string(value.integer);
        break;
    case TomlKind::Boolean:
        out += value.boolean ? "true" : "false";
        break;
    case TomlKind::Array:
        out += '[';
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            out += i == 0 ? "" : ",";
            appendJson(out, value.items[i]);
        }
        out += ']';
        break;
    case TomlKind::Table:
        out += '{';
        for (std::size_t i = 0; i < value.members.size(); ++i) {
            out += i == 0 ? "" : ",";
            appendJsonString(out, value.members[i].key);
            out += ':';
            appendJson(out, value.members[i].value);
        }
        out += '}';
        break;
    }
}

std::string contentOf(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--export") {
        std::cout << exportTables(builtInCatalogueView());
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "--faults") {
        std::vector<std::string> texts;
        for (int i = 2; i < argc; ++i) {
            texts.push_back(contentOf(argv[i]));
        }
        std::vector<TablesFile> files;
        for (int i = 2; i < argc; ++i) {
            files.push_back({argv[i], texts[static_cast<std::size_t>(i - 2)]});
        }
        const LoadedTables loaded = loadTables(files, TablesBase::BuiltIn);
        for (const TablesFault& fault : loaded.faults) {
            std::cout << describeFault(fault) << "\n";
        }
        for (const std::string& change : loaded.changes) {
            std::cout << change << "\n";
        }
        return loaded.catalogue ? 0 : 2;
    }
    if (argc != 2) {
        std::cerr << "usage: toml_dump FILE | toml_dump --faults FILE...\n";
        return 2;
    }
    const TomlDocument document = parseToml(contentOf(argv[1]));
    if (!document.faults.empty()) {
        for (const TomlFault& fault : document.faults) {
            std::cerr << fault.at.line << ":" << fault.at.column << ": " << fault.message << "\n";
        }
        return 1;
    }
    std::string out;
    appendJson(out, document.root);
    std::cout << out << "\n";
    return 0;
}
