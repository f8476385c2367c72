// Printouts of the sample on small paper, read back from the PDF.
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>

#include "ui/interact/choice_dialogs.h"
#include "ui/interact/interaction_tool.h"
#include "ui/support/app_test.h"
#include "ui/toolkit/printer.h"

namespace vexo {
namespace {

using Tool = CInteractionToolDlg;

class Printouts : public CAppTest {
protected:
    // The handler that ChooseA6 sets lies outside the fixture and would otherwise stay in force
    // for later tests.
    ~Printouts() override { SetPrintDialog(nullptr); }

    static void ChooseA6(const QString& name) {
        // Takes the place of the print dialog. The name is captured by copy, since the handler
        // runs after this function has returned.
        SetPrintDialog([=](QPrinter& printer) {
            printer.setOutputFileName(name);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A6));
            return true;
        });
    }

    // Each page's lines that show anything, without their margins.
    static std::vector<QStringList> ReadPages(const QString& name) {
        QProcess reader;
        reader.start("pdftotext", {"-layout", name, "-"});
        EXPECT_TRUE(reader.waitForFinished());
        std::vector<QStringList> pages;
        // The reader ends a page with a form feed; the empty piece after the last one is dropped.
        for (const QString& page : QString(reader.readAll()).split('\f', Qt::SkipEmptyParts)) {
            QStringList lines;
            for (const QString& line : page.split('\n')) {
                if (!line.trimmed().isEmpty())
                    lines.append(line.trimmed());
            }
            pages.push_back(lines);
        }
        return pages;
    }
};

// A finding's title goes to the page of the first line of its text.
TEST_F(Printouts, OnA6NoInteractionFindingsTitleEndsAPage) {
    Start();
    // Dovagulane and ibrodolfen.
    ASSERT_TRUE(SetDrugs({}, {"100080", "100150"}));
    ChooseA6("findings.pdf");
    // The handlers nest: the inner one is set just before the click on Print, whose dialog it
    // answers.
    OnNextDialog([this](QDialog& tool) {
        Click(tool, Tool::kBetweenRadio);
        tool.findChild<QTabWidget*>()->setCurrentWidget(&Control(tool, Tool::kInteractionsPage));
        OnNextDialog([](QDialog& print) {
            Click(print, CPrintInteractionsDlg::kAll);
            Click(print, IDOK);
        });
        Click(tool, Tool::kPrintButton);
        Click(tool, Tool::kCloseButton);
    });
    Choose(Command::Interactions);

    const std::vector<QStringList> pages = ReadPages("findings.pdf");
    // With a single page there would be no page break to test.
    ASSERT_GT(pages.size(), 1U);
    int titles = 0;
    for (QStringList lines : pages) {
        // The mark stands below the last line of a page that breaks off, so it is taken away to
        // reach the line that must not be a title.
        if (lines.back() == "- continued -")
            lines.removeLast();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_FALSE(lines.back().startsWith("Drug: ")) << lines.back().toStdString();
        titles += static_cast<int>(lines.filter(QRegularExpression("^Drug: ")).size());
    }
    // Shows that the prefix did match the titles; had their wording changed, the check in the loop
    // would pass on nothing.
    EXPECT_EQ(titles, 3);
}

}  // namespace
}  // namespace vexo
