#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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
