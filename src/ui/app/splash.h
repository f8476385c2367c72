#pragma once

#include <memory>

#include <QSplashScreen>

namespace vexo {

// The picture in the middle of the screen while the program starts.
class CSplashDlg : public QSplashScreen {
public:
    using QSplashScreen::QSplashScreen;

    // Null when the data set has no such picture.
    [[nodiscard]] static std::unique_ptr<CSplashDlg> ShowIfPresent();
};

}  // namespace vexo
