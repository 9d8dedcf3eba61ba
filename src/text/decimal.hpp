#pragma once

#include <string>

// Appends the decimal digits of a non-negative number.
void appendDecimal(std::string& out, int number);
