/*
 * Reads postings as a count of groups, then for each group a volume, a number of documents and the
 * documents with their positions. Advance goes document by document, while SkipTo runs over what
 * the window has in memory and loads more only when that runs out. Both share m_offset, the counts
 * left and m_key, which must rise with each document. Whatever cannot be read or breaks that order
 * leads to End.
 */
#include "core/search/postings.h"

#include "core/volume/catalog.h"

namespace vexo {
namespace {

constexpr std::size_t kWordSize = sizeof(std::uint16_t);

// The word at a byte offset, which the bytes must hold.
std::uint32_t GetWordAt(std::string_view bytes, std::size_t offset) {
    // A plain char may be signed, and a byte from 0x80 up would then fill the higher bits with
    // ones.
    const auto low = static_cast<unsigned char>(bytes[offset]);
    const auto high = static_cast<unsigned char>(bytes[offset + 1]);
    return low | std::uint32_t{high} << 8;
}

}  // namespace

CPostingsCursor::CPostingsCursor(CBufferedFile& postings, std::uint32_t offset)
    : m_window(postings), m_offset(offset + std::uint64_t{kWordSize}) {
    const std::optional<std::uint16_t> groups = m_window.FetchNumber<std::uint16_t>(offset);
    // An empty optional does not equal 0, so a count that cannot be read gives an ended list but
    // no unindexed word.
    m_unindexed = groups == 0;
    m_groupsLeft = groups.value_or(0);
    Advance();
}

void CPostingsCursor::Advance() {
    // A group does not store its length in bytes, so the documents of an unselected volume have to
    // be read through to reach the next group.
    while ((m_docsLeft > 0 || ReadGroup()) && ReadDocument()) {
        if (m_selected)
            return;
    }
    End();
}

std::uint64_t CPostingsCursor::SkipTo(DocumentKey key) {
    // Behind the end the key is the largest there is, so an ended cursor stays where it is.
    if (m_key >= key)
        return 0;
    std::uint64_t passed = m_positions.GetCount();
    // The view must go before the window reads again, which may overwrite the bytes under it.
    m_positions = {};
    while (m_docsLeft > 0 || ReadGroup()) {
        const Stop stop = SkipLoaded(key, passed);
        if (stop == Stop::Landed)
            return passed;
        // Once the document is loaded the next round can pass it, so each round makes progress or
        // ends the loop.
        if (stop == Stop::Damaged || (stop == Stop::Unloaded && !LoadDocument()))
            break;
    }
    End();
    return passed;
}

// Runs for every document of a common word that a rarer one is ahead of, so it keeps to what is in
// memory and to variables of its own.
CPostingsCursor::Stop CPostingsCursor::SkipLoaded(DocumentKey key, std::uint64_t& passed) {
    const std::string_view loaded = m_window.GetLoaded(m_offset);
    const bool longNumbers = m_longNumbers;
    const std::size_t headerSize = (longNumbers ? 3 : 2) * kWordSize;
    const DocumentKey group = MakeDocumentKey(m_volume, 0);
    // In an unselected volume no document may be landed on, so the target is put out of reach.
    const DocumentKey landing = m_selected ? key : kEndOfPostings;
    DocumentKey last = m_key;
    unsigned docsLeft = m_docsLeft;
    std::size_t at = 0;
    std::uint64_t positions = 0;
    Stop stop = Stop::GroupDone;
    while (docsLeft > 0) {
        if (loaded.size() - at < headerSize) {
            stop = Stop::Unloaded;
            break;
        }
        const DocumentNumber document =
            GetWordAt(loaded, at) | (longNumbers ? GetWordAt(loaded, at + kWordSize) << 16 : 0);
        const DocumentKey next = group | document;
        if (document == 0 || next <= last) {
            stop = Stop::Damaged;
            break;
        }
        const std::uint32_t count = GetWordAt(loaded, at + headerSize - kWordSize);
        const std::size_t size = count * kWordSize;
        if (loaded.size() - at - headerSize < size) {
            stop = Stop::Unloaded;
            break;
        }
        last = next;
        --docsLeft;
        at += headerSize + size;
        if (next >= landing) {
            // This document's positions are not added to `passed`, as the cursor does not leave
            // it.
            m_positions = CWordsView(loaded.substr(at - size, size));
            stop = Stop::Landed;
            break;
        }
        positions += count;
    }
    // Kept up to date in unselected volumes too, since the check for rising keys spans all groups.
    m_key = last;
    m_docsLeft = docsLeft;
    m_offset += at;
    if (m_selected)
        passed += positions;
    return stop;
}

bool CPostingsCursor::LoadDocument() {
    const std::size_t headerSize = (m_longNumbers ? 3 : 2) * kWordSize;
    const std::string_view header = m_window.Fetch(m_offset, headerSize);
    if (header.size() < headerSize)
        return false;
    const std::size_t size = GetWordAt(header, headerSize - kWordSize) * kWordSize;
    // Asks for the header again along with the positions, because SkipLoaded needs the whole
    // document in one stretch from m_offset on.
    return m_window.Holds(m_offset, headerSize + size);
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
    // The low word comes first: 5 and then 1 make 65,541.
    const DocumentNumber document =
        header[0] | (m_longNumbers ? DocumentNumber{header[1]} << 16 : 0);
    const DocumentKey key = MakeDocumentKey(m_volume, document);
    // Copied out now, because fetching the positions ends the life of the header's view.
    const std::size_t count = header[headerWords - 1];
    if (document == 0 || key <= m_key)
        return false;

    m_key = key;
    m_positions = CWordsView(m_window.Fetch(m_offset + headerWords * kWordSize, count * kWordSize));
    m_offset += (headerWords + count) * kWordSize;
    --m_docsLeft;
    // Fewer positions than announced means the file ends here, and the caller then ends the list.
    return m_positions.GetCount() == count;
}

void CPostingsCursor::End() {
    m_groupsLeft = m_docsLeft = 0;
    m_key = kEndOfPostings;
    m_positions = {};
}

}  // namespace vexo
