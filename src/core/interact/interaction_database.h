// What is known about drugs, in five tables of text fields that are only ever read. Beside the
// names (see drug_names.h) they are:
//
//   dclass     drug id | class codes, each followed by one separator
//   ic         class code | class name
//   interact   class A | class B | "di" key | significance | "nut" key | "lab" key
//   drugdrug   key | sentence on the significance | text
//
// The one record of a class A that has no class B carries its diet and laboratory notes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/interact/drug_names.h"

namespace vexo {

// "ic" and three digits.
using ClassCode = std::string;

struct ClassPair {
    ClassCode classB;
    std::string interaction;
    std::string significance;
    std::string diet;
    std::string lab;
};

struct InteractionText {
    std::string significance;
    std::string body;
};

// What could be read. Having no values means that there are none only if it is `complete`.
template <typename Value>
struct Reading {
    std::vector<Value> values;
    bool complete = true;
};

// Keeps the tables open; there is one at a time. No lookup shows a message.
class CInteractionDatabase {
public:
    [[nodiscard]] CDrugNameTable& GetDrugNames() { return m_drugNameTable; }

    [[nodiscard]] Reading<ClassCode> GetDrugClasses(const DrugId& id);
    [[nodiscard]] std::optional<std::string> GetInteractionClassName(const ClassCode& code);

    // One record at most.
    [[nodiscard]] Reading<ClassPair> FindClassPair(const ClassCode& a, const ClassCode& b);
    // The records of class A that have a class B, in the order of that.
    [[nodiscard]] Reading<ClassPair> ListClassPairs(const ClassCode& a);

    [[nodiscard]] std::optional<InteractionText> GetText(const std::string& key);

private:
    CDrugNameTable m_drugNameTable;
    CDbTable m_drugClassTable{"dclass"};
    CDbIndex m_drugCodeIndex{m_drugClassTable, "drug_code"};
    CDbTable m_classNameTable{"ic"};
    CDbIndex m_interactionClassIndex{m_classNameTable, "interaction_class"};
    CDbTable m_interactTable{"interact"};
    CDbIndex m_classPairIndex{m_interactTable, "class"};
    CDbTable m_drugDrugTable{"drugdrug"};
    CDbIndex m_interactionCodeIndex{m_drugDrugTable, "interaction_code"};
};

}  // namespace vexo
