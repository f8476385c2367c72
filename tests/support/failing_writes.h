#pragma once

namespace vexo {

// While it lives, counts the writes, syncs and renames of the platform layer and makes one fail, as
// on a full disk. A loop over 0, 1, 2, ... until HasFailed stays false walks every error path.
class CFailingWrites {
public:
    enum class Duration { Once, FromThenOn };

    explicit CFailingWrites(int successesFirst, Duration duration = Duration::Once);
    CFailingWrites(const CFailingWrites&) = delete;
    CFailingWrites& operator=(const CFailingWrites&) = delete;
    ~CFailingWrites();

    [[nodiscard]] bool HasFailed() const { return m_calls > m_successesFirst; }

    // Counts a call and says whether it is to fail.
    static bool NextCallFails();

private:
    int m_successesFirst;
    Duration m_duration;
    int m_calls = 0;
};

}  // namespace vexo
