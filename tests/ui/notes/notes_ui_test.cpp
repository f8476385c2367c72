// The dialogs, as the browse view runs them.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include "core/base/settings.h"
#include "core/notes/history.h"
#include "core/notes/print_job.h"
#include "core/notes/user_lists.h"
#include "core/search/search_state.h"
#include "mkdata/data_set.h"
#include "support/failing_writes.h"
#include "support/styled_text.h"
#include "ui/browse/browse.h"
#include "ui/browse/document_pane.h"
#include "ui/notes/bookmark_dialog.h"
#include "ui/notes/location_list.h"
#include "ui/notes/notes_dialog.h"
#include "ui/notes/output.h"
#include "ui/notes/save_dialog.h"
#include "ui/notes/save_list_dialog.h"
#include "ui/support/ui_test.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/printer.h"
#include "ui/toolkit/qt_canvas.h"
#include "ui/toolkit/qt_prompter.h"
#include "ui/widgets/virtual_list_box.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A Location is a volume number and an item number. Items count from 1 through the whole volume in
// the order of the data set below: in volume 17 Velcor is 1, Dosage 2, Storage 3 and Class 4. An
// entry added before one of these shifts the numbers after it.
constexpr Location kDosage{17, 2};
constexpr Location kStorage{17, 3};
constexpr Location kGout{16, 1};
constexpr Location kClass{17, 4};

// Fixture that gives each test a freshly written two-volume data set, an open catalogue and a live
// browse view standing on Dosage. Tests queue a script for the dialog, run a command on the view,
// then check the messages, the files written or the view's position.
class NotesUi : public CUiTest {
protected:
    NotesUi() {
        using namespace mkdata;
        // The kept block straddles the end of the first page.
        const std::string body = NumberedLines(0, 40) + TC_KEEP + '\x14' + NumberedLines(40, 70);
        // Storage carries the tag that the alias under Class refers to, so one document can be
        // reached through two headings. The tests on index entries depend on that.
        const Entry drug = Heading(
            "Velcor", {Document("Dosage", body), Document("Storage", "Keep dry.", "storage")});
        const Entry index = Heading("Class", {Alias("storage")});
        // The data, its location and the text metric are in place before the catalogue and the
        // view are built. That is why both are optionals filled here and not plain members, which
        // would be constructed before this body runs.
        WriteDataSet("disc",
                     {.volumes = {{17, "Drugs", {drug, index}, "Drug credit"},
                                  {16, "Book", {Document("Gout", "It hurts.")}, "Book credit"}}});
        WriteDataLocation("disc");
        LoadTextMetric();
        m_catalog.emplace();
        m_view.emplace();
        m_view->resize(700, 500);
        ShowActive(*m_view);
        m_view->OnInitialUpdate();
        GoTo(kDosage);
    }

    // The print dialog hook and the search state are global and would carry over into the next
    // test. Some tests install a hook that captures their locals by reference, and those locals
    // are already gone when this runs, so the hook must not stay.
    ~NotesUi() override {
        SetPrintDialog(nullptr);
        g_pSearchState = {};
    }

    void GoTo(const Location& location) { m_view->GetBrowser().GoToHit(location); }

    // The script is queued first because the command comes back only when its dialog is over; by
    // then the script has done its work, and may safely have used the caller's locals by
    // reference. Where a command leads to several dialogs, the scripts are taken in the order in
    // which they were queued.
    void Run(Command command, DialogScript script) {
        OnNextDialog(std::move(script));
        m_view->Run(command);
    }

    // Save and Print show the same dialog, and the command decides whether the entry lands in the
    // save list or the print list. The choice is the id of one of the dialog's buttons, such as
    // kSection or kDocument.
    void AddToList(Command command, int choice) {
        Run(command, [=](QDialog& dialog) {
            Click(dialog, choice);
            Click(dialog, CSaveDlg::kAdd);
        });
    }

    // Each page as its words with one blank between them.
    static std::vector<std::string> ReadPdf(const QString& name) {
        QProcess reader;
        reader.start("pdftotext", {"-layout", name, "-"});
        EXPECT_TRUE(reader.waitForFinished());
        std::vector<std::string> pages;
        // pdftotext ends each page with a form feed, so the empty part after the last one is
        // skipped, or each file would seem to have a page more. Runs of blanks and line ends fold
        // into one blank, which makes the result independent of the layout but unfit for checks on
        // single lines.
        for (const QString& page : QString(reader.readAll()).split('\f', Qt::SkipEmptyParts))
            pages.push_back(page.simplified().toStdString());
        return pages;
    }

    static bool IsEnabled(const QDialog& dialog, int id) { return Control(dialog, id).isEnabled(); }

    // Members are destroyed in reverse order: the view goes first, then the catalogue whose
    // volumes it shows, then the lists. Keep this order when adding members.
    CUserLists m_userLists;
    std::optional<CVolumeCatalog> m_catalog;
    std::optional<CBrowse> m_view;
};

// Goes through both ways in which storing can fail, first a character that a note cannot hold and
// then a write error. After each the dialog must still be open with its text, since the same
// script goes on to click OK again.
TEST_F(NotesUi, ANoteStaysInItsDialogUntilItIsStoredUnchanged) {
    Run(Command::Notes, [&](QDialog& dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, CNotesDlg::kHeading).text(),
                  "Note on item: \"Velcor: Dosage\"");
        EXPECT_FALSE(IsEnabled(dialog, CNotesDlg::kDelete));
        auto& edit = Control<QPlainTextEdit>(dialog, CNotesDlg::kEdit);
        edit.insertPlainText("5\u00A0µg\nif ≥");
        Click(dialog, IDOK);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        {
            // The inner scope ends the write failures before the last OK, which has to succeed. By
            // now the backspace has removed the ≥, so the message about the database can only come
            // from the failed write.
            const CFailingWrites failing(2);
            Click(dialog, IDOK);
        }
        EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("U+2265"), HasSubstr("database")));
        Click(dialog, IDOK);
    });
    // Notes are stored with one byte a character and CR LF line ends: the no-break space becomes
    // A0, the micro sign B5 and the single newline two bytes. The blank after "if" stays, as
    // nothing is trimmed.
    EXPECT_EQ(FindVolume(17)->ReadNote(kDosage.item), "5\xA0\xB5g\r\nif ");
}

