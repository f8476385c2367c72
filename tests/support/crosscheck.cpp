/*
 * Reads files of test cases whose cells are separated by tabs and whose groups are separated by
 * empty lines, and keeps with each row the file and line it came from. ReadCrossCheckRows flattens
 * the groups that ReadCrossCheckCases returns. The cells come back as written, so a caller that
 * expects escapes passes them through UnescapeCell. The rest computes CRC-32 sums and makes
 * writable copies of case directories.
 */
#include "support/crosscheck.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <fstream>

namespace vexo {
namespace {

// Empty cells are kept: two tabs in a row give an empty cell between them, and a line without a
// tab gives a single cell.
std::vector<std::string> SplitAtTabs(std::string_view line) {
    std::vector<std::string> cells;
    for (;;) {
        const auto tab = line.find('\t');
        cells.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return cells;
        line.remove_prefix(tab + 1);
    }
}

// The table for CRC-32 with the lowest bit first. Entry 128 shows the rule: seven shifts bring it
// to 1, and the eighth step turns that into 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

std::filesystem::path CrossCheckDir() {
    return VEXO_CROSSCHECK_DIR;
}

std::vector<std::vector<CCrossCheckRow>> ReadCrossCheckCases(std::string_view relative) {
    std::ifstream file(CrossCheckDir() / relative, std::ios::binary);
    // Does not stop the caller: a file that cannot be opened fails the test and gives an empty
    // list.
    EXPECT_TRUE(file.is_open()) << "cannot read " << relative;
    // There is always a last group to append to. It may be empty, so several blank lines in a row
    // open no further group, and one left empty at the end is removed.
    std::vector<std::vector<CCrossCheckRow>> groups(1);
    std::string line;
    // Empty lines are counted too, so that the number is the one an editor shows.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty()) {
            if (!groups.back().empty())
                groups.emplace_back();
            continue;
        }
        groups.back().push_back(
            {std::string(relative) + ":" + std::to_string(number), SplitAtTabs(line)});
    }
    if (groups.back().empty())
        groups.pop_back();
    return groups;
}

std::vector<CCrossCheckRow> ReadCrossCheckRows(std::string_view relative) {
    std::vector<CCrossCheckRow> rows;
    for (auto& group : ReadCrossCheckCases(relative))
        rows.insert(rows.end(), std::make_move_iterator(group.begin()),
                    std::make_move_iterator(group.end()));
    return rows;
}

std::string UnescapeCell(std::string_view cell) {
    std::string bytes;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // A backslash at the very end has nothing to escape and stands for itself.
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            bytes += cell[i];
            continue;
        }
        const char code = cell[++i];
        if (code == 't') {
            bytes += '\t';
        } else if (code == 'r') {
            bytes += '\r';
        } else if (code == 'n') {
            bytes += '\n';
        } else if (unsigned value = 0;
                   code == 'x' && i + 2 < cell.size() &&
                   std::from_chars(cell.data() + i + 1, cell.data() + i + 3, value, 16).ptr ==
                       cell.data() + i + 3) {
            // Reached only if both characters after the x are hexadecimal digits: \x41 gives A,
            // while \x4g falls through and gives x4g.
            bytes += static_cast<char>(value);
            i += 2;
        } else {
            bytes += code;  // "\\" and anything unexpected stand for themselves
        }
    }
    return bytes;
}

// Starts from all ones and inverts the result, as usual for CRC-32: "123456789" gives 0xCBF43926,
// and no bytes give 0.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static constexpr auto kTable = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const std::uint8_t byte : bytes)
        crc = kTable[(crc ^ byte) & 0xFFU] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

std::uint32_t Crc32(std::string_view bytes) {
    return Crc32(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void CopyCrossCheckDir(std::string_view relative, const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    fs::create_directories(target);
    fs::copy(CrossCheckDir() / relative, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A copied file takes over the permissions of its source, so one that was read-only could not
    // be changed by a test.
    for (const auto& entry : fs::recursive_directory_iterator(target))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace vexo
