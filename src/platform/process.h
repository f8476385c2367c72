#pragma once

#include <string>
#include <vector>

namespace vexo {

// Starts `arguments[0]`, looked up on the PATH, and does not wait for it. No shell is involved.
[[nodiscard]] bool StartProgram(std::vector<std::string> arguments);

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