TEST_F(NotesUi, TheMarkComesAndGoesWithTheNote) {
    for (const int list : {kPathList, kContentsList}) {
        if (list == kContentsList)
            m_view->GetBrowser().GoToPosition(17, 1);
        // The images are compared pixel by pixel, so the view is made the active window before
        // each grab. A widget in an inactive window may be drawn in other colours, and the images
        // would then differ without any change of the mark.
        const auto look = [&] {
            ShowActive(*m_view);
            return Control(*m_view, list).grab().toImage();
        };
        const QImage unmarked = look();
        Run(Command::Notes, [](QDialog& dialog) {
            QTest::keyClicks(dialog.focusWidget(), "note");
            Click(dialog, IDOK);
        });
        EXPECT_NE(look(), unmarked);
        // The answers are used up in order. The first Delete is declined and leaves the dialog
        // open for the second, which is confirmed and also ends the dialog; the script has no
        // other click to close it.
        m_prompter.answers = {Answer::No, Answer::Yes};
        Run(Command::Notes, [](QDialog& dialog) {
            Click(dialog, CNotesDlg::kDelete);
            Click(dialog, CNotesDlg::kDelete);
        });
        EXPECT_EQ(look(), unmarked);
    }
}

TEST_F(NotesUi, EnterDoesNotDeleteANote) {
    ASSERT_TRUE(FindVolume(17)->WriteNote(kDosage.item, "keep"));
    // The fixture's prompter answers without showing anything, so real message boxes are put in
    // its place: what is tested is which button has the focus when Return is pressed.
    CQtPrompter boxes;
    SetPrompter(&boxes);
    Run(Command::Notes, [this](QDialog& dialog) {
        // Queued from inside the notes script, because the question comes up only while Delete is
        // being clicked, with the notes dialog still open beneath it.
        OnNextDialog([](QDialog& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); });
        Click(dialog, CNotesDlg::kDelete);
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(FindVolume(17)->ReadNote(kDosage.item), "keep");
    Run(Command::Notes, [this](QDialog& dialog) {
        OnNextDialog([](QDialog& box) {
            auto& yes = *dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes);
            QTest::mouseClick(&yes, Qt::LeftButton);
        });
        Click(dialog, CNotesDlg::kDelete);
    });
    // Must come before the end of the test, as boxes is a local and the prompter is held by
    // pointer.
    SetPrompter(&m_prompter);
    EXPECT_EQ(FindVolume(17)->ReadNote(kDosage.item), "");
}

// The note goes from "abc" to "cb": Shift+Left selects the c at the end and Cut leaves "ab",
// pasting at the start gives "cab" with the cursor behind the c, and Shift+Right with Clear takes
// out the a.
TEST_F(NotesUi, TheEditButtonsFollowTheSelectionAndTheClipboard) {
    ASSERT_TRUE(FindVolume(17)->WriteNote(kDosage.item, "abc"));
    // The clipboard is shared by the whole process, so text left by an earlier test would enable
    // Paste from the start.
    QGuiApplication::clipboard()->clear();
    Run(Command::Notes, [](QDialog& dialog) {
        auto& edit = Control<QPlainTextEdit>(dialog, CNotesDlg::kEdit);
        EXPECT_FALSE(IsEnabled(dialog, CNotesDlg::kCut) || IsEnabled(dialog, CNotesDlg::kPaste));
        QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
        Click(dialog, CNotesDlg::kCut);
        QTest::keyClick(&edit, Qt::Key_Home);
        Click(dialog, CNotesDlg::kPaste);
        QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
        Click(dialog, CNotesDlg::kClear);
        EXPECT_FALSE(IsEnabled(dialog, CNotesDlg::kCopy));
        Click(dialog, IDOK);
    });
    EXPECT_EQ(FindVolume(17)->ReadNote(kDosage.item), "cb");
}

TEST_F(NotesUi, ANoteThatCannotBeReadIsNotOfferedForOverwriting) {
    WriteFile("17.DB", "x");
    // Runs the command without a script, since no notes dialog may open: an empty edit field over
    // a damaged note file would invite the user to replace what is still in it.
    m_view->Run(Command::Notes);
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("database")));
}

