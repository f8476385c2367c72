/*
 * Edits one note as plain text and writes it back through the volume. EditNote reads the note
 * first and opens the dialog only if that succeeded. Text gets host line ends on its way into the
 * edit; on its way out it passes GetText, ToStoredLineEnds and ToAnsiOrTell before WriteNote.
 */
#include "ui/notes/notes_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "core/base/errors.h"
#include "core/text/plain_text.h"
#include "platform/prompter.h"
#include "ui/toolkit/ansi.h"

namespace vexo {
namespace {

constexpr QSize kEditSize(440, 220);

}  // namespace

CNotesDlg::CNotesDlg(CAnnotatedVolume& volume, ItemNumber entry, std::string_view note,
                     QWidget* parent)
    : CDialog("Notes", parent),
      m_volume(volume),
      m_item(volume.ResolveAlias(entry)),
      m_edit(Add<QPlainTextEdit>(kEdit)) {
    // The place that the path, the history and the bookmarks name too.
    const QString title = ToQString(MarkupToPlainText(volume.GetTitlePath(entry)));
    QLabel* heading = WithId(kHeading, AddLabel("Note on item: \"" + title + '"'));
    heading->setWordWrap(true);

    m_edit->setMinimumSize(kEditSize);
    // Tab moves on to the next control, so it cannot be typed into the note.
    m_edit->setTabChangesFocus(true);
    m_edit->setPlainText(ToHostLineEnds(ToQString(note)));
    // setPlainText leaves the cursor at the start; from the end, typing continues the note.
    m_edit->moveCursor(QTextCursor::End);

    QPushButton* ok = AddOkButton();
    QPushButton* cancel = AddCancelButton();
    QPushButton* remove = AddButton(kDelete, "&Delete note", [this] { OnDelete(); });
    remove->setEnabled(!note.empty());
    QLayout* editButtons = AddEditButtons();
    QPushButton* help = AddHelpButton(HelpContext::Notes);
    setLayout(Column({heading, Row({Column({m_edit, editButtons}),
                                    Column({ok, cancel, remove, kStretch, help})})}));
    m_edit->setFocus();
}

QPushButton* CNotesDlg::AddEditButton(int id, const QString& caption, std::function<void()> edit) {
    // Gives the focus back to the edit first, so that typing can go on after the click. The action
    // is moved into the handler, which outlives this call.
    return AddButton(id, caption, [this, edit = std::move(edit)] {
        m_edit->setFocus();
        edit();
    });
}

QLayout* CNotesDlg::AddEditButtons() {
    QPushButton* clear = AddEditButton(kClear, "C&lear selection",
                                       [this] { m_edit->textCursor().removeSelectedText(); });
    QPushButton* cut = AddEditButton(kCut, "Cu&t", [this] { m_edit->cut(); });
    QPushButton* copy = AddEditButton(kCopy, "&Copy", [this] { m_edit->copy(); });
    QPushButton* paste = AddEditButton(kPaste, "&Paste", [this] { m_edit->paste(); });

    for (QPushButton* button : {clear, cut, copy}) {
        // A new edit has no selection, and copyAvailable reports only changes, so the first state
        // is set by hand.
        button->setEnabled(false);
        connect(m_edit, &QPlainTextEdit::copyAvailable, button, &QPushButton::setEnabled);
    }
    const auto updatePaste = [this, paste] { paste->setEnabled(m_edit->canPaste()); };
    // dataChanged tells only of later changes, hence one call now. With `this` as context, the
    // connection ends with the dialog, before the handler could use a deleted edit.
    updatePaste();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, updatePaste);
    return Row({clear, cut, copy, paste, kStretch});
}

// Not toPlainText, which turns no-break spaces into blanks.
QString CNotesDlg::GetText() const {
    // The raw text has U+2029 between paragraphs and U+2028 at line breaks within one. Both become
    // '\n', so two paragraphs "a" and "b" give "a\nb".
    QString text = m_edit->document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

void CNotesDlg::OnOK() {
    const std::optional<std::string> text = ToAnsiOrTell(ToStoredLineEnds(GetText()));
    // An emptied edit counts as a deletion: WriteNote gets an empty string and the result is
    // kDelete, as from OnDelete. If conversion or writing fails, the typed text stays in the open
    // dialog.
    if (text && m_volume.WriteNote(m_item, *text))
        EndDialog(text->empty() ? kDelete : IDOK);
    else
        m_edit->setFocus();
}

void CNotesDlg::OnDelete() {
    const Answer answer =
        GetPrompter().Ask("Are you sure you want to delete this note?", Buttons::YesNoDefaultNo);
    if (answer == Answer::Yes && m_volume.WriteNote(m_item, {}))
        EndDialog(kDelete);
    else
        m_edit->setFocus();
}

void CNotesDlg::OnHelp() {
    m_edit->setFocus();
    CDialog::OnHelp();
}

void EditNote(CAnnotatedVolume& volume, ItemNumber entry, QWidget* parent) {
    // One note for each document, whichever index the reader came by.
    const ItemNumber item = volume.ResolveAlias(entry);
    const std::optional<std::string> note = volume.ReadNote(item);
    if (!note) {
        ReportErrorCode(ERR_DATABASE_BUSY);
        return;
    }
    // The note may have been written or deleted at another document of the same title path.
    volume.SetNoteFlag(item, !note->empty());
    // Passes the entry, not the item, because the heading names the entry's own title path. The
    // constructor resolves the alias again for writing.
    CNotesDlg(volume, entry, *note, parent).DoModal();
}

}  // namespace vexo
