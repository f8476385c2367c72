#include "ui/notes/output.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/notes/print_job.h"
#include "core/notes/text_export.h"
#include "platform/prompter.h"
#include "ui/toolkit/ansi.h"
#include "ui/toolkit/printer.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

// Where the last export went, for the rest of the run; empty before the first.
QString g_lastExportFolder;

// The user's documents, not the folder where the program keeps its own files.
QString GetInitialFolder() {
    const QString here = QDir::current().absolutePath();
    const auto suits = [&](const QString& folder) {
        return !folder.isEmpty() && QFileInfo(folder).isDir() &&
               QDir(folder).absolutePath() != here;
    };
    if (suits(g_lastExportFolder))
        return g_lastExportFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return suits(documents) ? documents : QDir::homePath();
}

// Proposes the file name given. A name with a wildcard, that one or another that is typed, is no
// file: it chooses the files that are listed, in the folder that it
// names, if any. This is Qt's own dialog under every desktop, since a desktop's dialog would
// neither pass such a name here nor stay open.
class CTextFileDialog : public QFileDialog {
public:
    explicit CTextFileDialog(const QString& fileName)
        : QFileDialog(GetDialogOwner(), "Save As", GetInitialFolder(),
                      "Text Files (*.txt);;All Files (*)") {
        setOption(DontUseNativeDialog);
        setAcceptMode(AcceptSave);
        setDefaultSuffix("txt");
        selectFile(fileName);
    }

    void accept() override {
        const QFileInfo typed(directory(), GetTypedName());
        const QString name = typed.fileName();
        if (!name.contains(QRegularExpression("[*?[]")))
            return QFileDialog::accept();
        if (typed.dir().exists()) {
            setDirectory(typed.dir());
            SelectFilter(name);
        } else {
            GetPrompter().TellUtf8("The folder " +
                                   QDir::toNativeSeparators(typed.path()).toStdString() +
                                   " does not exist.");
        }
        // Also drops the folders that typing the path has selected, which no name could replace.
        selectFile(name);
    }

private:
    void SelectFilter(const QString& name) {
        const QStringList filters = nameFilters();
        const auto known = std::ranges::find_if(
            filters, [&](const QString& filter) { return filter.endsWith('(' + name + ')'); });
        if (known != filters.end()) {
            selectNameFilter(*known);
        } else {
            setNameFilters(filters + QStringList(name));
            selectNameFilter(name);
        }
    }

    // As typed, with a leading "~" for the home folder as the dialog takes it: while a path is
    // typed, the dialog selects the folders on its way in the list.
    [[nodiscard]] QString GetTypedName() const {
        const auto* edit = findChild<QLineEdit*>("fileNameEdit");
        QString name = edit ? edit->text() : selectedFiles().value(0);
        if (name == "~" || name.startsWith("~/"))
            name.replace(0, 1, QDir::homePath());
        return name;
    }
};

std::optional<QString> PromptTextFile(const QString& fileName) {
    const CNormalCursor cursor;
    CTextFileDialog dialog(fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

bool Print(CPrintJob job) {
    return PrintPages(job.GetTitle(), std::bind_front(&CPrintJob::Print, &job), job.GetFileTitle());
}

}  // namespace

bool SaveDocuments(const CSaveList& list) {
    const CWaitCursor cursor;
    const QString proposed = ToQString(ProposeTextFileName(list));
    QString fileName = (proposed.isEmpty() ? "*" : proposed) + ".txt";
    std::optional<QString> chosen;
    const bool saved = SaveListToFile(list, [&]() -> std::optional<std::string> {
        // A name that could not be written is offered again, to be corrected, where the last
        // export went: the folder that refused it may be no place to look in.
        if (chosen)
            fileName = QFileInfo(*chosen).fileName();
        chosen = PromptTextFile(fileName);
        return chosen ? std::optional(chosen->toStdString()) : std::nullopt;
    });
    if (saved)
        g_lastExportFolder = QFileInfo(*chosen).absolutePath();
    return saved;
}

bool PrintDocuments(const CSaveList& list) {
    return Print(CPrintJob(list));
}

bool PrintNow(std::string text) {
    return Print(CPrintJob(std::move(text)));
}

}  // namespace vexo
