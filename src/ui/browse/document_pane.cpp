/*
 * Sets a text widget beside a column that holds its scroll bar and has room for further buttons
 * beneath it. The colours come from shared settings, and ApplyColors hands them to the pane again
 * after they change.
 */
#include "ui/browse/document_pane.h"

#include "core/base/settings.h"
#include "ui/toolkit/control_id.h"
#include "ui/toolkit/layout.h"

namespace vexo {
namespace {

// That of the title-stepping buttons.
constexpr int g_scrollBarWidth = 22;

}  // namespace

CDocumentPane::CDocumentPane(int id, QWidget* parent)
    : QWidget(parent),
      m_text(WithId(id, new CTextPaneWidget({g_textColor, g_backColor}, this))),
      m_side(Column({})) {
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setFixedWidth(g_scrollBarWidth);
    m_side->addWidget(bar);
    m_text->AttachScrollBars(bar);
    m_text->SetFramed(true);
    m_text->SetReflowOnResize(true);
    m_text->setFocusPolicy(Qt::StrongFocus);

    QBoxLayout* row = Row({m_text, m_side});
    // Spare width goes to the text, so the side column stays as narrow as its contents.
    row->setStretchFactor(m_text, 1);
    row->setContentsMargins({});
    row->setSpacing(0);
    setLayout(row);
    // Vertically the size hint is ignored, and the pane takes whatever height its parent's layout
    // has.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

void CDocumentPane::AddBelowScrollBar(QWidget* button) {
    m_side->addWidget(button);
}

void CDocumentPane::ApplyColors() {
    GetPane().SetTextColor(g_textColor);
    GetPane().SetBackColor(g_backColor);
}

}  // namespace vexo
