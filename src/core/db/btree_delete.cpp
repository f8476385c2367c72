// Record database, tree layer: deletion (see README.md).
// Nodes never borrow entries: one that has emptied is freed, and neighbours under the same parent
// are merged when together they fill less than three quarters of a page.
#include <algorithm>
#include <iterator>

#include "core/db/btree.h"

namespace vexo {
namespace {

enum class Outcome { Failed, Unchanged, Merged };

bool IsUnderfull(const CBtNode& node, int size) {
    return CBtNode::kHeaderSize + size < node.GetCapacity() * 3 / 4;
}

// The first entry below a child on `level`, as a separator for that child.
std::optional<BtEntry> MakeSeparator(BtFileInfo& file, PageNumber child, int level) {
    std::optional<CBtNode> node = file.FetchNode(child, level == BtFileInfo::kLeafLevel);
    while (node && !node->IsLeaf())
        node =
            file.FetchNode(node->GetChild(CBtNode::kLeftmost), --level == BtFileInfo::kLeafLevel);
    if (!node)
        return std::nullopt;
    BtEntry separator = node->GetEntry(0);
    separator.child = child;
    return separator;
}

// Merges the child at `slot`, which is on `level`, into the one before it.
Outcome BtTryMerge(BtFileInfo& file, CBtNode& parent, int slot, int level) {
    const CBtScope scope(BtStep::Merge);
    const bool leaves = level == BtFileInfo::kLeafLevel;
    std::optional<CBtNode> left = file.FetchNode(parent.GetChild(slot - 1), leaves);
    std::optional<CBtNode> right = file.FetchNode(parent.GetChild(slot), leaves);
    if (!left || !right)
        return Outcome::Failed;
    if (left->GetNumber() == right->GetNumber() || left->GetNumber() == parent.GetNumber() ||
        right->GetNumber() == parent.GetNumber()) {
        BtFail(BtErrorClass::Corrupt);
        return Outcome::Failed;
    }

    std::vector<BtEntry> entries = left->GetEntries();
    if (!leaves) {
        std::optional<BtEntry> separator =
            MakeSeparator(file, right->GetChild(CBtNode::kLeftmost), level - 1);
        if (!separator)
            return Outcome::Failed;
        entries.push_back(*std::move(separator));
    }
    std::ranges::move(right->GetEntries(), std::back_inserter(entries));
    const bool bothBare = left->GetCount() == 0 && right->GetCount() == 0;
    if (!bothBare && !IsUnderfull(*left, left->BtSpanBytes(entries)))
        return Outcome::Unchanged;

    parent.Erase(slot);
    const bool merged = left->Assign(entries) || BtFail(BtErrorClass::Corrupt);
    return merged && file.BtFreePage(*right) ? Outcome::Merged : Outcome::Failed;
}

Outcome BtRebalance(BtFileInfo& file, CBtNode& parent, int slot, int level) {
    Outcome outcome = Outcome::Unchanged;
    if (slot != CBtNode::kLeftmost) {
        outcome = BtTryMerge(file, parent, slot, level);
        if (outcome != Outcome::Merged)
            return outcome;
        --slot;
    }
    if (slot + 1 >= parent.GetCount())
        return outcome;
    const Outcome second = BtTryMerge(file, parent, slot + 1, level);
    return second == Outcome::Unchanged ? outcome : second;
}

// False when it is the only child, which a node cannot be without.
bool RemoveChild(CBtNode& parent, int slot) {
    if (parent.GetCount() == 0)
        return false;
    if (slot == CBtNode::kLeftmost)
        parent.SetLeftmost(parent.GetChild(++slot));
    parent.Erase(slot);
    return true;
}

bool BtShrinkRoot(BtFileInfo& file) {
    const CBtScope scope(BtStep::ShrinkRoot);
    for (BtHeader& header = file.header; header.height > BtFileInfo::kLeafLevel; --header.height) {
        std::optional<CBtNode> root = file.FetchNode(header.root, false);
        if (!root || root->GetCount() > 0)
            return root.has_value();
        header.root = root->GetChild(CBtNode::kLeftmost);
        if (!file.BtFreePage(*root))
            return false;
    }
    return true;
}

// Works up from a leaf that has lost an entry, for as long as a level loses a node.
bool Compact(BtFileInfo& file, BtPath& path) {
    int level = BtFileInfo::kLeafLevel;
    for (bool empty = path.back().node.GetCount() == 0; empty; ++level) {
        if (!file.BtFreePage(path.back().node))
            return false;
        path.pop_back();
        if (path.empty()) {
            file.header.root = file.header.height = 0;
            return true;
        }
        empty = !RemoveChild(path.back().node, path.back().place.slot);
    }
    if (const CBtNode& node = path.back().node; node.IsLeaf() && !IsUnderfull(node, node.GetSize()))
        return true;

    Outcome outcome = Outcome::Merged;
    for (path.pop_back(); outcome == Outcome::Merged && !path.empty(); path.pop_back()) {
        // In a damaged tree, a merge further down may have hit this node too.
        auto& [parent, place] = path.back();
        if (parent.IsFree() || place.slot >= parent.GetCount())
            return BtFail(BtErrorClass::Corrupt);
        outcome = BtRebalance(file, parent, place.slot, level++);
    }
    return outcome != Outcome::Failed && BtShrinkRoot(file);
}

// The way down to an entry; empty when it is not there.
BtPath Locate(BtFileInfo& file, const BtEntry& entry) {
    if (file.header.root == 0) {
        BtFail(BtErrorClass::EmptyTree, BtStep::DeleteFromEmptyTree);
        return {};
    }
    BtPath path = file.Descend(entry);
    if (path.empty() || path.back().place.equal)
        return path;
    BtFail(BtErrorClass::NotFound);
    return {};
}

// The positions on the entry move on to the next.
bool EraseFromLeaf(BtFileInfo& file, BtPathStep& leaf) {
    const BtEntry entry = leaf.node.GetEntry(leaf.place.slot);
    for (BtPosition* position : file.positions) {
        if (!BtIsOn(file, *position, entry))
            continue;
        BtPosition next = BtStepNext(file, *position);
        if (next.status == DbResult::Error)
            return false;
        *position = std::move(next);
    }
    leaf.node.Erase(leaf.place.slot);
    return true;
}

bool IsAbsent(BtFileInfo& file, const BtEntry& entry) {
    const BtPosition found = BtSeek(file, entry);
    return found.status != DbResult::Error &&
           (!BtIsOn(file, found, entry) || BtFail(BtErrorClass::DuplicateEntry, BtStep::Insert));
}

// Leaves its leaf as it is, however empty, when the replacement is about to go there.
bool RemoveForReplacement(BtFileInfo& file, const BtEntry& old, const BtEntry& replacement) {
    BtPath from = Locate(file, old);
    if (from.empty())
        return false;
    const BtPath to = file.Descend(replacement);
    return !to.empty() && EraseFromLeaf(file, from.back()) &&
           (to.back().node.GetNumber() == from.back().node.GetNumber() || Compact(file, from));
}

}  // namespace

DbResult BtDelete(BtHandle& cursor, const BtEntry& entry) {
    const CBtScope scope(BtOperation::Delete, BtStep::Delete);
    BtFileInfo& file = cursor.file;
    BtPath path = Locate(file, entry);
    return ToResult(!path.empty() && EraseFromLeaf(file, path.back()) && Compact(file, path) &&
                    file.BtWriteHeader());
}

DbResult BtReplaceKey(BtHandle& cursor, const BtEntry& old, const BtEntry& replacement,
                      Duplicates duplicates) {
    const CBtScope scope(BtOperation::ReplaceKey, BtStep::Search);
    BtFileInfo& file = cursor.file;
    const bool sameKey = file.compare(replacement.key, old.key) == 0;
    if (sameKey && old.record == replacement.record) {
        if (cursor.current.status != DbResult::Ok)
            return DbResult::Ok;
        return ToResult(!Locate(file, old).empty() &&
                        (!BtIsOn(file, cursor.current, old) || BtNext(cursor) != DbResult::Error));
    }
    if (!IsAbsent(file, replacement) ||
        !BtAcceptsKey(file, replacement.key, sameKey ? Duplicates::Allowed : duplicates) ||
        !RemoveForReplacement(file, old, replacement))
        return DbResult::Error;
    return BtInsert(cursor, replacement, Duplicates::Allowed);
}

}  // namespace vexo
