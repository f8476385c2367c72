/*
 * Shows help pages from the resources in a text browser, beside a keyword pane that is hidden
 * until a search. The constructor reads the keywords of the topics once and turns them into list
 * rows that carry their file name. Typing filters the rows and makes the first match current, and
 * a change of the current row loads its page. ShowTopic hides the pane again. Show and block
 * events lead to JoinModalWindow, which keeps the window usable beside a modal dialog.
 */
#include "ui/toolkit/help_window.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QWindow>

#include "core/base/settings.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/help.h"
#include "ui/toolkit/layout.h"
#include "ui/toolkit/screen.h"

namespace vexo {
namespace {

constexpr QSize kWindowSize(640, 520);
constexpr int kKeywordPaneWidth = 190;
constexpr int kPageMargin = 12;
constexpr int kFileRole = Qt::UserRole;

QUrl GetTopicUrl(const QString& file) {
    return {"qrc:/help/" + file};
}

QStringList ReadKeywords(const QString& path) {
    // Finds the element only with its attributes in this order and spacing.
    static const QRegularExpression kMeta(R"re(<meta name="keywords" content="([^"]*)")re");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Without a match the capture is empty, and so is the resulting list.
    const QString list = kMeta.match(QString::fromUtf8(file.readAll())).captured(1);
    // simplified() turns line breaks and runs of blanks into one space, so a list may be wrapped
    // in the file. The split needs the space: "a, b" gives two keywords, "a,b" gives one.
    return list.simplified().split(", ", Qt::SkipEmptyParts);
}

}  // namespace

CHelpWindow::CHelpWindow()
    : m_browser(new QTextBrowser(this)),
      m_keywordPane(new QWidget(this)),
      m_typed(new QLineEdit(m_keywordPane)),
      m_keywords(new QListWidget(m_keywordPane)) {
    setWindowTitle(ToQString(kAppTitle) + " Help");
    // Otherwise an open help window would keep the application running after its last main window
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->document()->setDocumentMargin(kPageMargin);
    // Applies only to HTML that is loaded later, so it must be set before the first topic.
    m_browser->document()->setDefaultStyleSheet(
        "h2, h3 { color: navy } td { padding: 2px 12px 2px 0 } li { margin-bottom: 3px }");
    MakeKeywordPane();
    setLayout(Column({MakeButtons(), Row({m_keywordPane, m_browser})}));
    resize(kWindowSize.boundedTo(GetRoomOnScreen()));
}

void CHelpWindow::ShowTopic(const QString& file) {
    m_keywordPane->hide();
    m_browser->setSource(GetTopicUrl(file));
    m_browser->setFocus();
}

void CHelpWindow::ShowKeywords() {
    // Puts a page beside the list on first use. This has to come before the steps below, because
    // ShowTopic hides the pane and takes the focus.
    if (m_browser->source().isEmpty())
        ShowTopic(kContentsFile);
    // If a word was left from the last search, this runs FilterKeywords, which shows all rows
    // again.
    m_typed->clear();
    m_keywordPane->show();
    m_typed->setFocus();
}

// A modal window can open while help is visible, or help can be shown while one is already open;
// the two event types cover both cases.
bool CHelpWindow::event(QEvent* event) {
    // Queued, because Qt is in the middle of deciding which windows to block.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &CHelpWindow::JoinModalWindow, Qt::QueuedConnection);
    return QWidget::event(event);
}

void CHelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_F1)
        ShowHelpOnHelp();
    else if (event->key() == Qt::Key_Down && m_typed->hasFocus())
        m_keywords->setFocus();
    else
        QWidget::keyPressEvent(event);
}

QLayout* CHelpWindow::MakeButtons() {
    auto* contents = new QPushButton("&Contents", this);
    auto* search = new QPushButton("&Search", this);
    auto* back = new QPushButton("&Back", this);
    auto* close = new QPushButton("C&lose", this);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(kContentsFile); });
    connect(search, &QPushButton::clicked, this, &CHelpWindow::ShowKeywords);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    return Row({contents, search, back, kStretch, close});
}

void CHelpWindow::MakeKeywordPane() {
    // Sorts by the lower-case keyword, whatever the case shown. A keyword that occurs in several
    // topics keeps a row for each of them.
    QMultiMap<QString, QListWidgetItem*> sorted;
    for (const QFileInfo& topic : QDir(":/help").entryInfoList()) {
        for (const QString& keyword : ReadKeywords(topic.filePath())) {
            auto* item = new QListWidgetItem(keyword);
            item->setData(kFileRole, topic.fileName());
            sorted.insert(keyword.toLower(), item);
        }
    }
    for (QListWidgetItem* item : sorted)
        m_keywords->addItem(item);
    connect(m_typed, &QLineEdit::textChanged, this, &CHelpWindow::FilterKeywords);
    connect(m_keywords, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The item is null when FilterKeywords clears the current row; the page then stays as it
        // is.
        if (item)
            m_browser->setSource(GetTopicUrl(item->data(kFileRole).toString()));
    });

    auto* label = new QLabel("Type a &word:", m_keywordPane);
    label->setBuddy(m_typed);
    m_keywordPane->setLayout(Column({label, m_typed, m_keywords}));
    m_keywordPane->layout()->setContentsMargins({});
    m_keywordPane->setFixedWidth(kKeywordPaneWidth);
    m_keywordPane->hide();
}

// Typing "ren" keeps both "Renal" and "Adrenal" and opens the page of whichever comes first. An
// empty word matches every row but selects none, so opening the list does not change the page.
void CHelpWindow::FilterKeywords(const QString& typed) {
    const QString word = typed.trimmed();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_keywords->count(); ++row) {
        QListWidgetItem* item = m_keywords->item(row);
        const bool matches = item->text().contains(word, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && !first && !word.isEmpty())
            first = item;
    }
    m_keywords->setCurrentItem(first);
}

// A modal window blocks all windows but its own dependants, so this becomes one of them.
void CHelpWindow::JoinModalWindow() {
    // Runs from the event queue, so the modal window may be gone by now. The ancestor test
    // prevents a cycle when the modal window already depends on this one.
    QWindow* modal = QGuiApplication::modalWindow();
    if (modal && windowHandle() && !windowHandle()->isAncestorOf(modal))
        windowHandle()->setTransientParent(modal);
}

}  // namespace vexo
