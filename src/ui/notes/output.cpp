#include "ui/notes/output.h"

#include <functional>
#include <utility>

#include <QFileDialog>

#include "core/notes/print_job.h"
#include "core/notes/text_export.h"
#include "ui/toolkit/printer.h"
#include "ui/toolkit/screen.h"
#include "ui/toolkit/wait_cursor.h"

namespace vexo {
namespace {

std::optional<std::string> PromptTextFile() {
    const CNormalCursor cursor;
    QFileDialog dialog(GetDialogOwner(), "Save As", {}, "Text Files (*.txt);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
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
