#include "core/global/ConfigParser.h"

#include <utf8/core.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace cfg {

namespace {

constexpr int kMaxDepth = 100;

bool isIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdentChar(char c) { return isIdentStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a real that from_chars finds out of range is too small for a double rather than
// too large: the power of ten of its first significant digit is negative.
bool underflows(const char* p, const char* stop) {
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
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000L);
        }
    }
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

    void skipSpace() {
        while (mP != mEnd) {
            char c = *mP;
            if (c == '\n') {
                ++mLine;
                ++mP;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++mP;
            } else if (c == '-' && mP + 1 != mEnd && mP[1] == '-') {
                while (mP != mEnd && *mP != '\n') {
                    ++mP;
                }
            } else {
                break;
            }
        }
    }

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
        const size_t depth = static_cast<size_t>(mDepth++);
        mInts[depth].clear();
        mNamed[depth].clear();
        int64_t position = 0;
        while (mP != mEnd && *mP != '}') {
            if (*mP == '[') {
                ++mP;
                skipSpace();
                if (mP != mEnd && *mP == '"') {
                    std::string_view key = string();
                    expect(']', "expected ']' after a key");
                    expect('=', "expected '=' after a key");
                    Value v = value();
                    mNamed[depth].push_back(Document::Named{key, v});
                } else {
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
                    mInts[depth].push_back(IntEntry{key.intValue(), v});
                }
            } else if (isIdentStart(*mP)) {
                std::string_view name = identifier();
                expect('=', "expected '=' after the field name");
                Value v = value();
                mNamed[depth].push_back(Document::Named{name, v});
            } else {
                Value v = value();
                mInts[depth].push_back(IntEntry{++position, v});
            }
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
        return Value::table(mDoc.makeTable(mInts[depth], mNamed[depth]));
    }

    Value value() {
        if (mP == mEnd) {
            fail("expected a value");
        }
        char c = *mP;
        if (c == '{') {
            return table();
        }
        if (c == '"') {
            return Value::string(string());
        }
        return number("expected a value");
    }

    std::string_view string() {
        const int line = mLine;
        const char* start = ++mP;
        while (mP != mEnd && *mP != '"' && *mP != '\n' && *mP != '\r') {
            ++mP;
        }
        if (mP == mEnd || *mP != '"') {
            fail("expected '\"' closing the string");
        }
        std::string_view s(start, static_cast<size_t>(mP - start));
        if (utf8::find_invalid(s.begin(), s.end()) != s.end()) {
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
            mP = start;
            fail(what);
        }
        bool whole = true;
        while (mP != mEnd && isDigit(*mP)) {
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
        if (whole) {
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
    std::vector<std::vector<IntEntry>> mInts;
    std::vector<std::vector<Document::Named>> mNamed;
};

} // namespace

std::unique_ptr<Document> parseTableFile(std::string name, std::string text, ParseError& error) {
    auto doc = std::make_unique<Document>(std::move(name), std::move(text));
    try {
        Parser(*doc, error).file();
    } catch (const Fail&) {
        return nullptr;
    }
    return doc;
}

} // namespace cfg
