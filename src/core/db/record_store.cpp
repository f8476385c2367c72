// Record database, records layer: the data file's blocks and its free space (see README.md).
#include "core/db/record_store.h"

#include <algorithm>
#include <cstdlib>

#include "core/db/keys.h"

namespace vexo {
namespace {

// Keeps variable-length records in a file of adjoining blocks and reuses the space of deleted
// ones. A block's length word is positive for a record and negative for free space, so FindNext
// can walk the file from block to block. A free block also has two entries in the index tree, one
// keyed by size, for DbAllocSpace to find room, and one keyed by offset, for DbFreeSpace to find
// neighbours to merge. The words and both entries have to change together, so when an operation
// fails midway its caller must take the whole change back in both files. Create or Open comes
// first, since they load the fields and the first record's offset.
constexpr std::size_t kHeaderWordsSize = 4;
constexpr std::int32_t kWordSize = DbBlock::kWordSize;

// Puts the number's high byte first, so that comparing bytes sorts like comparing numbers: a size
// of 300 is 2C 01 in little-endian order and becomes 01 2C after the tag.
template <typename T>
std::string MakeFreeKey(DbKeyTag tag, std::int32_t number) {
    std::string bytes;
    AppendLittleEndian<T>(bytes, number);
    return MakeTagKey(tag).append(bytes.rbegin(), bytes.rend());
}

// The entry's record slot carries the offset here and the size in MakeOffsetEntry, so either entry
// alone describes the whole block.
BtEntry MakeSizeEntry(DbBlock block) {
    return {MakeFreeKey<std::uint16_t>(kFreeSizeTag, block.size), block.offset};
}

BtEntry MakeOffsetEntry(DbBlock block) {
    return {MakeFreeKey<std::uint32_t>(kFreeOffsetTag, block.offset), block.size};
}

// The free block that the cursor is on, if it is on a key with that tag.
std::optional<DbBlock> GetFreeBlock(const BtHandle& space, DbKeyTag tag) {
    const BtEntry& entry = space.current.entry;
    if (space.current.status != DbResult::Ok || GetKeyTag(entry.key) != tag)
        return std::nullopt;
    std::int32_t number = 0;
    // The tag byte is skipped; the cast keeps bytes above 127 from being sign-extended into the
    // number.
    for (const char c : std::string_view(entry.key).substr(1))
        number = number << 8 | static_cast<unsigned char>(c);
    return tag == kFreeSizeTag ? DbBlock{entry.record, number} : DbBlock{number, entry.record};
}

// The one block that two make, if they adjoin and it is not too large.
std::optional<DbBlock> Join(const std::optional<DbBlock>& first,
                            const std::optional<DbBlock>& second) {
    if (!first || !second || first->GetEnd() != second->offset)
        return std::nullopt;
    // The second block's length word becomes part of the joined space: 20 bytes at 100 and 8 bytes
    // at 122 make 30 bytes at 100.
    const std::int64_t size = std::int64_t{first->size} + kWordSize + second->size;
    if (size <= 0 || size > std::int64_t{kMaxRecordSize})
        return std::nullopt;
    return DbBlock{first->offset, static_cast<std::int32_t>(size)};
}

bool DbTakeFreeBlock(BtHandle& space, DbBlock block) {
    return DbCheck(BtDelete(space, MakeSizeEntry(block))) &&
           DbCheck(BtDelete(space, MakeOffsetEntry(block)));
}

// What is left of a block after a record of `size` bytes at its start.
DbBlock GetRest(DbBlock block, std::int32_t size) {
    return {block.offset + kWordSize + size, block.size - kWordSize - size};
}

}  // namespace

// Any result but Error passes, including a cursor that found no entry, so callers must still look
// at the cursor's status.
bool DbCheck(DbResult result) {
    if (result != DbResult::Error)
        return true;
    return DbFail(g_btErrorClass == BtErrorClass::KeyTooLong ? DbError::TooLong
                                                             : DbError::IndexEngine);
}

bool CRecordStore::Create(const std::string& path, const std::vector<std::string>& descriptors) {
    const std::optional<std::string> texts = JoinTexts(descriptors);
    if (!texts || texts->empty())
        return DbFail(DbError::BadValue);
    // The length goes into a 16-bit word of the header.
    if (texts->size() > INT16_MAX)
        return DbFail(DbError::TooLong);
    std::string header;
    AppendLittleEndian<std::uint16_t>(header, texts->size());
    AppendLittleEndian<std::uint16_t>(header, descriptors.size());
    m_file.PcCreateFile(path, BtGetPool().pageSize);
    // Reading the header back, from the page buffers as nothing is flushed yet, sets up the fields
    // just as Open does.
    return (m_file.PcWriteBytes(0, header + *texts) && DbReadHeader()) || DbFail(DbError::DataFile);
}

bool CRecordStore::Open(const std::string& path) {
    // The page size is given because this file's first word is the length of its descriptors.
    // Pages are mere buffering here and leave no mark in the format.
    if (m_file.PcOpenFile(path, BtGetPool().pageSize) != PcError::None)
        return DbFail(DbError::CannotOpen);
    return DbReadHeader() || DbFail(DbError::DataFile);
}

bool CRecordStore::DbReadHeader() {
    // A file that is too short gives empty strings, which end as a count of 0 and are refused
    // below.
    const std::string words = m_file.PcReadBytes(0, kHeaderWordsSize).value_or("");
    const std::size_t length = ReadLittleEndian<std::uint16_t>(words, 0).value_or(0);
    const std::size_t count = ReadLittleEndian<std::uint16_t>(words, 2).value_or(0);
    const std::vector<std::string> descriptors =
        SplitTexts(m_file.PcReadBytes(kHeaderWordsSize, length).value_or(""));
    if (count == 0 || count > descriptors.size())
        return false;
    // The minimum includes the length word, which DbAllocSpace relies on when it decides whether
    // to split a block.
    std::size_t minLength = kWordSize;
    for (std::size_t i = 0; i < count; ++i)
        minLength += m_fields.emplace_back(descriptors[i]).minSize;
    m_minRecordLength = static_cast<std::int32_t>(std::min(minLength, kMaxRecordSize));
    m_firstRecord = static_cast<std::int32_t>(kHeaderWordsSize + length);
    return true;
}

// Only that of a block that lies wholly in the file.
std::optional<std::int32_t> CRecordStore::DbReadLengthWord(std::int32_t offset) {
    // This also turns away kNoRecord, as the first record comes after the header.
    if (offset >= m_firstRecord) {
        const std::string bytes = m_file.PcReadBytes(offset, kWordSize).value_or("");
        const std::int32_t word =
            static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>(bytes, 0).value_or(0));
        if (word != 0 &&
            std::cmp_less_equal(DbBlock{offset, std::abs(word)}.GetEnd(), m_file.GetLength()))
            return word;
    }
    DbFail(DbError::DataFile);
    return std::nullopt;
}

