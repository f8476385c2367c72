// Layouts written as they look:  Row({list, Column({ok, cancel, kStretch})}).
#pragma once

#include <initializer_list>
#include <variant>

#include <QBoxLayout>
#include <QWidget>

namespace vexo {

// Empty space that takes up whatever is left over.
constexpr std::monostate kStretch;

using LayoutItem = std::variant<std::monostate, QWidget*, QLayout*>;

// The result belongs to the widget or layout that it is put into.
[[nodiscard]] QBoxLayout* Row(std::initializer_list<LayoutItem> items);
[[nodiscard]] QBoxLayout* Column(std::initializer_list<LayoutItem> items);

}  // namespace vexo
