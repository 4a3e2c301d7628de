/*
 * Compiles and runs byte patterns with classes, sets, repeats, captures and balanced pairs.
 * compile first walks the pattern with check, and the matcher relies on that when it reads past a
 * '%' or '[' without testing bounds. find tries one start position after another, jumping ahead by
 * a literal prefix where there is one, and lets Matcher backtrack through mutually recursive
 * calls. Matching steps are drawn from a budget passed by reference, so one allowance can span
 * several searches, and running out is reported as Exhausted, not as NotFound. replaceAll repeats
 * find along the text.
 */
#include "core/utils/BytePattern.h"

#include <array>
#include <string>

namespace {

constexpr char kEsc = '%';
constexpr int kMaxCaptures = 32;
constexpr std::string_view kSpecials = "^$*+?.()[]%-";

using Byte = unsigned char;

// The classes by hand, so that no locale can change them.
bool inClass(Byte c, char cls) {
    bool lower = c >= 'a' && c <= 'z';
    bool upper = c >= 'A' && c <= 'Z';
    bool digit = c >= '0' && c <= '9';
    bool alpha = lower || upper;
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    bool space = c == ' ' || (c >= '\t' && c <= '\r');
    bool res = false;
    // Setting bit 0x20 folds upper case to lower, so one case serves both forms, and the final
    // return inverts the result for the upper-case one. Bytes above 127 are in no lower-case class
    // and therefore in each upper-case one.
    switch (cls | 0x20) {
    case 'a': res = alpha; break;
    case 'd': res = digit; break;
    case 's': res = space; break;
    case 'w': res = alpha || digit; break;
    case 'p': res = c >= 33 && c <= 126 && !alpha && !digit; break;
    case 'l': res = lower; break;
    case 'u': res = upper; break;
    case 'c': res = c < 32 || c == 127; break;
    case 'x': res = digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); break;
    default: return static_cast<Byte>(cls) == c;
    }
    return (cls >= 'A' && cls <= 'Z') ? !res : res;
}

// Before any other character '%' is a plain escape: "%." stands for a dot.
bool isClassLetter(char c) {
    switch (c | 0x20) {
    case 'a':
    case 'd':
    case 's':
    case 'w':
    case 'p':
    case 'l':
    case 'u':
    case 'c':
    case 'x': return c >= 'A';
    default: return false;
    }
}

// The end of the single-byte item at `p` (the pattern is known to be well formed).
size_t itemEnd(std::string_view pat, size_t p) {
    char c = pat[p++];
    if (c == kEsc) {
        return p + 1;
    }
    if (c == '[') {
        if (p < pat.size() && pat[p] == '^') {
            ++p;
        }
        // The first byte is consumed before the test for "]", so "[]a]" is one item of four bytes
        // whose members are "]" and "a".
        do {
            if (pat[p++] == kEsc) {
                ++p;
            }
        } while (pat[p] != ']');
        return p + 1;
    }
    return p;
}

bool matchSet(Byte c, std::string_view pat, size_t p, size_t ec) {
    // `p` at "[", `ec` at the closing "]".
    bool sig = true;
    ++p;
    if (pat[p] == '^') {
        sig = false;
        ++p;
    }
    // The first member that fits decides the answer, and '^' merely flips it.
    for (; p < ec; ++p) {
        if (pat[p] == kEsc) {
            ++p;
            char cls = pat[p];
            if (isClassLetter(cls) ? inClass(c, cls) : static_cast<Byte>(cls) == c) {
                return sig;
            }
        } else if (p + 2 < ec && pat[p + 1] == '-') {
            // A '-' makes a range only with a byte on each side before the closing bracket; in
            // "[a-]" both bytes stand for themselves. The ends are compared as unsigned, so ranges
            // above 127 work where char is signed.
            if (static_cast<Byte>(pat[p]) <= c && c <= static_cast<Byte>(pat[p + 2])) {
                return sig;
            }
            p += 2;
        } else if (static_cast<Byte>(pat[p]) == c) {
            return sig;
        }
    }
    return !sig;
}

// Callers make sure that a text byte exists before they ask; `ep` is the end that itemEnd gave for
// `p`.
bool singleMatch(Byte c, std::string_view pat, size_t p, size_t ep) {
    switch (pat[p]) {
    case '.': return true;
    case kEsc: return isClassLetter(pat[p + 1]) ? inClass(c, pat[p + 1]) : static_cast<Byte>(pat[p + 1]) == c;
    case '[': return matchSet(c, pat, p, ep - 1);
    default: return static_cast<Byte>(pat[p]) == c;
    }
}

