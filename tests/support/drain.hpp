#pragma once

#include <poll.h>
#include <unistd.h>
#include <cstddef>
#include <string>

// Everything that can be read from fd until nothing more arrives within
// waitMs of the last byte (0: only what is there already), or the other end
// closes. POSIX only.
inline std::string drain(int fd, int waitMs)
{
    std::string out;
    char buffer[4096];
    for (;;) {
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, waitMs) <= 0) {
            return out;
        }
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return out;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}