TEST_F(NotesUi, BookmarksAndTheHistoryLeadBack) {
    CTextPane& pane = Control<CTextPaneWidget>(*m_view, kMainPane).GetPane();
    pane.GoToSection(12);
    Run(Command::Bookmark, [](QDialog& dialog) {
        EXPECT_EQ(Control<QLineEdit>(dialog, CBookmarkDlg::kTitleEdit).text(), "Velcor: Dosage");
        EXPECT_FALSE(IsEnabled(dialog, kGoTo));
        QTest::keyClicks(dialog.focusWidget(), "a|b");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    // The fields are title, volume, item and top section, the numbers in hexadecimal: 11 is volume
    // 17 and c is section 12. The title may contain the separator itself, so a reader has to find
    // the numbers from the end of the line.
    EXPECT_THAT(g_bookmarkList, ElementsAre("a|b|11|2|c"));

    GoTo(kGout);
    // The start screen has no document to bookmark, so Add is disabled and Return now means Go to.
    // In the dialog before, with a title being typed, the same key added the bookmark.
    m_view->GetBrowser().ShowStartScreen();
    Run(Command::Bookmark, [](QDialog& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, CBookmarkDlg::kAdd));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(m_view->GetBrowser().GetCurrentPosition(), kDosage.item);
    EXPECT_EQ(pane.GetTopSection(), 12);

    Run(Command::History, [](QDialog& dialog) { Click(dialog, IDCANCEL); });
    EXPECT_EQ(m_view->GetBrowser().GetCurrentPosition(), kDosage.item);
    // The row selected when the dialog opens is Gout, the document left before the bookmark led
    // back to Dosage. Cancelling just before this had to leave the position as it was.
    Run(Command::History, [](QDialog& dialog) { Click(dialog, kGoTo); });
    EXPECT_EQ(m_view->GetBrowser().GetCurrentVolume()->GetNumber(), kGout.volume);

    Run(Command::Bookmark, [](QDialog& dialog) { Click(dialog, CBookmarkDlg::kDelete); });
    EXPECT_TRUE(g_bookmarkList.empty());

    // Go to without a row ends the dialog, and nothing opens.
    Run(Command::History, [](QDialog& dialog) {
        auto& rows = Control<CPaintedList>(dialog, kLocationList);
        // Ctrl+click on the selected row takes the selection away, the way for a user to reach Go
        // to with no row. The check on -1 makes sure that this state was really reached before the
        // button is clicked.
        QTest::mouseClick(rows.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rows.visualItemRect(rows.item(0)).center());
        ASSERT_EQ(rows.GetSelectedRow(), -1);
        Click(dialog, kGoTo);
    });
    EXPECT_EQ(m_view->GetBrowser().GetCurrentVolume()->GetNumber(), kGout.volume);
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

TEST_F(NotesUi, ABookmarkThatCannotBeWrittenStaysInItsDialogForAnotherTry) {
    // The order matters: the bookmark that the first round finally adds is the one that the second
    // round deletes.
    for (const int button : {CBookmarkDlg::kAdd, CBookmarkDlg::kDelete}) {
        Run(Command::Bookmark, [&](QDialog& dialog) {
            {
                // Only the first click runs with failing writes. The second is the user's next try
                // in the same dialog, and there it must both write the file and close the dialog.
                const CFailingWrites failing(0, CFailingWrites::Duration::FromThenOn);
                Click(dialog, button);
                EXPECT_TRUE(dialog.isVisible());
            }
            EXPECT_THAT(m_prompter.TakeMessages(),
                        ElementsAre(HasSubstr("Error writing file druvo.bmk")));
            Click(dialog, button);
            EXPECT_FALSE(dialog.isVisible());
        });
        // The length is given because the entry in the file ends with a NUL, which a plain literal
        // would lose: 14 characters of title, 7 for |11|2|0 and the NUL make 22. After the
        // deletion the file has no content left.
        EXPECT_EQ(ReadFile("druvo.bmk"),
                  button == CBookmarkDlg::kAdd ? std::string("Velcor: Dosage|11|2|0\0", 22) : "");
    }
}

// A title wider than the list is shown whole by the row's tip; one that fits needs none.
TEST_F(NotesUi, ALongTitleIsShownWholeInItsTip) {
    const std::string title = "Book, Chapter 1: Hypertension: Recognizing hypertension at 140/90 " +
                              std::string(8, 'x') + " in the young \xB0";
    CLocationList list({title + "|10|1|0", "Gout|10|1|0"});
    ShowActive(list);
    // Without a scroll range the title would fit, and the checks on the tips would say nothing
    // about a long one.
    ASSERT_GT(list.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(list.GetTip(0), ToQString(title));
    EXPECT_EQ(list.GetTip(1), "");
    // Sends the event that Qt sends when the mouse rests on a row, so the way from the event to
    // the shown tip is tested as well as GetTip.
    QHelpEvent hover(QEvent::ToolTip, list.visualRect(list.model()->index(0, 0)).center(),
                     list.viewport()->mapToGlobal(QPoint()));
    QApplication::sendEvent(list.viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), ToQString(title));
    // Scrolled to the far right, the short title has moved out of view on the left, so now it
    // needs a tip too. What counts is whether a title is visible as a whole, not its width alone.
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    EXPECT_EQ(list.GetTip(1), "Gout");
}

TEST_F(NotesUi, ALocationShowsItsVolumesIconOnlyWhileThatIsOpen) {
    // Volume numbers in a location are hexadecimal: 10 is volume 16, which is open, while 33 is
    // volume 51, which the data set lacks. The third entry has no fields at all and must still
    // give a row, without an icon.
    const CLocationList list({"Gout|10|1|0", "Elsewhere|33|1|0", "Damaged"});
    EXPECT_EQ(list.GetItem(0).icon, GetVolumeIcon(16));
    EXPECT_EQ(list.GetItem(1).icon, Icon::None);
    EXPECT_EQ(list.GetItem(2).icon, Icon::None);
}

TEST_F(NotesUi, TheSaveListIsEditedOnACopyAndEmptiedOnlyBySaving) {
    // Adding the section from Dosage takes in its neighbour too, so the list holds Dosage, Storage
    // and, after the next step, Gout.
    AddToList(Command::Save, CSaveDlg::kSection);
    GoTo(kGout);
    AddToList(Command::Save, CSaveDlg::kDocument);
    Run(Command::SaveList, [](QDialog& dialog) {
        Click(dialog, CSaveListDlg::kRemoveAll);
        EXPECT_FALSE(IsEnabled(dialog, CSaveListDlg::kSaveAll));
        Click(dialog, IDCANCEL);
    });
    Run(Command::SaveList, [&](QDialog& dialog) {
        // Row 0 is Dosage. Its removal survives because this dialog ends with OK, unlike the
        // Remove all above, which Cancel discarded.
        Control<CPaintedList>(dialog, CSaveListDlg::kList).SelectRow(0);
        Click(dialog, CSaveListDlg::kRemoveItem);
        EXPECT_FALSE(IsEnabled(dialog, CSaveListDlg::kRemoveItem));
        // An empty name stands for a cancelled file dialog. Save all then writes nothing and
        // leaves the rows and the dialog as they were.
        ChooseFile("");
        Click(dialog, CSaveListDlg::kSaveAll);
        Click(dialog, IDOK);
    });

    // One Yes for each of the two calls below. The first is followed by a cancelled file dialog,
    // so the query returns false and the list is kept; the second saves the list and returns true.
    m_prompter.answers = {Answer::Yes, Answer::Yes};
    ChooseFile("");
    EXPECT_FALSE(m_view->QuerySaveLists());
    ChooseFile("list");
    EXPECT_TRUE(m_view->QuerySaveLists());
    // The typed name "list" gained the extension .txt. The text holds the two documents that were
    // left and not the removed one, and the command is disabled again once the list is empty.
    EXPECT_THAT(ReadFile("list.txt"), testing::AllOf(HasSubstr("Keep dry."), HasSubstr("It hurts."),
                                                     Not(HasSubstr("Dosage"))));
    EXPECT_FALSE(m_view->IsEnabled(Command::SaveList));
}

TEST_F(NotesUi, TheFileDialogProposesTextFilesAndTakesAPatternForAFilter) {
    OnNextDialog([](QDialog& dialog) {
        Click(dialog, CSaveDlg::kDocument);
        Click(dialog, CSaveDlg::kNow);
    });
    OnNextDialog([this](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        // The patterns below are typed relative to this folder.
        files.setDirectory(QString::fromStdString(m_directory));
        // A desktop's own dialog would not hand a typed name over before it closes.
        EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
        // This is the object name that Qt gives the name field inside its own file dialog; the
        // lookup works only with that dialog and not with a native one.
        auto* name = files.findChild<QLineEdit*>("fileNameEdit");
        EXPECT_EQ(name->text(), "Dosage.txt");
        const QString here = QString::fromStdString(m_directory);
        const struct {
            QString typed;
            QString folder;
            QString filter;
        } kPatterns[] = {{"*.txt", here, "*.txt"},
                         {"*.d?c", here, "*.d?c"},
                         {"notes/*.txt", here + "/notes", "*.txt"},
                         {"../*.d?c", here, "*.d?c"},
                         {"~/*.txt", QDir::homePath(), "*.txt"},
                         {here + "/notes/*.txt", here + "/notes", "*.txt"},
                         {here + "/none/*.d?c", here + "/notes", "*.txt"}};
        std::filesystem::create_directory("notes");
        for (const auto& [typed, folder, filter] : kPatterns) {
            // Selects the old text so that the typing replaces it.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
            // A pattern only changes the folder and the filter. Were it accepted as a file name,
            // the dialog would close and the remaining rows would have nothing to type into.
            ASSERT_TRUE(files.isVisible()) << typed.toStdString();
            EXPECT_EQ(files.directory().absolutePath(), folder) << typed.toStdString();
            EXPECT_THAT(files.selectedNameFilter().toStdString(), HasSubstr(filter.toStdString()))
                << typed.toStdString();
        }
        EXPECT_THAT(m_prompter.TakeMessages(),
                    ElementsAre("The folder " + m_directory.string() + "/none does not exist."));
        // An ordinary name ends the dialog at last. The folder is still notes and the filter
        // *.txt, so "dosage" is written as notes/dosage.txt.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, "dosage");
        QTest::keyClick(name, Qt::Key_Return);
    });
    m_view->Run(Command::Save);
    EXPECT_THAT(ReadFile("notes/dosage.txt"), HasSubstr("Velcor"));
}

// Never the folder of the program's own files, where an export would lie among them unseen.
TEST_F(NotesUi, TheFileDialogOpensInTheDocumentsThenWhereTheLastExportWent) {
    const QString home = QDir::homePath();
    const QString here = QString::fromStdString(m_directory);
    // Saves into the folder, or cancels without one.
    const auto save = [&](const QString& expectedFolder, const QString& folder) {
        OnNextDialog([](QDialog& dialog) {
            Click(dialog, CSaveDlg::kDocument);
            Click(dialog, CSaveDlg::kNow);
            if (dialog.isVisible())
                dialog.reject();
        });
        OnNextDialog([=](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.directory().absolutePath(), expectedFolder);
            auto* name = files.findChild<QLineEdit*>("fileNameEdit");
            EXPECT_EQ(name->text(), "Dosage.txt");
            if (folder.isEmpty())
                return dialog.reject();
            name->setText(folder + '/' + name->text());
            QTest::keyClick(name, Qt::Key_Return);
        });
        m_view->Run(Command::Save);
        if (!folder.isEmpty()) {
            EXPECT_THAT(ReadFile((folder + "/Dosage.txt").toStdString()),
                        testing::AllOf(HasSubstr("Velcor\nDosage\n"), Not(HasSubstr("\r"))));
        }
    };
    // The desktop's documents folder, once there is one; until then the home folder.
    CSandbox::WriteFile(home.toStdString() + "/.config/user-dirs.dirs",
                        "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    std::filesystem::create_directories((home + "/notes").toStdString());
    // The documents folder is configured but does not exist yet, so the dialog falls back to the
    // home folder.
    save(home, here);
    std::filesystem::create_directories((home + "/Papers").toStdString());
    // The export before this one went to the working folder, where the program keeps its own
    // files. That folder is not offered again, so the dialog opens in Papers, which exists by now.
    save(home + "/Papers", home + "/notes");
    // The last export went to notes, an ordinary folder, and that now takes precedence over
    // Papers.
    save(home + "/notes", "");
}

// Retry after a file that could not be made: the name as typed, where the last export went.
TEST_F(NotesUi, ANameThatCannotBeWrittenIsOfferedAgainWhereTheLastExportWent) {
    const QString home = QDir::homePath();
    const QString notes = home + "/notes";
    std::filesystem::create_directories(notes.toStdString());
    const auto expectOffered = [](QDialog& dialog, const QString& folder, const QString& name) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.directory().absolutePath(), folder);
        EXPECT_EQ(files.findChild<QLineEdit*>("fileNameEdit")->text(), name);
    };
    const auto saveTheDocument = [](QDialog& dialog) {
        Click(dialog, CSaveDlg::kDocument);
        Click(dialog, CSaveDlg::kNow);
        if (dialog.isVisible())  // after a cancelled save
            dialog.reject();
    };
    // Three scripts are used up by one command: the save dialog, the file dialog whose name fails,
    // and the file dialog that Retry brings up.
    OnNextDialog(saveTheDocument);
    OnNextDialog([=](QDialog& dialog) {
        expectOffered(dialog, home, "Dosage.txt");
        // The folder "missing" does not exist, so the dialog takes the name but the file cannot be
        // created. The second offer keeps "Dose notes.txt" and drops the folder, since no export
        // has succeeded there.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(notes + "/missing/Dose notes.txt");
        dialog.accept();
    });
    m_prompter.answers = {Answer::Retry};
    OnNextDialog([=](QDialog& dialog) {
        expectOffered(dialog, home, "Dose notes.txt");
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(notes + "/Dose notes.txt");
        dialog.accept();
    });
    m_view->Run(Command::Save);
    EXPECT_THAT(m_prompter.TakeMessages(),
                ElementsAre("Unable to create the the specified file!!"));
    EXPECT_THAT(ReadFile((notes + "/Dose notes.txt").toStdString()), HasSubstr("Velcor\nDosage\n"));

    OnNextDialog(saveTheDocument);
    OnNextDialog([=](QDialog& dialog) {
        // The retried export did succeed, so its folder is offered now. The name is proposed from
        // the document again and not from what was typed last time.
        expectOffered(dialog, notes, "Dosage.txt");
        dialog.reject();
    });
    m_view->Run(Command::Save);
}

TEST_F(NotesUi, MatchesCanBeSavedWithoutADocumentAndAFullListSaysSo) {
    m_view->GetBrowser().ShowStartScreen();
    // One match is enough to save something while no document is open. The document choice is
    // disabled, and the matches are written without the script picking them.
    g_pSearchState.m_pHits = {{9, kGout.volume, kGout.item}};
    Run(Command::Save, [&](QDialog& dialog) {
        EXPECT_FALSE(IsEnabled(dialog, CSaveDlg::kDocument));
        ChooseFile("");
        Click(dialog, CSaveDlg::kNow);
        ChooseFile("hits.doc");
        Click(dialog, CSaveDlg::kNow);
    });
    EXPECT_THAT(ReadFile("hits.doc"), HasSubstr("It hurts."));

    // With the match from above this makes one more than the list can hold. The titles are resized
    // along with the hits, as the two run in parallel.
    for (ItemNumber item = 1; item <= kMaxSaveListItems; ++item)
        g_pSearchState.m_pHits.push_back({1, 17, item});
    g_pSearchState.m_pTitles.resize(g_pSearchState.m_pHits.size());
    AddToList(Command::Print, CSaveDlg::kMatches);
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("The print list is full.")));
    // The list is still empty: a selection that does not fit is refused as a whole, not added up
    // to the limit.
    EXPECT_FALSE(m_view->IsEnabled(Command::PrintList));
}

