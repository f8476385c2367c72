#include <cstdlib>
#include <exception>
#include <iostream>

#include <QGuiApplication>
#include <QLoggingCategory>

#include "mkdata/source_set.h"
#include "mkdata/svg_renderer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexo-mkdata SOURCE_DIR OUT_DIR\n";
        return EXIT_FAILURE;
    }
    // It runs in the build, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Only what is wrong with a picture is worth a warning, and that has its own category.
    QLoggingCategory::setFilterRules("default.warning=false");
    const QGuiApplication application(argc, argv);
    try {
        vexo::mkdata::BuildFromSources(argv[1], argv[2], vexo::mkdata::RenderSvg);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