std::optional<std::int32_t> CRecordStore::FindNext(std::int32_t offset) {
    // The block at `offset` is read just to step over it. From a 10-byte record at 34 the walk
    // goes to 46; a word of -6 there sends it on to 54. Damage gives nullopt, the end of the file
    // kNoRecord.
    for (std::int32_t at = offset == kNoRecord ? m_firstRecord : offset;
         std::cmp_less(at, m_file.GetLength());) {
        const std::optional<std::int32_t> word = DbReadLengthWord(at);
        if (!word)
            return std::nullopt;
        if (*word > 0 && at != offset)
            return at;
        at += kWordSize + std::abs(*word);
    }
    return kNoRecord;
}

std::optional<DbStoredRecord> CRecordStore::Read(std::int32_t offset) {
    // A free block's negative word fails here just as an unreadable one does.
    if (const std::int32_t size = DbReadLengthWord(offset).value_or(0); size > 0) {
        // The block may be longer than the record written to it, so the decoder can be handed
        // leftover bytes at the end.
        const std::string bytes = m_file.PcReadBytes(offset + kWordSize, size).value_or("");
        if (std::optional<DbRecord> values = DbDecodeRecord(m_fields, bytes))
            return DbStoredRecord{{offset, size}, *std::move(values)};
    }
    DbFail(DbError::DataFile);
    return std::nullopt;
}

bool CRecordStore::WriteBlock(std::int32_t offset, std::int32_t lengthWord,
                              std::string_view bytes) {
    std::string block;
    AppendLittleEndian<std::uint16_t>(block, lengthWord);
    return m_file.PcWriteBytes(offset, block.append(bytes)) || DbFail(DbError::DataFile);
}

std::optional<std::int32_t> CRecordStore::DbWriteRecord(BtHandle& space, std::string_view bytes) {
    // The length word must hold the block's size, even if the record is shorter, or the walk in
    // FindNext would land inside the block.
    const std::optional<DbBlock> block =
        DbAllocSpace(space, static_cast<std::int32_t>(bytes.size()));
    if (!block || !WriteBlock(block->offset, block->size, bytes))
        return std::nullopt;
    return block->offset;
}

