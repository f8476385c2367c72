#pragma once

#include <string>
#include <vector>

namespace vexo {

// Starts `arguments[0]`, looked up on the PATH, and does not wait for it. No shell is involved.
[[nodiscard]] bool StartProgram(std::vector<std::string> arguments);

// From now on the first interrupt, hang-up or termination signal does not end the process, but
// makes the returned descriptor readable. -1 when that cannot be arranged.
[[nodiscard]] int WatchTerminationSignals();

// Claims the current directory for this process, for as long as the object lives.
class CDirectoryLock {
public:
    CDirectoryLock();
    CDirectoryLock(const CDirectoryLock&) = delete;
    CDirectoryLock& operator=(const CDirectoryLock&) = delete;
    ~CDirectoryLock();

    // False on a file system without locks: not being able to tell is no reason to refuse to run.
    [[nodiscard]] bool IsHeldByAnother() const { return m_heldByAnother; }

private:
    int m_descriptor;
    bool m_heldByAnother;
};

}  // namespace vexo
