// The view's part in showing pictures and tables.
#include "ui/browse/browse.h"

namespace vexo {

void CBrowse::ShowLogo() {}

void CBrowse::OnVolumeOpened(CAnnotatedVolume& /*volume*/) {}

void CBrowse::OpenPicture(const CSaveList& /*figures*/, std::size_t /*index*/) {}

void CBrowse::ShowPictures(CAnnotatedVolume& /*volume*/, ItemNumber /*first*/) {}

void CBrowse::OnPictures() {}

void CBrowse::OnAbout() {}

bool CBrowse::HasPictureWindows() const {
    return false;
}

}  // namespace vexo