TEST_F(NotesUi, ThePrintListGoesToPaperAndIsEmptiedOnlyThen) {
    // The literal is split after the degree sign because C is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    ASSERT_TRUE(FindVolume(17)->WriteNote(kStorage.item,
                                          "Below 25 \xB0"
                                          "C"));
    AddToList(Command::Print, CSaveDlg::kSection);
    GoTo(kGout);
    AddToList(Command::Print, CSaveDlg::kDocument);
    // In order: a cancelled print dialog, a folder that does not exist, a device that refuses the
    // data, and a good file. The list must still be there at the start of each round. Cancelling
    // is no error, so only the two failures give a message.
    for (const char* name : {"", "nowhere/out.pdf", "/dev/full", "out.pdf"}) {
        ASSERT_TRUE(m_view->IsEnabled(Command::PrintList));
        ChoosePdf(name);
        Run(Command::PrintList, [](QDialog& dialog) { Click(dialog, CSaveListDlg::kPrintAll); });
    }
    EXPECT_FALSE(m_view->IsEnabled(Command::PrintList));
    EXPECT_THAT(m_prompter.messages, ElementsAre(HasSubstr("print job"), HasSubstr("print job")));

    const std::vector<std::string> pages = ReadPdf("out.pdf");
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[0],
                testing::MatchesRegex("Page 1 Drugs Velcor Dosage 0 1 [0-9 ]* 39 - continued -"));
    // The dash takes several bytes in UTF-8, so it stands in a group; a bare {13} would repeat
    // only its last byte. The note follows the credit of its own section, ahead of the next book.
    EXPECT_THAT(pages[1],
                testing::MatchesRegex("Page 2 40 41 [0-9 ]* 69 Storage Keep dry. Drug credit "
                                      "(—){13}Note(—){13} Below 25 °C "
                                      "Book Gout It hurts. Book credit"));
}

