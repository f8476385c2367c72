// What vexo-program-bench measures the start against: a Qt program that shows an empty window.

#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(648, 488);
    window.show();
    vexo::bench::ExitOncePainted(window);
}
