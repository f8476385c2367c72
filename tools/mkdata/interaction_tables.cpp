/*
 * Turns the drugs, classes and interactions of the model into rows for five database tables and
 * writes these. Builder functions first shape a table's rows; WriteTable then creates the table
 * with its indexes and inserts them. The tables refer to each other by text keys: digits for
 * drugs, "ic" for classes, and "di", "nut" and "lab" for texts. The order of fields in a row must
 * match the field list that WriteInteractionTables passes.
 */
#include "mkdata/interaction_tables.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "core/db/database.h"
#include "mkdata/model.h"
#include "platform/ascii.h"
#include "platform/path.h"

namespace vexo::mkdata {
namespace {

using Records = std::vector<DbRecord>;

struct Schema {
    std::string table;
    std::vector<std::string> fields;
    // The key fields of each index.
    std::map<std::string, std::vector<std::string>> indexes;
};

std::string DrugKey(const Drug& drug) {
    return ToDecimal(drug.id, 6);
}

std::string ClassKey(int number) {
    return "ic" + ToDecimal(number, 3);
}

// A drug's own row is stored ahead of its brands', so that looking up the id finds the generic
// name.
Records MakeDrugNames(const std::vector<Drug>& drugs) {
    constexpr std::size_t kRowField = 2;
    Records records;
    for (const Drug& drug : drugs) {
        const auto add = [&](const std::string& name) {
            records.push_back({name, "", "", ToHex(drug.monograph), DrugKey(drug)});
        };
        add(drug.name);
        for (const std::string& brand : drug.brands)
            add(brand + ", brand of " + drug.name);
    }
    // Only the ranks are sorted, not the rows, which must stay in the order of insertion. With
    // drug B and its brand A, the rows are B and "A, brand of B"; order becomes {1, 0}, so B gets
    // row 1 and its brand row 0.
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    // Names that differ in case alone keep their order of insertion.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return CompareNoCase(records[a].front(), records[b].front()) < 0;
    });
    for (std::size_t row = 0; row < order.size(); ++row)
        records[order[row]][kRowField] = ToDecimal(row, 5);
    return records;
}

// A drug in no class still gets a row, with an empty list.
Records MakeDrugClasses(const std::vector<Drug>& drugs) {
    Records records;
    for (const Drug& drug : drugs) {
        std::string codes;
        for (const int number : drug.classes)
            codes += (codes.empty() ? "" : ",") + ClassKey(number);
        records.push_back({DrugKey(drug), codes});
    }
    return records;
}

Records MakeClassNames(const std::map<int, DrugClass>& classes) {
    Records records;
    for (const auto& [number, drugClass] : classes)
        records.push_back({ClassKey(number), drugClass.name});
    return records;
}

struct Findings {
    Records pairs;
    Records texts;
};

Findings MakeFindings(const InteractionTables& tables) {
    Findings findings;
    for (const auto& [classA, classB, significance, summary, text] : tables.interactions) {
        // The number comes from the texts stored so far, so interactions must be stored before the
        // notes below.
        const std::string key = "di" + ToDecimal(findings.texts.size() + 1, 5);
        findings.texts.push_back({key, summary, text});
        findings.pairs.push_back({ClassKey(classA), ClassKey(classB), key, significance, "", ""});
        // A class that interacts with itself would otherwise get the same row twice.
        if (classA != classB)
            findings.pairs.push_back(
                {ClassKey(classB), ClassKey(classA), key, significance, "", ""});
    }

    // Stores a note, if there is one, and returns its key for the pair row; an empty key means no
    // note.
    const auto addNote = [&](const std::string& prefix, int number, const std::string& text) {
        if (text.empty())
            return std::string();
        findings.texts.push_back({prefix + ToDecimal(number, 4), "", text});
        return findings.texts.back().front();
    };
    // Notes belong to one class, so their row leaves the second class empty, and a class with
    // neither note gets no row.
    for (const auto& [number, drugClass] : tables.classes) {
        const std::string diet = addNote("nut", number, drugClass.diet);
        const std::string lab = addNote("lab", number, drugClass.lab);
        if (!diet.empty() || !lab.empty())
            findings.pairs.push_back({ClassKey(number), "", "", "", diet, lab});
    }
    return findings;
}

void WriteTable(const std::string& directory, const Schema& schema, const Records& records) {
    const std::string path = JoinPath(directory, schema.table);
    DbHandle* table = DbCreate(path, 0, schema.fields);
    // After a first failure the remaining steps are skipped, but the table is still closed, and a
    // failed close is an error too.
    bool good = table != nullptr;
    for (const auto& [name, keys] : schema.indexes)
        good = good && DbCreateIndex(table, name, keys) == DbResult::Ok;
    for (const DbRecord& record : records)
        good = good && DbInsert(table, nullptr, record) == DbResult::Ok;
    if (DbClose(table) != DbResult::Ok || !good)
        throw Error("cannot write the table " + path);
}

}  // namespace

void WriteInteractionTables(const std::string& directory, const InteractionTables& tables) {
    std::filesystem::create_directories(directory);
    WriteTable(directory,
               {"drugnam2",
                {"name", "unused", "row", "monograph", "id"},
                {{"index", {"row"}}, {"drug_id", {"id"}}}},
               MakeDrugNames(tables.drugs));
    WriteTable(directory, {"dclass", {"id", "classes"}, {{"drug_code", {"id"}}}},
               MakeDrugClasses(tables.drugs));
    WriteTable(directory, {"ic", {"class", "name"}, {{"interaction_class", {"class"}}}},
               MakeClassNames(tables.classes));

    // The pairs hold keys of the texts, so both tables must be written from the same findings.
    const Findings findings = MakeFindings(tables);
    WriteTable(directory,
               {"interact",
                {"class_a", "class_b", "code", "significance", "diet", "lab"},
                {{"class", {"class_a", "class_b"}}}},
               findings.pairs);
    WriteTable(directory,
               {"drugdrug", {"code", "summary", "text"}, {{"interaction_code", {"code"}}}},
               findings.texts);
}

}  // namespace vexo::mkdata
