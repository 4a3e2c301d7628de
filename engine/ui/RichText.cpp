/*
 * Turns label markup into a flat list of runs in one left-to-right pass. At each '<', '[' or '&'
 * the main loop asks a matcher how many characters it consumed; 0 means no match, and that
 * character becomes plain text. Opening markup pushes a Frame, closing markup erases one, and the
 * frames still open are folded together into the style of each new text or image run. Neighbouring
 * characters of equal style join into one run unless markup came between them.
 */
#include "engine/ui/RichText.h"

#include "engine/text/CharClass.h"
#include "engine/text/HexColor.h"
#include "engine/text/NumberLiteral.h"
#include "engine/ui/RichTextEntities.h"

namespace engine {

namespace {

std::optional<Color4F> markupColor(std::string_view text) { return text::readHexColor(text, text::HashMarks::Leading); }

std::optional<double> parseNumber(std::string_view s) { return text::readNumber(s, {.bareFraction = true}); }

// One style layer: a font element, a bracket colour span or a text element.
struct Frame {
    // With both flags false the frame belongs to a font element. Closing markup searches by these
    // flags, so each kind of span ends only its own kind.
    bool bracket = false;
    bool text = false;
    // An empty optional means this layer does not set the property, so the value of the layer
    // outside it shows through.
    std::optional<TextAlign> align;
    std::optional<Color4F> color;
    std::optional<double> fontSize;
    std::optional<bool> underline;
    std::optional<bool> touch;
    std::optional<std::string> value;
};

struct Attr {
    std::string name;
    std::string value;
};

// Holds the state of a single parse. The source is only viewed, so its characters must outlive the
// parser, and run() moves the result out, so it is meant to be called once.
class Parser {
public:
    explicit Parser(std::string_view s) : mSrc(s) {}

    std::vector<RichRun> run() {
        size_t i = 0;
        while (i < mSrc.size()) {
            char c = mSrc[i];
            if (c == '<') {
                size_t n = tag(i);
                if (n > 0) {
                    i += n;
                    continue;
                }
            } else if (c == '[') {
                size_t n = bracket(i);
                if (n > 0) {
                    i += n;
                    continue;
                }
            } else if (c == '&') {
                char ch = 0;
                size_t n = matchRichTextEntity(mSrc.substr(i), ch);
                if (n > 0) {
                    // The decoded character goes straight to the output and is not scanned again,
                    // so "&lt;br/&gt;" shows as "<br/>" and makes no line break.
                    text(std::string(1, ch));
                    i += n;
                    continue;
                }
            } else if (c == '\n') {
                lineBreak();
                ++i;
                continue;
            }
            // Failed markup falls through to here and gives up just its first character. In
            // "[a[ff0000]" the first '[' and the 'a' become text, and the colour span after them
            // is still recognised.
            text(std::string(1, c));
            ++i;
        }
        return std::move(mRuns);
    }

private:
    // Folds the open frames from outermost to innermost, so the innermost layer that sets a
    // property wins.
    RichRun styled() const {
        RichRun r;
        for (const Frame& f : mFrames) {
            if (f.color) r.color = f.color;
            if (f.fontSize) r.fontSize = f.fontSize;
            if (f.underline) r.underline = *f.underline;
            if (f.touch) r.touch = *f.touch;
            if (f.value) r.value = *f.value;
            if (f.align) r.align = *f.align;
        }
        // A value counts only on a touchable span. Clearing it elsewhere keeps an unused value
        // from making two otherwise equal runs differ.
        if (!r.touch) {
            r.value.clear();
        }
        return r;
    }

    // Called with one character at a time; appending to the last run is what turns those calls
    // into whole runs. A line break or image at the end of the list is never appended to.
    void text(const std::string& s) {
        RichRun r = styled();
        if (!mRuns.empty()) {
            RichRun& last = mRuns.back();
            if (last.type == RichRun::Type::Text && last.color == r.color && last.fontSize == r.fontSize &&
                last.underline == r.underline && last.touch == r.touch && last.value == r.value &&
                last.align == r.align && !mBreakRun) {
                last.text += s;
                return;
            }
        }
        r.text = s;
        mRuns.push_back(std::move(r));
        mBreakRun = false;
    }

    // The break carries default style, but the open frames stay, so a span continues on the next
    // line.
    void lineBreak() {
        RichRun r;
        r.type = RichRun::Type::LineBreak;
        mRuns.push_back(std::move(r));
    }

