#include "app/program.hpp"

#include "console/console.hpp"
#include "screens/main_menu.hpp"

int runProgram(Console& console, RandomSource& random)
{
    console.setForeground(Colour::LightGrey);
    runMainMenu(console, random);
    return 0;
}
