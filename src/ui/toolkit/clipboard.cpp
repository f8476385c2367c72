/*
 * Hands the engines' text to the clipboard or the mouse selection, converted to Unicode and with
 * CR LF turned into LF.
 */
#include "ui/toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/toolkit/ansi.h"

namespace vexo {

void CopyToClipboard(std::string_view ansi) {
    QGuiApplication::clipboard()->setText(ToHostLineEnds(ToQString(ansi)));
}

void OfferAsSelection(std::string_view ansi) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(ToHostLineEnds(ToQString(ansi)), QClipboard::Selection);
}

}  // namespace vexo
