#include "text/decimal.hpp"

void appendDecimal(std::string& out, unsigned number)
{
    out += DecimalDigits(number).view();
}

void appendDecimal(std::string& out, std::uint64_t number)
{
    out += DecimalDigits(number).view();
}
