// Record database, tree layer: the pool, the header, fetching and freeing nodes (see README.md).
#include "core/db/btree_file.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr std::size_t kDefaultBufferCount = 256;
constexpr std::size_t kMinBufferCount = 4;
constexpr std::size_t kDefaultPageSize = 512;
constexpr std::size_t kMinPageSize = 38;
constexpr std::size_t kMaxPageSize = INT16_MAX;
constexpr std::size_t kHeaderSize = 26;

PcPool g_btPool;

std::uint16_t BtHeaderChecksum(std::string_view words) {
    std::uint16_t checksum = 0;
    for (std::size_t at = 0; at < words.size(); at += 2)
        checksum ^= ReadLittleEndian<std::uint16_t>(words, at).value_or(0);
    return checksum;
}

bool IsStarted() {
    return g_btPool.pageSize != 0 || BtFail(BtErrorClass::NotStarted);
}

}  // namespace

DbResult BtInit(std::size_t bufferCount, std::size_t pageSize) {
    const CBtScope scope(BtOperation::Init, BtStep::Start);
    if (g_btPool.pageSize != 0)
        return ToResult(BtFail(BtErrorClass::AlreadyStarted));
    g_btPool = {bufferCount == 0 ? kDefaultBufferCount : std::max(bufferCount, kMinBufferCount),
                pageSize < kHeaderSize ? kDefaultPageSize : std::min(pageSize, kMaxPageSize)};
    return DbResult::Ok;
}

DbResult BtShutdown() {
    const CBtScope scope(BtOperation::Shutdown, BtStep::Shutdown);
    const bool wasStarted = IsStarted();
    g_btPool = {};
    return ToResult(wasStarted);
}

const PcPool& BtGetPool() {
    return g_btPool;
}

BtFileInfo::BtFileInfo(BtCompareFn compareKeys)
    : pages(g_btPool), compare(std::move(compareKeys)) {}

bool BtFileInfo::BtCreate(const std::string& path, std::size_t pageSize) {
    const CBtScope scope(BtOperation::Create, BtStep::Create);
    pageSize = pageSize == 0 ? kDefaultPageSize : std::max(pageSize, kMinPageSize);
    if (!IsStarted())
        return false;
    if (pageSize > g_btPool.pageSize)
        return BtFail(BtErrorClass::PageTooLarge, BtStep::InitHeader);
    pages.PcCreateFile(path, pageSize);
    return pages.PcNewPage(0) ? BtWriteHeader() : BtFail(BtErrorClass::CannotAllocate);
}

bool BtFileInfo::BtOpen(const std::string& path) {
    const CBtScope scope(BtOperation::Open, BtStep::Open);
    if (!IsStarted())
        return false;
    const PcError error = pages.PcOpenFile(path);
    if (error == PcError::None)
        return BtReadHeader();
    return BtFail(error == PcError::PageTooLarge ? BtErrorClass::PageTooLarge
                                                 : BtErrorClass::CannotOpen);
}

std::size_t BtFileInfo::GetMaxKeyLength() const {
    return pages.GetPageSize() - CBtNode::kHeaderSize - CBtNode::kInnerEntrySize;
}

bool BtFileInfo::BtReadHeader() {
    const CBtScope scope(BtStep::ReadHeader);
    const std::optional<std::string> bytes = pages.PcReadBytes(0, kHeaderSize);
    if (!bytes)
        return BtFail(BtErrorClass::CannotFetch);
    if (BtHeaderChecksum(*bytes) != 0)
        return BtFail(BtErrorClass::BadChecksum);
    const auto link = [&](std::size_t at) {
        return static_cast<PageNumber>(ReadLittleEndian<std::uint32_t>(*bytes, at).value_or(0));
    };
    header = {link(2),  link(6),  link(10),
              link(14), link(18), ReadLittleEndian<std::uint16_t>(*bytes, 22).value_or(0)};
    const auto pageCount = static_cast<std::int64_t>(pages.GetLength() / pages.GetPageSize());
    const bool sound = pages.GetPageSize() >= kMinPageSize && header.lastPage < pageCount &&
                       header.height <= header.lastPage &&
                       (header.root == 0) == (header.height == 0);
    return sound || BtFail(BtErrorClass::Corrupt);
}

bool BtFileInfo::BtWriteHeader() {
    ++version;
    std::string bytes;
    AppendLittleEndian<std::uint16_t>(bytes, pages.GetPageSize());
    for (const PageNumber link :
         {header.root, header.lastPage, header.firstLeaf, header.lastLeaf, header.freeList})
        AppendLittleEndian<std::uint32_t>(bytes, link);
    AppendLittleEndian<std::uint16_t>(bytes, header.height);
    AppendLittleEndian<std::uint16_t>(bytes, BtHeaderChecksum(bytes));
    return pages.PcWriteBytes(0, bytes) || BtFail(BtErrorClass::CannotFetch, BtStep::WriteHeader);
}