// On a small sheet the note's heading gives up dashes rather than wrap and push the note's last
// line onto a page of its own.
TEST_F(NotesUi, OnA6TheNoteHeadingFitsItsLineAndTheNoteStaysWithIt) {
    ASSERT_TRUE(FindVolume(17)->WriteNote(kStorage.item,
                                          "Below 25 \xB0"
                                          "C\r\nAway from light."));
    GoTo(kStorage);
    ChoosePdf("a6.pdf", QPageSize::A6);
    Run(Command::Print, [](QDialog& dialog) {
        Click(dialog, CSaveDlg::kDocument);
        Click(dialog, CSaveDlg::kNow);
    });
    QProcess reader;
    // Reads the text here and not through ReadPdf, which folds the line ends away; the heading and
    // the last line have to be looked at on their own.
    reader.start("pdftotext", {"-layout", "a6.pdf", "-"});
    ASSERT_TRUE(reader.waitForFinished());
    const QStringList pages = QString(reader.readAll()).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split('\n', Qt::SkipEmptyParts);
    const auto heading =
        std::ranges::find_if(lines, [](const QString& line) { return line.contains("Note"); });
    ASSERT_NE(heading, lines.end());
    EXPECT_THAT(heading->trimmed().toStdString(), testing::MatchesRegex("(—)+Note(—)+"));
    // The position of "Note" is the number of dashes before it. If 5 come before it, the line must
    // have 10 in all, so as many are dropped on one side as on the other.
    EXPECT_EQ(heading->count(u'—'), 2 * heading->trimmed().indexOf("Note"));
    EXPECT_THAT(lines.back().trimmed().toStdString(), "Away from light.");
    EXPECT_THAT(ReadPdf("a6.pdf"), ElementsAre(HasSubstr("Below 25 °C Away from light.")));
}

