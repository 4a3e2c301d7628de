#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A search pattern over bytes: "." any byte; "%a %d %s %w %p %l %u %c %x" and their upper-case
// complements (C-locale classes); "%" before any other character for that character; sets
// "[...]" with ranges and "^" complement; "*", "+" (longest), "-" (shortest), "?" after a
// single-byte item; "^" and "$" anchors; "(...)" captures, "%bxy" balanced pairs and "%1".."%9"
// back-references. Checked once when compiled, so a search cannot fail on the pattern.
class BytePattern {
public:
    // The half-open byte range of a match.
    struct Match {
        size_t begin = 0;
        size_t end = 0;
    };
    enum class Outcome { Found, NotFound, Exhausted };

    // The compiled pattern, or nothing with the reason in `error`.
    static std::optional<BytePattern> compile(std::string_view pattern, std::string* error = nullptr);

    const std::string& source() const { return mSource; }
    // Made of ordinary bytes only: it matches exactly where its bytes occur.
    bool isLiteral() const { return mLiteral; }
    // Whether it matches the empty text (and so an empty range anywhere).
    bool matchesEmpty() const;

    // The first match starting at or after `from`. `budget` counts the matcher's steps down;
    // at zero the search stops with Exhausted.
    Outcome find(std::string_view text, size_t from, Match& match, size_t& budget) const;
    // Every match, left to right and not overlapping, replaced by `with`. On Exhausted the text
    // is left as it was.
    Outcome replaceAll(std::string& text, std::string_view with, size_t& budget) const;

private:
    BytePattern(std::string_view source, bool literal);

    std::string mSource;
    bool mLiteral = false;
    bool mAnchored = false;
    // The ordinary bytes every match starts with, to skip to the places worth trying.
    std::string mPrefix;
};
