#include "core/browse/back_cursor.h"

namespace vexo {

void CBackCursor::Left(bool recorded) {
    // The document left is the one that Back should open next: the newest entry, or the one that
    // Back had opened.
    if (recorded)
        m_entry = 0;
    else if (m_cameBack)
        --m_entry;
    m_cameBack = false;
}

void CBackCursor::CameBack(bool recorded) {
    // Past the entry opened, which a new entry has moved down by one.
    m_entry += recorded ? 2 : 1;
    m_cameBack = true;
}

}  // namespace vexo
