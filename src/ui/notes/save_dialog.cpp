/*
 * Offers three sources as radio buttons and four actions as push buttons, worded by the list's
 * mode. OnNow and OnAdd gather the checked source, from CollectDocuments or from the search hits,
 * and hand it to the list's output or to the list itself. OnWholeList and OnEditList work on the
 * pending list and ignore the radio buttons. AddChoices must run before the constructor reads the
 * radio buttons.
 */
#include "ui/notes/save_dialog.h"

#include <utility>

#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>

#include "core/browse/level.h"
#include "core/search/search_state.h"
#include "platform/prompter.h"
#include "ui/notes/save_list_dialog.h"
#include "ui/toolkit/qt_canvas.h"
#include "ui/widgets/row_painters.h"
#include "ui/widgets/row_text.h"

namespace vexo {
namespace {

// The wording that depends on the mode. Both instances live as long as the program, so the
// reference from GetTexts stays valid.
struct ModeTexts {
    const char* verb;
    const char* add;
    const char* wholeList;
    const char* editList;
    const char* listIsFull;
    HelpContext help;
};

constexpr ModeTexts kSaveTexts{
    "Save",
    "&Add to save list",
    "Sa&ve save list",
    "&Edit save list",
    "The save list is full. You must save or delete the save list before saving additional items.",
    HelpContext::Save};
constexpr ModeTexts kPrintTexts{"Print",
                                "&Add to print list",
                                "&Print print list",
                                "&Edit print list",
                                "The print list is full. You must print or delete the print list "
                                "before saving additional items.",
                                HelpContext::Print};

const ModeTexts& GetTexts(const CPendingList& list) {
    return list.mode == ListMode::Save ? kSaveTexts : kPrintTexts;
}

// An icon, then a framed title behind the icon of its volume.
class CTitleBox : public QWidget {
public:
    CTitleBox(Icon icon, const CVolume& volume, ItemNumber item, QWidget* parent)
        : QWidget(parent),
          m_icon(icon),
          m_volumeIcon(GetVolumeIcon(volume.GetNumber())),
          m_title(GetVisibleRowText(volume.GetTitle(item))) {
        setMinimumWidth(kWidth);
        // One row, and a pixel of frame above and below it.
        setFixedHeight(GetRowHeight() + 2);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // Centres the icon: with a height of 20 and an icon 16 high, it starts at 2.
        DrawIcon(painter, m_icon, {0, (height() - GetIconSize(m_icon).height()) / 2});
        // Leaves 25 pixels for the icon and one on each side for the frame. A box 380 wide gives a
        // row from x 26 to 378, which is 353 wide.
        const QRect row = rect().adjusted(kIconSpace + 1, 1, -1, -1);
        // Fitted at each paint, so that the title follows the width of the box. What an empty item
        // measures is taken off first; the rest is for the text.
        const std::string title =
            FitTitle(GetMeasuringCanvas(), m_title, row.width() - MeasureListItem({}));
        DrawListItem(painter, row, {title, m_volumeIcon}, false);
        painter.setPen(Qt::black);
        // QPainter draws a rectangle's outline one pixel beyond its width and height, so only the
        // left and top are moved out. Around a row from 26 to 378 the frame runs at 25 and 379.
        painter.drawRect(row.adjusted(-1, -1, 0, 0));
    }

private:
    static constexpr int kWidth = 380;
    static constexpr int kIconSpace = 25;

