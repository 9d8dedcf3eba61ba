#pragma once

class Console;

// After the exit screen, in a window that closes as the program ends: a
// short prompt on row 24, below the exit screen's rows and the row its
// cursor stands on, then one key, any key, and the prompt is taken away
// again, so that the exit screen is left exactly as it was drawn. The keys
// ending (or the window gone) ends the wait as a key does.
void awaitClosingKey(Console& console);
