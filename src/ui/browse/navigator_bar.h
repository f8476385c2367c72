#pragma once

#include <QWidget>

#include "core/browse/browser.h"

class QComboBox;

namespace vexo {

enum class NavigatorMode { MegaIndex, OrvelIndex, DrugInteractions };

// A small window, always on top, that steps through g_navTargets. Closing only hides it, so it
// comes back where it was.
class CNavigatorBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPreviousButton = 167;
    static constexpr int kModeButton = 183;
    static constexpr int kNextButton = 194;
    static constexpr int kTitlesCombo = 195;

    CNavigatorBar(NavigatorMode mode, CBrowser& browser, QWidget* parent);

    void UpdateButtons();

signals:
    void InteractionToolRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_btnPrev;
    QWidget* m_btnNext;
    QComboBox* m_comboTitles;
};

}  // namespace vexo
