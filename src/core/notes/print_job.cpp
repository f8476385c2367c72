/*
 * Prints a list of documents or one ready-made text onto pages. Print takes one text after another
 * and lays each out in the same pane, which goes on below the last text until a page is full. Each
 * text of a list is built from a document's parts, with every part closed so that its styles do
 * not run into the next. Printing uses up the reader or the text, so a job prints once.
 */
#include "core/notes/print_job.h"

#include <utility>

#include "core/base/settings.h"
#include "core/notes/file_name.h"
#include "core/text/plain_text.h"
#include "core/text/text_layout.h"
#include "core/text/text_pane.h"
#include "core/text/text_token.h"
#include "core/volume/catalog.h"

namespace vexo {
namespace {

// In hundredths of an inch.
constexpr int kLeftMargin = 25;
constexpr int kTopMargin = 40;
constexpr int kRightMargin = 50;
constexpr int kBottomMargin = 120;

constexpr char kSmallPrint = static_cast<char>(-8);

// The text, ended so that nothing it leaves open reaches what follows: no style, no link, no
// unbreakable stretch and no half of a code.
std::string Closed(std::string_view text) {
    // `end` moves past whole tokens only, so a code that is cut off at the end of the text is
    // dropped.
    std::size_t end = 0;
    bool unbreakable = false;
    for (TextToken token = ReadToken(text, 0); token.kind != TextToken::Kind::End;
         token = ReadToken(text, end)) {
        // The code switches the stretch on and off: after an odd number of them it is still open,
        // and one more closes it.
        unbreakable ^= token.IsStyle(TS_NOBREAK);
        end = token.next;
    }
    return std::string(text.substr(0, end)) + (unbreakable ? StyleCode(TS_NOBREAK) : "") +
           StyleCode(TS_LINKEND) + StyleCode(TS_RESET);
}

std::string Centered(std::string_view text) {
    return StyleCode(TS_CENTER) + Closed(text);
}

// The note's heading with as many of its dashes as leave it on one line of the page: wrapped, a
// part of a rule would stand alone on a line.
std::string FitNoteHeading(Canvas& canvas, int width) {
    const std::string heading = GetNoteHeading();
    // The heading starts with its dashes, so the first other character tells how many there are:
    // 13.
    const std::size_t dashes = heading.find_first_not_of(heading.front());
    for (std::size_t cut = 0; cut < dashes; ++cut) {
        // Takes `cut` dashes from both ends: of the 30 characters, a cut of 1 leaves 28, with 12
        // dashes on either side.
        std::string fitted = Centered(heading.substr(cut, heading.size() - 2 * cut));
        if (LayOutText(canvas, fitted, {}, width, 1).lines.size() == 1)
            return fitted;
    }
    // Not even one dash on either side fits, so the bare word is used, whether or not it takes one
    // line.
    return Centered(heading.substr(dashes, heading.size() - 2 * dashes));
}

std::string BuildPrintText(const DocumentParts& parts, const std::string& noteHeading) {
    // The citation's bold ends with the reset that Closed appends, so the body starts in plain
    // style.
    std::string text = StyleCode(TS_BOLD) + Closed(parts.citation);
    text += Closed(parts.body) + "\r\n\r\n";
    if (parts.credit)
        text += Centered(StyleCode(kSmallPrint) + *parts.credit) + "\r\n";
    text += "\r\n\r\n";
    if (!parts.note.empty())
        text += noteHeading + "\r\n\r\n" + QuotePlainText(parts.note) + "\r\n";
    return text;
}

void PrintPageNumber(Canvas& canvas, const Rect& area, int number) {
    StyleWord style = g_defaultStyle;
    DrawStyledRun(canvas, style, {0, area.top + kTextTopMargin},
                  Centered(StyleCode(kSmallPrint) + "Page " + std::to_string(number)), kAllColumns,
                  {}, area);
}

// The title of the list's only document, or nothing.
std::string MakeFileTitle(const CSaveList& list) {
    if (list.size() != 1)
        return "";
    // A title held in the list goes before the volume's own, and needs no open volume.
    if (!list[0].title.empty())
        return ProposeFileName(list[0].title);
    const CVolume* volume = FindVolume(list[0].volume);
    return volume ? ProposeFileName(volume->GetTitle(list[0].item)) : "";
}

}  // namespace

CPrintJob::CPrintJob(const CSaveList& list)
    : m_documentCount(list.size()), m_fileTitle(MakeFileTitle(list)), m_reader(list) {}

// The file title is made before the text is moved away, because members are initialized in the
// order of their declaration. m_documentCount keeps its default of 1.
CPrintJob::CPrintJob(std::string text)
    : m_fileTitle(ProposeFileName(text)), m_pPrintText(std::move(text)) {}

std::string CPrintJob::GetFileTitle() const {
    return m_fileTitle.empty() ? GetTitle() : m_fileTitle;
}

std::string CPrintJob::GetTitle() const {
    return std::to_string(m_documentCount) +
           (m_documentCount == 1 ? " VEXO Document" : " VEXO Documents");
}

bool CPrintJob::Print(Canvas& canvas, Size page, const std::function<bool()>& newPage) {
    const Rect area{kLeftMargin, kTopMargin, page.width - kRightMargin,
                    page.height - kBottomMargin};
    CTextPane pane(canvas);
    int pageNumber = 0;
    // The pane is set back to the full area for each sheet, and the number is drawn before any
    // text.
    const auto startPage = [&] {
        pane.Resize(area);
        PrintPageNumber(canvas, area, ++pageNumber);
    };

    const int width = page.width - kRightMargin;
    // Must come before the first TakeNextText, which puts this heading above each note.
    m_noteHeading = FitNoteHeading(canvas, width);
    startPage();
    while (HasMoreTexts()) {
        std::optional<std::string> text = TakeNextText();
        if (!text)
            return false;
        // Empty lines at the very end are not worth another sheet.
        while (!HasMoreTexts() && text->ends_with(TC_BREAK))
            text->resize(text->size() - TC_BREAK.size());
        pane.Layout(*std::move(text), {}, width);
        for (int line = pane.Print(0); line < pane.GetLineCount(); line += pane.Print(line)) {
            if (!newPage())
                return false;
            startPage();
        }
    }
    return true;
}

bool CPrintJob::HasMoreTexts() const {
    return m_reader ? !m_reader->AtEnd() : m_pPrintText.has_value();
}

std::optional<std::string> CPrintJob::TakeNextText() {
    // Leaves m_pPrintText empty, which makes HasMoreTexts false and ends the loop in Print.
    if (!m_reader)
        return std::exchange(m_pPrintText, std::nullopt);
    const std::optional<DocumentParts> parts = m_reader->ReadNext();
    return parts ? std::optional(BuildPrintText(*parts, m_noteHeading)) : std::nullopt;
}

}  // namespace vexo
