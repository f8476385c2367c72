// The view's part in notes, bookmarks, the history, saving and printing.
#include "ui/browse/browse.h"
#include "ui/browse/browse_lists.h"
#include "ui/browse/document_pane.h"
#include "ui/notes/bookmark_dialog.h"
#include "ui/notes/history_dialog.h"
#include "ui/notes/notes_dialog.h"
#include "ui/notes/save_dialog.h"
#include "ui/notes/save_list_dialog.h"
#include "ui/toolkit/printer.h"

namespace vexo {

// A volume must be current, since the pointer is dereferenced here; the dialog edits that volume's
// notes directly.
void CBrowse::OnNotes() {
    EditNote(*m_browser.GetCurrentVolume(), m_browser.GetChosenDocument(), this);
    // The rows take their marks from the volume.
    m_pathList->Refill();
    // This list also keeps the rows it has fetched, note marks included, so a note just added or
    // removed would not show until they are fetched again.
    m_contentsList->Refill();
}

void CBrowse::OnBookmark() {
    // The top section is read from the main pane only while a document is shown there; otherwise
    // section 0 goes to the dialog.
    const int section = m_browser.IsDocumentShown() ? m_pMainPane->GetPane().GetTopSection() : 0;
    CBookmarkDlg dialog(m_browser.GetCurrentVolume(), m_browser.GetChosenDocument(), section, this);
    if (dialog.DoModal() == kGoTo)
        m_browser.GoToEntry(dialog.GetChosenLocation());
}

void CBrowse::OnHistory() {
    CHistoryDlg dialog(this);
    if (dialog.DoModal() == kGoTo && dialog.HasChosenRow())
        m_browser.GoToEntry(dialog.GetChosenLocation());
}

// The list passed in decides between saving and printing. With nothing to save or print, the list
// itself is opened for editing instead.
void CBrowse::OnSaveOrPrint(CPendingList& list) {
    if (CanSaveOrPrint())
        CSaveDlg(list, m_browser.GetCurrentVolume(), m_browser.GetChosenDocument(),
                 m_browser.GetChosenLevel(), this)
            .DoModal();
    else
        vexo::EditList(list, this);
}

void CBrowse::OnSave() {
    OnSaveOrPrint(m_pSaveList);
}

void CBrowse::OnPrint() {
    OnSaveOrPrint(m_pPrintList);
}

// Any command but SaveList picks the print list. The qualified name reaches the free function, as
// the plain one would find this member.
void CBrowse::EditList(Command list) {
    vexo::EditList(list == Command::SaveList ? m_pSaveList : m_pPrintList, this);
}

void CBrowse::OnPrintSetup() {
    ShowPrintSetup();
}

bool CBrowse::PrintText(std::string text) {
    return PrintNow(std::move(text));
}

bool CBrowse::QuerySaveLists() {
    return vexo::QuerySaveLists(m_pSaveList, m_pPrintList);
}

}  // namespace vexo
