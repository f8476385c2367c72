#pragma once

#include <chrono>

#include <QTimer>

namespace vexo {

// For a timer that runs only while something waits for it, so that an idle window costs nothing: a
// timer that runs already keeps its rhythm.
inline void StartIfStopped(QTimer& timer, std::chrono::milliseconds period) {
    if (!timer.isActive())
        timer.start(period);
}

}  // namespace vexo
