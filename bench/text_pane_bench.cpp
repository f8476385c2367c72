// Laying out and painting on the Qt canvas. The argument is the document's size in kilobytes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/text/text_pane.h"
#include "ui/toolkit/qt_canvas.h"

namespace vexo {
namespace {

constexpr Rect kPane{0, 0, 1000, 800};

// Every word carries a section mark, as in an indexed volume, and every fifth a style.
std::string MakeDocument(std::size_t kilobytes) {
    constexpr std::string_view kWords[] = {"the", "patient", "receives",    "0.25",     "mg",
                                           "of",  "digoxin", "long-acting", "tolerance"};
    constexpr char kStyles[] = {TS_BOLD, TS_ITALIC, TS_HIT, TS_SYMBOL};
    std::string text;
    // The size is tested before a word is added, so the text ends slightly above the limit. Styled
    // words are numbers 5, 10, 15 and 20, which take styles 1, 2, 3 and 0; as 5 and 4 have no
    // common factor, all four come in turn.
    for (std::size_t i = 1; text.size() < kilobytes * 1024; ++i) {
        const std::string code = i % 5 == 0 ? StyleCode(kStyles[i % std::size(kStyles)]) : "";
        // The same style code stands on both sides of the word.
        text.append(1, TC_SECTION).append(code).append(kWords[i % std::size(kWords)]).append(code);
        text += i % 150 == 0 ? TC_BREAK : " ";
    }
    return text;
}

// The text and the pane are made outside the loop, so only Layout is timed.
void LayOut(benchmark::State& state) {
    const std::string text = MakeDocument(state.range());
    CTextPane pane(GetMeasuringCanvas());
    pane.Resize(kPane);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(pane.Layout(text));
}
BENCHMARK(LayOut)->Arg(64)->Unit(benchmark::kMillisecond);

// Laying out and scrolling to the end are done once, before the timing. A painter is made for each
// pass, so its setup and end are included.
void PaintLastPage(benchmark::State& state) {
    CTextPane pane(GetMeasuringCanvas());
    pane.Resize(kPane);
    pane.Layout(MakeDocument(state.range()));
    pane.OnVScroll(CTextPane::Scroll::End);
    QImage screen(kPane.Width(), kPane.Height(), QImage::Format_RGB32);
    for ([[maybe_unused]] auto iteration : state) {
        QPainter painter(&screen);
        CQtCanvas canvas(painter);
        pane.Paint(canvas, kPane);
    }
}
// From 16 kilobytes to 4 megabytes, to show whether painting one page depends on the length of the
// document.
BENCHMARK(PaintLastPage)->Arg(16)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Has to be set before the application object is built, which chooses its platform then.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    vexo::LoadTextMetric();
    benchmark::RunSpecifiedBenchmarks();
}
