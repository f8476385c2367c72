// Pictures shown modally. Each call returns when the user has closed the last of them.
#pragma once

#include "core/volume/annotated_volume.h"
#include "ui/picture/picture_dialog.h"

namespace vexo {

// Steps through the attached records around `item`. A 3-D structure ends the sequence.
void ShowPictureSequence(const PictureOwner& owner, const CVolume& volume, ItemNumber item);

// Pages through the title graphics of the catalogue, from that of `first` on. Returns the volume
// shown last, or null on coming to one that has none.
CAnnotatedVolume* ShowTitleGraphics(const PictureOwner& owner, const CVolume& first);

void ShowStartupLogo(QWidget* parent);
void ShowAboutBox(QWidget* parent);

}  // namespace vexo
