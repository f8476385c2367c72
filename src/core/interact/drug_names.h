#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/db/db_table.h"

namespace vexo {

// Six digits. Kept as text, so that whatever a stored list holds can be stored again unchanged.
using DrugId = std::string;

struct Drug {
    bool operator==(const Drug&) const = default;

    DrugId id;
    std::string name;
};

// Stands in for a drug that the table does not know.
[[nodiscard]] Drug MakeUnknownDrug(const DrugId& id);

// The alphabetical list of drugs, generic and brand names alike. Only one can be open at a time.
//
//   drugnam2   name | unused | row number | monograph's item, in hexadecimal | drug id
class CDrugNameTable : public CDbTable {
public:
    CDrugNameTable() : CDbTable("drugnam2") {}

    // 0, after a message, when the table is empty or cannot be read.
    [[nodiscard]] int GetRowCount();

    // These two show nothing.
    [[nodiscard]] std::optional<Drug> GetRow(int row);
    [[nodiscard]] std::optional<std::string> GetDrugName(const DrugId& id);

    // An item of the drug volume. Nullopt for an unknown drug and, after a message, for a record
    // that is damaged or names no item.
    [[nodiscard]] std::optional<std::uint32_t> FindMonograph(const DrugId& id);

private:
    CDbIndex m_drugRowIndex{*this, "index"};
    CDbIndex m_drugIdIndex{*this, "drug_id"};
};

}  // namespace vexo
