/*
 * Checks that help contexts, links and keywords lead to the right topics, and that the help window
 * stays usable while a modal dialog is open. Most checks end in TakeHelpTitle, which also closes
 * the window, so that the next one starts without it.
 */
#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include "ui/support/ui_test.h"
#include "ui/toolkit/dialog.h"

namespace vexo {
namespace {

using Help = CUiTest;

// The least that the help needs of a dialog: F1 and the Help button both lead to the Notes topic,
// and OK lets the script end it.
struct CNotesLikeDlg : CDialog {
    CNotesLikeDlg() : CDialog("Notes") {
        setLayout(Row({AddOkButton(), AddHelpButton(HelpContext::Notes)}));
    }
};

TEST_F(Help, EveryContextHasItsTopic) {
    const std::pair<int, const char*> cases[] = {
        {0, "Contents"},
        {1, "How to use help"},
        {10200, "Printing documents"},
        {10210, "The print list"},
        {10240, "Saving documents"},
        {10250, "The save list"},
        {10260, "Searching for words or authors"},
        {10270, "Search results"},
        {12000, "Notes"},
        {12040, "History"},
        {12100, "Bookmarks"},
        {28681, "Print setup"},
        {60000, "Checking drug interactions"},
    };
    // The contexts stand here as plain numbers, so renumbering the enumeration fails the test.
    for (const auto& [context, want] : cases) {
        ShowHelpContext(static_cast<HelpContext>(context));
        EXPECT_EQ(TakeHelpTitle(), want);
    }
}

TEST_F(Help, LinksLeadToAllTopicsAndNowhereElse) {
    const QRegularExpression link(R"re(href="([^"]*)")re");
    QSet<QString> topics;
    // The contents page counts as reached even if no topic links to it.
    QSet<QString> targets = {"contents.html"};
    for (const QFileInfo& topic : QDir(":/help").entryInfoList()) {
        topics.insert(topic.fileName());
        QFile file(topic.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const auto& match : link.globalMatch(QString(file.readAll())))
            targets.insert(match.captured(1));
    }
    // Equality works both ways: a dead or outside link is a target without a topic, and a topic
    // that nothing links to is missing from the targets.
    EXPECT_EQ(targets, topics);
}

TEST_F(Help, TypingAKeywordShowsItsTopic) {
    ShowHelpSearch();
    // No Return follows: typing the start of a keyword is enough, in capitals too.
    QTest::keyClicks(FindHelpWindow()->focusWidget(), "WILD");
    EXPECT_EQ(TakeHelpTitle(), "Searching for words or authors");
}

TEST_F(Help, TakesInputBesideAModalDialog) {
    // Sent to the window, where Qt holds back the input of blocked ones.
    const auto escapeCloses = [] {
        QCoreApplication::processEvents();
        QTest::keyClick(FindHelpWindow()->windowHandle(), Qt::Key_Escape);
        return !FindHelpWindow();
    };
    // Open before the dialog, so it is a window that modality would normally block.
    ShowHelpContents();
    OnNextDialog([&](QDialog& dialog) {
        EXPECT_TRUE(escapeCloses()) << "opened before the dialog";
        QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
        EXPECT_EQ(TakeHelpTitle(), "Notes");
        Click(dialog, IDOK);
    });
    CNotesLikeDlg().DoModal();
    // This time the help window opens while the dialog is already up.
    OnNextDialog([&](QDialog& dialog) {
        Click(dialog, ID_HELP);
        EXPECT_TRUE(escapeCloses()) << "opened from the dialog";
        Click(dialog, IDOK);
    });
    CNotesLikeDlg().DoModal();
}

}  // namespace
}  // namespace vexo
