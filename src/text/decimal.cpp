#include "text/decimal.hpp"

void appendDecimal(std::string& out, int number)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0) {
        out += digits[--count];
    }
}
