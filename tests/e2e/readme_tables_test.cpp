// The README's section on tables files, checked against the program: the
// excerpt of the sample file is the file's own text, and each command shown
// ("$ encounters ...") prints what the README says it prints, run from the
// repository's folder.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "processes.hpp"

namespace {

const std::string kSourceDir = ENCOUNTERS_SOURCE_DIR;
const std::string kProgram = ENCOUNTERS_PROGRAM;

std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> sectionLines(const std::string& heading)
{
    std::istringstream readme(contentOf(kSourceDir + "/README.md"));
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## ")) {
            inside = line == heading;
            continue;
        }
        if (inside) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The indented block starting at lines[at], without its indent; a blank line
// inside it stays when more of the block follows.
std::string blockFrom(const std::vector<std::string>& lines, std::size_t at)
{
    std::string block;
    std::string blanks;
    for (std::size_t i = at; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            blanks += '\n';
            continue;
        }
        if (!lines[i].starts_with("    ")) {
            break;
        }
        block += blanks + lines[i].substr(4) + '\n';
        blanks.clear();
    }
    return block;
}

std::vector<std::string> wordsOf(const std::string& command)
{
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

TEST(ReadmeTables, TheExcerptIsTheSampleFilesOwnText)
{
    const std::vector<std::string> lines = sectionLines("## Your own tables");
    ASSERT_FALSE(lines.empty()) << "no section \"Your own tables\"";
    const std::string sample = contentOf(kSourceDir + "/examples/greyfen_vale.toml");
    int excerpts = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "From examples/greyfen_vale.toml:") {
            const std::string excerpt = blockFrom(lines, i + 2);
            EXPECT_NE(sample.find(excerpt), std::string::npos) << excerpt;
            ++excerpts;
        }
    }
    EXPECT_EQ(excerpts, 1);
}

TEST(ReadmeTables, EachCommandPrintsWhatTheReadmeShows)
{
    const std::vector<std::string> lines = sectionLines("## Your own tables");
    int commands = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with("    $ encounters ")) {
            continue;
        }
        std::string expected;
        for (std::size_t j = i + 1; j < lines.size() && lines[j].starts_with("    "); ++j) {
            expected += lines[j].substr(4) + '\n';
        }
        std::string script = "cd '";
        script += kSourceDir;
        script += "' && exec '";
        script += kProgram;
        script += "'";
        const std::vector<std::string> words =
            wordsOf(lines[i].substr(std::string("    $ encounters").size()));
        for (const std::string& word : words) {
            script += " '" + word + "'";
        }
        EXPECT_EQ(runTool({"sh", "-c", script + " 2>&1"}), expected) << lines[i];
        ++commands;
    }
    EXPECT_EQ(commands, 3);
}

}  // namespace
