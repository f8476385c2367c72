// The printer and the paper that the user has chosen, kept for the run. Nothing is set up before it
// is first needed, because finding the printers takes time.
#pragma once

#include <functional>
#include <string_view>

#include "platform/canvas.h"

class QPrinter;

namespace vexo {

// Draws a whole job on pages whose printable area has that size, calling `newPage` between them.
// False gives the job up.
using PagePrinter = std::function<bool(Canvas&, Size page, const std::function<bool()>& newPage)>;

// Runs the print dialog, then the job. False when the user cancelled or has been told of a failure.
// A file is proposed under `fileTitle`, or else the job's title.
[[nodiscard]] bool PrintPages(std::string_view jobTitle, const PagePrinter& printPages,
                              std::string_view fileTitle = {});

void ShowPrintSetup();

// Has `choose` stand in for the print dialog, false being Cancel. Null brings the dialog back.
void SetPrintDialog(std::function<bool(QPrinter&)> choose);

}  // namespace vexo
