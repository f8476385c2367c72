// Replays the independent writer's record table: its fields, its records in stored order, its free
// blocks, the keys of every index and the free-space entries, all read through the engine, which
// must leave both files as they were.
#include <bit>
#include <charconv>
#include <map>
#include <stdexcept>

#include "core/db/open_table.h"
#include "core/db/table_checks.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "support/crosscheck.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

std::string ToHexBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as E4 is negative and would give an index outside the
        // digits without the cast.
        hex += kDigits[static_cast<unsigned char>(byte) >> 4];
        hex += kDigits[static_cast<unsigned char>(byte) & 0xF];
    }
    return hex;
}

std::optional<std::string> FromHexBytes(std::string_view hex) {
    std::string bytes;
    // A lone last digit is left out here and refused at the end, so "abc" gives nothing, while an
    // empty cell gives empty bytes.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const auto byte = ParseNumber<std::uint8_t>(hex.substr(i, 2), 16);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return hex.size() % 2 == 0 ? std::optional(bytes) : std::nullopt;
}

template <typename Number>
std::optional<Number> ParseCell(std::string_view cell) {
    Number value{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell has to be used up: "12x" and an empty cell are both refused.
    if (error != std::errc{} || end != cell.data() + cell.size())
        return std::nullopt;
    return value;
}

template <std::unsigned_integral Bits, typename Number>
std::optional<std::string> StoreAs(std::optional<Number> value) {
    if (!value)
        return std::nullopt;
    std::string bytes;
    // Bits sets the stored width, and the cast keeps negative numbers in two's complement: -2 as
    // 16 bits becomes FE FF.
    AppendLittleEndian<Bits>(bytes, static_cast<Bits>(value.value()));
    return bytes;
}

// The bytes that the engine gives for the value a cell writes: texts as they are, numbers as they
// are stored, fixed bytes and keys in hex, floating point exactly.
std::optional<std::string> ToStoredValue(const DbField& field, std::string_view cell) {
    switch (field.type) {
        case DbFieldType::Text:
        case DbFieldType::CaseText: return UnescapeCell(cell);
        case DbFieldType::Int16:
        // The wider type lets one line serve both kinds: -1 and 65535 both fit in 32 bits and both
        // become FF FF.
        case DbFieldType::UInt16: return StoreAs<std::uint16_t>(ParseCell<std::int32_t>(cell));
        case DbFieldType::Int32: return StoreAs<std::uint32_t>(ParseCell<std::int64_t>(cell));
        case DbFieldType::Float:
            // The value is narrowed to float first and its bits are taken then, since a plain cast
            // to an integer would cut 1.5 to 1. Its four bytes are 00 00 C0 3F.
            if (const auto value = ParseCell<double>(cell))
                return StoreAs<std::uint32_t>(
                    std::optional(std::bit_cast<std::uint32_t>(static_cast<float>(*value))));
            return std::nullopt;
        case DbFieldType::Double:
            if (const auto value = ParseCell<double>(cell))
                return StoreAs<std::uint64_t>(std::optional(std::bit_cast<std::uint64_t>(*value)));
            return std::nullopt;
        case DbFieldType::Bytes: return FromHexBytes(cell);
    }
    return std::nullopt;
}

// A key descriptor as it is written: the field, then any part of a text that counts.
std::string WriteKeyDescriptor(const DbKeyDescriptor& descriptor) {
    // A length of 2 from the start is written "name:2", the same from offset 3 "name:3,2", and a
    // field that counts in full is just its name.
    std::string text = descriptor.field.name;
    if (descriptor.length != std::string_view::npos) {
        text += ':';
        if (descriptor.offset != 0)
            text += std::to_string(descriptor.offset) + ',';
        text += std::to_string(descriptor.length);
    }
    return text;
}

// The free-space entries, read by the tree's own cursor. They are the last of the tree.
std::vector<BtEntry> ReadFreeSpaceEntries(const std::string& indexPath) {
    // Free-space keys belong to no index, so they compare without key fields, as they do in
    // CheckTable.
    BtFileInfo file([](std::string_view a, std::string_view b) { return DbCompareKeys({}, a, b); });
    std::vector<BtEntry> entries;
    // An ASSERT can't be used here, because it needs a function that returns void.
    EXPECT_TRUE(file.BtOpen(indexPath));
    BtHandle cursor(file);
    // A step that fails leaves the cursor where it was.
    DbResult at = BtFind(cursor, MakeTagKey(kFreeOffsetTag));
    for (; at == DbResult::Found || at == DbResult::NotFound || at == DbResult::Ok;
         at = BtNext(cursor))
        entries.push_back(cursor.current.entry);
    // A failed step ends the loop as well, and without this check it would pass for a short list.
    EXPECT_EQ(at, DbResult::AfterLast) << indexPath << ": the walk over the free space failed";
    return entries;
}

// The lines of expected.txt that open with one word.
using CLines = std::vector<const CCrossCheckRow*>;

// Works on a copy of the table in the sandbox, and files the expected lines by their first word
// while keeping their order.
class TableCrossCheck : public CSandboxTest {
protected:
    TableCrossCheck() {
        CopyCrossCheckDir("table", "table");
        // m_lines is already full, since member initialisers run before this body. The map keeps
        // pointers into it, so it must not change afterwards.
        for (const auto& line : m_lines)
            m_byKind[line.cells.front()].push_back(&line);
    }
    ~TableCrossCheck() override { DbShutdown(); }

    // Every file of the folder with its bytes.
    static std::map<std::string, std::string> ReadFolder() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator("table"))
            files[entry.path().filename().string()] = ReadFile(entry.path());
        return files;
    }

    std::vector<CCrossCheckRow> m_lines = ReadCrossCheckRows("table/expected.txt");
    std::map<std::string, CLines> m_byKind;
};

