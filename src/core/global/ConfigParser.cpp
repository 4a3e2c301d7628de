/*
 * Turns the text of one table file into a tree of values in a single pass, without running any of
 * it. parseTableFile moves the text into a new Document, and a Parser walks it by recursive
 * descent, with table() and value() calling each other for nested tables. Names and strings stay
 * views into the document's text, while the finished tables are laid down in its storage by
 * makeTable. A syntax error fills the caller's ParseError and unwinds the recursion with Fail, so
 * a half-built document is dropped.
 */
#include "core/global/ConfigParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

namespace cfg {

namespace {

// Each nested table costs a round of table() and value() on the call stack, so this bounds the
// recursion that a file can cause: 100 levels pass and the 101st is an error.
constexpr int kMaxDepth = 100;

// Character classes, looked up in one table.
enum : uint8_t { kIdentStart = 1, kIdentChar = 2, kDigit = 4 };
constexpr auto kClasses = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        t[static_cast<size_t>(c)] =
            static_cast<uint8_t>((letter ? kIdentStart | kIdentChar : 0) | (digit ? kIdentChar | kDigit : 0));
    }
    return t;
}();
// The cast matters where char is signed: a byte from 0x80 up would otherwise become a negative
// index into the table.
bool is(char c, uint8_t cls) { return (kClasses[static_cast<unsigned char>(c)] & cls) != 0; }
bool isIdentStart(char c) { return is(c, kIdentStart); }
bool isIdentChar(char c) { return is(c, kIdentChar); }
bool isDigit(char c) { return is(c, kDigit); }

// Eight bytes at a time: the mask of the bytes of `v` equal to `c` (exact in its lowest byte).
constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;
// A byte equal to `c` becomes 0 in x, and subtracting 1 from it sets its high bit. The borrow can
// mark the byte above wrongly: for c = 0x22, bytes 0x22 then 0x23 give x bytes 0 and 1, and both
// end up marked. Only bytes above a true match can be wrong, so a caller may rely on the lowest
// mark alone.
uint64_t bytesEqual(uint64_t v, unsigned char c) {
    uint64_t x = v ^ (kOnes * c);
    return (x - kOnes) & ~x & kHighs;
}
// Copying through memcpy lets p have any alignment; the caller must have eight bytes left to read.
uint64_t load8(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// The first closing quote (`quote`), line feed or carriage return from p on, or end.
const char* stringStop(const char* p, const char* end, char quote) {
    // The lowest mark is the first byte in memory only on a little-endian machine. A match in byte
    // 3 sets bit 31, and 31 >> 3 gives 3 back. Elsewhere the loop below does all the work.
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - p >= 8; p += 8) {
            uint64_t v = load8(p);
            uint64_t m = bytesEqual(v, static_cast<unsigned char>(quote)) | bytesEqual(v, '\n') | bytesEqual(v, '\r');
            if (m) {
                return p + (std::countr_zero(m) >> 3);
            }
        }
    }
    // Takes the last bytes, fewer than eight, that the wide loop may not read.
    while (p != end && *p != quote && *p != '\n' && *p != '\r') {
        ++p;
    }
    return p;
}

// Well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF), runs of
// ASCII taken eight bytes at a time.
bool isUtf8(const char* text, const char* stop) {
    auto p = reinterpret_cast<const unsigned char*>(text);
    auto end = reinterpret_cast<const unsigned char*>(stop);
    while (p != end) {
        if (end - p >= 8 && (load8(reinterpret_cast<const char*>(p)) & kHighs) == 0) {
            p += 8;
            continue;
        }
        unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        ptrdiff_t more = 0;
        // lo and hi bound the second byte, which is where the bad forms show: after 0xE0 a byte
        // below 0xA0 is overlong, after 0xED one above 0x9F is a surrogate, after 0xF0 one below
        // 0x90 is overlong, and after 0xF4 one above 0x8F passes U+10FFFF. Leads 0xC0 and 0xC1
        // could only start overlong forms and match no branch.
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is tested first, so a sequence cut off by the end of the string is refused
        // before its missing bytes are read.
        if (end - p <= more || p[1] < lo || p[1] > hi) {
            return false;
        }
        for (ptrdiff_t k = 2; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80) {
                return false;
            }
        }
        p += more + 1;
    }
    return true;
}

