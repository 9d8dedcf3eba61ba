#pragma once

#include <functional>

// Sounds a tone with beep and returns once milliseconds have passed on a
// steady clock since it began, however soon beep returned: some consoles'
// beep returns at once. When beep fails, bell sounds instead, with the same
// wait.
void soundTone(int milliseconds, const std::function<bool()>& beep, const std::function<void()>& bell);