std::optional<std::int32_t> CRecordStore::Rewrite(BtHandle& space, DbBlock old,
                                                  std::string_view bytes) {
    const auto size = static_cast<std::int32_t>(bytes.size());
    if (size > old.size) {
        // The new copy is written before the old block is freed, so it cannot be put over the old
        // one.
        const std::optional<std::int32_t> offset = DbWriteRecord(space, bytes);
        return offset && DbFreeSpace(space, old) ? offset : std::nullopt;
    }
    // A remainder needs a length word and at least one byte. In a block of 20, a record of 18
    // keeps the whole block, while one of 17 leaves a free block of 1. Either way the record's
    // offset stays the same.
    const bool written = size + kWordSize >= old.size ? WriteBlock(old.offset, old.size, bytes)
                                                      : WriteBlock(old.offset, size, bytes) &&
                                                            DbFreeSpace(space, GetRest(old, size));
    return written ? std::optional(old.offset) : std::nullopt;
}

// A damaged index must not get a live record overwritten.
bool CRecordStore::CheckFree(DbBlock block) {
    return (block.size > 0 && DbReadLengthWord(block.offset) == -block.size) ||
           DbFail(DbError::DataFile);
}

// Only one free block is considered: that of the tree's last key.
std::optional<DbBlock> CRecordStore::DbAllocSpace(BtHandle& space, std::int32_t size) {
    if (!DbCheck(BtLast(space)))
        return std::nullopt;
    // Size keys sort by number, so this is the largest free block; if it is too small, none will
    // do and the record goes at the end of the file.
    const std::optional<DbBlock> free = GetFreeBlock(space, kFreeSizeTag);
    if (!free || free->size < size)
        return DbBlock{static_cast<std::int32_t>(m_file.GetLength()), size};
    if (!CheckFree(*free))
        return std::nullopt;
    // A remainder too small for any record is given away with the block. With a minimum of 12 and
    // a record of 20, a free block of 31 is used whole, and one of 32 is split, leaving 10 bytes
    // after the new length word.
    if (free->size < size + std::max(m_minRecordLength, kWordSize + 1))
        return DbTakeFreeBlock(space, *free) ? free : std::nullopt;
    if (!DbResizeFreeBlock(space, *free, GetRest(*free, size)))
        return std::nullopt;
    return DbBlock{free->offset, size};
}

// Only the neighbours in the tree's order are considered for merging.
bool CRecordStore::DbFreeSpace(BtHandle& space, DbBlock block) {
    // The block is not listed yet, so the cursor's place after the search serves as the next entry
    // and the one before it as the previous.
    if (!DbCheck(BtFind(space, MakeOffsetEntry(block).key)))
        return false;
    const std::optional<DbBlock> next = GetFreeBlock(space, kFreeOffsetTag);
    if (!DbCheck(BtPrev(space)))
        return false;
    const std::optional<DbBlock> previous = GetFreeBlock(space, kFreeOffsetTag);

    // With free blocks of 20 at 100 and 10 at 132, freeing 8 at 122 gives `two` as 30 at 100 and
    // `three` as 42 at 100. The previous block's entries take the new size, and those of the next
    // are removed if it was absorbed.
    if (const std::optional<DbBlock> two = Join(previous, block); previous && two) {
        const std::optional<DbBlock> three = Join(two, next);
        return CheckFree(*previous) && DbResizeFreeBlock(space, *previous, three.value_or(*two)) &&
               (!next || !three || (CheckFree(*next) && DbTakeFreeBlock(space, *next)));
    }
    if (const std::optional<DbBlock> two = Join(block, next); next && two)
        return CheckFree(*next) && DbResizeFreeBlock(space, *next, *two);
    // Equal sizes are common, so size keys may repeat, but an offset can belong to one free block
    // alone.
    return WriteBlock(block.offset, -block.size) &&
           DbCheck(BtInsert(space, MakeSizeEntry(block), Duplicates::Allowed)) &&
           DbCheck(BtInsert(space, MakeOffsetEntry(block), Duplicates::Refused));
}

// Both entries are replaced even if one key stays the same: growing a block at its end keeps its
// offset key but changes the size stored with it.
bool CRecordStore::DbResizeFreeBlock(BtHandle& space, DbBlock old, DbBlock resized) {
    const auto replace = [&](auto makeEntry) {
        return DbCheck(
            BtReplaceKey(space, makeEntry(old), makeEntry(resized), Duplicates::Allowed));
    };
    return WriteBlock(resized.offset, -resized.size) && replace(MakeSizeEntry) &&
           replace(MakeOffsetEntry);
}

}  // namespace vexo