// Whether a real that from_chars finds out of range is too small for a double rather than
// too large: the power of ten of its first significant digit is negative.
bool underflows(const char* p, const char* stop) {
    // Expects text that number() has already scanned, which is why the character after 'e' is read
    // without a bounds check. Leading zeros of the whole part do not count as digits.
    p += *p == '-';
    long wholeDigits = 0, leadingZeros = 0;
    bool significant = false;
    for (; p != stop && isDigit(*p); ++p) {
        significant = significant || *p != '0';
        wholeDigits += significant;
    }
    if (p != stop && *p == '.') {
        for (++p; p != stop && isDigit(*p); ++p) {
            significant = significant || *p != '0';
            leadingZeros += !significant;
        }
    }
    long exponent = 0;
    bool negative = false;
    if (p != stop && (*p == 'e' || *p == 'E')) {
        ++p;
        if (*p == '+' || *p == '-') {
            negative = *p++ == '-';
        }
        for (; p != stop; ++p) {
            // The cap keeps a very long exponent from overflowing; it is far beyond the range of a
            // double already.
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000L);
        }
    }
    // For "12e-400" the first digit stands at 10^1, giving 1 - 400 = -399. For "0.001e2" two zeros
    // precede the 1, giving -3 + 2 = -1.
    long power = (wholeDigits > 0 ? wholeDigits - 1 : -(leadingZeros + 1)) + (negative ? -exponent : exponent);
    return power < 0;
}

// Raised inside the parser only; `parse` turns it into the error it reports.
struct Fail {};

// Recursive descent over the text kept in the document: data only, nothing is evaluated.
class Parser {
public:
    Parser(Document& doc, ParseError& error)
        : mDoc(doc), mP(doc.text().data()), mEnd(doc.text().data() + doc.text().size()), mError(error) {}

    void file() {
        skipSpace();
        std::string_view bound;
        if (keyword("return")) {
            mDoc.setRoot(table());
        } else {
            // The result is ignored because "local" is optional.
            keyword("local");
            bound = identifier();
            if (bound.empty()) {
                fail("expected 'return' or a name bound to the table");
            }
            expect('=', "expected '=' after the table's name");
            mDoc.setRoot(table());
            const std::string handBack = "expected 'return " + std::string(bound) + "' after the table";
            if (!keyword("return")) {
                fail(handBack);
            }
            const char* at = mP;
            if (identifier() != bound) {
                mP = at;
                fail(handBack);
            }
        }
        skipSpace();
        if (mP != mEnd) {
            fail("expected the end of the file after the table");
        }
    }

private:
    // Reports the current line and the character at mP, so a caller that has read ahead must move
    // mP back to the offending text first.
    [[noreturn]] void fail(const std::string& what) {
        mError.line = mLine;
        mError.message = what + ", found " + found();
        throw Fail{};
    }

    std::string found() const {
        if (mP == mEnd) {
            return "the end of the file";
        }
        unsigned char c = static_cast<unsigned char>(*mP);
        if (c == '\n' || c == '\r') {
            return "the end of the line";
        }
        if (c == '\t') {
            return "a tab";
        }
        if (c >= 0x20 && c < 0x7f) {
            return std::string("'") + char(c) + "'";
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "byte 0x%02X", c);
        return buf;
    }

    // Each token is followed by a call to this, so the other methods can expect mP to stand on a
    // token or at the end. It is the one place where mLine advances; strings cannot hide a line
    // feed, since they end in an error there.
    void skipSpace() {
        while (mP != mEnd) {
            char c = *mP;
            if (c == '\n') {
                ++mLine;
                ++mP;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++mP;
            } else if (c == '-' && mP + 1 != mEnd && mP[1] == '-') {
                const void* eol = std::memchr(mP, '\n', static_cast<size_t>(mEnd - mP));
                // Stops on the line feed, not past it, so that the next turn of the loop counts
                // the line.
                mP = eol ? static_cast<const char*>(eol) : mEnd;
            } else {
                break;
            }
        }
    }

    // Matches whole words only: "return{" matches "return" but "returned" does not. Without a
    // match nothing is consumed.
    bool keyword(std::string_view word) {
        size_t n = word.size();
        if (static_cast<size_t>(mEnd - mP) >= n && std::string_view(mP, n) == word &&
            (mP + n == mEnd || !isIdentChar(mP[n]))) {
            mP += n;
            skipSpace();
            return true;
        }
        return false;
    }

