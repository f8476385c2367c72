// Record database, tree layer: insertion (see README.md).
// A full leaf first shifts entries to its neighbours under the same parent, and splits only when
// that does not help. An internal node just splits. Each separator finds its node by a descent of
// its own, so none depends on a parent that an earlier one has changed.
#include <cstdlib>

#include "core/db/btree.h"

namespace vexo {
namespace {

using Entries = std::span<const BtEntry>;

bool Fill(CBtNode& node, Entries entries) {
    return node.Assign(entries) || BtFail(BtErrorClass::Corrupt);
}

std::vector<BtEntry> GetEntriesWith(const CBtNode& node, int slot, const BtEntry& entry) {
    std::vector<BtEntry> entries = node.GetEntries();
    entries.insert(entries.begin() + slot, entry);
    return entries;
}

// The entry of an overfull internal node that moves up a level. The new one, at `slot`, always can.
std::size_t ChooseMiddle(const CBtNode& node, Entries entries, std::size_t slot) {
    const auto largerHalf = [&](std::size_t middle) {
        return std::max(node.BtSpanBytes(entries.first(middle)),
                        node.BtSpanBytes(entries.subspan(middle + 1)));
    };
    std::size_t middle = slot;
    while (middle > 0 && largerHalf(middle - 1) < largerHalf(middle))
        --middle;
    while (middle + 1 < entries.size() && largerHalf(middle + 1) < largerHalf(middle))
        ++middle;
    return middle;
}

// How many entries of an overfull leaf stay in it. The new one is at `slot`.
std::size_t ChooseBoundary(const CBtNode& leaf, Entries entries, std::size_t slot) {
    const auto left = [&](std::size_t end) { return leaf.BtSpanBytes(entries.first(end)); };
    const auto right = [&](std::size_t begin) { return leaf.BtSpanBytes(entries.subspan(begin)); };
    const auto evensOut = [&](int small, int grown, int large) {
        return small < large && grown < leaf.GetCapacity() &&
               std::abs(large - grown) < large - small;
    };
    std::size_t boundary = slot;
    if (right(slot + 1) >= left(slot) && left(slot + 1) < leaf.GetCapacity()) {
        ++boundary;
        while (boundary < entries.size() &&
               evensOut(left(boundary), left(boundary + 1), right(boundary)))
            ++boundary;
    } else {
        while (boundary > 1 && evensOut(right(boundary), right(boundary - 1), left(boundary)))
            --boundary;
    }
    return boundary;
}

bool BtGrowRoot(BtFileInfo& file) {
    BtHeader& header = file.header;
    const bool first = header.root == 0;
    const std::optional<CBtNode> root = file.BtAllocPage(first ? CBtNode::kLeafMark : header.root);
    if (!root)
        return false;
    header.root = root->GetNumber();
    ++header.height;
    if (first)
        header.firstLeaf = header.lastLeaf = header.root;
    return true;
}

// Makes a leaf known to the levels above it.
bool BtAddSeparator(BtFileInfo& file, BtEntry separator) {
    for (int level = BtFileInfo::kLeafLevel + 1;; ++level) {
        if (level > file.header.height && !BtGrowRoot(file))
            return false;
        BtPath path = file.Descend(separator, level);
        if (path.empty())
            return false;
        auto& [node, place] = path.back();
        if (place.equal || separator.key.size() > file.GetMaxKeyLength())
            return BtFail(BtErrorClass::Corrupt);
        if (node.Insert(place.slot, separator))
            return true;

        const std::vector<BtEntry> entries = GetEntriesWith(node, place.slot, separator);
        const std::size_t middle = ChooseMiddle(node, entries, place.slot);
        std::optional<CBtNode> sibling = file.BtNewSibling(node, entries[middle].child);
        if (!sibling || !Fill(node, Entries(entries).first(middle)) ||
            !Fill(*sibling, Entries(entries).subspan(middle + 1)))
            return false;
        separator = entries[middle];
        separator.child = sibling->GetNumber();
    }
}

// Finds room for an entry that does not fit in its leaf.
class COverflow {
public:
    COverflow(BtFileInfo& file, BtPath& path, const BtEntry& entry)
        : m_file(file),
          m_parent(path.size() > 1 ? &path[path.size() - 2] : nullptr),
          m_leaf(path.back().node),
          m_slot(path.back().place.slot),
          m_entry(entry) {}

    bool Resolve() {
        if (m_parent && (!BtShiftToRight() || (!m_placed && !BtShiftToLeft())))
            return false;
        if (!m_placed && !BtSplitNode(m_leaf, GetEntriesWith(m_leaf, m_slot, m_entry), m_slot))
            return false;
        return BtFixSeparators();
    }

private:
    std::optional<CBtNode> FetchNeighbour(int slot) {
        const PageNumber page = m_parent->node.GetChild(slot);
        if (page != m_leaf.GetNumber())
            return m_file.FetchNode(page, true);
        BtFail(BtErrorClass::Corrupt);
        return std::nullopt;
    }

