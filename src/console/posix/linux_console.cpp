#include "console/posix/linux_console.hpp"

#include <linux/kd.h>
#include <sys/ioctl.h>

// Only a virtual console answers the keyboard-type request.
bool isLinuxConsole(int fd)
{
    int kind = 0;
    return ::ioctl(fd, KDGKBTYPE, &kind) == 0;
}
