#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <string>

#include "app/program.hpp"
#include "console/console.hpp"
#include "console/random_source.hpp"
#include "console/posix/terminal.hpp"

namespace {

// Puts /dev/null on a standard descriptor that was not open, so that the
// next file the program opens (its self-pipe) does not take its number and
// get read as keys or written to as the screen. True when it was closed.
bool fillIfClosed(int fd)
{
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
        return false;
    }
    const int null = ::open("/dev/null", O_RDWR);
    if (null != -1 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
    return true;
}

int fail(const char* why)
{
    std::fprintf(stderr, "encounters: %s\n", why);
    return 1;
}

}  // namespace

// Exit status: 0 after the exit screen; 1 when the keys run out (end of
// input), the output closes, or anything else stops the program; a signal
// that ends it (SIGHUP, SIGINT, SIGQUIT, SIGTERM) is raised again after the
// terminal is restored, so a shell sees 128 + its number.
int main()
{
    fillIfClosed(STDIN_FILENO);  // a closed input reads as one that has ended
    const bool outputClosed = fillIfClosed(STDOUT_FILENO);
    fillIfClosed(STDERR_FILENO);
    if (outputClosed) {
        return fail(OutputClosed{}.what());
    }

    int status = 1;
    std::string failure;  // a copy: the exception is gone once it is caught
    {
        Terminal terminal(STDIN_FILENO, STDOUT_FILENO);
        try {
            Console console(terminal);
            Xoshiro256Random random;
            random.seedFromClock();
            status = runProgram(console, random);
        } catch (const std::exception& error) {
            terminal.moveBelowScreen();
            failure = error.what();
        }
    }
    if (!failure.empty()) {
        return fail(failure.c_str());
    }
    return status;
}