// Both marks are the largest size_t, a value that no offset or length in a text reaches.
constexpr size_t kUnclosed = static_cast<size_t>(-1);
constexpr size_t kNoMatch = static_cast<size_t>(-1);

// One matcher serves all the start positions of a find call. Captures are numbered by their
// opening bracket; `level` counts those opened so far, and a length of kUnclosed marks one still
// open.
struct Matcher {
    std::string_view text;
    std::string_view pat;
    size_t& budget;
    // Once this is set, kNoMatch means that the search gave up, so the places that could try an
    // alternative test it first and return.
    bool exhausted = false;
    int level = 0;
    std::array<size_t, kMaxCaptures> capStart{};
    std::array<size_t, kMaxCaptures> capLen{};

    bool step() {
        if (budget == 0) {
            exhausted = true;
            return false;
        }
        --budget;
        return true;
    }

    // The end of the match of pat[p..] at text[s..], or kNoMatch.
    size_t match(size_t s, size_t p) {
        // Plain items advance in this loop; recursion is kept for choices and captures, which may
        // have to be undone. Each recursive call starts further on in the pattern, so the depth is
        // bounded by the pattern's length and not by the text's.
        while (true) {
            if (!step()) {
                return kNoMatch;
            }
            if (p == pat.size()) {
                return s;
            }
            char pc = pat[p];
            if (pc == '(') {
                return startCapture(s, p + 1);
            }
            if (pc == ')') {
                return endCapture(s, p + 1);
            }
            // Only as the last byte is '$' an end anchor; elsewhere it falls through and matches
            // itself.
            if (pc == '$' && p + 1 == pat.size()) {
                return s == text.size() ? s : kNoMatch;
            }
            if (pc == kEsc && pat[p + 1] == 'b') {
                s = matchBalance(s, p + 2);
                if (s == kNoMatch) {
                    return kNoMatch;
                }
                // The item is four bytes long: '%', 'b' and the two delimiters.
                p += 4;
                continue;
            }
            if (pc == kEsc && pat[p + 1] >= '1' && pat[p + 1] <= '9') {
                s = matchCapture(s, pat[p + 1] - '1');
                if (s == kNoMatch) {
                    return kNoMatch;
                }
                p += 2;
                continue;
            }
            size_t ep = itemEnd(pat, p);
            bool m = s < text.size() && singleMatch(static_cast<Byte>(text[s]), pat, p, ep);
            char q = ep < pat.size() ? pat[ep] : '\0';
            if (q == '?') {
                if (m) {
                    // The item is taken first; if the rest then fails, the loop goes on without
                    // it, which needs no recursion as nothing is left to undo.
                    size_t r = match(s + 1, ep + 1);
                    if (r != kNoMatch || exhausted) {
                        return r;
                    }
                }
                p = ep + 1;
                continue;
            }
            if (q == '+') {
                // One match is required, and the remainder behaves like '*'.
                return m ? maxExpand(s + 1, p, ep) : kNoMatch;
            }
            if (q == '*') {
                return maxExpand(s, p, ep);
            }
            if (q == '-') {
                return minExpand(s, p, ep);
            }
            if (!m) {
                return kNoMatch;
            }
            ++s;
            p = ep;
        }
    }

    // Greedy repeat: takes as many bytes as fit, then gives them back one at a time until the rest
    // matches. For "a*ab" on "aaab" it takes three, fails on the rest, gives one back and ends at
    // 4.
    size_t maxExpand(size_t s, size_t p, size_t ep) {
        size_t i = 0;
        while (s + i < text.size() && singleMatch(static_cast<Byte>(text[s + i]), pat, p, ep)) {
            if (!step()) {
                return kNoMatch;
            }
            ++i;
        }
        while (true) {
            size_t r = match(s + i, ep + 1);
            if (r != kNoMatch || exhausted) {
                return r;
            }
            if (i == 0) {
                return kNoMatch;
            }
            --i;
        }
    }

    // Shortest repeat: tries the rest first and takes another byte only when that fails. "<.->" on
    // "<a><b>" ends at 3, where '*' would run on to 6.
    size_t minExpand(size_t s, size_t p, size_t ep) {
        while (true) {
            size_t r = match(s, ep + 1);
            if (r != kNoMatch || exhausted) {
                return r;
            }
            if (s < text.size() && singleMatch(static_cast<Byte>(text[s]), pat, p, ep)) {
                ++s;
            } else {
                return kNoMatch;
            }
        }
    }

    size_t startCapture(size_t s, size_t p) {
        // Recorded before the rest is matched, since the rest closes this capture and may refer to
        // it. On failure the level drops again, so the caller's next alternative sees the captures
        // as they were.
        capStart[level] = s;
        capLen[level] = kUnclosed;
        ++level;
        size_t r = match(s, p);
        if (r == kNoMatch) {
            --level;
        }
        return r;
    }