    std::string_view identifier() {
        if (mP == mEnd || !isIdentStart(*mP)) {
            return {};
        }
        const char* start = mP;
        while (mP != mEnd && isIdentChar(*mP)) {
            ++mP;
        }
        std::string_view id(start, static_cast<size_t>(mP - start));
        skipSpace();
        return id;
    }

    void expect(char c, const char* what) {
        if (mP == mEnd || *mP != c) {
            fail(what);
        }
        ++mP;
        skipSpace();
    }

    Value table() {
        if (mP == mEnd || *mP != '{') {
            fail("expected '{'");
        }
        if (mDepth == kMaxDepth) {
            fail("expected tables nested at most " + std::to_string(kMaxDepth) + " deep");
        }
        ++mP;
        skipSpace();
        // Entries gather in the scratch lists of this depth, reused from table to table.
        if (mInts.size() <= static_cast<size_t>(mDepth)) {
            mInts.emplace_back();
            mNamed.emplace_back();
        }
        // Nested tables use the lists one level deeper, so this table's entries survive them. A
        // nested table may also grow mInts and mNamed and move the lists inside, so they are
        // indexed afresh after value() returns; a reference kept across that call could dangle.
        const size_t depth = static_cast<size_t>(mDepth++);
        mInts[depth].clear();
        mNamed[depth].clear();
        // Counts positional entries only, whatever explicit keys are written. In `{[1] = 5, 7}`
        // both entries get key 1, and makeTable keeps the later one, 7.
        int64_t position = 0;
        while (mP != mEnd && *mP != '}') {
            if (*mP == '[') {
                ++mP;
                skipSpace();
                if (mP != mEnd && (*mP == '"' || *mP == '\'')) {
                    std::string_view key = string();
                    expect(']', "expected ']' after a key");
                    expect('=', "expected '=' after a key");
                    Value v = value();
                    // A quoted key joins the named fields, so `["a"] = 1` and `a = 1` set the same
                    // field.
                    add(mNamed[depth], key, v);
                } else {
                    // number() also skips the space after the key and may change the line, so the
                    // start and line are kept here for the error; mNumberEnd gives the end without
                    // that space.
                    const char* keyStart = mP;
                    const int keyLine = mLine;
                    Value key = number("expected an integer or a string key");
                    if (!key.isInt()) {
                        mError.line = keyLine;
                        mError.message = "expected an integer or a string key, found the real number " +
                                         std::string(keyStart, static_cast<size_t>(mNumberEnd - keyStart));
                        throw Fail{};
                    }
                    expect(']', "expected ']' after a key");
                    expect('=', "expected '=' after a key");
                    Value v = value();
                    add(mInts[depth], key.intValue(), v);
                }
            } else if (isIdentStart(*mP)) {
                // A bare word at the start of an entry can only be a field name, so `{a}` fails
                // for want of '='.
                std::string_view name = identifier();
                expect('=', "expected '=' after the field name");
                Value v = value();
                add(mNamed[depth], name, v);
            } else {
                Value v = value();
                add(mInts[depth], ++position, v);
            }
            // A comma may also follow the last entry: in `{1, 2,}` the loop then sees '}' and
            // ends.
            if (mP != mEnd && *mP == ',') {
                ++mP;
                skipSpace();
            } else if (mP == mEnd || *mP != '}') {
                fail("expected ',' or '}' after an entry");
            }
        }
        if (mP == mEnd) {
            fail("expected '}' closing the table");
        }
        ++mP;
        skipSpace();
        --mDepth;
        // makeTable may reorder and compact the integer list in place, which is harmless because
        // the next table at this depth clears it.
        return Value::table(mDoc.makeTable(mInts[depth], mNamed[depth]));
    }

    // The entry is made in place and filled in, field by field: a whole entry built aside and
    // copied in is written in parts and read back at once, which stalls.
    template <class Entry, class Key>
    static void add(std::vector<Entry>& list, Key key, Value v) {
        Entry& e = list.emplace_back();
        if constexpr (std::is_same_v<Entry, IntEntry>) {
            e.key = key;
        } else {
            e.name = key;
        }
        e.value = v;
    }

    Value value() {
        if (mP == mEnd) {
            fail("expected a value");
        }
        char c = *mP;
        if (c == '{') {
            return table();
        }
        if (c == '"' || c == '\'') {
            return Value::string(string());
        }
        // Whatever is not a table or a string must be a number, so words such as true or nil are
        // refused here.
        return number("expected a value");
    }

