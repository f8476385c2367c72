#pragma once

#include <QAbstractButton>

#include "ui/toolkit/icons.h"

namespace vexo {

// A compact button that shows its picture above its caption; without a caption, a small one with
// the picture alone. A click does not take the focus. When checkable, it stays down while checked.
class CPictureButton : public QAbstractButton {
public:
    // `hint` goes to the status bar while the cursor is over the button.
    CPictureButton(int id, Icon icon, const QString& caption, const QString& hint,
                   QWidget* parent = nullptr);

    void SetPicture(Icon icon);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Icon m_icon;
};

}  // namespace vexo
