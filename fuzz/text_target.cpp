// The input is a script, a NUL, and brace markup or document text.
#include <algorithm>

#include "core/base/markup_source.h"
#include "core/base/settings.h"
#include "core/browse/figure_list.h"
#include "core/notes/location_entry.h"
#include "core/text/highlight.h"
#include "core/text/plain_text.h"
#include "core/text/text_pane.h"
#include "core/volume/catalog.h"
#include "fuzz/fuzz_target.h"
#include "support/recording_canvas.h"

namespace vexo::fuzz {
namespace {

constexpr int kPixelsPerChoice = 3;
constexpr ItemNumber kSeedSpacing = 16;
constexpr std::size_t kLongestSeed = 600;

// The offset puts some points left of and above the pane: x runs from -10 to 755 and y from -10 to
// 371. Taking x in its own statement fixes the order of the choices.
Point ChoosePoint(CScript& script) {
    const int x = script.Choose(256) * kPixelsPerChoice - 10;
    return {x, script.Choose(128) * kPixelsPerChoice - 10};
}

Rect ChooseArea(CScript& script) {
    const Point corner = ChoosePoint(script);
    // Choices 0 to 3 give -10 to -1, which become 0, so areas without width or height come up
    // regularly.
    return {0, 0, std::max(0, corner.x), std::max(0, corner.y)};
}

// No canvas of a test looks at the pixels.
std::vector<Dib> ChoosePictures(CScript& script) {
    // Makes up to three pictures. One whose area is empty stays null, so the panes also meet a
    // picture that is not there.
    std::vector<Dib> pictures(script.Choose(4));
    for (Dib& picture : pictures) {
        if (const Rect area = ChooseArea(script); !area.IsEmpty())
            picture = std::make_shared<Image>(Image{{area.Width(), area.Height()}});
    }
    return pictures;
}

void CheckPlainText(std::string_view text, StyleWord style) {
    // The parameter is unsigned because plain char may be signed: a byte such as 0xAB would then
    // be negative and count as a control code.
    Require(std::ranges::none_of(
                MarkupToPlainText(text, style),
                [](unsigned char c) { return c < ' ' && c != '\t' && c != '\r' && c != '\n'; }),
            "plain text holds no codes");
}

// Prints page after page, each beginning at the line after the last one printed.
void Print(const std::string& text, const std::vector<Dib>& pictures, const Rect& page) {
    CRecordingCanvas printer(true);
    CTextPane pane(printer);
    pane.Resize(page);
    pane.Layout(text, pictures);
    for (int line = 0; line < pane.GetLineCount();) {
        pane.Resize(page);
        const int printed = pane.Print(line);
        // Print must take at least one line even if the page has no height, or the loop would
        // never end.
        Require(printed > 0, "an empty page takes a line");
        line += printed;
    }
}

void Show(const std::string& text, const std::vector<Dib>& pictures, CScript& script) {
    CRecordingCanvas screen;
    CTextPane pane(screen);
    pane.Resize(ChooseArea(script));
    pane.Layout(text, pictures);
    pane.PaintOverview(screen);

    // Takes a pointer to the member function, so both directions share one way of reading the
    // script. The code is chosen before the call because the order in which arguments are
    // evaluated is not fixed.
    const auto scroll = [&](auto onScroll) {
        const auto code = script.ChooseUpTo(CTextPane::Scroll::End);
        (pane.*onScroll)(code, script.Choose(256));
    };
    // The section asked for lies from 8 before to 55 after the current top one, so requests also
    // fall outside the text. Resizing passes on whether there is a selection at that moment.
    script.Play([&] { scroll(&CTextPane::OnVScroll); }, [&] { scroll(&CTextPane::OnHScroll); },
                [&] { pane.SetScrollPos(ChoosePoint(script)); },
                [&] { pane.Resize(ChooseArea(script), !pane.HasSelection()); },
                [&] { pane.Reflow(); }, [&] { pane.NextHit(); }, [&] { pane.PrevHit(); },
                [&] { pane.GoToSection(pane.GetTopSection() + script.Choose(64) - 8); },
                [&] { pane.BeginSelection(ChoosePoint(script)); },
                [&] { pane.ExtendSelection(ChoosePoint(script)); },
                [&] { Use(ParseLinkTarget(pane.PickTerm(ChoosePoint(script)).text)); },
                [&] {
                    // Paints on a fresh canvas, not the one that the pane was made with, and then
                    // checks the text of whatever selection the script has left.
                    CRecordingCanvas canvas;
                    pane.Paint(canvas, pane.GetTextRect());
                    CheckPlainText(pane.GetSelectedText().text, pane.GetSelectedText().style);
                });
}

void Fuzz(std::string_view input) {
    const std::string_view choices = UpToNul(input);
    CScript script(choices);
    // Without a NUL the choices are the whole input, and starting one past them would make substr
    // throw. For "ab" the start is 2 instead of 3, which leaves an empty text. A second NUL ends
    // the text.
    const std::string source =
        ConvertBraceCodes(UpToNul(input.substr(std::min(choices.size() + 1, input.size()))));
    Use(StripMarkup(source), NormalizeFigureLabel(source));
    CheckPlainText(source, 0);

    // "the" and "dose" also occur inside the drug "the_dose", so the two kinds of highlight can
    // compete for the same text.
    const std::vector<std::string> words = {"the", "dose", "a"};
    const std::vector<std::string> drugs = {"the_dose", "of_the_(x)", "in"};
    const std::string text = script.Choose(4) == 0 ? MarkTitleHighlights(source, words)
                                                   : MarkHighlights(source, words, drugs);
    // Chosen once, so that the printed and the shown pane lay out the same text with the same
    // pictures.
    const std::vector<Dib> pictures = ChoosePictures(script);
    Print(text, pictures, ChooseArea(script));
    Show(text, pictures, script);
}

Inputs Seeds() {
    // The literal is split where a hex escape meets a hex digit. An escape takes in all digits
    // that follow, so "\x01" joined to "dose" would swallow the d.
    Inputs texts = {
        "\x1D"
        "1{C1}{Z20}Figure 3a-2{C2}\r\n\x1E\x03Take \xAB"
        "the\x01"
        "dose\xBB of "
        "10{P1}3{P2} {G1}m\xB3{G2}{R1}N{R2}\r\n\x1D"
        "2{H1}11|2|see-also{H2}\x19\x1C\x1E\xFE"};
    // The location must be stored before the catalog is constructed, so that it finds the sample
    // volumes.
    WriteDataLocation(GetSamplePath());
    const CVolumeCatalog catalog;
    for (const auto& volume : GetVolumes()) {
        // Takes a sample of items 1, 17, 33 and so on, and the beginning of each body, which keeps
        // the seeds few and short.
        for (ItemNumber item = 1; item < volume->GetRecordCount(); item += kSeedSpacing) {
            if (volume->HasBody(item))
                texts.push_back(volume->GetText(item).body.substr(0, kLongestSeed));
        }
    }

    Inputs seeds;
    for (const std::string& text : texts) {
        std::string script = CScript::Make(seeds.size());
        // The first NUL in an input ends the script. One inside it would cut the choices short and
        // turn the rest into text.
        std::erase(script, '\0');
        seeds.push_back(script.append(1, '\0').append(text));
    }
    return seeds;
}

}  // namespace

const FuzzTarget kTextTarget{"text", Fuzz, Seeds};

}  // namespace vexo::fuzz
