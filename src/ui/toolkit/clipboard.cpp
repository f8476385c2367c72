#include "ui/toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/toolkit/ansi.h"

namespace vexo {

void CopyToClipboard(std::string_view ansi) {
    QGuiApplication::clipboard()->setText(ToHostLineEnds(ToQString(ansi)));
}

}  // namespace vexo
