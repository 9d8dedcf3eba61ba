#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/web/web_display.hpp"

// In the page, the program runs once: from the main menu to the exit screen,
// which stays shown. Every wait for a key hands control back to the page.
int main()
{
    WebDisplay display;
    Console console(display);
    Xoshiro256Random random;
    seedFromBrowser(random);
    const int status = runProgram(console, random);
    console.flush();
    display.end(status);
    return status;
}
