#pragma once

#include <optional>
#include <string>

#include "core/interact/checker.h"
#include "core/interact/patients.h"

namespace vexo {

enum class InteractionToolPage { Profiles, Drugs, Interactions };

// What the interaction tool showed when it closed, however it closed, so that the next opening in
// the same run returns to it. The default is a first opening: general mode on the Drugs page.
struct InteractionToolState {
    bool operator==(const InteractionToolState&) const = default;

    bool patientMode = false;
    // The general record's key when no patient is selected.
    PatientKey patient;
    // Whom patient mode returns to from general mode.
    PatientKey savedPatient;
    InteractionToolPage page = InteractionToolPage::Drugs;
    CheckOptions options;
    // The text of the finding that was selected, if one was.
    std::optional<std::string> finding;
};

}  // namespace vexo
