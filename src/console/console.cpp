#include "console/console.hpp"

void Console::writeNumber(unsigned number)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0) {
        screen_.put(static_cast<unsigned char>(digits[--count]));
    }
}
