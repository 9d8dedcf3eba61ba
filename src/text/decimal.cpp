#include "text/decimal.hpp"

void appendDecimal(std::string& out, int number)
{
    out += DecimalDigits(static_cast<unsigned>(number)).view();
}
