// The baseline for start-up and memory: a C++ program that writes a given
// number of bytes to its output in one write and exits, built and linked like
// the program itself.

#include <unistd.h>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
    const std::string bytes(static_cast<std::size_t>(count > 0 ? count : 0), 'x');
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const auto written = ::write(STDOUT_FILENO, bytes.data() + sent, bytes.size() - sent);
        if (written <= 0) {
            return 1;
        }
        sent += static_cast<std::size_t>(written);
    }
    return 0;
}
