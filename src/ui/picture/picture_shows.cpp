/*
 * Runs picture windows modally, one after another. Each round builds a window, waits for it to
 * end, lets it follow its link and turns its button into a step of 1, -1 or 0. The callers add
 * that step to an item number or a catalogue position and go round again until it is 0.
 */
#include "ui/picture/picture_shows.h"

#include <algorithm>
#include <utility>

#include "core/volume/catalog.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

// Returns the step that the user asks for: 1, -1, or 0 for none.
int ShowItem(const PictureOwner& owner, const CVolume& volume, ItemNumber item,
             PictureFlags flags) {
    const auto window = CreatePictureWindow(volume, item, flags, owner.window);
    // The 0 ends the caller's loop, just as closing the window does.
    if (!window)
        return 0;
    window->DoModal();
    window->FollowLink(owner);
    return window->GetStep();
}

void ShowAboutItem(std::string_view name, std::string title, QWidget* parent) {
    const CWaitCursor wait;
    CPictureDlg(ReadAboutItem(name, std::move(title)), PW_ABOUTBOX, parent).DoModal();
}

}  // namespace

void ShowPictureSequence(const PictureOwner& owner, const CVolume& volume, ItemNumber item) {
    // Takes `item` by reference, so the flags are worked out anew after each step. At item 7 they
    // depend on items 6 and 8.
    const auto getFlags = [&] {
        return GetSteppingFlags(volume.IsSubEntry(item - 1), volume.IsSubEntry(item + 1));
    };
    while (const int step = ShowItem(owner, volume, item, getFlags()))
        item += step;
}

CAnnotatedVolume* ShowTitleGraphics(const PictureOwner& owner, const CVolume& first) {
    const VolumeList& volumes = GetVolumes();
    // If `first` is not in the catalogue the loop never starts and the result is null.
    auto at = std::ranges::find(volumes, first.GetNumber(), &CVolume::GetNumber);
    while (at != volumes.end()) {
        const ItemNumber item = (*at)->GetChild(0, 1);
        if (!IsItem(item))
            break;
        const int step = ShowItem(owner, **at, item,
                                  GetSteppingFlags(at != volumes.begin(), at + 1 != volumes.end()));
        if (step == 0)
            return at->get();
        // The step is not checked against the list. It relies on the flags, which offer no
        // Previous at the first volume and no Next at the last.
        at += step;
    }
    return nullptr;
}

void ShowStartupLogo(QWidget* parent) {
    ShowAboutItem("logo", "VEXO", parent);
}

void ShowAboutBox(QWidget* parent) {
    ShowAboutItem("about", "About VEXO", parent);
}

}  // namespace vexo
