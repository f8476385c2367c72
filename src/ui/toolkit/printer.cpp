#include "ui/toolkit/printer.h"

#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/prompter.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/help.h"
#include "ui/toolkit/qt_canvas.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

std::unique_ptr<QPrinter> g_printer;
std::function<bool(QPrinter&)> g_printDialog;

// The print dialog as a form that prints nothing: it chooses the printer, and through the
// printer's properties the paper, the orientation and the margins, for every later printout.
class CPrintSetupDlg : public QPrintDialog {
public:
    CPrintSetupDlg(QPrinter& printer, QWidget* parent) : QPrintDialog(&printer, parent) {
        setWindowTitle("Print Setup");
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->setText("OK");
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F1)
            ShowHelpContext(HelpContext::PrintSetup);
        else
            QPrintDialog::keyPressEvent(event);
    }
};

QPrinter& GetPrinter() {
    if (!g_printer) {
        const CWaitCursor cursor;
        g_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qAddPostRoutine([] { g_printer.reset(); });
    }
    return *g_printer;
}

bool RunPrintDialog(QPrinter& printer) {
    const CNormalCursor cursor;
    QPrintDialog dialog(&printer, GetDialogOwner());
    // What stands on which page is not known before it is printed.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

// Qt does not notice when the disk fills up under a PDF.
bool IsCompletePdf(const QString& path) {
    constexpr qint64 kTail = 16;
    QFile file(path);
    return file.open(QFile::ReadOnly) && !file.isSequential() && file.size() > kTail &&
           file.seek(file.size() - kTail) && file.read(kTail).contains("%%EOF");
}

// A printer on which nothing has been printed yet, with the choices of `used`. One that has failed
// a job stays broken: its PDF output writes nothing more once a write has failed. The print dialog
// sets the options of the printer's own driver again for every job.
std::unique_ptr<QPrinter> MakeFreshPrinter(QPrinter& used) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(used.outputFormat());
    if (used.outputFormat() == QPrinter::NativeFormat)
        printer->setPrinterName(used.printerName());
    printer->setOutputFileName(used.outputFileName());
    printer->setPdfVersion(used.pdfVersion());
    printer->setPageLayout(used.pageLayout());
    printer->setFullPage(used.fullPage());
    printer->setCopyCount(used.copyCount());
    printer->setCollateCopies(used.collateCopies());
    printer->setColorMode(used.colorMode());
    printer->setDuplex(used.duplex());
    printer->setPageOrder(used.pageOrder());
    printer->setResolution(used.resolution());
    printer->setDocName(used.docName());
    return printer;
}

enum class JobResult { Printed, NotStarted, Failed };

JobResult RunJob(QPrinter& printer, const PagePrinter& printPages) {
    const CWaitCursor cursor;
    QPainter painter;
    if (!painter.begin(&printer))
        return JobResult::NotStarted;
    CQtCanvas canvas(painter);
    if (!printPages(canvas, canvas.GetSize(), [&] { return printer.newPage(); })) {
        printer.abort();
        return JobResult::Failed;
    }
    return painter.end() && printer.printerState() != QPrinter::Error &&
                   (printer.outputFileName().isEmpty() || IsCompletePdf(printer.outputFileName()))
               ? JobResult::Printed
               : JobResult::Failed;
}

// What a failed job has written of a file is no use to anyone; a device such as /dev/full is left
// alone. False when a partial file stays.
bool RemovePartialFile(const QString& path) {
    return path.isEmpty() || !QFileInfo(path).isFile() || QFile::remove(path);
}

}  // namespace

bool PrintPages(std::string_view jobTitle, const PagePrinter& printPages) {
    QPrinter& printer = GetPrinter();
    printer.setDocName(ToQString(jobTitle));
    if (!(g_printDialog ? g_printDialog(printer) : RunPrintDialog(printer)))
        return false;
    const JobResult result = RunJob(printer, printPages);
    if (result == JobResult::Printed)
        return true;
    std::string message = "The print job could not be completed.";
    const QString path = printer.outputFileName();
    if (result == JobResult::Failed && !RemovePartialFile(path))
        message += " The file " + QDir::toNativeSeparators(path).toStdString() + " is incomplete.";
    GetPrompter().TellUtf8(message);
    g_printer = MakeFreshPrinter(printer);
    return false;
}

void ShowPrintSetup() {
    CPrintSetupDlg dialog(GetPrinter(), GetDialogOwner());
    dialog.exec();
}

void SetPrintDialog(std::function<bool(QPrinter&)> choose) {
    g_printDialog = std::move(choose);
}

}  // namespace vexo