TEST_F(NotesUi, AnIndexEntryPrintsItsOwnLevelAsTheSection) {
    m_view->GetBrowser().GoToPosition(kClass.volume, kClass.item);
    auto& entries = Control<CVirtualListBox>(*m_view, kContentsList);
    // The click only selects the alias and does not open it. The section is then the level of
    // Class with its single entry, not that of Velcor, where the document itself lies.
    QTest::mouseClick(entries.viewport(), Qt::LeftButton, {}, entries.GetRowRect(0).center());
    ChoosePdf("section.pdf");
    Run(Command::Print, [](QDialog& dialog) {
        Click(dialog, CSaveDlg::kSection);
        Click(dialog, CSaveDlg::kNow);
    });
    EXPECT_THAT(ReadPdf("section.pdf"), ElementsAre(HasSubstr("Storage Keep dry.")));

    // Return opens the entry. The section must still be that of the index the reader came through;
    // "39" stands in the text of Dosage and would show that Velcor's section was saved instead.
    QTest::keyClick(&entries, Qt::Key_Return);
    ASSERT_TRUE(m_view->GetBrowser().IsDocumentShown());
    Run(Command::Save, [this](QDialog& dialog) {
        Click(dialog, CSaveDlg::kSection);
        ChooseFile("entry");
        Click(dialog, CSaveDlg::kNow);
    });
    EXPECT_THAT(ReadFile("entry.txt"),
                testing::AllOf(HasSubstr("Keep dry."), Not(HasSubstr("39"))));
}

// The dialog names the entry where the reader stands, as the path does; the note is the
// document's, whichever index led there.
TEST_F(NotesUi, AnIndexEntrysNoteIsNamedByItsIndexAndFiledUnderItsDocument) {
    m_view->GetBrowser().GoToPosition(kClass.volume, kClass.item);
    auto& entries = Control<CVirtualListBox>(*m_view, kContentsList);
    // The first round has the entry merely selected, the second has its document open. Both must
    // show the same heading and write to the same note, so the b replaces the a.
    for (const bool opened : {false, true}) {
        if (opened)
            QTest::keyClick(&entries, Qt::Key_Return);
        else
            QTest::mouseClick(entries.viewport(), Qt::LeftButton, {},
                              entries.GetRowRect(0).center());
        Run(Command::Notes, [=](QDialog& dialog) {
            EXPECT_EQ(Control<QLabel>(dialog, CNotesDlg::kHeading).text(),
                      "Note on item: \"Class: Storage\"")
                << opened;
            Control<QPlainTextEdit>(dialog, CNotesDlg::kEdit).setPlainText(opened ? "b" : "a");
            Click(dialog, IDOK);
        });
    }
    ASSERT_TRUE(m_view->GetBrowser().IsDocumentShown());
    const CAnnotatedVolume& volume = *FindVolume(kClass.volume);
    // The view stands on the alias, which has an item number of its own. Notes are filed under the
    // document it leads to, so the number has to be resolved before reading.
    const ItemNumber storage = volume.ResolveAlias(m_view->GetBrowser().GetCurrentPosition());
    EXPECT_EQ(volume.ReadNote(storage), "b");

    // Reached by its own heading, the document shows the same note under the name "Velcor:
    // Storage".
    GoTo({kClass.volume, storage});
    Run(Command::Notes, [](QDialog& dialog) {
        EXPECT_EQ(Control<QLabel>(dialog, CNotesDlg::kHeading).text(),
                  "Note on item: \"Velcor: Storage\"");
        EXPECT_EQ(Control<QPlainTextEdit>(dialog, CNotesDlg::kEdit).toPlainText(), "b");
        Click(dialog, IDCANCEL);
    });
}

TEST_F(NotesUi, PrintSetupChoosesThePrinterOfEveryLaterPrintout) {
    GoTo(kGout);
    const auto press = [](QDialog& dialog, QDialogButtonBox::StandardButton button) {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
    };
    const auto setUp = [&](const QString& name, QDialogButtonBox::StandardButton button) {
        Run(Command::PrintSetup, [&](QDialog& dialog) {
            ASSERT_TRUE(dialog.findChild<QDialogButtonBox*>()) << "no printer to choose";
            EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text(),
                      "OK");
            // "filename" is the object name of the output field in Qt's own print dialogs. An
            // absolute path is entered, and the later checks look only at how the proposed path
            // ends.
            dialog.findChild<QLineEdit*>("filename")
                ->setText(QString::fromStdString(m_directory / name.toStdString()));
            press(dialog, button);
        });
    };
    // Prints the document with the print dialog as it comes.
    const auto printNow = [&](const QString& expected) {
        OnNextDialog([](QDialog& dialog) {
            Click(dialog, CSaveDlg::kDocument);
            Click(dialog, CSaveDlg::kNow);
        });
        OnNextDialog([&](QDialog& dialog) {
            EXPECT_THAT(dialog.findChild<QLineEdit*>("filename")->text().toStdString(),
                        testing::EndsWith(expected.toStdString()));
            press(dialog, QDialogButtonBox::Ok);
        });
        m_view->Run(Command::Print);
    };

    setUp("setup.pdf", QDialogButtonBox::Ok);
    printNow("setup.pdf");
    EXPECT_THAT(ReadPdf("setup.pdf"), ElementsAre(HasSubstr("It hurts.")));
    // With the file gone, its presence after the second printout proves that this printout made
    // it. It also spares the script the question about overwriting.
    std::filesystem::remove("setup.pdf");
    // A cancelled Print Setup must not change anything: the next printout still goes to setup.pdf,
    // and other.pdf is never made.
    setUp("other.pdf", QDialogButtonBox::Cancel);
    printNow("setup.pdf");
    EXPECT_TRUE(std::filesystem::exists("setup.pdf"));
    EXPECT_FALSE(std::filesystem::exists("other.pdf"));
}

