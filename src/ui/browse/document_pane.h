#pragma once

#include "ui/toolkit/text_pane_widget.h"

class QBoxLayout;

namespace vexo {

// A text pane in the user's colours, with its scroll bar.
class CDocumentPane : public QWidget {
public:
    // The id is that of the text widget.
    CDocumentPane(int id, QWidget* parent);

    [[nodiscard]] CTextPaneWidget* GetWidget() const { return m_text; }
    [[nodiscard]] CTextPane& GetPane() const { return m_text->GetPane(); }

    void AddBelowScrollBar(QWidget* button);
    void ApplyColors();

private:
    CTextPaneWidget* m_text;
    QBoxLayout* m_side;
};

}  // namespace vexo
