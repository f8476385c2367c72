// Which entry of the history the next Back opens.
#pragma once

#include <cstddef>

namespace vexo {

// The history gains its newest entry at the front each time a document is recorded as it is left,
// which moves every older entry down by one. The cursor follows the reader's moves so that each
// Back opens the document before the one that it opened last.
class CBackCursor {
public:
    [[nodiscard]] std::size_t GetEntry() const { return m_entry; }

    // The place shown is left for one that Back did not open. `recorded`: its document became the
    // newest entry of the history.
    void Left(bool recorded);
    // Back opened the entry at the cursor, leaving a place whose document was recorded or not.
    void CameBack(bool recorded);
    // Back could not open the entry at the cursor, which must not bar the way to older ones.
    void Pass() { ++m_entry; }

private:
    std::size_t m_entry = 0;
    // While a document that Back opened is shown, the cursor stands at the entry after its own.
    bool m_cameBack = false;
};

}  // namespace vexo
