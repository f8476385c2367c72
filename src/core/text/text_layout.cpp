/*
 * Breaks a document text into lines that fit a width, and sets pictures at the left with the text
 * running beside them. A single pass moves a cursor through the text; it carries the style and
 * section from each line to the next. Lines have one height, so the number of lines so far gives
 * the vertical position, and space beside or below a picture is made by adding empty lines. On a
 * printer a second pass over the finished lines turns keep codes into marks that tie a line to the
 * next.
 */
#include "core/text/text_layout.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/base/settings.h"
#include "core/text/styled_run.h"
#include "core/text/text_token.h"
#include "platform/ascii.h"

namespace vexo {
namespace {

constexpr int kSideMargin = 6;
// No text goes beside a picture that leaves only this much room.
constexpr int kTooNarrow = 100;
constexpr int kMaxPictures = 5;
// Each placement can add thousands of lines, so a damaged text must not ask for any number.
constexpr std::size_t kMaxPlacements = 100;
// More than any paper takes. An endless word must not be measured whole for each line cut from it.
constexpr int kMaxPrintedColumns = 1000;

// How far a line has been filled. The style and x are those of the last break point.
struct Cursor {
    // This moves on with each token, as do section, columns and hasHit; style and x catch up only
    // when a stretch is measured.
    std::size_t at = 0;
    StyleWord style = 0;
    int section = 0;
    int columns = 0;
    int x = 0;
    bool hasHit = false;
};

// Borrows the canvas, text and pictures, which must outlive it. Run moves the layout out, so it
// can be called only on a temporary or a moved object.
class CLineBreaker {
public:
    CLineBreaker(Canvas& canvas, std::string_view text, std::span<const Dib> pictures, int width,
                 int lineHeight)
        : m_canvas(canvas),
          m_text(text),
          m_pictures(pictures),
          m_right(width - kSideMargin),
          m_lineHeight(lineHeight) {}

    TextLayout Run() && {
        // Goes on after the last word until the lines reach the bottom of the last picture.
        while (m_next.at < m_text.size() || GetY() < m_pictureRect.bottom) {
            // The exchange clears the flag, so a picture code counts only where a paragraph
            // starts.
            if (std::exchange(m_atParagraph, false) &&
                m_text.substr(m_next.at).starts_with(TC_PICTURE))
                ReadPictureCode();
            const bool beside = GetY() <= m_pictureRect.bottom;
            const int indent = beside ? m_pictureRect.right + kSideMargin : kSideMargin;
            TextLine line = StartLine(indent);
            // In a narrow gap the line stays empty and m_next does not move; the text goes on
            // below the picture.
            if (!beside || m_right - indent > kTooNarrow)
                FillLine(line);
            // The next line still starts above the picture's bottom, so a page break here would
            // split the picture.
            line.keepWithNext = GetY() + m_lineHeight < m_pictureRect.bottom;
            AddLine(line);
        }
        SetSize();
        return std::move(m_layout);
    }

private:
    [[nodiscard]] int GetLineCount() const { return static_cast<int>(m_layout.lines.size()); }
    // Of the line to come.
    [[nodiscard]] int GetY() const { return kTextTopMargin + GetLineCount() * m_lineHeight; }

    [[nodiscard]] TextLine StartLine(int indent) const {
        return {.start = m_next.at,
                .end = m_next.at,
                .indent = indent,
                .section = m_next.section,
                .style = m_next.style};
    }

    void AddLine(const TextLine& line) {
        if (line.hasHit) {
            // Read before the push, the count is the index of this line.
            m_layout.lastHitLine = GetLineCount();
            if (m_layout.firstHitLine == kNoLine)
                m_layout.firstHitLine = GetLineCount();
        }
        m_layout.lines.push_back(line);
    }

