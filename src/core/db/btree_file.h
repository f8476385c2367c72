// Record database, tree layer (see README.md).
// An index file: one B+-tree of keys paired with record addresses. Page 0 holds the header:
//
//    0  i16  page size         14  i32  last leaf
//    2  i32  root              18  i32  first free page
//    6  i32  last page         22  i16  height
//   10  i32  first leaf        24  i16  exclusive or of the words before it
//
// In a link, page 0 means none.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/db/btree_errors.h"
#include "core/db/btree_node.h"
#include "core/db/page_cache.h"
#include "core/db/results.h"

namespace vexo {

// The engine must be started before a file is opened. 0 selects a default.
DbResult BtInit(std::size_t bufferCount, std::size_t pageSize);
DbResult BtShutdown();
// All zero while the engine is not started.
[[nodiscard]] const PcPool& BtGetPool();

struct BtHeader {
    PageNumber root = 0;
    PageNumber lastPage = 0;
    PageNumber firstLeaf = 0;
    PageNumber lastLeaf = 0;
    PageNumber freeList = 0;
    int height = 0;
};

// A position is its entry. Where that lies is only remembered while the tree does not change, so
// that shifts, splits and merges need not know about cursors.
struct BtPosition {
    DbResult status = DbResult::BeforeFirst;
    BtEntry entry;
    PageNumber page = 0;
    int slot = 0;
    std::uint64_t version = 0;
};

// One node on the way down from the root, and the slot taken there.
struct BtPathStep {
    CBtNode node;
    CBtNode::Place place;
};
using BtPath = std::vector<BtPathStep>;

// An open index file, shared by its cursors. Whatever fails has set g_btErrorClass.
class BtFileInfo {
public:
    static constexpr int kLeafLevel = 1;

    explicit BtFileInfo(BtCompareFn compareKeys);

    // A page size of 0 selects the default. The file is written when its pages are flushed.
    [[nodiscard]] bool BtCreate(const std::string& path, std::size_t pageSize);
    [[nodiscard]] bool BtOpen(const std::string& path);

    [[nodiscard]] std::size_t GetMaxKeyLength() const;

    // Brings page 0 up to date; the last step of every change.
    [[nodiscard]] bool BtWriteHeader();

    // UndoChange puts the tree and every position back as they were at BeginChange.
    void BeginChange();
    void UndoChange();

    // A sound node of the kind that its level calls for.
    [[nodiscard]] std::optional<CBtNode> FetchNode(PageNumber page, bool leaf);

    // From the root of a tree that is not empty down to `level`. Above that level, the slots are
    // those of the children taken. Empty on failure.
    [[nodiscard]] BtPath Descend(const BtEntry& searched, int level = kLeafLevel);

    // An empty node without neighbours.
    [[nodiscard]] std::optional<CBtNode> BtAllocPage(PageNumber leftmost);
    // An empty node linked in to the right of `node`.
    [[nodiscard]] std::optional<CBtNode> BtNewSibling(CBtNode& node, PageNumber leftmost);
    // Takes the node out of its level and puts it on the free list.
    [[nodiscard]] bool BtFreePage(CBtNode& node);

    PcFile pages;
    const BtCompareFn compare;
    BtHeader header;
    std::vector<BtPosition*> positions;  // of the cursors, saved ones included
    std::uint64_t version = 1;           // raised by every change

private:
    bool BtReadHeader();
    std::optional<CBtNode> FetchPage(PageNumber page);
    bool SetPreviousOf(PageNumber page, bool leaf, PageNumber previous);

    BtHeader m_headerBeforeChange;
    std::vector<BtPosition> m_positionsBeforeChange;
};

}  // namespace vexo
