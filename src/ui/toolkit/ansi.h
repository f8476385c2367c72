// The border between the engines' Windows-1252 and Qt's Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace vexo {

[[nodiscard]] QString ToQString(std::string_view ansi);

// Nullopt when the text holds a character that the code page lacks, or a NUL. `misfit` then
// receives the first of them.
[[nodiscard]] std::optional<std::string> ToAnsi(const QString& text, char32_t* misfit = nullptr);

// For what the user has typed: as ToAnsi, but tells the user which character does not fit. The
// caller then keeps its dialog open.
[[nodiscard]] std::optional<std::string> ToAnsiOrTell(const QString& text);

// Stored text ends its lines with CR LF; editors and the clipboard use LF.
[[nodiscard]] QString ToHostLineEnds(QString text);
[[nodiscard]] QString ToStoredLineEnds(QString text);

}  // namespace vexo
