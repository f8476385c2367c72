/*
 * Shows a picture in a window of fixed size and ends with a result that GetStep and FollowLink
 * read afterwards. The constructor works in a set order: the button row and the caption give the
 * least width, LayOutPicture then sizes the view and says which scroll bars it needs, and the
 * window is fixed around the result. CreatePictureWindow reads the item and chooses between this
 * dialog and the molecule viewer.
 */
#include "ui/picture/picture_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QStyle>

#include "core/text/plain_text.h"
#include "ui/picture/picture_view.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

constexpr int kCaptionButtonsWidth = 120;

constexpr QMargins kButtonMargins(10, 5, 10, 5);
constexpr int kButtonSpacing = 10;
constexpr int kRuleHeight = 1;

QWidget* MakeRule(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
    rule->setFixedHeight(kRuleHeight);
    return rule;
}

}  // namespace

CPictureDlg::CPictureDlg(const PictureItem& item, PictureFlags flags, QWidget* parent)
    : CDialog({}, parent), m_link(item.link), m_pView(new CPictureView(this)) {
    if (flags & PW_MODELESS)
        setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    QBoxLayout* buttons = AddButtons(flags, item.volume == kDrugVolume);
    const QSize row = buttons->sizeHint();
    // The window's frame is taken off first, so that the picture is laid out in what is left of
    // the screen.
    const QSize screen = GetScreenRect().size().shrunkBy(kWindowDecoration);
    // The wider of buttons and caption sets the least width: 400 and 320 give 400. On a screen
    // area 700 high, a button row of 45 and the rule of 1 leave 654 for the view.
    const PictureRoom room{
        .minWidth = std::max(row.width(), SetCaption(item.title, screen.width())),
        .max = {screen.width(), screen.height() - row.height() - kRuleHeight},
        .scrollBarExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent)};
    const PictureLayout layout =
        LayOutPicture(m_pView->GetPane(), item, room, (flags & PW_ABOUTBOX) != 0);
    m_pView->setMinimumSize(layout.view.width, layout.view.height);

    QBoxLayout* all = Column({AddScrollBars(layout, *buttons), MakeRule(this), buttons});
    all->setContentsMargins({});
    all->setSpacing(0);
    // Added only after AddScrollBars, so that Zoom out stands next to the buttons and the free
    // space follows it.
    buttons->addStretch();
    setLayout(all);
    setFixedSize(all->minimumSize());
    // move places the window with its frame, so the rectangle is enlarged by the decoration before
    // it is centred and pulled onto the screen.
    move(PullRectOntoScreen(CenterRectOnScreen(rect() + kWindowDecoration)).topLeft());
}

// Next gives 1, Previous -1 and any other result 0, so the step can be added to a position.
int CPictureDlg::GetStep() const {
    if (result() == kNext)
        return 1;
    return result() == kPrevious ? -1 : 0;
}

void CPictureDlg::FollowLink(const PictureOwner& owner) const {
    // Both are tested, because m_link may be empty and must not be dereferenced then.
    if (result() == kMonograph && m_link)
        owner.goTo(*m_link);
}

QBoxLayout* CPictureDlg::AddButtons(PictureFlags flags, bool isDrug) {
    QPushButton* close = AddOkButton(flags & PW_ABOUTBOX ? "Continue" : "Close");
    close->setFocus();
    QBoxLayout* row = Row({close});
    row->setContentsMargins(kButtonMargins);
    row->setSpacing(kButtonSpacing);

    const auto add = [&](int id, const QString& caption, bool enabled) {
        // The id is captured by value, since the handler runs long after `add` has returned.
        QPushButton* button = AddButton(id, caption, [this, id] { EndDialog(id); });
        button->setEnabled(enabled);
        row->addWidget(button);
    };
    // One neighbour is enough for both buttons to appear. With PW_HASNEXT alone, Previous is there
    // but disabled.
    if (flags & (PW_HASPREV | PW_HASNEXT)) {
        add(kPrevious, "&< Previous", (flags & PW_HASPREV) != 0);
        add(kNext, "&> Next", (flags & PW_HASNEXT) != 0);
    }
    if (isDrug)
        add(kMonograph, "Go to &monograph", m_link.has_value());
    return row;
}

// Sets the window title, shortened to fit, and returns the width that it needs, which the
// constructor uses as a least width.
int CPictureDlg::SetCaption(std::string_view title, int maxWidth) {
    QFont bold = font();
    bold.setBold(true);
    const auto measure = [metrics = QFontMetrics(bold)](std::string_view text) {
        // Room for the caption's buttons is included, so a text of 300 counts as 420.
        return metrics.horizontalAdvance(ToQString(text)) + kCaptionButtonsWidth;
    };
    // The limit itself is excluded: with a maxWidth of 1000, a text of 879 passes at 999 and one
    // of 880 does not.
    const std::string caption = ShortenCaption(
        MarkupToPlainText(title), [&](std::string_view text) { return measure(text) < maxWidth; });
    // simplified turns line breaks and runs of blanks into single blanks, as a title has one line.
    setWindowTitle(ToQString(caption).simplified());
    return measure(caption);
}

// Returns the view with the bars that it needs. With any, Zoom out joins the buttons.
QLayout* CPictureDlg::AddScrollBars(const PictureLayout& layout, QBoxLayout& buttons) {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(m_pView, 0, 0);
    if (!layout.vertBar && !layout.horzBar)
        return grid;

    auto* zoomOut = Add<QCheckBox>(kZoomOut, "&Zoom out");
    buttons.addWidget(zoomOut);
    connect(zoomOut, &QCheckBox::toggled, m_pView, &CPictureView::SetZoomedOut);
    // A double click toggles the check box, not the view. The view and the bars then follow its
    // toggled signal, so the three stay in step.
    connect(m_pView, &CPictureView::FrameDoubleClicked, zoomOut, &QCheckBox::toggle);

    // The overview has no bars. Their room stays, so that the view keeps the size that the frame
    // in it is measured by.
    const auto add = [&](int id, Qt::Orientation orientation, int row, int column) {
        auto* bar = Add<QScrollBar>(id, orientation);
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
        grid->addWidget(bar, row, column);
        connect(zoomOut, &QCheckBox::toggled, bar, &QWidget::setHidden);
        return bar;
    };
    // A direction without a bar is passed as null. The vertical bar goes to the right of the view,
    // the horizontal one below it.
    m_pView->AttachScrollBars(layout.vertBar ? add(kVertBar, Qt::Vertical, 0, 1) : nullptr,
                              layout.horzBar ? add(kHorzBar, Qt::Horizontal, 1, 0) : nullptr);
    m_pView->setFocusPolicy(Qt::StrongFocus);
    return grid;
}

void CPictureDlg::changeEvent(QEvent* event) {
    // The event comes on losing activation too; only gaining it is announced.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit Activated();
    CDialog::changeEvent(event);
}

// Returns null when the item holds a molecule: the separate viewer has been started instead, so
// callers must not take null for a window.
std::unique_ptr<CPictureDlg> CreatePictureWindow(const CVolume& volume, ItemNumber item,
                                                 PictureFlags flags, QWidget* parent) {
    const CWaitCursor wait;
    const PictureItem read = ReadPictureItem(volume, item);
    if (!read.molecule)
        return std::make_unique<CPictureDlg>(read, flags, parent);
    StartMoleculeViewer(*read.molecule);
    return nullptr;
}

}  // namespace vexo
