// The view's part in notes, bookmarks, the history, saving and printing.
#include "ui/browse/browse.h"

namespace vexo {

void CBrowse::OnNotes() {}

void CBrowse::OnBookmark() {}

void CBrowse::OnHistory() {}

void CBrowse::OnSave() {}

void CBrowse::OnPrint() {}

void CBrowse::EditList(Command /*list*/) {}

void CBrowse::OnPrintSetup() {}

bool CBrowse::PrintText(std::string /*text*/) {
    return false;
}

bool CBrowse::QuerySaveLists() {
    return true;
}

}  // namespace vexo
