/*
 * Drives a text pane widget in a real window with mouse, key and wheel events, then reads the
 * results from its pane and its scroll bar. The fixture makes the widget ten lines high, and the
 * expected scroll positions follow from that. Hit testing is checked against rendered pixels
 * rather than against the layout's own figures.
 */
#include "ui/toolkit/text_pane_widget.h"

#include <QApplication>
#include <QSignalSpy>

#include "support/styled_text.h"
#include "ui/support/ui_test.h"
#include "ui/toolkit/qt_canvas.h"

namespace vexo {
namespace {

class TextPaneWidget : public CUiTest {
protected:
    TextPaneWidget() {
        LoadTextMetric();
        m_widget = new CTextPaneWidget({}, &m_window);
        m_widget->AttachScrollBars(&m_bar);
        m_widget->SetSelectable(true);
        m_widget->resize(1200, 4 + 10 * Pane().GetLineHeight());
        m_window.show();
    }

    CTextPane& Pane() { return m_widget->GetPane(); }

    // Replaces the pane's layout with the given text, so a caller that needs the former text must
    // lay it out again.
    QImage Render(const std::string& text) {
        Pane().Layout(text);
        return m_widget->grab({0, 0, 1200, 30}).toImage();
    }

    // The angle is in Qt's eighths of a degree, where 120 is one notch of a usual wheel.
    void TurnWheel(QPoint angle) {
        QWheelEvent event({9, 9}, {}, {}, angle, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_widget, &event);
    }

    QWidget m_window;
    QScrollBar m_bar;
    CTextPaneWidget* m_widget = nullptr;
};

// In the widget's coordinates.
QRect FindDifference(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    // The pictures are compared in device pixels, so the box is divided by the pixel ratio: at a
    // ratio of 2, pixel 40 becomes 20. Equal pictures give an empty box.
    return QTransform::fromScale(1 / a.devicePixelRatio(), 1 / a.devicePixelRatio()).mapRect(box);
}

// Where a character is, is taken from the ink that it adds to the picture.
TEST_F(TextPaneWidget, AClickInTheMiddleOfACharacterPicksIt) {
    const std::string line =
        "AVATAR office, 0.25 \xB5g/kg " + Styled(TS_BOLD, "Wave To 11") +
        Styled(TS_ITALIC, " Staphylococcus aureus ") + Styled(TS_SYMBOL, "abm\xA3\xAE\xD6") +
        Styled(TS_SYMZWP, "NOD") + Styled(TS_FIXED, " 1,000 mg ") + "H" + Styled(TS_SUB, "2") +
        "O m" + Styled(TS_SUPER, "2") + MakeLink("11|2a", " warfarin") + " until the very end";
    Pane().Layout(line);
    const int columns = Pane().GetLayout().lines.at(0).columns;

    QImage before = Render("");
    for (int column = 0; column < columns; ++column) {
        // Each prefix shows one column more than the one before, so the two pictures differ by the
        // ink of that column.
        const std::size_t end = CTextPane::SkipColumns(line, column + 1);
        const QImage after = Render(line.substr(0, end));
        // The exchange hands over the previous picture and keeps the new one for the next round.
        const QRect ink = FindDifference(std::exchange(before, after), after);
        if (line[end - 1] == ' ')
            continue;
        ASSERT_FALSE(ink.isEmpty()) << column;
        // Render left only the prefix in the pane, but the click must be tested in the whole line.
        Pane().Layout(line);
        EXPECT_EQ(Pane().HitTest({ink.center().x(), 10}).pos.column, column) << line[end - 1];
    }
}

TEST_F(TextPaneWidget, BarKeysAndWheelScrollTogether) {
    Pane().Layout(NumberedLines(0, 100) + std::string(500, 'x'));
    // 101 lines less the 10 in view.
    EXPECT_EQ(m_bar.maximum(), 91);
    const QSignalSpy scrolled(m_widget, &CTextPaneWidget::Scrolled);

    m_bar.triggerAction(QScrollBar::SliderPageStepAdd);
    // A page is one line less than the view, so one line stays visible.
    EXPECT_EQ(Pane().GetTopLine(), 9);
    QTest::keyClick(m_widget, Qt::Key_Down);
    EXPECT_EQ(m_bar.value(), 10);
    // Eight turns of 15 make one notch of 120, which scrolls three lines, from 10 to 13. Small
    // turns must therefore add up between events. The sideways part must not move the long last
    // line.
    for (int i = 0; i < 8; ++i)
        TurnWheel({-15, -15});
    EXPECT_EQ(m_bar.value(), 13);
    EXPECT_EQ(Pane().GetScrollPos().x, 0);
    // One signal for the page, one for the key and three for the wheel.
    EXPECT_EQ(scrolled.count(), 5);

    m_widget->SetOverview(true);
    QTest::keyClick(m_widget, Qt::Key_End);
    TurnWheel({0, -120});
    EXPECT_EQ(m_bar.value(), 13);
}

TEST_F(TextPaneWidget, ADragHeldBelowTheTextScrollsOn) {
    Pane().Layout(NumberedLines(0, 14));
    const QPoint below(200, m_widget->height() + 20);
    QTest::mousePress(m_widget, Qt::LeftButton, {}, {2, 10});
    QTest::mouseMove(m_widget, below);
    // No more mouse events are sent, so the scrolling has to go on by itself while this wait runs
    // the event loop. With 14 lines and 10 in view it ends at 4.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_bar.value() == 4; }));
    QTest::mouseRelease(m_widget, Qt::LeftButton, {}, below);
    EXPECT_EQ(std::string(Pane().GetSelectedText().text) + "\r\n", NumberedLines(0, 14));
}

TEST_F(TextPaneWidget, ReportsDoubleClicksAndReflowsWhenAsked) {
    Pane().Layout("one two three four five six");
    std::string picked;
    QObject::connect(m_widget, &CTextPaneWidget::DoubleClicked,
                     [&](Point point) { picked = Pane().PickTerm(point).text; });
    m_widget->SetReflowOnResize(true);
    m_widget->resize(50, 200);
    // At a width of 50 the text wraps, and a point one line height further down falls on the
    // second line, which holds "two".
    QTest::mouseDClick(m_widget, Qt::LeftButton, {}, {12, 10 + Pane().GetLineHeight()});
    EXPECT_EQ(picked, "two");
}

}  // namespace
}  // namespace vexo
