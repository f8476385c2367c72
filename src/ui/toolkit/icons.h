// The program's pictures, from res/icons. Each is rendered when it is first needed, for the pixels
// of the device that it goes to.
#pragma once

#include <QIcon>
#include <QPoint>
#include <QSize>

#include "core/base/locator.h"

class QPainter;

namespace vexo {

enum class Icon {
    None,

    // For buttons with a caption, and for windows: 24 x 24.
    Save,
    Print,
    Back,
    History,
    Pictures,
    Notes,
    Bookmark,
    HideShow,
    Split,
    Search,
    Results,
    Interactions,
    DrugNames,
    Keywords,
    PharmacologicClass,
    TherapeuticClass,
    Indications,
    Imprint,
    Druvo,
    Medline,
    LabValues,
    MegaIndex,
    Orvel,
    OrvelIndex,
    Previous,
    Next,
    Profiles,
    Drugs,
    Application,

    // For small buttons: 14 x 14.
    Up,
    Down,
    PreviousTitle,
    NextTitle,

    // For list rows and labels: 18 x 14. They read as well on a selected row as on a white one.
    Heading,
    MarkedHeading,
    Document,
    Section,
    NoteMark,
    TextbookVolume,
    DrugVolume,
    PrimaryCareVolume,
    HitLabel,
    WordLabel,
};

[[nodiscard]] Icon GetVolumeIcon(VolumeNumber volume);

[[nodiscard]] QSize GetIconSize(Icon icon);

// Draws the icon at its own size; greyed when not `enabled`.
void DrawIcon(QPainter& painter, Icon icon, QPoint topLeft, bool enabled = true);

// For Qt's own controls, at any size.
[[nodiscard]] QIcon GetIcon(Icon icon);

}  // namespace vexo