    // Between double or single quotes, with the same rules: one line, no escapes, UTF-8.
    std::string_view string() {
        const int line = mLine;
        const char quote = *mP;
        const char* start = ++mP;
        // The other kind of quote is plain text inside the string. A stop at a line end or the end
        // of the file means the string was never closed.
        mP = stringStop(mP, mEnd, quote);
        if (mP == mEnd || *mP != quote) {
            fail(quote == '"' ? "expected '\"' closing the string" : "expected ''' closing the string");
        }
        std::string_view s(start, static_cast<size_t>(mP - start));
        if (!isUtf8(s.data(), s.data() + s.size())) {
            mError.line = line;
            mError.message = "expected UTF-8 text in the string";
            throw Fail{};
        }
        ++mP;
        skipSpace();
        return s;
    }

    Value number(const char* what) {
        const char* start = mP;
        if (mP != mEnd && *mP == '-') {
            ++mP;
        }
        if (mP == mEnd || !isDigit(*mP)) {
            // Goes back over a lone '-', so that the error quotes it and not what follows.
            mP = start;
            fail(what);
        }
        bool whole = true;
        // Up to 18 digits an integer cannot overflow: it is summed while it is scanned.
        const char* digits = mP;
        uint64_t sum = 0;
        while (mP != mEnd && isDigit(*mP)) {
            // With more digits the sum may wrap, which is well defined for an unsigned type, and
            // it is then not used.
            sum = sum * 10 + static_cast<uint64_t>(*mP - '0');
            ++mP;
        }
        if (mP != mEnd && *mP == '.') {
            whole = false;
            ++mP;
            if (mP == mEnd || !isDigit(*mP)) {
                fail("expected digits after the decimal point");
            }
            while (mP != mEnd && isDigit(*mP)) {
                ++mP;
            }
        }
        if (mP != mEnd && (*mP == 'e' || *mP == 'E')) {
            whole = false;
            ++mP;
            if (mP != mEnd && (*mP == '+' || *mP == '-')) {
                ++mP;
            }
            if (mP == mEnd || !isDigit(*mP)) {
                fail("expected digits in the exponent");
            }
            while (mP != mEnd && isDigit(*mP)) {
                ++mP;
            }
        }
        const char* stop = mP;
        mNumberEnd = stop;
        Value v = Value::integer(0);
        if (whole && mP - digits <= 18) {
            auto i = static_cast<int64_t>(sum);
            v = Value::integer(*start == '-' ? -i : i);
        } else if (whole) {
            // Reads from the sign on, so that -9223372036854775808 is accepted while
            // 9223372036854775808 is an error.
            int64_t i = 0;
            auto [ptr, ec] = std::from_chars(start, stop, i);
            if (ec != std::errc() || ptr != stop) {
                mP = start;
                fail("expected an integer within 64 bits");
            }
            v = Value::integer(i);
        } else {
            double d = 0;
            auto [ptr, ec] = std::from_chars(start, stop, d);
            // from_chars gives the same error for both ends of the range: 1e-400 becomes 0, while
            // 1e400 is refused.
            if (ec == std::errc::result_out_of_range && ptr == stop && underflows(start, stop)) {
                d = *start == '-' ? -0.0 : 0.0; // the nearest double
            } else if (ec != std::errc() || ptr != stop) {
                mP = start;
                fail("expected a finite real number");
            }
            v = Value::real(d);
        }
        skipSpace();
        return v;
    }

    Document& mDoc;
    const char* mP;
    const char* mEnd;
    ParseError& mError;
    int mLine = 1;
    int mDepth = 0;
    const char* mNumberEnd = nullptr;
    // Scratch entries indexed by nesting depth; clearing a list keeps its capacity for the next
    // table.
    std::vector<std::vector<IntEntry>> mInts;
    std::vector<std::vector<Document::Named>> mNamed;
};

} // namespace

std::unique_ptr<Document> parseTableFile(std::string name, std::string text, ParseError& error) {
    // The text must be in its final place before the Parser takes pointers into it, and it has to
    // stay there as long as the tree is used.
    auto doc = std::make_unique<Document>(std::move(name), std::move(text));
    try {
        Parser(*doc, error).file();
    } catch (const Fail&) {
        return nullptr;
    }
    return doc;
}

} // namespace cfg
