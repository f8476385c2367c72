/*
 * Takes the place of a real canvas: text is measured by fixed arithmetic and drawing calls are
 * appended to lists, for a test to compare.
 */
#include "support/recording_canvas.h"

#include <optional>
#include <utility>

#include "core/base/settings.h"
#include "platform/code_page.h"

namespace vexo {

CRecordingCanvas::CRecordingCanvas(bool isPrinter) : printing(isPrinter) {
    // Gives 16 and 10, the same as GetTextMetric for a font of height 16.
    g_textMetric = {kLineHeight - 2, kCharWidth};
}

TextMetric CRecordingCanvas::GetTextMetric(const Font& font) {
    return {font.height + 2, kCharWidth};
}

int CRecordingCanvas::MeasureText(const Font& /*font*/, std::u16string_view text) {
    return static_cast<int>(text.size()) * kCharWidth;
}

void CRecordingCanvas::DrawText(const Font& font, Point corner, std::u16string_view text,
                                Color color, const Rect& clip) {
    texts.push_back({std::u16string(text), corner, font, color, clip});
}

void CRecordingCanvas::FillRect(const Rect& rect, Color color) {
    // Empty rectangles leave no record, so a test need not expect them.
    if (!rect.IsEmpty())
        fills.push_back({rect, color});
}

void CRecordingCanvas::DrawImage(const Image& /*image*/, const Rect& source, const Rect& target) {
    pictures.push_back({source, target});
}

void CRecordingCanvas::DrawStretched(Size /*size*/, const Rect& target,
                                     const std::function<void()>& draw) {
    // Recorded before draw() runs; what draw() puts on this canvas is recorded unscaled.
    stretches.push_back(target);
    draw();
}

std::vector<std::string> CRecordingCanvas::TakeLines() {
    std::vector<std::string> lines;
    std::optional<int> y;
    for (const Text& drawn : std::exchange(texts, {})) {
        // The empty y makes the first text open a line. Only neighbours are joined: heights 0, 0,
        // 18, 0 give three lines.
        if (std::exchange(y, drawn.corner.y) != drawn.corner.y)
            lines.emplace_back();
        for (const char16_t c : drawn.text)
            lines.back() += UnicodeToAnsi(c).value_or('?');
    }
    return lines;
}

}  // namespace vexo
