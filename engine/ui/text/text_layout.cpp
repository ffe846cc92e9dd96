/*
 * Breaks marked-up text into lines, shrinks it if it does not fit, and works out where its glyphs
 * go. TextLayout::Make drives a Typesetter through scales: BreakLines sets the lines, Fits tests
 * them and Place produces the result. The letters are parsed once, at full size; a smaller scale
 * is tried by dividing the area by it, and is multiplied in only when placing.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/platform/rasterizer.h"
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <span>

namespace {

using Markup::Letter;

constexpr float TOLERANCE = 0.01f; // so that a text fits a rectangle that was sized to it
constexpr float SHRINK_STEP = 0.96f;
constexpr char32_t NO_BREAK_SPACE = 0xa0;

// The span points into the typesetter's letters, which must not change while there are lines.
struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float size = 0; // of its largest letter
};

// Control characters, line breaks included, count as blank: they get no glyph and advance like a
// space.
bool IsBlank(const Letter& letter) {
    return letter.character <= ' ' || letter.character == NO_BREAK_SPACE;
}

// Sets the letters into lines, at their full size. Smaller text is the same text in a larger area.
class Typesetter final {
public:
    Typesetter(std::string_view text, const TextFormat& format)
        : format(format), typeface(GetTypeface(format.weight)),
          letters(Markup::Parse(text, format.size, format.richText)) {}

    void BreakLines(float width, bool splitsWords) {
        lines.clear();
        // A width of 0 or less means that there is no limit, and only line breaks in the text end
        // a line.
        const float limit = format.wraps && width > 0 ? width + TOLERANCE : INFINITY;
        for (std::span<const Letter> rest = letters; !rest.empty();) {
            const size_t length = LineLength(rest, limit, splitsWords);
            AddLine(rest.first(length), length < rest.size());
            rest = rest.subspan(length);
        }
    }

    Vec2 Size() const {
        Vec2 size{0, 0};
        for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + LeadingAbove(line) + line.size};
        return size;
    }

    bool Fits(Vec2 area) const {
        const Vec2 excess = Size() - area - TOLERANCE;
        // A side of 0 or less is unlimited.
        return (area.x <= 0 || excess.x <= 0) && (area.y <= 0 || excess.y <= 0);
    }

    TextLayout Place(Vec2 area, float scale) const {
        TextLayout layout;
        layout.weight = format.weight;
        layout.size = format.size * scale;
        layout.lineCount = static_cast<int>(lines.size());
        // With an alignment of 0.5, a text 60 wide starts at 20 in an area of 100. One that is too
        // large sticks out on both sides.
        layout.bounds = Rect::FromSize((area - Size() * scale) * format.align, Size() * scale);

        // The y axis points up, so the lines are placed downwards from the top of the bounds.
        float bottom = layout.bounds.max.y;
        for (const Line& line : lines) {
            bottom -= (LeadingAbove(line) + line.size) * scale;
            // Capitals stand in the middle of their line.
            Vec2 pen{(area.x - line.width * scale) * format.align.x,
                     bottom + line.size * scale * (1 - typeface.CapHeight()) / 2};
            for (size_t index = 0; index < line.letters.size(); ++index) {
                const Letter& letter = line.letters[index];
                pen.x += Kerning(line.letters, index) * scale;
                if (!IsBlank(letter))
                    layout.glyphs.push_back({letter.character, pen, letter.size * scale, letter.color});
                pen.x += Advance(letter) * scale;
            }
        }
        return layout;
    }

private:
    float Advance(const Letter& letter) const {
        return typeface.Advance(IsBlank(letter) ? ' ' : letter.character) * letter.size;
    }

    float Kerning(std::span<const Letter> run, size_t index) const {
        // The first letter of a run has no kerning, so a line's width does not depend on the line
        // before it.
        return index == 0 ? 0 : typeface.Kerning(run[index - 1].character, run[index].character) * run[index].size;
    }

    float LeadingAbove(const Line& line) const {
        // The first line is recognised by its address, so the argument must be an element of lines
        // and not a copy. With a spacing of 1.2, a later line of size 20 gets 4 above it.
        return &line == &lines.front() ? 0 : (format.lineSpacing - 1) * line.size;
    }

    // How many letters the next line takes, with the blanks that end it.
    size_t LineLength(std::span<const Letter> rest, float limit, bool splitsWords) const {
        size_t lastBreak = 0;
        float width = 0;
        for (size_t index = 0; index < rest.size(); ++index) {
            const Letter& letter = rest[index];
            if (letter.character == '\n') return index + 1;
            width += Kerning(rest, index) + Advance(letter);
            // A space is never what exceeds the limit: it only marks a place to break, and AddLine
            // drops it if more text follows. A no-break space does not get here.
            if (letter.character == ' ' && !letter.unbreakable) {
                lastBreak = index + 1;
            } else if (width > limit) {
                // If five letters fit, "aaa bbb" exceeds the limit at the second b, and the line
                // takes the four letters up to and including the space.
                if (lastBreak > 0) return lastBreak;
                // At least one letter is taken, or BreakLines would not end in a very narrow area.
                // Without splitting, a long word runs past the limit up to the next place to
                // break.
                if (splitsWords && index > 0) return index;
            }
        }
        return rest.size();
    }

    void AddLine(std::span<const Letter> run, bool moreFollows) {
        Line line;
        // Measured before trimming, so that a line holding nothing but its line break still has a
        // height, and the run is not empty here.
        line.size = std::ranges::max(run, {}, &Letter::size).size;
        // Spaces at the very end keep their width, so that a caret moves on when one is typed.
        while (!run.empty() && (run.back().character == '\n' || (moreFollows && IsBlank(run.back()))))
            run = run.first(run.size() - 1);
        line.letters = run;
        for (size_t index = 0; index < run.size(); ++index) line.width += Kerning(run, index) + Advance(run[index]);
        lines.push_back(line);
    }

    const TextFormat& format;
    Typeface& typeface;
    std::vector<Letter> letters;
    std::vector<Line> lines;
};

} // namespace

Typeface& GetTypeface(FontWeight weight) {
    const bool isBlack = weight == FontWeight::BLACK;
    return Engine::GetHost().GetRasterizer().GetTypeface(isBlack ? "LeagueSpartan-Black" : "LeagueSpartan-Bold");
}

TextLayout TextLayout::Make(std::string_view text, const TextFormat& format, Vec2 area) {
    Typesetter typesetter(text, format);
    // A size of 20 with a minimum of 10 gives 0.5: the scale goes 1, 0.96, 0.92 and so on, and the
    // step below 0.5 is raised to it, which makes that the last try. Without a minimum, the first
    // try is the last.
    const float minScale = format.minSize > 0 ? std::min(format.minSize / format.size, 1.0f) : 1;
    for (float scale = 1;; scale = std::max(scale * SHRINK_STEP, minScale)) {
        // Words are split only when shrinking can go no further; until then, a word that is too
        // wide makes Fits fail and leads to a smaller scale. The last try is accepted even if it
        // does not fit.
        const bool isLastTry = scale <= minScale;
        typesetter.BreakLines(area.x / scale, isLastTry);
        if (isLastTry || typesetter.Fits(area / scale)) return typesetter.Place(area, scale);
    }
}
