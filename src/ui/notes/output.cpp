#include "ui/notes/output.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QFileDialog>
#include <QRegularExpression>

#include "core/notes/print_job.h"
#include "core/notes/text_export.h"
#include "ui/toolkit/printer.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

// Proposes "*.txt". A name with a wildcard, that one or another that is typed, is no file: it
// chooses the files that are listed.
class CTextFileDialog : public QFileDialog {
public:
    CTextFileDialog()
        : QFileDialog(GetDialogOwner(), "Save As", {}, "Text Files (*.txt);;All Files (*)") {
        setAcceptMode(AcceptSave);
        setDefaultSuffix("txt");
        selectFile("*.txt");
    }

    void accept() override {
        const QString name = QFileInfo(selectedFiles().value(0)).fileName();
        if (!name.contains(QRegularExpression("[*?[]")))
            return QFileDialog::accept();
        const QStringList filters = nameFilters();
        const auto known = std::ranges::find_if(
            filters, [&](const QString& filter) { return filter.endsWith('(' + name + ')'); });
        if (known != filters.end()) {
            selectNameFilter(*known);
        } else {
            setNameFilters(filters + QStringList(name));
            selectNameFilter(name);
        }
        selectFile(name);
    }
};

std::optional<std::string> PromptTextFile() {
    const CNormalCursor cursor;
    CTextFileDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0).toStdString();
}

bool Print(CPrintJob job) {
    return PrintPages(job.GetTitle(), std::bind_front(&CPrintJob::Print, &job));
}

}  // namespace

bool SaveDocuments(const CSaveList& list) {
    const CWaitCursor cursor;
    return SaveListToFile(list, PromptTextFile);
}

bool PrintDocuments(const CSaveList& list) {
    return Print(CPrintJob(list));
}

bool PrintNow(std::string text) {
    return Print(CPrintJob(std::move(text)));
}

}  // namespace vexo