    void ReadPictureCode() {
        while (!m_pictureRect.IsEmpty() && GetY() < m_pictureRect.bottom + m_lineHeight) {
            TextLine blank = StartLine(0);
            blank.keepWithNext = GetY() < m_pictureRect.bottom;
            AddLine(blank);
        }
        // At the end of the text this view may be shorter than 2, so adding its size cannot pass
        // the end.
        const std::string_view code = m_text.substr(m_next.at, 2);
        m_next.at += code.size();
        // The digit '1' stands for index 0. The code has been skipped by now, so it does not show
        // up as text even if no picture can be placed.
        const int index = code.back() - '1';
        if (index < 0 || index >= kMaxPictures || index >= std::ssize(m_pictures) ||
            !m_pictures[index] || m_layout.pictures.size() == kMaxPlacements)
            return;
        m_pictureRect = Rect::At({kSideMargin, GetY()}, m_pictures[index]->size);
        m_layout.pictures.push_back({m_pictures[index], GetLineCount(), m_pictureRect});
    }

    void FillLine(TextLine& line) {
        // Columns and hasHit start afresh for each line.
        const Cursor start{
            .at = line.start, .style = line.style, .section = line.section, .x = line.indent};
        Cursor end = FindLineEnd(start, m_canvas.IsPrinting() ? kMaxPrintedColumns : kAllColumns);
        // Paper cannot be scrolled, so there a word that is wider than the line is cut.
        if (end.x > m_right && m_canvas.IsPrinting())
            end = FindLineEnd(start, CountFittingColumns(start, end));
        line.end = end.at;
        line.columns = end.columns;
        line.hasHit = end.hasHit;
        // On a screen a word too wide for the line makes the layout wider than was asked.
        m_layout.size.width = std::max(m_layout.size.width, end.x);

        // Hands style and section to the next line; only the position is still adjusted below.
        m_next = end;
        const std::string_view rest = m_text.substr(end.at);
        // Skips the break or the one blank that ended the line. After a hyphen or a cut word there
        // is nothing to skip. If only codes are left, the position jumps to the end, so that Run
        // adds no empty line for them.
        m_atParagraph = rest.starts_with(TC_BREAK);
        if (m_atParagraph)
            m_next.at += TC_BREAK.size();
        else if (ReadToken(rest, 0).kind == TextToken::Kind::End)
            m_next.at = m_text.size();
        else if (IsBlank(rest.front()))
            ++m_next.at;
    }

    // At least 1.
    [[nodiscard]] int CountFittingColumns(const Cursor& start, const Cursor& end) const {
        const std::string_view text = m_text.substr(start.at, end.at - start.at);
        int fitting = 1;
        // Halves the gap between a count that fits and one that does not. If 6 of 9 columns fit,
        // it tries 5, 7 and 6. The 1 is taken unmeasured, so that even a very narrow line takes a
        // character and the text moves on.
        for (int tooMany = end.columns; fitting + 1 < tooMany;) {
            const int middle = std::midpoint(fitting, tooMany);
            const int width = MeasureStyledText(m_canvas, start.style, text, middle).width;
            (start.x + width <= m_right ? fitting : tooMany) = middle;
        }
        return fitting;
    }

    // A line never ends inside an unbreakable stretch, so it never starts inside one.
    [[nodiscard]] Cursor FindLineEnd(Cursor cursor, int maxColumns) const {
        // The last place where the line may end, with the style, section and hits as they were
        // there.
        Cursor lastBreak = cursor;
        bool unbreakable = false;
        bool afterHyphen = false;
        for (;;) {
            const TextToken token = ReadToken(m_text, cursor.at);
            // Between no-break codes, blanks, hyphens and returns count as ordinary characters.
            const bool plain = token.kind == TextToken::Kind::Character && !unbreakable;
            const bool mustEnd =
                token.kind == TextToken::Kind::End || (plain && token.value == '\r') ||
                (cursor.columns >= maxColumns && token.FillsColumn() && !unbreakable);
            // The break lies before a blank but after a hyphen, which is why the hyphen is acted
            // on one token later. Only whole stretches between breaks are measured, not each
            // character.
            if (mustEnd || afterHyphen || (plain && IsBlank(token.value))) {
                const std::string_view stretch =
                    m_text.substr(lastBreak.at, cursor.at - lastBreak.at);
                // Also brings cursor.style up to this point, so the next stretch is measured in
                // the right style.
                cursor.x += MeasureStyledRun(m_canvas, cursor.style, stretch).width;
                // If "aspirin 100" fits and " mg" does not, the line ends before the last blank.
                // If nothing came before the stretch, it is returned whole although too wide, or
                // the line would never move on.
                if (cursor.x > m_right)
                    return lastBreak.columns > 0 ? lastBreak : cursor;
                if (mustEnd)
                    return cursor;
                lastBreak = cursor;
            }
            afterHyphen = plain && token.value == '-';
            // One code both opens and closes the stretch.
            unbreakable ^= token.IsStyle(TS_NOBREAK);
            cursor.hasHit |= token.IsStyle(TS_HIT);
            cursor.section += token.kind == TextToken::Kind::Section ? 1 : 0;
            cursor.columns += token.FillsColumn() ? 1 : 0;
            cursor.at = token.next;
        }
    }

