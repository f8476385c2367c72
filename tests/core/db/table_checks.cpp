/*
 * Works out from the bytes of a table's files what a sound table must hold, and throws at the
 * first difference. CheckTree walks the tree from its root, gathering the pages of each level and
 * the entries of the leaves, and then holds the sibling links, the free pages and the page count
 * against them. CheckTable puts those entries in a set and strikes out the keys that each data
 * block must have, so that only the catalogue's entries may remain. ReadAll goes through the
 * engine's cursors instead.
 */
#include "core/db/table_checks.h"

#include <map>
#include <set>
#include <stdexcept>

#include "core/db/open_table.h"

namespace vexo {
namespace {

void Require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string("flaw in: ") + what);
}

// The sign matters: FE FF reads as -2, and a negative length word marks a free block. Reading past
// the end throws through value().
int Word(std::string_view bytes, int at) {
    return static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>(bytes, at).value());
}

int Long(std::string_view bytes, int at) {
    return static_cast<int>(ReadLittleEndian<std::uint32_t>(bytes, at).value());
}

struct CTreeWalk {
    std::string_view Visit(int number) {
        // Page 0 is the header. Refusing a page seen before also ends the walk on a cycle, in the
        // tree or in the free list.
        Require(number > 0 && seen.insert(number).second, "a page's one use");
        return bytes.substr(number * pageSize, pageSize);
    }

    int Order(const BtEntry& a, const BtEntry& b) const {
        return BtCompareEntry(compare, a, b.key, b.record);
    }

    std::vector<BtEntry> ReadEntries(std::string_view page, bool leaf) const {
        std::vector<BtEntry> entries;
        const int size = leaf ? 8 : 12;
        // The word at 14 says where the keys start. They lie in entry order without gaps, and
        // keyEnd is where the next new one must begin.
        int keyEnd = Word(page, 14);
        Require(16 + Word(page, 12) * size <= keyEnd, "the room for entries");
        for (int at = 16; at < 16 + Word(page, 12) * size; at += size) {
            BtEntry entry{std::string(page.substr(Word(page, at), Word(page, at + 2))),
                          Long(page, at + 4), leaf ? 0 : Long(page, at + 8)};
            // Equal neighbours share one stored key. With pages of 64 and keys from 50, a key of 6
            // bytes lies at 50, its equal also at 50, and the next, of 8 bytes, at 56, which ends
            // at 64 as required.
            const bool shared = !entries.empty() && compare(entry.key, entries.back().key) == 0;
            Require(Word(page, at) == (shared ? Word(page, at - size) : keyEnd), "a key offset");
            keyEnd = Word(page, at) + Word(page, at + 2);
            entries.push_back(entry);
        }
        Require(keyEnd == pageSize, "the end of the keys");
        return entries;
    }

    // Levels count down from the height to 1 at the leaves. An entry may equal low but must stay
    // below high; null means no bound.
    void Walk(int number, int level, const BtEntry* low, const BtEntry* high) {
        const std::string_view page = Visit(number);
        // A leaf has -1 where an inner page has its first child, so this fails for a leaf too high
        // up and for an inner page at the bottom.
        Require((Long(page, 0) == -1) == (level == 1), "the depth of the leaves");
        // Children are walked from left to right, so each level's list is in key order, on which
        // the link checks in CheckTree rely.
        levels[level].push_back(number);
        const std::vector<BtEntry> entries = ReadEntries(page, level == 1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Require(i == 0 || Order(entries[i - 1], entries[i]) < 0, "the order of entries");
            Require(!low || Order(*low, entries[i]) <= 0, "a lower separator");
            Require(!high || Order(entries[i], *high) < 0, "an upper separator");
        }
        if (level == 1) {
            Require(!entries.empty(), "a leaf's count");
            leaves.push_back(entries);
            return;
        }
        // An inner page with two entries has three children: below the first, from the first up to
        // the second, and from the second on. The outer two inherit the page's own bounds.
        for (std::size_t i = 0; i <= entries.size(); ++i) {
            Walk(i == 0 ? Long(page, 0) : entries[i - 1].child, level - 1,
                 i == 0 ? low : &entries[i - 1], i == entries.size() ? high : &entries[i]);
        }
    }

    std::string_view bytes;
    const BtCompareFn& compare;
    // Members are initialised in the order they are declared, so bytes has to stand before this.
    int pageSize = Word(bytes, 0);
    std::set<int> seen;
    std::map<int, std::vector<int>> levels;
    std::vector<std::vector<BtEntry>> leaves;
};