    Icon m_icon;
    Icon m_volumeIcon;
    std::string m_title;
};

}  // namespace

CSaveDlg::CSaveDlg(CPendingList& list, const CVolume* volume, ItemNumber item, ItemNumber level,
                   QWidget* parent)
    : CDialog(GetTexts(list).verb, parent),
      m_list(list),
      m_volume(volume),
      m_item(item),
      m_level(level) {
    const ModeTexts& texts = GetTexts(list);
    QWidget* choices = AddChoices();
    QPushButton* now = AddButton(kNow, QString(texts.verb) + " &now", [this] { OnNow(); });
    QPushButton* add = AddButton(kAdd, texts.add, [this] { OnAdd(); });
    m_wholeList = AddButton(kWholeList, texts.wholeList, [this] { OnWholeList(); });
    m_editList = AddButton(kEditList, texts.editList, [this] { OnEditList(); });
    setLayout(Column({choices, kStretch,
                      Row({now, add, m_wholeList, m_editList, AddCancelButton(),
                           AddHelpButton(texts.help, kHelp)})}));

    now->setDefault(true);
    // Checking two of the three is enough, since the section is never checked at the start. If
    // neither is checked, there is no document and no match; all three choices are then disabled,
    // so this state cannot change while the dialog is open.
    for (QPushButton* button : {now, add})
        button->setEnabled(m_document->isChecked() || m_matches->isChecked());
    UpdateListButtons();
}

QWidget* CSaveDlg::AddChoices() {
    const QString verb = GetTexts(m_list).verb;
    m_document = Add<QRadioButton>(kDocument, verb);
    m_section = Add<QRadioButton>(kSection, verb);
    m_matches = Add<QRadioButton>(kMatches, verb + " all &matches");
    auto* grid = new QGridLayout;
    grid->addWidget(m_document, 0, 0);
    grid->addWidget(m_section, 1, 0);
    grid->addWidget(m_matches, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // The volume may be null without a document, so it is used only under this condition.
    const bool hasDocument = m_item != kNoItem;
    const bool hasMatches = !g_pSearchState.m_pHits.empty();
    if (hasDocument) {
        grid->addWidget(new CTitleBox(Icon::Document, *m_volume, m_item, this), 0, 1);
        grid->addWidget(new CTitleBox(Icon::Section, *m_volume, m_level, this), 1, 1);
    }
    m_document->setEnabled(hasDocument);
    m_section->setEnabled(hasDocument);
    m_matches->setEnabled(hasMatches);
    m_document->setChecked(hasDocument);
    // The document comes first: with a document and hits, the document is checked; with hits
    // alone, the matches are.
    m_matches->setChecked(hasMatches && !hasDocument);
    return AddGroup(verb + " Options", grid);
}

// Called only while the matches are not checked. A document then exists, so m_volume is not null.
CSaveList CSaveDlg::CollectDocuments() const {
    CSaveList documents;
    for (const ItemNumber item :
         m_section->isChecked() ? CollectLevelDocuments(*m_volume, m_level) : std::vector{m_item})
        documents.AddUnique({m_volume->GetNumber(), item});
    return documents;
}

void CSaveDlg::UpdateListButtons() {
    for (QPushButton* button : {m_wholeList, m_editList})
        button->setEnabled(!m_list.items.empty());
}

void CSaveDlg::OnNow() {
    // Stays open when the output returns false, so that another choice can be made.
    if (m_list.output(m_matches->isChecked() ? CollectAllHits() : CollectDocuments()))
        EndDialog(IDOK);
}

void CSaveDlg::OnAdd() {
    // The question comes up only when Add returns false, and OK leads to the list's editor. The
    // dialog ends after either answer.
    if (!m_list.Add(m_matches->isChecked() ? CollectFetchedHits() : CollectDocuments()) &&
        GetPrompter().Ask(GetTexts(m_list).listIsFull, Buttons::OkCancel) == Answer::Ok)
        EditList(m_list, this);
    EndDialog(IDOK);
}

void CSaveDlg::OnWholeList() {
    m_list.OutputAll();
    EndDialog(IDOK);
}

void CSaveDlg::OnEditList() {
    const int result = EditList(m_list, this);
    UpdateListButtons();
    // With these two results the list has been dealt with as a whole, so this dialog ends too.
    // After others it stays, its buttons refreshed because the list may have become empty.
    if (result == CSaveListDlg::kSaveAll || result == CSaveListDlg::kPrintAll)
        EndDialog(IDOK);
}

}  // namespace vexo