    // A legend that ends beside its picture leaves room for the picture's last row, its frame
    // and a margin below.
    void SetSize() {
        Size& size = m_layout.size;
        // Until now the width held the right end of the widest line; here it gains the right
        // margin.
        size = {size.width + kSideMargin, GetY()};
        for (const PlacedPicture& picture : m_layout.pictures)
            size.height = std::max(size.height, picture.rect.bottom + kTextTopMargin);
        // The first picture can widen the layout even if no code in the text placed it.
        if (m_pictures.empty() || !m_pictures.front())
            return;
        const Size first = m_pictures.front()->size;
        if (first.width > size.width)
            size.width = first.width + 2 * kSideMargin;
    }

    Canvas& m_canvas;
    std::string_view m_text;
    std::span<const Dib> m_pictures;
    int m_right;
    int m_lineHeight;

    TextLayout m_layout;
    Cursor m_next{.style = g_defaultStyle};
    bool m_atParagraph = true;
    Rect m_pictureRect;  // of the picture placed last
};

// The size of the line's first keep block in the direction of `sign`, or 0.
int GetKeepCount(std::string_view line, int sign) {
    for (TextToken token = ReadToken(line, 0); token.kind != TextToken::Kind::End;
         token = ReadToken(line, token.next)) {
        // The byte is signed: 0xFE is -2, which gives a block of 2 for sign -1 and none for sign
        // 1.
        const int count = static_cast<std::int8_t>(token.value) * sign;
        if (token.kind == TextToken::Kind::Keep && count > 0)
            return count;
    }
    return 0;
}

void MarkKeepBlocks(std::vector<TextLine>& lines, std::string_view text) {
    const auto count = static_cast<int>(lines.size());
    const auto forward = [&](int i) { return i < count ? GetKeepCount(lines[i].In(text), 1) : 0; };
    for (int i = 0; i < count; ++i) {
        const int end = std::min(count, i + forward(i) - 1);
        for (int k = i; k < end && forward(k + 1) == 0; ++k)
            lines[k].keepWithNext = true;
        for (int k = std::max(0, i + 1 - GetKeepCount(lines[i].In(text), -1)); k < i; ++k)
            lines[k].keepWithNext = true;
    }
}

TextLayout LayOutPictureAlone(std::span<const Dib> pictures) {
    TextLayout layout;
    if (!pictures.empty() && pictures.front()) {
        layout.pictures.push_back({pictures.front(), 0, pictures.front()->GetRect()});
        layout.size = pictures.front()->size;
    }
    layout.size.height = std::max(layout.size.height, kTextTopMargin);
    return layout;
}

}  // namespace

TextLayout LayOutText(Canvas& canvas, std::string_view text, std::span<const Dib> pictures,
                      int width, int lineHeight) {
    if (text.empty())
        return LayOutPictureAlone(pictures);
    TextLayout layout = CLineBreaker(canvas, text, pictures, width, lineHeight).Run();
    // Needs the finished lines, since blocks reach both ways. It only sets marks, so those made
    // beside pictures remain.
    if (canvas.IsPrinting())
        MarkKeepBlocks(layout.lines, text);
    return layout;
}

}  // namespace vexo
