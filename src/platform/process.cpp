#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace vexo {

bool StartProgram(std::vector<std::string> arguments) {
    // Programs that have ended since are collected here, so that they do not pile up as zombies.
    static std::vector<pid_t> started;
    std::erase_if(started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (arguments.empty() ||
        posix_spawnp(&pid, argv.front(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    started.push_back(pid);
    return true;
}

int WatchTerminationSignals() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC);
    if (descriptor < 0)
        return descriptor;
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { eventfd_write(descriptor, 1); };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int signal : {SIGINT, SIGHUP, SIGTERM}) {
        // One that we were told to ignore, as by nohup, stays ignored.
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    return descriptor;
}

// Locking the directory itself leaves no file behind and needs no write access.
CDirectoryLock::CDirectoryLock()
    : m_descriptor(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_heldByAnother(m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 &&
                      errno == EWOULDBLOCK) {}

CDirectoryLock::~CDirectoryLock() {
    if (m_descriptor >= 0)
        close(m_descriptor);
}

}  // namespace vexo
