#pragma once

#include <string>
#include <vector>

#include "cli/command_line.hpp"

// The command line that words (the arguments after the program's name) make.
inline CommandLine parsed(const std::vector<std::string>& words)
{
    std::vector<const char*> arguments;
    arguments.reserve(words.size());
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    return parseCommandLine(arguments);
}
