#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Running tools and the program for the end-to-end tests.

using namespace std::chrono_literals;

// How a process ended: its exit status, or the signal it died of.
struct Ending {
    bool exited = false;
    int status = -1;  // the exit status when exited, else the signal
    // As a shell reports it in $?: the status, or 128 + the signal.
    [[nodiscard]] int shellStatus() const { return exited ? status : 128 + status; }
};

// Runs a tool found on PATH and returns what it wrote on standard output;
// standard input and standard error are /dev/null.
std::string runTool(const std::vector<std::string>& argv, int* exitStatus = nullptr);

// Waits for a child to end, up to timeout; nothing when it is still running
// then (it is killed and reaped, so that nothing is left behind).
std::optional<Ending> waitForChild(pid_t pid, std::chrono::milliseconds timeout);

// Every process below root, children first found by walking /proc.
std::vector<pid_t> descendantsOf(pid_t root);

// True while pid names a process that is not yet a zombie.
bool isRunning(pid_t pid);

// A temporary directory, removed with what it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const;
    // The file's text, or nothing while it does not exist.
    [[nodiscard]] std::optional<std::string> read(const std::string& name) const;
    // The file's text once it exists, or nothing when it does not within
    // timeout (polled as eventually does).
    [[nodiscard]] std::optional<std::string> readOnceThere(const std::string& name,
                                                           std::chrono::milliseconds timeout = 10000ms) const;

private:
    std::string path_;
};

// Polls condition every 20 ms until it holds or timeout has passed. The
// default is generous because a passing wait returns at once: only a failure
// waits it out, and a small machine running sanitized tests in parallel can
// take seconds to start a program.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout = 10000ms)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}
