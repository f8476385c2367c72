/*
 * Supplies a small set of drugs, classes and interactions, joined by class numbers.
 */
#pragma once

#include "mkdata/interaction_tables.h"

namespace vexo {

// Tables with a finding of every kind. The drugs' ids follow the alphabet.
inline mkdata::InteractionTables MakeInteractionTables() {
    // A drug meets another through their classes: Alpha (101) and Beta and Iron (102) give the
    // "very-low" row. Cedar holds both 101 and 103, which are a pair themselves. Class 545 of Echo
    // is in no interaction. The ratings differ in case on purpose of coverage: "Moderate", "HIGH".
    return {.drugs = {{1, "Alpha", {101}, {"Zenith"}, 0xA1},
                      {2, "Beta and Iron", {102}, {}, 0xB2},
                      {3, "Cedar", {101, 103}, {}, 0xC3},
                      {4, "Delta", {320}, {}, 0xD4},
                      {5, "Echo", {545}, {}, 0xE5},
                      {6, "Fox", {722}, {}, 0}},
            .classes = {{101, {"Ones", "No milk.", ""}},
                        {102, {"Twos", "", "Raises urate."}},
                        {103, {"Threes", "", ""}},
                        {320, {"Lactams", "", ""}},
                        {545, {"Corvams", "", ""}},
                        {722, {"Zolams", "", ""}}},
            .interactions = {{101, 102, "very-low", "Slight.", "Watch."},
                             {101, 103, "Moderate", "Some.", "Adjust."},
                             {102, 103, "HIGH", "Grave.", "Avoid."},
                             {320, 722, "unrated", "Unknown.", "Ask."}}};
}

}  // namespace vexo
