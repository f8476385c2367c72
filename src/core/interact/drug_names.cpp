/*
 * Finds drugs by row number or by id, through two indexes over the same table, and picks the
 * wanted fields out of the record. A record is used only after its lookup reports Found or its
 * size has been checked.
 */
#include "core/interact/drug_names.h"

#include "core/interact/lookup.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

// Field 1 is skipped, so the values run 0, 2, 3, 4 and the count is 5.
enum Field : std::size_t { kName, kRow = 2, kMonograph, kId, kFieldCount };

constexpr std::size_t kRowDigits = 5;
constexpr unsigned kLargestRow = 99999;

}  // namespace

Drug MakeUnknownDrug(const DrugId& id) {
    return {id, "Unknown drug " + id};
}

// Takes the count from the last key of the row index instead of walking the table. Rows start at
// 0, so a last row of 41 means 42 rows.
int CDrugNameTable::GetRowCount() {
    DbRecord record;
    if (m_drugRowIndex.Last() == DbResult::Ok && m_drugRowIndex.Read(record) == DbResult::Ok &&
        record.size() >= kFieldCount) {
        if (const auto row = ParseNumber<unsigned>(record[kRow]); row && *row <= kLargestRow)
            return static_cast<int>(*row) + 1;
    }
    TellDatabaseError();
    return 0;
}

std::optional<Drug> CDrugNameTable::GetRow(int row) {
    DbRecord record;
    if (LookUp(m_drugRowIndex, {ToDecimal(row, kRowDigits)}, kRow, kFieldCount, record) !=
        DbResult::Found)
        return std::nullopt;
    return Drug{record[kId], record[kName]};
}

std::optional<std::string> CDrugNameTable::GetDrugName(const DrugId& id) {
    DbRecord record;
    if (LookUp(m_drugIdIndex, {id}, kId, kFieldCount, record) != DbResult::Found)
        return std::nullopt;
    return record[kName];
}

std::optional<std::uint32_t> CDrugNameTable::FindMonograph(const DrugId& id) {
    DbRecord record;
    const DbResult result = LookUp(m_drugIdIndex, {id}, kId, kFieldCount, record);
    if (result == DbResult::Found) {
        // Item 0 is the volume itself, which would open at some other drug.
        if (const auto item = ParseNumber<std::uint32_t>(record[kMonograph], 16).value_or(0))
            return item;
    }
    // A found record gets here only if its item is 0 or not hexadecimal.
    if (result != DbResult::NotFound)
        TellDatabaseError();
    return std::nullopt;
}

}  // namespace vexo