    // After a style change the next text starts a new run even when it looks the same.
    void styleChanged() { mBreakRun = true; }

    // Handles "[rrggbb]" and "[-]" and answers the characters consumed, brackets included: 8 for a
    // colour, 3 for "[-]". 0 leaves the '[' as text.
    size_t bracket(size_t i) {
        size_t close = mSrc.find(']', i + 1);
        if (close == std::string_view::npos) {
            return 0;
        }
        std::string_view inside = mSrc.substr(i + 1, close - i - 1);
        if (inside == "-") {
            // Searches from the top of the stack for the innermost colour span, skipping font and
            // text elements opened after it. With none open, "[-]" is still consumed and shows
            // nothing.
            for (size_t k = mFrames.size(); k-- > 0;) {
                if (mFrames[k].bracket) {
                    mFrames.erase(mFrames.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
            }
            styleChanged();
            return close - i + 1;
        }
        // Exactly six digits, no '#'.
        std::optional<Color4F> color = inside.size() == 6 ? markupColor(inside) : std::nullopt;
        if (!color) {
            return 0;
        }
        Frame f;
        f.bracket = true;
        f.color = color;
        mFrames.push_back(f);
        styleChanged();
        return close - i + 1;
    }

    // Tag and attribute names also take '-' ("font-size").
    static bool nameChar(char c) { return text::isIdentChar(c) || c == '-'; }

    void skipBlanks(size_t& i) const {
        while (i < mSrc.size() && text::isAsciiBlank(mSrc[i])) {
            ++i;
        }
    }

    // Reads attributes up to '>' or "/>"; answers the index after the tag, or 0.
    size_t attributes(size_t i, std::vector<Attr>& out, bool& selfClosed) const {
        selfClosed = false;
        for (;;) {
            skipBlanks(i);
            if (i >= mSrc.size()) {
                return 0;
            }
            if (mSrc[i] == '>') {
                return i + 1;
            }
            if (mSrc[i] == '/' && i + 1 < mSrc.size() && mSrc[i + 1] == '>') {
                selfClosed = true;
                return i + 2;
            }
            // An empty name means a character that can't start an attribute, which fails the whole
            // tag. Callers drop the attributes gathered so far when the answer is 0.
            size_t start = i;
            while (i < mSrc.size() && nameChar(mSrc[i])) {
                ++i;
            }
            if (i == start) {
                return 0;
            }
            Attr a;
            a.name = std::string(mSrc.substr(start, i - start));
            skipBlanks(i);
            if (i >= mSrc.size() || mSrc[i] != '=') {
                return 0;
            }
            ++i;
            skipBlanks(i);
            if (i >= mSrc.size()) {
                return 0;
            }
            // A bare value ends at the first character that is not a name character. So
            // font-size=1.5 reads "1", then fails on the '.', and the tag stays text; such values
            // need quotes.
            if (mSrc[i] != '\'' && mSrc[i] != '"') {
                size_t word = i;
                while (i < mSrc.size() && nameChar(mSrc[i])) {
                    ++i;
                }
                if (i == word) {
                    return 0;
                }
                a.value = std::string(mSrc.substr(word, i - word));
                out.push_back(std::move(a));
                continue;
            }
            char q = mSrc[i++];
            size_t end = mSrc.find(q, i);
            if (end == std::string_view::npos) {
                return 0;
            }
            // Decoding comes after the closing quote is found, so "&apos;" can stand inside a
            // single-quoted value without ending it. A '>' inside quotes does not end the tag
            // either.
            a.value = decodeRichTextEntities(mSrc.substr(i, end - i));
            i = end + 1;
            out.push_back(std::move(a));
        }
    }

    // The character after the word must not continue a name, so "<fontx" and "<font-size" are not
    // taken for "<font". `i` must not lie past the end of the source, or substr throws.
    bool startsWithWord(size_t i, std::string_view word) const {
        if (mSrc.substr(i, word.size()) != word) {
            return false;
        }
        size_t after = i + word.size();
        return after >= mSrc.size() || !nameChar(mSrc[after]);
    }

    // "</font>" or "</text>": ends the innermost open element of that name.
    size_t closingTag(size_t i, std::string_view word, bool text) {
        size_t j = i + word.size();
        skipBlanks(j);
        if (j >= mSrc.size() || mSrc[j] != '>') {
            return 0;
        }
        // Elements need not close in order: just the matching frame goes, and layers opened inside
        // it stay. After "<font>[ff0000]a</font>b" the 'b' is still in the span's colour.
        for (size_t k = mFrames.size(); k-- > 0;) {
            if (!mFrames[k].bracket && mFrames[k].text == text) {
                mFrames.erase(mFrames.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
        styleChanged();
        return j + 1 - i;
    }

    // Answers the length of the tag at `i`, or 0 with no frame or run changed. Attributes are
    // parsed in full before anything is pushed, so a malformed tag leaves no trace in the style.
    size_t tag(size_t i) {
        if (startsWithWord(i, "</font")) {
            return closingTag(i, "</font", false);
        }
        if (startsWithWord(i, "</text")) {
            return closingTag(i, "</text", true);
        }
        std::vector<Attr> attrs;
        bool selfClosed = false;
        if (startsWithWord(i, "<br")) {
            size_t end = attributes(i + 3, attrs, selfClosed);
            if (end == 0) {
                return 0;
            }
            lineBreak();
            return end - i;
        }
        if (startsWithWord(i, "<font")) {
            size_t end = attributes(i + 5, attrs, selfClosed);
            if (end == 0) {
                return 0;
            }
            // A self-closed element encloses no text and gets no closing tag, so a frame pushed
            // for it would style everything after it.
            if (!selfClosed) {
                mFrames.push_back(fontFrame(attrs));
                styleChanged();
            }
            return end - i;
        }
        if (startsWithWord(i, "<text")) {
            size_t end = attributes(i + 5, attrs, selfClosed);
            if (end == 0) {
                return 0;
            }
            if (!selfClosed) {
                mFrames.push_back(textFrame(attrs));
                styleChanged();
            }
            return end - i;
        }
        if (startsWithWord(i, "<img")) {
            size_t end = attributes(i + 4, attrs, selfClosed);
            if (end == 0) {
                return 0;
            }
            image(attrs);
            return end - i;
        }
        return 0;
    }

    // Unknown attributes are skipped, and a font size that is not a number above 0 leaves the size
    // inherited.
    static Frame fontFrame(const std::vector<Attr>& attrs) {
        Frame f;
        for (const Attr& a : attrs) {
            if (a.name == "color") {
                f.color = markupColor(a.value);
            } else if (a.name == "font-size") {
                if (auto v = parseNumber(a.value); v && *v > 0) {
                    f.fontSize = v;
                }
            } else if (a.name == "underline") {
                // Any value but "true" sets false rather than leaving it unset, so an inner
                // element can switch off what an outer one switched on. The same holds for touch.
                f.underline = a.value == "true";
            } else if (a.name == "touch") {
                f.touch = a.value == "true";
            } else if (a.name == "value") {
                f.value = a.value;
            }
        }
        return f;
    }

    static Frame textFrame(const std::vector<Attr>& attrs) {
        Frame f;
        f.text = true;
        for (const Attr& a : attrs) {
            if (a.name != "align") {
                continue;
            }
            if (a.value == "left") {
                f.align = TextAlign::Left;
            } else if (a.value == "center") {
                f.align = TextAlign::Center;
            } else if (a.value == "right") {
                f.align = TextAlign::Right;
            }
        }
        return f;
    }

    // An image takes the surrounding style too, so one inside a touchable span carries that span's
    // touch and value.
    void image(const std::vector<Attr>& attrs) {
        RichRun r = styled();
        r.type = RichRun::Type::Image;
        for (const Attr& a : attrs) {
            if (a.name == "src") {
                r.image = a.value;
            } else if (a.name == "width") {
                // Zero is accepted here, unlike for a font size; a negative or unreadable number
                // leaves the size absent.
                if (auto v = parseNumber(a.value); v && *v >= 0) r.width = v;
            } else if (a.name == "height") {
                if (auto v = parseNumber(a.value); v && *v >= 0) r.height = v;
            } else if (a.name == "color") {
                // An unreadable colour keeps the one inherited from the open frames.
                if (auto c = markupColor(a.value)) r.color = c;
            }
        }
        mRuns.push_back(std::move(r));
        styleChanged();
    }

    std::string_view mSrc;
    std::vector<Frame> mFrames;
    std::vector<RichRun> mRuns;
    // Set by markup and cleared when a new text run is pushed. In "a[-]b" it makes 'b' a second
    // run although both characters have the same style.
    bool mBreakRun = false;
};

} // namespace

std::vector<RichRun> parseRichText(std::string_view markup) { return Parser(markup).run(); }

} // namespace engine
