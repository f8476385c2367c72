// Record database, tree layer: finding keys and moving cursors (see README.md).
#include "core/db/btree.h"

namespace vexo {
namespace {

BtPosition Corrupt() {
    BtFail(BtErrorClass::Corrupt);
    return {DbResult::Error};
}

BtPosition At(const BtFileInfo& file, const CBtNode& leaf, int slot) {
    if (slot < 0 || slot >= leaf.GetCount())
        return Corrupt();
    return {DbResult::Ok, leaf.GetEntry(slot), leaf.GetNumber(), slot, file.version};
}

enum class Direction { Backward = -1, Forward = 1 };

// Where a walk in that direction enters the leaf, or ends when there is none.
BtPosition Enter(BtFileInfo& file, PageNumber page, Direction direction) {
    const bool forward = direction == Direction::Forward;
    if (page == 0)
        return {forward ? DbResult::AfterLast : DbResult::BeforeFirst};
    const std::optional<CBtNode> leaf = file.FetchNode(page, true);
    return leaf ? At(file, *leaf, forward ? 0 : leaf->GetCount() - 1) : BtPosition{DbResult::Error};
}

// The slot may be one beyond either end of the leaf.
BtPosition AtOrBeside(BtFileInfo& file, const CBtNode& leaf, int slot) {
    if (slot < 0)
        return Enter(file, leaf.GetPrevious(), Direction::Backward);
    if (slot == leaf.GetCount())
        return Enter(file, leaf.GetNext(), Direction::Forward);
    return At(file, leaf, slot);
}

BtPosition StepFromEntry(BtFileInfo& file, const BtPosition& from, Direction direction) {
    BtPosition here = from.version == file.version ? from : BtSeek(file, from.entry);
    if (here.status != DbResult::Ok)
        return here.status == DbResult::Error ? here : Corrupt();
    const std::optional<CBtNode> leaf = file.FetchNode(here.page, true);
    if (!leaf)
        return {DbResult::Error};
    const int step = static_cast<int>(direction);
    BtPosition to = AtOrBeside(file, *leaf, here.slot + step);
    // Every step must make headway, so that no chain of leaves can go round for ever.
    if (to.status == DbResult::Ok &&
        BtCompareEntry(file.compare, to.entry, from.entry.key, from.entry.record) * step <= 0)
        return Corrupt();
    return to;
}

DbResult MoveTo(BtHandle& cursor, BtPosition position) {
    if (position.status == DbResult::Error)
        return DbResult::Error;
    cursor.current = std::move(position);
    return cursor.current.status;
}

}  // namespace

BtHandle::BtHandle(BtFileInfo& fileInfo) : file(fileInfo) {
    file.positions.insert(file.positions.end(), {&current, &saved});
}

BtHandle::~BtHandle() {
    std::erase(file.positions, &current);
    std::erase(file.positions, &saved);
}

BtPosition BtSeek(BtFileInfo& file, const BtEntry& searched) {
    if (file.header.root == 0)
        return {DbResult::AfterLast};
    const BtPath path = file.Descend(searched);
    if (path.empty())
        return {DbResult::Error};
    return AtOrBeside(file, path.back().node, path.back().place.slot);
}

BtPosition BtStepNext(BtFileInfo& file, const BtPosition& from) {
    if (from.status == DbResult::BeforeFirst)
        return Enter(file, file.header.firstLeaf, Direction::Forward);
    return from.status == DbResult::Ok ? StepFromEntry(file, from, Direction::Forward) : from;
}

bool BtIsOn(const BtFileInfo& file, const BtPosition& position, const BtEntry& entry) {
    return position.status == DbResult::Ok &&
           BtCompareEntry(file.compare, entry, position.entry.key, position.entry.record) == 0;
}

DbResult BtNext(BtHandle& cursor) {
    const CBtScope scope(BtOperation::Next, BtStep::Next);
    return MoveTo(cursor, BtStepNext(cursor.file, cursor.current));
}

DbResult BtPrev(BtHandle& cursor) {
    const CBtScope scope(BtOperation::Prev, BtStep::Previous);
    if (cursor.current.status == DbResult::Ok)
        return MoveTo(cursor, StepFromEntry(cursor.file, cursor.current, Direction::Backward));
    return cursor.current.status == DbResult::AfterLast ? BtLast(cursor) : DbResult::BeforeFirst;
}

DbResult BtLast(BtHandle& cursor) {
    const CBtScope scope(BtOperation::Last, BtStep::Last);
    return MoveTo(cursor, Enter(cursor.file, cursor.file.header.lastLeaf, Direction::Backward));
}

void BtSavePosition(BtHandle& cursor) {
    cursor.saved = cursor.current;
}

DbResult BtRestorePosition(BtHandle& cursor) {
    const CBtScope scope(BtOperation::RestorePosition, BtStep::Restore);
    if (cursor.saved.status == DbResult::Error)
        BtFail(BtErrorClass::NothingSaved);
    return MoveTo(cursor, cursor.saved);
}

DbResult BtFind(BtHandle& cursor, std::string_view key) {
    const CBtScope scope(BtOperation::Find, BtStep::Search);
    const DbResult result = BtFindExact(cursor, {std::string(key)});
    const bool equalKey =
        result == DbResult::NotFound && cursor.file.compare(key, cursor.current.entry.key) == 0;
    return equalKey ? DbResult::Found : result;
}

DbResult BtFindExact(BtHandle& cursor, const BtEntry& entry) {
    const CBtScope scope(BtOperation::FindExact, BtStep::Search);
    const DbResult status = MoveTo(cursor, BtSeek(cursor.file, entry));
    if (status != DbResult::Ok)
        return status;
    return BtIsOn(cursor.file, cursor.current, entry) ? DbResult::Found : DbResult::NotFound;
}

}  // namespace vexo
