#include <gmock/gmock.h>

#include <QApplication>

#include "ui/toolkit/style.h"

// The font libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    const QApplication application(argc, argv);
    vexo::ApplyApplicationStyle();
    return RUN_ALL_TESTS();
}
