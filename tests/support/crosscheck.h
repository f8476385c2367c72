#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The independent cross-check data in the tree: read it, never write to it.
[[nodiscard]] std::filesystem::path CrossCheckDir();

// One line of a cross-check file, split at its TABs, with the place it came from.
struct CCrossCheckRow {
    std::string where;  // "books/steps.tsv:12", for naming a failing row
    std::vector<std::string> cells;
};

// The non-empty lines of `relative` (below CrossCheckDir()), split at each TAB. Cells are kept as
// written; a missing file fails the calling test and gives no rows.
[[nodiscard]] std::vector<CCrossCheckRow> ReadCrossCheckRows(std::string_view relative);

// The groups of rows that empty lines separate, as cases.txt holds them.
[[nodiscard]] std::vector<std::vector<CCrossCheckRow>> ReadCrossCheckCases(
    std::string_view relative);

// The bytes a cell stands for: \t, \r, \n, \\ and \xNN are replaced, anything else is kept.
[[nodiscard]] std::string UnescapeCell(std::string_view cell);

// CRC-32 as zip computes it, for the checksums in the answer files.
[[nodiscard]] std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::uint32_t Crc32(std::string_view bytes);

// Copies a folder of the data to `target`, writable, so that a program that opens files for
// writing never touches the tree's copy.
void CopyCrossCheckDir(std::string_view relative, const std::filesystem::path& target);

}  // namespace vexo