// Through the print dialog as it comes: /dev/full refuses every write, and a limit on the size of
// files stands for a disk that fills up. The text takes more than the buffer of the file.
TEST_F(NotesUi, AFailedPrintoutLeavesTheNextOnesToThePrinterAndFileChosen) {
    const std::string kFailed = "The print job could not be completed.";
    const std::string text = NumberedLines(0, 2000);
    // Queues the answers for one print dialog. For a path that exists, and /dev/full does, Qt asks
    // whether to overwrite it, so a second script answers Yes. Queued without need, that script
    // would meet the next dialog instead. Call this just before the printout, while the state of
    // the file is still the one the dialog will see.
    const auto choose = [&](const std::string& path) {
        OnNextDialog([=](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(path));
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        if (std::filesystem::exists(path)) {
            OnNextDialog([](QDialog& question) {
                auto* overwrite = qobject_cast<QMessageBox*>(&question);
                ASSERT_TRUE(overwrite);
                QTest::mouseClick(overwrite->button(QMessageBox::Yes), Qt::LeftButton);
            });
        }
    };
    // The first and last lines show that nothing was cut off at either end, and the number of
    // pages that this is the long text and not some shorter printout.
    const auto expectWhole = [&](const QString& name) {
        const std::vector<std::string> pages = ReadPdf(name);
        ASSERT_GT(pages.size(), 30U) << name.toStdString();
        EXPECT_THAT(pages.front(), testing::StartsWith("Page 1 0 1 2 "));
        EXPECT_THAT(pages.back(), testing::EndsWith(" 1998 1999"));
    };
    const std::string out = m_directory / "out.pdf";

    choose("/dev/full");
    EXPECT_FALSE(PrintNow(text));
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(kFailed));
    choose(out);
    EXPECT_TRUE(PrintNow(text));
    EXPECT_THAT(m_prompter.TakeMessages(), testing::IsEmpty());
    expectWhole("out.pdf");

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Half the size of the finished file is sure to be too little for the same text. Only the soft
    // limit is lowered; with the hard limit kept, the process may raise it again below.
    const rlimit full{std::filesystem::file_size(out) / 2, limit.rlim_max};
    // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with an
    // error, which the printing code can report as on a full disk.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    const auto files = std::distance(std::filesystem::directory_iterator(m_directory),
                                     std::filesystem::directory_iterator());
    choose(out);
    EXPECT_FALSE(PrintNow(text));
    // Restored before anything else writes a file, as the limit applies to the whole process.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::signal(SIGXFSZ, ignored);
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(kFailed));
    // The failed job was aimed at this same file, yet the earlier printout is still complete:
    // output must replace the old file only once it is finished.
    expectWhole("out.pdf");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_directory),
                            std::filesystem::directory_iterator()),
              files)
        << "a partial file is left";

    // The same file again, after Print Setup, and a document from the main window.
    Run(Command::PrintSetup, [&](QDialog& dialog) {
        EXPECT_THAT(dialog.findChild<QLineEdit*>("filename")->text().toStdString(),
                    testing::EndsWith("out.pdf"));
        OnNextDialog([](QDialog& question) {
            QTest::mouseClick(dynamic_cast<QMessageBox&>(question).button(QMessageBox::Yes),
                              Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    choose(out);
    EXPECT_TRUE(PrintNow(text));
    expectWhole("out.pdf");
    GoTo(kGout);
    // Three dialogs follow one another here: the one for printing documents, then the print dialog
    // and the question about overwriting, both answered by the scripts that choose queues.
    OnNextDialog([](QDialog& dialog) {
        Click(dialog, CSaveDlg::kDocument);
        Click(dialog, CSaveDlg::kNow);
    });
    choose(out);
    m_view->Run(Command::Print);
    EXPECT_THAT(ReadPdf("out.pdf"), ElementsAre(HasSubstr("It hurts.")));
    EXPECT_THAT(m_prompter.messages, testing::IsEmpty());
}

// The print dialog proposes the name that it is given, less what follows its last dot; the queue
// and the file still know the job by its own title.
TEST_F(NotesUi, PrintingToAFileProposesTheDocumentsTitle) {
    GoTo(kStorage);
    // Stands in for the print dialog. It gets the printer just as the dialog would, and returning
    // true means that the user accepted.
    SetPrintDialog([](QPrinter& printer) {
        EXPECT_EQ(printer.docName(), "Storage.pdf");
        printer.setOutputFileName("titled.pdf");
        return true;
    });
    Run(Command::Print, [](QDialog& dialog) {
        Click(dialog, CSaveDlg::kDocument);
        Click(dialog, CSaveDlg::kNow);
    });
    QProcess info;
    info.start("pdfinfo", {"titled.pdf"});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_THAT(QString(info.readAll()).toStdString(),
                testing::ContainsRegex("Title: +1 VEXO Document\n"));
}

// Each choice that the print dialog and Print Setup offer for a file. The printer itself and what
// only a printer takes, such as printing on both sides, need a printer that this machine may not
// have; the options of a printer's own driver are set by the dialog for each job.
TEST_F(NotesUi, EveryChoiceOfThePrintDialogsSurvivesAFailedJob) {
    const QPageLayout layout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                             QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
    // Each row sets one choice in the first dialog and tells in the second whether it is still
    // there. Values such as 3 copies and collation off differ from those of a new QPrinter, so a
    // printer that was reset would fail its row. The file in the first row is also what makes the
    // job fail.
    const struct {
        const char* what;
        std::function<void(QPrinter&)> choose;
        std::function<bool(const QPrinter&)> kept;
    } kChoices[] = {
        {"file",
         [](QPrinter& p) {
             p.setOutputFormat(QPrinter::PdfFormat);
             p.setOutputFileName("/dev/full");
         },
         [](const QPrinter& p) {
             return p.outputFormat() == QPrinter::PdfFormat && p.outputFileName() == "/dev/full";
         }},
        {"paper, orientation and margins", [&](QPrinter& p) { p.setPageLayout(layout); },
         [&](const QPrinter& p) { return p.pageLayout().isEquivalentTo(layout); }},
        {"copies", [](QPrinter& p) { p.setCopyCount(3); },
         [](const QPrinter& p) { return p.copyCount() == 3; }},
        {"collation", [](QPrinter& p) { p.setCollateCopies(false); },
         [](const QPrinter& p) { return !p.collateCopies(); }},
        {"colour", [](QPrinter& p) { p.setColorMode(QPrinter::GrayScale); },
         [](const QPrinter& p) { return p.colorMode() == QPrinter::GrayScale; }},
        {"last page first", [](QPrinter& p) { p.setPageOrder(QPrinter::LastPageFirst); },
         [](const QPrinter& p) { return p.pageOrder() == QPrinter::LastPageFirst; }},
        {"whole sheet", [](QPrinter& p) { p.setFullPage(true); },
         [](const QPrinter& p) { return p.fullPage(); }},
        {"resolution", [](QPrinter& p) { p.setResolution(300); },
         [](const QPrinter& p) { return p.resolution() == 300; }},
        {"PDF version", [](QPrinter& p) { p.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b); },
         [](const QPrinter& p) { return p.pdfVersion() == QPagedPaintDevice::PdfVersion_A1b; }},
    };
    SetPrintDialog([&](QPrinter& printer) {
        for (const auto& choice : kChoices)
            choice.choose(printer);
        return true;
    });
    EXPECT_FALSE(PrintNow("Text"));
    EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(HasSubstr("could not be completed")));
    // The checks run inside the hook, so if it were never called they would pass unseen. The flag
    // makes that case fail.
    bool asked = false;
    SetPrintDialog([&](QPrinter& printer) {
        asked = true;
        for (const auto& choice : kChoices)
            EXPECT_TRUE(choice.kept(printer)) << choice.what;
        // Returning false cancels the job, so PrintNow is false here without a second failure.
        return false;
    });
    EXPECT_FALSE(PrintNow("Text"));
    EXPECT_TRUE(asked);
}

// The job is killed on its tenth page, in a copy of this process.
TEST_F(NotesUi, APrintoutKilledMidwayLeavesTheFileThatWasThere) {
    ChoosePdf("out.pdf");
    ASSERT_TRUE(PrintNow("Old printout"));
    const std::string old = ReadFile("out.pdf");
    // The child inherits the chosen file and the complete old printout, so its job is aimed at the
    // same out.pdf while the parent lives on to look at the result.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        CPrintJob job(NumberedLines(0, 5000));
        (void)PrintPages(job.GetTitle(), [&](Canvas& canvas, Size page, const auto& newPage) {
            int pages = 0;
            return job.Print(canvas, page, [&] {
                // SIGKILL cannot be caught, so no destructor or handler gets to tidy up. The tenth
                // call kills the process before newPage runs, and 5000 lines are plenty to get
                // that far, as 2000 already fill more than 30 pages.
                if (++pages == 10)
                    kill(getpid(), SIGKILL);
                return newPage();
            });
        });
        // Reached only if the job ended before the kill. It leaves without running the parent's
        // test code or exit handlers in the child, and the normal exit then fails the check on the
        // signal.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(ReadFile("out.pdf"), old);
    EXPECT_THAT(ReadPdf("out.pdf"), ElementsAre("Page 1 Old printout"));
    // An unfinished job may leave its data beside out.pdf, but not under a name ending in .pdf,
    // where it could pass for a printout.
    std::uintmax_t written = 0;
    for (const auto& file : std::filesystem::directory_iterator(m_directory)) {
        if (file.is_regular_file() && file.path().filename() != "out.pdf") {
            EXPECT_NE(file.path().extension(), ".pdf") << file.path();
            written += file.file_size();
        }
    }
    EXPECT_GT(written, 0U) << "the job was killed before it wrote anything";
}

TEST_F(NotesUi, PrintItemRemovesItsRowOnlyOncePrinted) {
    AddToList(Command::Print, CSaveDlg::kSection);
    // The section gave two rows, Dosage and Storage, so row 1 is Storage. The cancelled print
    // leaves both rows in place, and only the one that succeeds takes its row away.
    Run(Command::PrintList, [](QDialog& dialog) {
        auto& rows = Control<CPaintedList>(dialog, CSaveListDlg::kList);
        rows.SelectRow(1);
        ChoosePdf("");
        Click(dialog, CSaveListDlg::kPrintItem);
        EXPECT_EQ(rows.count(), 2);
        ChoosePdf("item.pdf");
        Click(dialog, CSaveListDlg::kPrintItem);
        EXPECT_EQ(rows.count(), 1);
        Click(dialog, IDOK);
    });
    EXPECT_THAT(ReadPdf("item.pdf"),
                ElementsAre("Page 1 Drugs Velcor Storage Keep dry. Drug credit"));
}

TEST_F(NotesUi, EachDialogHasItsHelp) {
    GoTo(kGout);
    // The commands for the two lists are enabled only while their list has an entry, so each gets
    // one before the loop opens its dialog.
    AddToList(Command::Save, CSaveDlg::kDocument);
    AddToList(Command::Print, CSaveDlg::kDocument);
    using enum Command;
    for (const auto& [command, title] : {std::pair{Notes, "Notes"},
                                         {Bookmark, "Bookmarks"},
                                         {History, "History"},
                                         {Save, "Saving documents"},
                                         {Print, "Printing documents"},
                                         {SaveList, "The save list"},
                                         {PrintList, "The print list"},
                                         {PrintSetup, "Print setup"}}) {
        Run(command, [](QDialog& dialog) {
            // The key goes to whichever control has the focus, as it would for a user, and has to
            // reach the dialog from there. Help leaves the dialog open, so the script closes it.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
            dialog.reject();
        });
        EXPECT_EQ(TakeHelpTitle(), title);
    }
}

}  // namespace
}  // namespace vexo
