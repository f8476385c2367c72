#include <gmock/gmock.h>

#include <iostream>

#include <QApplication>

#include "ui/toolkit/alt_keys.h"
#include "ui/toolkit/style.h"

// The font libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\n";
}

namespace {

// All but the remarks on what cannot be done off screen.
void PrintQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                    const QString& text) {
    if (!text.startsWith("This plugin does not support"))
        std::cerr << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintQtMessage);
    const QApplication application(argc, argv);
    vexo::ApplyApplicationStyle();
    vexo::KeepAltKeysOutOfText();
    return RUN_ALL_TESTS();
}