TEST_F(TableCrossCheck, ReadsEverythingTheIndependentWriterStoredAndChangesNothing) {
    // Taken before the engine touches the folder, for the comparison after the table is closed.
    const auto before = ReadFolder();
    DbHandle* const table = DbOpen("table/sample");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(g_dbError, DbError::None);
    const std::vector<DbField>& fields = table->GetStore().GetFields();

    // A kind that is absent from the file gives an empty list here, so the check fails cleanly
    // before front() is used.
    ASSERT_EQ(m_byKind["fields"].size(), 1U);
    const auto& fieldLine = *m_byKind["fields"].front();
    // The first cell is the line's kind, so the names start at the second.
    EXPECT_EQ(DbGetFieldNames(table),
              std::vector<std::string>(fieldLine.cells.begin() + 1, fieldLine.cells.end()))
        << fieldLine.where << ": fields";

    // Stored order.
    DbIndexHandle* const stored = DbGetIndex(table, kPhysicalIndex);
    const CLines& records = m_byKind["record"];
    // Keeps the loop below from passing because there was little or nothing to compare.
    ASSERT_GE(records.size(), 40U);
    // Holds the result of the step that led to the current record. Each line checks it before
    // reading, and after the last line it must be AfterLast.
    DbResult at = DbFirst(table, stored);
    for (const CCrossCheckRow* line : records) {
        ASSERT_EQ(at, DbResult::Ok) << line->where << ": the record is missing";
        // A line holds its kind, the record's offset and then one cell for each field, hence the 2
        // here and in the index below.
        ASSERT_EQ(line->cells.size(), fields.size() + 2) << line->where;
        EXPECT_EQ(std::to_string(stored->GetRecord()), line->cells[1]) << line->where << ": offset";
        DbRecord values;
        ASSERT_EQ(DbRead(table, stored, values), DbResult::Ok) << line->where;
        ASSERT_EQ(values.size(), fields.size()) << line->where;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto expected = ToStoredValue(fields[i], line->cells[i + 2]);
            ASSERT_TRUE(expected) << line->where << ": a value of " << fields[i].name;
            // Values are compared in hex so that a failure shows binary bytes legibly.
            EXPECT_EQ(ToHexBytes(values[i]), ToHexBytes(*expected))
                << line->where << ": " << fields[i].name;
        }
        at = DbNext(table, stored);
    }
    EXPECT_EQ(at, DbResult::AfterLast) << "table/expected.txt: records beyond the last";

    // The blocks of the data file, each with exactly its keys. They follow the header's two
    // words and its descriptors.
    std::vector<int> words;
    try {
        // The table is open but nothing has been changed, so the files are complete as CheckTable
        // needs them.
        words = CheckTable(table);
    } catch (const std::runtime_error& flaw) {
        // A flaw becomes an ordinary failure and the test goes on. The list of words is then
        // empty, and the count of free blocks isn't compared.
        ADD_FAILURE() << "table/sample: " << flaw.what();
    }
    std::vector<std::string> freeBlocks;
    // The same start as in CheckTable: with descriptors of 30 bytes the first block is at 34.
    int offset = 2 * DbBlock::kWordSize +
                 ReadLittleEndian<std::uint16_t>(before.at("sample.db"), 0).value_or(0);
    for (const int word : words) {
        // Free blocks are written as offset and size, so a word of -10 at 40 gives "40 10", the
        // form of the expected cells.
        if (word < 0)
            freeBlocks.push_back(std::to_string(offset) + ' ' + std::to_string(-word));
        offset += DbBlock::kWordSize + std::abs(word);
    }
    const CLines& freeLines = m_byKind["free"];
    if (!words.empty()) {
        EXPECT_EQ(freeBlocks.size(), freeLines.size()) << "table/expected.txt: the free blocks";
    }
    // The sizes were only expected to be equal, so the loop keeps to the shorter list.
    for (std::size_t i = 0; i < std::min(freeBlocks.size(), freeLines.size()); ++i) {
        EXPECT_EQ(freeBlocks[i], freeLines[i]->cells[1] + ' ' + freeLines[i]->cells[2])
            << freeLines[i]->where << ": free block";
    }

    // Each index, with its keys in its order.
    std::vector<std::string> names{std::string(kPhysicalIndex)};
    DbIndexHandle* index = nullptr;
    std::string indexWhere;
    // Runs at each index line and once after the loop. Before the first index line there is none
    // to end, hence the check for null.
    const auto endIndex = [&] {
        if (index) {
            EXPECT_EQ(DbNext(table, index), DbResult::AfterLast) << indexWhere << ": more keys";
        }
    };
    // Unlike the parts above, this goes through all lines in file order, because a key line
    // belongs to the last index line before it.
    for (const CCrossCheckRow& line : m_lines) {
        const auto& cells = line.cells;
        if (cells.front() == "index") {
            endIndex();
            // Kind, number, name and at least one key field. This also keeps the unsigned size() -
            // 3 below from wrapping round.
            ASSERT_GE(cells.size(), 4U) << line.where;
            names.push_back(cells[2]);
            index = DbGetIndex(table, cells[2]);
            indexWhere = line.where;
            ASSERT_NE(index, nullptr) << line.where << ": no index " << cells[2];
            EXPECT_EQ(std::to_string(index->number), cells[1]) << line.where << ": number";
            EXPECT_EQ(index->keyFields.size(), cells.size() - 3) << line.where << ": key fields";
            for (std::size_t i = 0; i < std::min(index->keyFields.size(), cells.size() - 3); ++i) {
                // Field names are compared without regard to case.
                EXPECT_PRED2(EqualsNoCase, WriteKeyDescriptor(index->keyFields[i]), cells[i + 3])
                    << line.where << ": key field " << i + 1;
            }
            // Not checked here: the first key line of this index does that, as each later one does
            // for the DbNext before it.
            at = DbFirst(table, index);
        } else if (cells.front() == "key") {
            ASSERT_NE(index, nullptr) << line.where << ": a key before any index";
            ASSERT_EQ(cells.size(), 3U) << line.where;
            // The cursor must rest on a record before GetRecord and DbRead are used.
            ASSERT_EQ(at, DbResult::Ok) << line.where << ": the key is missing";
            // Equal keys share one stored copy, so the key is built from the record it leads to.
            EXPECT_EQ(std::to_string(index->GetRecord()), cells[1]) << line.where << ": record";
            DbRecord values;
            ASSERT_EQ(DbRead(table, index, values), DbResult::Ok) << line.where;
            const auto key = index->DbBuildKey(values, index->GetRecord());
            ASSERT_TRUE(key) << line.where;
            EXPECT_EQ(ToHexBytes(key->key), cells[2]) << line.where << ": key";
            at = DbNext(table, index);
        }
    }
    endIndex();
    auto indexNames = DbGetIndexNames(table);
    // Both lists are sorted because only the set of names counts, not the order in which they are
    // given.
    std::ranges::sort(indexNames);
    std::ranges::sort(names);
    EXPECT_EQ(indexNames, names) << "table/expected.txt: the indexes";

    // A copy, since the path is still needed when the table has been closed.
    const std::string indexPath = table->GetPaths().index;
    // Closing comes before the index file is opened on its own below, and before the folder is
    // read again, so that anything closing writes is noticed too.
    EXPECT_EQ(DbClose(table), DbResult::Ok);

    const auto entries = ReadFreeSpaceEntries(indexPath);
    const CLines& spaceLines = m_byKind["space"];
    EXPECT_EQ(entries.size(), spaceLines.size()) << "table/expected.txt: the free-space entries";
    for (std::size_t i = 0; i < std::min(entries.size(), spaceLines.size()); ++i) {
        // Entries are compared place by place, so their order in the tree counts as well as their
        // records and keys.
        EXPECT_EQ(std::to_string(entries[i].record) + ' ' + ToHexBytes(entries[i].key),
                  spaceLines[i]->cells[1] + ' ' + spaceLines[i]->cells[2])
            << spaceLines[i]->where << ": free-space entry";
    }

    const auto after = ReadFolder();
    // The loop below goes through the earlier names only, so a new file, such as a journal left
    // behind, shows up only in this count.
    EXPECT_EQ(after.size(), before.size()) << "files were made beside the table";
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " was changed";
}

}  // namespace
}  // namespace vexo