    size_t endCapture(size_t s, size_t p) {
        int l = level - 1;
        // Finds the innermost capture still open: in "((a)b)" the second ')' skips the closed
        // capture 2 and closes 1. check has balanced the brackets, so the search ends before
        // falling below 0.
        while (capLen[l] != kUnclosed) {
            --l;
        }
        // Closing is undone if the rest fails, because another branch may close the same capture
        // at a different place.
        capLen[l] = s - capStart[l];
        size_t r = match(s, p);
        if (r == kNoMatch) {
            capLen[l] = kUnclosed;
        }
        return r;
    }

    size_t matchBalance(size_t s, size_t p) {
        if (s >= text.size() || text[s] != pat[p]) {
            return kNoMatch;
        }
        char open = pat[p];
        char close = pat[p + 1];
        // Counts nesting: "%b()" on "(a(b)c)d" ends at 7, after the outer bracket.
        int depth = 1;
        for (size_t i = s + 1; i < text.size(); ++i) {
            if (!step()) {
                return kNoMatch;
            }
            // The closing byte is tested first, so with two equal delimiters the next occurrence
            // ends the pair instead of nesting deeper.
            if (text[i] == close) {
                if (--depth == 0) {
                    return i + 1;
                }
            } else if (text[i] == open) {
                ++depth;
            }
        }
        return kNoMatch;
    }

    size_t matchCapture(size_t s, int l) {
        // check admits references to closed captures only, so this is a real length and not the
        // kUnclosed mark. What must recur is the captured text, not its pattern.
        size_t len = capLen[l];
        if (text.size() - s >= len && text.substr(capStart[l], len) == text.substr(s, len)) {
            return s + len;
        }
        return kNoMatch;
    }
};

bool fail(std::string* error, std::string why) {
    if (error) {
        *error = std::move(why);
    }
    return false;
}

// Walks the pattern as the matcher will, refusing what it could not give a meaning to.
bool check(std::string_view pat, std::string* error) {
    // `stack` holds the numbers of the captures still open, and `closed` marks those that a later
    // '%1' to '%9' may name.
    std::array<bool, kMaxCaptures> closed{};
    int opened = 0;
    int depth = 0;
    std::array<int, kMaxCaptures> stack{};
    // find removes a leading '^' before matching, so it is no item here either.
    size_t p = (!pat.empty() && pat[0] == '^') ? 1 : 0;
    while (p < pat.size()) {
        char c = pat[p];
        if (c == '(') {
            if (opened == kMaxCaptures) {
                return fail(error, "too many captures");
            }
            stack[depth++] = opened++;
            ++p;
            continue;
        }
        if (c == ')') {
            if (depth == 0) {
                return fail(error, "')' at " + std::to_string(p + 1) + " closes no '('");
            }
            closed[stack[--depth]] = true;
            ++p;
            continue;
        }
        if (c == '$' && p + 1 == pat.size()) {
            ++p;
            continue;
        }
        if (c == kEsc) {
            if (p + 1 == pat.size()) {
                return fail(error, "'%' at the end");
            }
            char n = pat[p + 1];
            if (n == 'b') {
                if (p + 3 >= pat.size()) {
                    return fail(error, "'%b' at " + std::to_string(p + 1) + " without two characters");
                }
                p += 4;
                continue;
            }
            if (n >= '1' && n <= '9') {
                int l = n - '1';
                // A capture cannot be named from inside itself: "(a%1)" is refused.
                if (l >= opened || !closed[l]) {
                    return fail(error, std::string("'%") + n + "' at " + std::to_string(p + 1) +
                                           " refers to no closed capture");
                }
                p += 2;
                continue;
            }
        }
        if (c == '[') {
            size_t q = p + 1;
            if (q < pat.size() && pat[q] == '^') {
                ++q;
            }
            // The first byte of a set is a member even when it is "]".
            bool first = true;
            // Takes the same path as itemEnd and proves that the closing bracket exists, so the
            // itemEnd call below cannot run off the pattern.
            while (true) {
                if (q >= pat.size()) {
                    return fail(error, "'[' at " + std::to_string(p + 1) + " is not closed");
                }
                if (pat[q] == ']' && !first) {
                    break;
                }
                if (pat[q] == kEsc) {
                    if (q + 1 >= pat.size()) {
                        return fail(error, "'[' at " + std::to_string(p + 1) + " is not closed");
                    }
                    ++q;
                }
                ++q;
                first = false;
            }
        }
        size_t ep = itemEnd(pat, p);
        // Only single-byte items take a repeat mark. After ')' or '%1' the walk has already moved
        // on, and a '*' there is read as an item of its own, just as the matcher reads it.
        if (ep < pat.size() && (pat[ep] == '*' || pat[ep] == '+' || pat[ep] == '-' || pat[ep] == '?')) {
            ++ep;
        }
        p = ep;
    }
    if (depth != 0) {
        return fail(error, "'(' is not closed");
    }
    return true;
}

} // namespace

