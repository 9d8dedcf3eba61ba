/*
 * Helpers that start, watch and look up processes, plus a scratch directory through which tests
 * and shell scripts exchange files. runTool spawns a child, collects its output through a pipe and
 * then reaps it, while waitForChild reaps a child that its caller started. descendantsOf and
 * isRunning work on processes that need not be children, so they read /proc through readStat
 * instead of waiting. Waits with a time limit go through eventually, which polls a condition.
 */
#include "processes.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

// POSIX has the program declare it; glibc declares it as well.
extern char** environ;  // NOLINT(readability-redundant-declaration)

std::string runTool(const std::vector<std::string>& argv, int* exitStatus)
{
    int out[2];
    if (::pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // tmux complains on standard error when asked about a server that has
    // gone, as the tests do on purpose.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child needs neither original pipe end once standard output is a copy of the write end;
    // the actions run in the order added, so the copy is made before these closes.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // The array must end in a null pointer. Its entries point into argv's own strings, which
    // outlive the spawn call.
    args.push_back(nullptr);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    if (failed == 0) {
        char buffer[4096];
        ssize_t got = 0;
        // Reading to end of file comes before waitpid, since a child that fills the pipe would
        // block and never exit. End of file arrives only because the parent has closed its own
        // write end. An interrupted read gives -1, which is clamped to 0 and appends nothing.
        while ((got = ::read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
            text.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
    }
    ::close(out[0]);
    // Stays 127, a shell's status for a command not found, when the spawn fails.
    int status = 127;
    if (failed == 0) {
        int wstatus = 0;
        while (::waitpid(pid, &wstatus, 0) == -1 && errno == EINTR) {
        }
        status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    if (exitStatus != nullptr) {
        *exitStatus = status;
    }
    return text;
}

std::optional<Ending> waitForChild(pid_t pid, std::chrono::milliseconds timeout)
{
    int wstatus = 0;
    // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended, which
    // also reaps it.
    const bool ended = eventually([&] { return ::waitpid(pid, &wstatus, WNOHANG) == pid; }, timeout);
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &wstatus, 0);
        return std::nullopt;
    }
    if (WIFEXITED(wstatus)) {
        return Ending{true, WEXITSTATUS(wstatus)};
    }
    return Ending{false, WTERMSIG(wstatus)};
}

namespace {

// The parent and state fields of /proc/<pid>/stat; the name may hold spaces
// and parentheses, so the fields are read after its last ')'.
bool readStat(pid_t pid, pid_t& parent, char& state)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(file, text)) {
        return false;
    }
    const auto close = text.rfind(')');
    if (close == std::string::npos) {
        return false;
    }
    // For "42 (a) b) S 7 ..." this leaves " S 7 ...", giving state S and parent 7.
    std::istringstream fields(text.substr(close + 1));
    fields >> state >> parent;
    return static_cast<bool>(fields);
}

}  // namespace

std::vector<pid_t> descendantsOf(pid_t root)
{
    std::multimap<pid_t, pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const pid_t pid = std::stoi(name);
        pid_t parent = 0;
        char state = 0;
        if (readStat(pid, parent, state)) {
            children.emplace(parent, pid);
        }
    }
    std::vector<pid_t> found;
    // Parents are recorded before their own children, and root itself is left out: with 11 and 12
    // under root 10, and 13 under 12, found becomes 11, 12, 13.
    std::vector<pid_t> pending{root};
    while (!pending.empty()) {
        const pid_t pid = pending.back();
        pending.pop_back();
        const auto [first, last] = children.equal_range(pid);
        for (auto it = first; it != last; ++it) {
            found.push_back(it->second);
            pending.push_back(it->second);
        }
    }
    return found;
}

bool isRunning(pid_t pid)
{
    pid_t parent = 0;
    char state = 0;
    return readStat(pid, parent, state) && state != 'Z' && state != 'X';
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "encounters-e2e-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& text) const
{
    std::ofstream(file(name), std::ios::binary) << text;
}

std::optional<std::string> TempDir::read(const std::string& name) const
{
    std::ifstream in(file(name), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> TempDir::readOnceThere(const std::string& name,
                                                  std::chrono::milliseconds timeout) const
{
    std::optional<std::string> text;
    // A file counts as there even when empty or half written, so writers should rename a finished
    // file into place.
    eventually([&] { return (text = read(name)).has_value(); }, timeout);
    return text;
}
