#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace vexo {

// Every character is kCharWidth wide and a font is 2 higher than its characters, so that a line of
// body text is kLineHeight high. Records what is drawn, and sets g_textMetric to match.
struct CRecordingCanvas : Canvas {
    static constexpr int kCharWidth = 10;
    static constexpr int kLineHeight = 18;

    struct Text {
        std::u16string text;
        Point corner;
        Font font;
        Color color = kBlack;
        Rect clip;
    };
    struct Fill {
        Rect rect;
        Color color = kBlack;

        bool operator==(const Fill&) const = default;
    };
    struct Picture {
        Rect source;
        Rect target;

        bool operator==(const Picture&) const = default;
    };

    explicit CRecordingCanvas(bool isPrinter = false);

    bool IsPrinting() const override { return printing; }
    TextMetric GetTextMetric(const Font& font) override;
    int MeasureText(const Font& font, std::u16string_view text) override;
    void DrawText(const Font& font, Point corner, std::u16string_view text, Color color,
                  const Rect& clip) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawImage(const Image& image, const Rect& source, const Rect& target) override;
    void DrawStretched(Size size, const Rect& target, const std::function<void()>& draw) override;

    // The texts drawn since the last call, in ANSI, with those at one height joined into a line.
    std::vector<std::string> TakeLines();

    bool printing;
    std::vector<Text> texts;
    std::vector<Fill> fills;
    std::vector<Picture> pictures;
    std::vector<Rect> stretches;
};

}  // namespace vexo
