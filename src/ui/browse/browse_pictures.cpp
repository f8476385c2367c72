// The view's part in showing pictures and tables.
#include "ui/browse/browse.h"
#include "ui/picture/choose_picture_dialog.h"
#include "ui/picture/picture_shows.h"

namespace vexo {

// The callback captures the view, so the view must outlive every holder of this owner.
PictureOwner CBrowse::GetPictureOwner() {
    return {this, [this](const Location& location) { m_browser.GoToHit(location); }};
}

void CBrowse::ShowLogo() {
    if (!m_bSkipTitles)
        ShowStartupLogo(this);
}

// Title graphics need both the setting that allows them and a volume with children under item 0.
void CBrowse::OnVolumeOpened(CAnnotatedVolume& volume) {
    if (!m_bSkipTitles && volume.HasChildren(0))
        ShowTitleGraphics(GetPictureOwner(), volume);
}

void CBrowse::OpenPicture(const CSaveList& figures, std::size_t index) {
    m_pictureWindows.OpenPictureItem(figures, index);
}

void CBrowse::ShowPictures(CAnnotatedVolume& volume, ItemNumber first) {
    ShowPictureSequence(GetPictureOwner(), volume, first);
}

void CBrowse::OnPictures() {
    // With one figure it opens at once and the next test returns before the dialog. With none,
    // that test alone ends the call. From two on, the dialog supplies the index.
    const CSaveList figures = m_browser.OpenOrListPictures();
    if (figures.size() == 1)
        OpenPicture(figures, 0);
    if (figures.size() <= 1)
        return;
    CChoosePictureDlg dialog(figures, this);
    if (dialog.DoModal() == IDOK)
        OpenPicture(figures, dialog.GetChosen());
}

void CBrowse::OnAbout() {
    ShowAboutBox(this);
}

}  // namespace vexo
