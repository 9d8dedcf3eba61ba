/*
 * Appends a number's digits through a temporary buffer; zero gives "0".
 */
#include "text/decimal.hpp"

void appendDecimal(std::string& out, unsigned number)
{
    out += DecimalDigits(number).view();
}