    void DropSeparator(int slot) {
        m_withoutSeparator.push_back(m_parent->node.GetChild(slot));
        m_parent->node.Erase(slot);
    }

    bool BtShiftToRight() {
        const CBtScope scope(BtStep::ShiftRight);
        const int rightSlot = m_parent->place.slot + 1;
        if (rightSlot == m_parent->node.GetCount())
            return true;
        std::optional<CBtNode> right = FetchNeighbour(rightSlot);
        if (!right)
            return false;
        const int countBefore = right->GetCount();
        for (int last = m_leaf.GetCount() - 1;
             !m_placed && last >= m_slot && right->Insert(0, m_leaf.GetEntry(last)); --last) {
            m_leaf.Erase(last);
            m_placed = m_leaf.Insert(m_slot, m_entry);
        }
        if (!m_placed && m_slot == m_leaf.GetCount())
            m_placed = right->Insert(0, m_entry);
        if (right->GetCount() != countBefore)
            DropSeparator(rightSlot);
        return true;
    }

    bool BtShiftToLeft() {
        const CBtScope scope(BtStep::ShiftLeft);
        const int ownSlot = m_parent->place.slot;
        if (ownSlot == CBtNode::kLeftmost)
            return true;
        std::optional<CBtNode> left = FetchNeighbour(ownSlot - 1);
        if (!left)
            return false;
        const int countBefore = left->GetCount();
        while (!m_placed && m_slot > 0 && left->Insert(left->GetCount(), m_leaf.GetEntry(0))) {
            m_leaf.Erase(0);
            m_placed = m_leaf.Insert(--m_slot, m_entry);
        }
        if (!m_placed && m_slot == 0)
            m_placed = left->Insert(left->GetCount(), m_entry);
        if (left->GetCount() != countBefore)
            DropSeparator(ownSlot);
        return true;
    }

    // A long entry in the middle may fit beside neither half: then the right one splits again.
    bool BtSplitNode(CBtNode& leaf, Entries entries, std::size_t slot) {
        const CBtScope scope(BtStep::Split);
        const std::size_t boundary = ChooseBoundary(leaf, entries, slot);
        if (boundary == 0 || boundary == entries.size())
            return BtFail(BtErrorClass::Corrupt);
        std::optional<CBtNode> sibling = m_file.BtNewSibling(leaf, CBtNode::kLeafMark);
        if (!sibling || !Fill(leaf, entries.first(boundary)))
            return false;
        m_withoutSeparator.push_back(sibling->GetNumber());
        const Entries rest = entries.subspan(boundary);
        return sibling->Assign(rest) || BtSplitNode(*sibling, rest, 0);
    }

    bool BtFixSeparators() {
        const CBtScope scope(BtStep::FixSeparators);
        for (const PageNumber page : m_withoutSeparator) {
            const std::optional<CBtNode> leaf = m_file.FetchNode(page, true);
            if (!leaf)
                return false;
            BtEntry separator = leaf->GetEntry(0);
            separator.child = page;
            if (!BtAddSeparator(m_file, std::move(separator)))
                return false;
        }
        return true;
    }

    BtFileInfo& m_file;
    BtPathStep* m_parent;
    CBtNode& m_leaf;
    int m_slot;
    const BtEntry& m_entry;
    bool m_placed = false;
    std::vector<PageNumber> m_withoutSeparator;
};

bool InsertIntoLeaf(BtFileInfo& file, const BtEntry& entry) {
    if (file.header.root == 0 && !BtGrowRoot(file))
        return false;
    BtPath path = file.Descend(entry);
    if (path.empty())
        return false;
    auto& [leaf, place] = path.back();
    if (place.equal)
        return BtFail(BtErrorClass::DuplicateEntry);
    return leaf.Insert(place.slot, entry) || COverflow(file, path, entry).Resolve();
}

}  // namespace

bool BtAcceptsKey(BtFileInfo& file, const std::string& key, Duplicates duplicates) {
    if (key.size() > file.GetMaxKeyLength())
        return BtFail(BtErrorClass::KeyTooLong);
    if (duplicates == Duplicates::Allowed)
        return true;
    const BtPosition first = BtSeek(file, {key, INT32_MIN});
    if (first.status == DbResult::Ok && file.compare(key, first.entry.key) == 0)
        return BtFail(BtErrorClass::DuplicateKey, BtStep::Insert);
    return first.status != DbResult::Error;
}

DbResult BtInsert(BtHandle& cursor, const BtEntry& entry, Duplicates duplicates) {
    const CBtScope scope(BtOperation::Insert, BtStep::Insert);
    BtFileInfo& file = cursor.file;
    if (BtAcceptsKey(file, entry.key, duplicates))
        return ToResult(InsertIntoLeaf(file, entry) && file.BtWriteHeader());
    if (g_btErrorClass == BtErrorClass::DuplicateKey && BtIsOn(file, BtSeek(file, entry), entry))
        BtFail(BtErrorClass::DuplicateEntry);
    return DbResult::Error;
}

}  // namespace vexo
