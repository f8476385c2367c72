#include "ui/toolkit/printer.h"

#include <filesystem>
#include <memory>
#include <system_error>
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
// a job stays broken: its PDF output writes nothing more once a write has failed. Every choice that
// the print dialog and Print Setup offer is carried over here, for Qt has no copy of a printer; the
// print dialog sets the options of the printer's own driver again for every job.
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

// A file is written beside the one chosen, under a hidden name, and takes its name only once it is
// complete: a job that fails, or a program that is killed, leaves no broken file under the name,
// and a file that was there stays until then. A device, such as /dev/full, and a file in a folder
// that takes no new file are written directly; a link is followed to the file that it names.
class CFileOutput {
public:
    explicit CFileOutput(QPrinter& printer)
        : m_printer(printer), m_chosen(printer.outputFileName()) {
        const QFileInfo chosen(m_chosen);
        if (m_chosen.isEmpty() || (chosen.exists() && !chosen.isFile()))
            return;
        m_target = chosen.exists() ? chosen.canonicalFilePath() : chosen.absoluteFilePath();
        const QFileInfo target(m_target);
        if (!QFileInfo(target.absolutePath()).isWritable())
            return;
        m_partial = target.dir().filePath('.' + target.fileName() + ".part");
        m_printer.setOutputFileName(m_partial);
    }
    CFileOutput(const CFileOutput&) = delete;
    CFileOutput& operator=(const CFileOutput&) = delete;
    // The printer keeps the name chosen, for the next job.
    ~CFileOutput() {
        if (!m_partial.isEmpty())
            m_printer.setOutputFileName(m_chosen);
    }

    [[nodiscard]] QString GetWrittenName() const {
        return m_partial.isEmpty() ? m_chosen : m_partial;
    }

    // False when the complete file could not take its name; it is then removed.
    [[nodiscard]] bool Finish() {
        if (m_partial.isEmpty())
            return true;
        if (QFileInfo::exists(m_target))
            QFile::setPermissions(m_partial, QFile::permissions(m_target));
        std::error_code error;
        std::filesystem::rename(m_partial.toStdString(), m_target.toStdString(), error);
        if (!error)
            return true;
        QFile::remove(m_partial);
        return false;
    }

private:
    QPrinter& m_printer;
    QString m_chosen;
    QString m_target;   // the file that the chosen name stands for
    QString m_partial;  // empty when it is written directly
};

}  // namespace

bool PrintPages(std::string_view jobTitle, const PagePrinter& printPages,
                std::string_view fileTitle) {
    QPrinter& printer = GetPrinter();
    // The print dialog proposes a file under the document's name, less what follows its last dot.
    printer.setDocName(ToQString(fileTitle.empty() ? jobTitle : fileTitle) + ".pdf");
    const bool chosen = g_printDialog ? g_printDialog(printer) : RunPrintDialog(printer);
    printer.setDocName(ToQString(jobTitle));
    if (!chosen)
        return false;
    std::string message = "The print job could not be completed.";
    {
        CFileOutput output(printer);
        const JobResult result = RunJob(printer, printPages);
        if (result == JobResult::Printed && output.Finish())
            return true;
        const QString path = output.GetWrittenName();
        if (result == JobResult::Failed && !RemovePartialFile(path)) {
            message +=
                " The file " + QDir::toNativeSeparators(path).toStdString() + " is incomplete.";
        }
    }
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
