#include "console/windows/tone.hpp"

#include <chrono>
#include <thread>

void soundTone(int milliseconds, const std::function<bool()>& beep, const std::function<void()>& bell)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    if (!beep()) {
        bell();
    }
    // sleep_until may wake a little early on a coarse timer: wait again then.
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_until(end);
    }
}
