#include "core/search/postings.h"

#include "core/volume/catalog.h"

namespace vexo {
namespace {

constexpr std::size_t kWordSize = sizeof(std::uint16_t);

}  // namespace

CPostingsCursor::CPostingsCursor(CBufferedFile& postings, std::uint32_t offset)
    : m_window(postings), m_offset(offset + std::uint64_t{kWordSize}) {
    const std::optional<std::uint16_t> groups = m_window.FetchNumber<std::uint16_t>(offset);
    m_unindexed = groups == 0;
    m_groupsLeft = groups.value_or(0);
    Advance();
}

void CPostingsCursor::Advance() {
    while ((m_docsLeft > 0 || ReadGroup()) && ReadDocument()) {
        if (m_selected)
            return;
    }
    m_groupsLeft = m_docsLeft = 0;
    m_key = kEndOfPostings;
    m_positions = {};
}

bool CPostingsCursor::ReadGroup() {
    if (m_groupsLeft == 0)
        return false;
    const CWordsView header(m_window.Fetch(m_offset, 2 * kWordSize));
    if (header.GetCount() < 2)
        return false;
    m_offset += 2 * kWordSize;
    --m_groupsLeft;
    m_volume = header[0] & kVolumeNumberMask;
    m_longNumbers = (header[0] & kLongDocumentNumbers) != 0;
    m_selected = IsVolumeSelected(m_volume);
    m_docsLeft = header[1];
    // Behind the last group there is nothing to step over its documents for.
    return m_docsLeft > 0 && (m_selected || m_groupsLeft > 0);
}

bool CPostingsCursor::ReadDocument() {
    const std::size_t headerWords = m_longNumbers ? 3 : 2;
    const CWordsView header(m_window.Fetch(m_offset, headerWords * kWordSize));
    if (header.GetCount() < headerWords)
        return false;
    const DocumentNumber document =
        header[0] | (m_longNumbers ? DocumentNumber{header[1]} << 16 : 0);
    const DocumentKey key = MakeDocumentKey(m_volume, document);
    const std::size_t count = header[headerWords - 1];
    if (document == 0 || key <= m_key)
        return false;

    m_key = key;
    m_positions = CWordsView(m_window.Fetch(m_offset + headerWords * kWordSize, count * kWordSize));
    m_offset += (headerWords + count) * kWordSize;
    --m_docsLeft;
    return m_positions.GetCount() == count;
}

}  // namespace vexo
