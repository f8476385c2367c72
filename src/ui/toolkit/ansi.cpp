/*
 * Converts text between the engines' code page and Qt's Unicode, and line ends between CR LF and
 * LF. Going to Unicode gives one QChar for each byte; the way back can fail, and ToAnsiOrTell
 * turns such a failure into a message for the user.
 */
#include "ui/toolkit/ansi.h"

#include <algorithm>

#include <QList>

#include "platform/code_page.h"
#include "platform/prompter.h"

namespace vexo {

QString ToQString(std::string_view ansi) {
    QString text(std::ssize(ansi), Qt::Uninitialized);
    std::ranges::transform(ansi, text.begin(), [](char c) { return QChar(AnsiToUnicode(c)); });
    return text;
}

std::optional<std::string> ToAnsi(const QString& text, char32_t* misfit) {
    std::string ansi;
    // Pasted text may spell an accented letter as a letter and an accent.
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        const std::optional<char> byte = UnicodeToAnsi(c);
        // NUL is refused even if the code page can represent it.
        if (!byte || c == 0) {
            if (misfit)
                *misfit = c;
            return std::nullopt;
        }
        ansi += *byte;
    }
    return ansi;
}

std::optional<std::string> ToAnsiOrTell(const QString& text) {
    char32_t misfit = 0;
    std::optional<std::string> ansi = ToAnsi(text, &misfit);
    if (!ansi) {
        const QString message =
            "The character \"%2\" (U+%1) cannot be used here. Please replace it.";
        // At least four digits: 0x416 gives "0416", 0x1F600 gives "1F600".
        const QString code = QString::asprintf("%04X", static_cast<unsigned>(misfit));
        const QString shown = QChar::isPrint(misfit) ? QString::fromUcs4(&misfit, 1) : "?";
        GetPrompter().TellUtf8(message.arg(code, shown).toStdString());
    }
    return ansi;
}

QString ToHostLineEnds(QString text) {
    return text.replace("\r\n", "\n");
}

// Goes through LF first, so that an existing CR LF does not end up as CR CR LF.
QString ToStoredLineEnds(QString text) {
    return ToHostLineEnds(std::move(text)).replace('\n', "\r\n");
}

}  // namespace vexo