// The highest byte comes first: 300 in two bytes is 01 2C.
std::string BigEndian(int number, int size) {
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(number >> (8 * size));
    return bytes;
}

}  // namespace

std::vector<std::vector<BtEntry>> CheckTree(const std::string& bytes, const BtCompareFn& compare) {
    CTreeWalk walk{bytes, compare};
    const int root = Long(bytes, 2);
    const int height = Word(bytes, 22);
    // The header page isn't in the count: 5 pages of 64 bytes make a file of 384.
    Require(std::ssize(bytes) == (Long(bytes, 6) + 1) * walk.pageSize, "the file's length");
    Require((root == 0) == (height == 0), "the height");
    Require(root == 0 || Word(bytes, root * walk.pageSize + 12) > 0, "the root's count");
    if (root != 0)
        walk.Walk(root, height, nullptr, nullptr);
    for (const auto& [level, pages] : walk.levels) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const int at = pages[i] * walk.pageSize;
            Require(Long(bytes, at + 4) == (i == 0 ? 0 : pages[i - 1]), "a previous link");
            Require(Long(bytes, at + 8) == (i + 1 == pages.size() ? 0 : pages[i + 1]),
                    "a next link");
        }
    }
    Require(Long(bytes, 10) == (root == 0 ? 0 : walk.levels[1].front()), "the first leaf");
    Require(Long(bytes, 14) == (root == 0 ? 0 : walk.levels[1].back()), "the last leaf");
    for (int free = Long(bytes, 18); free != 0; free = Long(bytes, free * walk.pageSize + 4))
        Require(Long(walk.Visit(free), 0) == 0, "a free page");
    // Tree pages and free pages have all been visited by now, so a page that belongs to neither
    // shows up here.
    Require(std::ssize(walk.seen) == Long(bytes, 6), "the number of pages");
    return walk.leaves;
}

std::vector<int> CheckTable(DbHandle* table) {
    std::map<int, std::span<const DbKeyDescriptor>> keyFields;
    for (const DbIndexHandle& index : table->GetIndexes())
        keyFields[index.number] = index.keyFields;
    // The keys of all indexes share one tree, and the tag picks the fields to compare by. A tag
    // without an index gets an empty list.
    const BtCompareFn compare = [&](std::string_view a, std::string_view b) {
        return DbCompareKeys(keyFields[GetKeyTag(a)], a, b);
    };
    const auto less = [&](const BtEntry& a, const BtEntry& b) {
        return BtCompareEntry(compare, a, b.key, b.record) < 0;
    };
    std::set<BtEntry, decltype(less)> keys(less);
    for (const auto& leaf : CheckTree(ReadWholeFile(table->GetPaths().index).value(), compare))
        keys.insert(leaf.begin(), leaf.end());

    const std::string data = ReadWholeFile(table->GetPaths().data).value();
    std::vector<int> words;
    int at = 4 + Word(data, 0);
    // A block is its length word and as many bytes as the word's absolute value: with -10 at 40,
    // the next block is at 52.
    for (; at < std::ssize(data); at += 2 + std::abs(words.back())) {
        const int word = words.emplace_back(Word(data, at));
        if (word <= 0) {
            // A free block has two keys, one by offset with the size as its record and one by size
            // with the offset. For that block they hold 40 and 10, then 10 and 40.
            Require(keys.erase({'\xFE' + BigEndian(at, 4), -word}) == 1, "an offset key");
            Require(keys.erase({'\xFF' + BigEndian(-word, 2), at}) == 1, "a size key");
            continue;
        }
        const DbRecord values =
            DbDecodeRecord(table->GetStore().GetFields(), data.substr(at + 2, word)).value();
        // An index without a cursor has no keys in the tree.
        for (const DbIndexHandle& index : table->GetIndexes())
            Require(!index.cursor || keys.erase(index.DbBuildKey(values, at).value()) == 1,
                    "a key");
    }
    Require(at == std::ssize(data), "the last block");
    Require(keys.size() == table->GetIndexes().size(), "the keys beside the catalogue");
    return words;
}

std::vector<DbRecord> ReadAll(DbHandle* table, std::string_view index) {
    DbIndexHandle* const handle = DbGetIndex(table, index);
    std::vector<DbRecord> records;
    DbRecord record;
    // The first result other than Ok ends the walk, so a damaged table gives a shorter list and no
    // failure. The index's cursor is moved.
    for (DbResult result = DbFirst(table, handle);
         result == DbResult::Ok && DbRead(table, handle, record) == DbResult::Ok;
         result = DbNext(table, handle))
        records.push_back(record);
    return records;
}

}  // namespace vexo
