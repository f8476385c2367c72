/*
 * Builds horizontal and vertical box layouts from a list of widgets, nested layouts and stretches,
 * added in the order given.
 */
#include "ui/toolkit/layout.h"

namespace vexo {
namespace {

QBoxLayout* Fill(QBoxLayout* box, std::initializer_list<LayoutItem> items) {
    for (const LayoutItem& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item))
            box->addWidget(*widget);
        else if (const auto* layout = std::get_if<QLayout*>(&item))
            box->addLayout(*layout);
        else
            box->addStretch();
    }
    // Returning the box lets Row and Column create, fill and hand it over in one expression.
    return box;
}

}  // namespace

QBoxLayout* Row(std::initializer_list<LayoutItem> items) {
    return Fill(new QHBoxLayout, items);
}

QBoxLayout* Column(std::initializer_list<LayoutItem> items) {
    return Fill(new QVBoxLayout, items);
}

}  // namespace vexo
