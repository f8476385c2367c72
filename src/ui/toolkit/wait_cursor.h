#pragma once

#include <vector>

#include <QCursor>

namespace vexo {

// Shows the wait cursor for as long as it lives.
class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
};

// Sets all wait cursors aside for as long as it lives, because it is the user's turn.
class CNormalCursor {
public:
    CNormalCursor();
    CNormalCursor(const CNormalCursor&) = delete;
    CNormalCursor& operator=(const CNormalCursor&) = delete;
    ~CNormalCursor();

private:
    std::vector<QCursor> m_suspended;  // the oldest first
};

}  // namespace vexo