void BtFileInfo::BeginChange() {
    pages.PcBeginChange();
    m_headerBeforeChange = header;
    m_positionsBeforeChange.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        m_positionsBeforeChange[i] = *positions[i];
}

void BtFileInfo::UndoChange() {
    pages.PcUndoChange();
    header = m_headerBeforeChange;
    ++version;
    for (std::size_t i = 0; i < std::min(positions.size(), m_positionsBeforeChange.size()); ++i)
        *positions[i] = m_positionsBeforeChange[i];
}

std::optional<CBtNode> BtFileInfo::FetchPage(PageNumber page) {
    if (page <= 0 || page > header.lastPage) {
        BtFail(BtErrorClass::Corrupt);
        return std::nullopt;
    }
    std::optional<CPinnedPage> pinned = pages.PcFetchPage(page);
    if (pinned)
        return CBtNode(*std::move(pinned), compare);
    BtFail(BtErrorClass::CannotFetch);
    return std::nullopt;
}

std::optional<CBtNode> BtFileInfo::FetchNode(PageNumber page, bool leaf) {
    std::optional<CBtNode> node = FetchPage(page);
    if (!node || (node->IsLeaf() == leaf && node->IsSound()))
        return node;
    BtFail(BtErrorClass::Corrupt);
    return std::nullopt;
}

BtPath BtFileInfo::Descend(const BtEntry& searched, int level) {
    BtPath path;
    path.reserve(header.height);
    PageNumber page = header.root;
    for (int at = header.height; at >= level; --at) {
        std::optional<CBtNode> node = FetchNode(page, at == kLeafLevel);
        if (!node)
            return {};
        if (std::ranges::count(path, page, [](auto& step) { return step.node.GetNumber(); }) != 0) {
            BtFail(BtErrorClass::Corrupt);
            return {};
        }
        CBtNode::Place place = node->BtSearchNode(searched);
        if (at > level) {
            place.slot -= place.equal ? 0 : 1;
            page = node->GetChild(place.slot);
        }
        path.push_back({*std::move(node), place});
    }
    return path;
}

std::optional<CBtNode> BtFileInfo::BtAllocPage(PageNumber leftmost) {
    const CBtScope scope(BtStep::AllocPage);
    std::optional<CBtNode> node;
    if (header.freeList != 0) {
        node = FetchPage(header.freeList);
        if (!node || !node->IsFree()) {
            BtFail(BtErrorClass::Corrupt);
            return std::nullopt;
        }
        header.freeList = node->GetPrevious();
    } else if (std::optional<CPinnedPage> page = pages.PcNewPage(header.lastPage + 1)) {
        node.emplace(*std::move(page), compare);
        ++header.lastPage;
    } else {
        BtFail(BtErrorClass::CannotAllocate);
        return std::nullopt;
    }
    node->Reset(leftmost);
    return node;
}

std::optional<CBtNode> BtFileInfo::BtNewSibling(CBtNode& node, PageNumber leftmost) {
    std::optional<CBtNode> sibling = BtAllocPage(leftmost);
    if (!sibling || !SetPreviousOf(node.GetNext(), node.IsLeaf(), sibling->GetNumber()))
        return std::nullopt;
    sibling->SetPrevious(node.GetNumber());
    sibling->SetNext(node.GetNext());
    node.SetNext(sibling->GetNumber());
    return sibling;
}

bool BtFileInfo::BtFreePage(CBtNode& node) {
    if (!SetPreviousOf(node.GetNext(), node.IsLeaf(), node.GetPrevious()))
        return false;
    if (node.GetPrevious() != 0) {
        std::optional<CBtNode> previous = FetchNode(node.GetPrevious(), node.IsLeaf());
        if (!previous)
            return false;
        previous->SetNext(node.GetNext());
    } else if (node.IsLeaf()) {
        header.firstLeaf = node.GetNext();
    }
    node.SetLeftmost(0);
    node.SetPrevious(std::exchange(header.freeList, node.GetNumber()));
    return true;
}

// What precedes the end of the leaves is the last leaf.
bool BtFileInfo::SetPreviousOf(PageNumber page, bool leaf, PageNumber previous) {
    if (page == 0) {
        if (leaf)
            header.lastLeaf = previous;
        return true;
    }
    std::optional<CBtNode> node = FetchNode(page, leaf);
    if (node)
        node->SetPrevious(previous);
    return node.has_value();
}

}  // namespace vexo
