#pragma once

// Whether fd is the Linux console, which keeps a bell pitch and length set
// by escape codes for every program after this one. Always false where the
// system is not Linux.
[[nodiscard]] bool isLinuxConsole(int fd);
