#include "console/platform.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "console/colour_choice.hpp"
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

// TERM=dumb is a terminal that prints text and nothing else (an editor's
// shell buffer, say): the screen cannot be drawn on it. An unset TERM is
// taken as a usual terminal.
bool cannotMoveTheCursor(int fd)
{
    const char* term = std::getenv("TERM");
    return term != nullptr && std::string_view(term) == "dumb" && ::isatty(fd) == 1;
}

}  // namespace

// The terminal of standard input and output.
std::unique_ptr<PlatformDisplay> openDisplay()
{
    fillIfClosed(STDIN_FILENO);  // a closed input reads as one that has ended
    const bool outputClosed = fillIfClosed(STDOUT_FILENO);
    fillIfClosed(STDERR_FILENO);
    if (outputClosed) {
        throw OutputClosed{};
    }
    if (cannotMoveTheCursor(STDOUT_FILENO)) {
        throw std::runtime_error("this program needs a terminal that can move the cursor, and TERM is dumb");
    }
    return std::make_unique<Terminal>(STDIN_FILENO, STDOUT_FILENO, coloursWanted());
}

bool standardOutputTakesColours()
{
    return ::isatty(STDOUT_FILENO) == 1 && !cannotMoveTheCursor(STDOUT_FILENO);
}
