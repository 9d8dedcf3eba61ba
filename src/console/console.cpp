/*
 * Writes numbers into the screen model as decimal digits.
 */
#include "console/console.hpp"

#include "text/decimal.hpp"

void Console::writeNumber(unsigned number)
{
    screen_.write(DecimalDigits(number).view());
}
