/*
 * Lets the user bookmark the current document, delete a bookmark or choose one to open, and
 * reports which by the code the dialog ends with. The constructor fills the list and, if there is
 * a document, keeps its location in m_current for OnAdd. A choice to open leaves the row selected,
 * and the caller reads it through GetChosenLocation. Adding or deleting ends the dialog only on
 * success.
 */
#include "ui/notes/bookmark_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/notes/bookmarks.h"
#include "ui/toolkit/ansi.h"

namespace vexo {

CBookmarkDlg::CBookmarkDlg(const CVolume* volume, ItemNumber item, int section, QWidget* parent)
    : CDialog("Bookmarks", parent),
      m_title(Add<QLineEdit>(kTitleEdit)),
      m_list(Add<CLocationList>(kLocationList, GetSortedBookmarks())) {
    QPushButton* goTo = AddButton(kGoTo, "&Go to", [this] { EndDialog(kGoTo); });
    QPushButton* add = AddButton(kAdd, "&Add", [this] { OnAdd(); });
    QPushButton* remove = AddButton(kDelete, "&Delete", [this] { OnDelete(); });
    setLayout(
        Row({Column({AddLabel("Bookmark title:"), m_title, AddLabel("Current bookmarks:"), m_list}),
             Column({goTo, add, remove, AddCancelButton(), kStretch,
                     AddHelpButton(HelpContext::Bookmarks)})}));

    // Copies the button pointers, since the lambda is called long after the constructor's locals
    // are gone.
    const auto updateButtons = [=, this] {
        goTo->setEnabled(m_list->GetSelectedRow() >= 0);
        remove->setEnabled(goTo->isEnabled());
    };
    updateButtons();
    connect(m_list, &QListWidget::itemSelectionChanged, this, updateButtons);
    // Goes through the button, so a double click does nothing while the button is disabled.
    connect(m_list, &CPaintedList::DoubleClicked, goTo, &QPushButton::click);

    // Everything that reads `volume` comes after this return, as it may be null here. Opening and
    // deleting still work.
    if (item == kNoItem) {
        m_title->setEnabled(false);
        add->setEnabled(false);
        return;
    }
    m_current = {volume->GetNumber(), item, section};
    m_title->setText(ToQString(GetLocationTitle(*volume, item)));
    m_title->selectAll();
    add->setDefault(true);
    m_title->setFocus();
}

// Enter adds the title that is being typed, but in the list it opens the selected row.
void CBookmarkDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With the focus in the list and no row selected, Enter is swallowed and does not reach the
    // default Add button.
    if (!enter || !m_list->hasFocus())
        CDialog::keyPressEvent(event);
    else if (m_list->GetSelectedRow() >= 0)
        EndDialog(kGoTo);
}

void CBookmarkDlg::OnAdd() {
    const std::optional<std::string> title = ToAnsiOrTell(m_title->text());
    if (title && AddBookmark(*title, m_current))
        EndDialog(IDOK);
    else
        m_title->setFocus();
}

void CBookmarkDlg::OnDelete() {
    const int row = m_list->GetSelectedRow();
    if (row < 0)
        return;
    // The row number serves as the bookmark's index, so the list must keep the order of
    // GetSortedBookmarks. Ending the dialog at once means no outdated row is used again.
    if (DeleteBookmark(static_cast<std::size_t>(row)))
        EndDialog(kDelete);
}

}  // namespace vexo
