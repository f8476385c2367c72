#pragma once

#include <QStatusBar>

#include "core/volume/catalog.h"

class QLabel;

namespace vexo {

// Shows hints and, when there are several volumes, a pane for each that returns to it.
class CVolumeStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CVolumeStatusBar(QWidget* parent);

    // An empty hint brings back the idle message.
    void SetHintText(const QString& hint);
    [[nodiscard]] QString GetHintText() const;

signals:
    void VolumeClicked(vexo::CAnnotatedVolume* volume);

private:
    void SetVolumePanes();

    QLabel* m_message;
};

}  // namespace vexo
