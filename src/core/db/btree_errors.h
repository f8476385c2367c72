// Record database, tree layer (see README.md).
// Why, in which operation and at which of its steps the B-tree last failed.
#pragma once

#include <utility>

namespace vexo {

enum class BtErrorClass {
    None = 0,
    CannotOpen = 2,
    NotStarted = 3,
    AlreadyStarted = 4,
    CannotFetch = 6,
    CannotAllocate = 7,
    BadChecksum = 12,
    PageTooLarge = 13,
    DuplicateKey = 17,
    DuplicateEntry = 18,
    EmptyTree = 19,
    Corrupt = 20,
    NotFound = 21,
    NothingSaved = 22,
    KeyTooLong = 23,
};

enum class BtOperation {
    None = 0,
    Init = 1,
    Shutdown = 2,
    Create = 4,
    Open = 6,
    Last = 8,
    Next = 9,
    Prev = 10,
    Insert = 14,
    Delete = 15,
    ReplaceKey = 16,
    Find = 17,
    FindExact = 18,
    RestorePosition = 20,
};

enum class BtStep {
    None = 0,
    Create = 1,
    Open = 2,
    Shutdown = 3,
    Start = 4,
    ReadHeader = 7,
    WriteHeader = 8,
    InitHeader = 9,
    Last = 14,
    Next = 16,
    Previous = 17,
    Search = 20,
    Insert = 21,
    AllocPage = 23,
    DeleteFromEmptyTree = 25,
    Delete = 27,
    ShiftRight = 28,
    ShiftLeft = 29,
    Split = 34,
    FixSeparators = 42,
    Merge = 47,
    ShrinkRoot = 48,
    Restore = 50,
};

inline BtErrorClass g_btErrorClass = BtErrorClass::None;
inline BtOperation g_btOperation = BtOperation::None;
inline BtStep g_btErrorStep = BtStep::None;

// Names what is being done for as long as it lives. A failure is put down to the innermost step of
// the outermost operation.
class CBtScope {
public:
    explicit CBtScope(BtStep step) : m_outer(std::exchange(g_running, step)) {}
    CBtScope(BtOperation operation, BtStep step) : CBtScope(step) {
        if (m_outer == BtStep::None)
            g_btOperation = operation;
    }
    CBtScope(const CBtScope&) = delete;
    CBtScope& operator=(const CBtScope&) = delete;
    ~CBtScope() { g_running = m_outer; }

    [[nodiscard]] static BtStep GetRunning() { return g_running; }

private:
    static inline BtStep g_running = BtStep::None;
    BtStep m_outer;
};

// Records the failure; always false.
inline bool BtFail(BtErrorClass errorClass, BtStep step = CBtScope::GetRunning()) {
    g_btErrorClass = errorClass;
    g_btErrorStep = step;
    return false;
}

}  // namespace vexo