BytePattern::BytePattern(std::string_view source, bool literal)
    : mSource(source), mLiteral(literal), mAnchored(!source.empty() && source[0] == '^') {
    if (literal) {
        return;
    }
    // Collects the bytes with which a match must begin. It stops before a repeated byte, which may
    // be absent: "foo%d+" gives "foo" and "colou?r" gives "colo".
    for (size_t p = mAnchored ? 1 : 0; p < source.size(); ++p) {
        char c = source[p];
        bool quantified =
            p + 1 < source.size() && std::string_view("*+-?").find(source[p + 1]) != std::string_view::npos;
        if (kSpecials.find(c) != std::string_view::npos || quantified) {
            break;
        }
        mPrefix.push_back(c);
    }
}

std::optional<BytePattern> BytePattern::compile(std::string_view pattern, std::string* error) {
    if (!check(pattern, error)) {
        return std::nullopt;
    }
    // A pattern without special characters skips the matcher, and find then uses plain string
    // search, which spends no budget.
    return BytePattern(pattern, pattern.find_first_of(kSpecials) == std::string_view::npos);
}

bool BytePattern::matchesEmpty() const {
    // The allowance is local and grows with the pattern; running out of it counts as no.
    size_t budget = 64 * (mSource.size() + 1);
    Match m;
    return find({}, 0, m, budget) == Outcome::Found;
}

BytePattern::Outcome BytePattern::find(std::string_view text, size_t from, Match& match, size_t& budget) const {
    if (mLiteral) {
        size_t at = text.find(mSource, from);
        if (at == std::string_view::npos || from > text.size()) {
            return Outcome::NotFound;
        }
        match = {at, at + mSource.size()};
        return Outcome::Found;
    }
    bool anchor = mAnchored;
    if (anchor && from > 0) {
        return Outcome::NotFound;
    }
    std::string_view pat = std::string_view(mSource).substr(anchor ? 1 : 0);
    Matcher m{text, pat, budget};
    // The position just past the last byte is tried too, since an empty match can stand there.
    for (size_t s = from; s <= text.size(); ++s) {
        if (!mPrefix.empty()) {
            // No match can start before the next occurrence of the prefix, so the bytes between
            // are skipped at no cost to the budget.
            s = text.find(mPrefix, s);
            if (s == std::string_view::npos || (anchor && s != 0)) {
                return Outcome::NotFound;
            }
        }
        m.level = 0;
        size_t e = m.match(s, 0);
        // Tested before the result, because kNoMatch says nothing about the text once the budget
        // is gone.
        if (m.exhausted) {
            return Outcome::Exhausted;
        }
        if (e != kNoMatch) {
            match = {s, e};
            return Outcome::Found;
        }
        if (anchor) {
            break;
        }
    }
    return Outcome::NotFound;
}

// The replacement is inserted as it stands, with no capture references. The text is assigned only
// at the end, so it stays unchanged on NotFound and Exhausted, although the budget spent is gone.
BytePattern::Outcome BytePattern::replaceAll(std::string& text, std::string_view with, size_t& budget) const {
    bool anchor = mAnchored;
    std::string out;
    size_t s = 0;
    bool any = false;
    Match m;
    // The end position is included for empty matches: replacing "x*" by "-" in "abc" gives
    // "-a-b-c-".
    while (s <= text.size()) {
        Outcome o = find(text, s, m, budget);
        if (o == Outcome::Exhausted) {
            return o;
        }
        if (o == Outcome::NotFound || (anchor && m.begin != 0)) {
            break;
        }
        any = true;
        out.append(text, s, m.begin - s);
        out.append(with);
        if (m.end > m.begin) {
            s = m.end;
        } else {
            // An empty match: keep the next byte and move past it.
            if (m.begin < text.size()) {
                out.push_back(text[m.begin]);
            }
            s = m.begin + 1;
        }
        if (anchor) {
            break;
        }
    }
    if (!any) {
        return Outcome::NotFound;
    }
    // After an empty match at the end, s is one past the size, and append would throw for such an
    // offset.
    if (s < text.size()) {
        out.append(text, s, std::string::npos);
    }
    text = std::move(out);
    return Outcome::Found;
}
