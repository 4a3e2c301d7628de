#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/text/CharClass.h"

// Text helpers over UTF-8 byte strings. Positions that callers see are byte positions from 1.
// Characters are those of engine::text::forEachChar by its default rule.
namespace ExtendString {

// A value that fills a placeholder.
using TextValue = std::variant<std::string, double, int64_t>;
using TextValueList = std::vector<TextValue>;

// One value handed to `substitute`: absent, a text, a number, or a list whose items fill
// "{0}", "{1}", ... in order. Texts and lists are referred to, not copied: an argument lives
// only as long as the call it is made for.
class SubstituteArg {
public:
    SubstituteArg(std::nullopt_t) {}
    SubstituteArg(std::string_view s) : mValue(s) {}
    SubstituteArg(const std::string& s) : mValue(std::string_view(s)) {}
    SubstituteArg(const char* s) {
        if (s) {
            mValue = std::string_view(s);
        }
    }
    SubstituteArg(double v) : mValue(v) {}
    SubstituteArg(float v) : mValue(double(v)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    SubstituteArg(T v) : mValue(static_cast<int64_t>(v)) {}
    SubstituteArg(bool) = delete;
    SubstituteArg(const TextValue& v) {
        std::visit([this](const auto& x) { *this = SubstituteArg(x); }, v);
    }
    SubstituteArg(const TextValueList& list) : mValue(&list) {}
    template <class T>
    SubstituteArg(const std::optional<T>& v) {
        if (v) {
            *this = SubstituteArg(*v);
        }
    }

    bool absent() const { return std::holds_alternative<std::monostate>(mValue); }
    const TextValueList* list() const {
        auto p = std::get_if<const TextValueList*>(&mValue);
        return p ? *p : nullptr;
    }
    // Appends the value's text: texts as they are, numbers by the one number-text rule.
    void appendTo(std::string& out) const;

private:
    std::variant<std::monostate, std::string_view, double, int64_t, const TextValueList*> mValue;
};

namespace detail {

// The index of a placeholder key "0", "1", ...: no leading zero, no overflow.
std::optional<size_t> placeholderIndex(std::string_view key);

// One pass over the text: each "{key}" whose key is a non-empty run of bytes accepted by
// `isKeyByte` goes to `fill(key, out)`, which appends the replacement and answers true, or
// answers false to leave the placeholder as written. Inserted text is not scanned again.
// Appended to `out`.
template <class IsKeyByte, class Fill>
void appendReplacedBraced(std::string& out, std::string_view text, IsKeyByte isKeyByte, Fill fill) {
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            break;
        }
        out.append(text, i, open - i);
        size_t k = open + 1;
        while (k < text.size() && isKeyByte(text[k])) {
            ++k;
        }
        if (k > open + 1 && k < text.size() && text[k] == '}' && fill(text.substr(open + 1, k - open - 1), out)) {
            i = k + 1;
        } else {
            // Not a placeholder here; a "{" inside the run may still start one.
            out += '{';
            i = open + 1;
        }
    }
    out.append(text, i);
}

// The same, as a new text.
template <class IsKeyByte, class Fill>
std::string replaceBraced(std::string_view text, IsKeyByte isKeyByte, Fill fill) {
    std::string out;
    out.reserve(text.size() + 16);
    appendReplacedBraced(out, text, isKeyByte, fill);
    return out;
}

} // namespace detail

// The maximal non-empty runs of bytes not in the separator set; every byte of the set is a
// separator on its own.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::vector<std::string> splitstring(std::string_view text, std::string_view separators);

// The pieces of `split`, one per step, as views into the text.
class SplitRange {
public:
    class iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        std::string_view operator*() const { return mPiece; }
        iterator& operator++() {
            advance();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            advance();
            return old;
        }
        bool operator==(const iterator& o) const { return mPiece.data() == o.mPiece.data(); }

    private:
        friend class SplitRange;
        iterator(const SplitRange* range, size_t from) : mRange(range) { find(from); }
        void advance() { find(size_t(mPiece.data() - mRange->mText.data()) + mPiece.size()); }
        void find(size_t from);

        const SplitRange* mRange = nullptr;
        std::string_view mPiece; // a null data pointer marks the end
    };

    SplitRange(std::string_view text, std::string_view separators);
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(); }

private:
    bool isSeparator(char c) const {
        return (mSeparators[static_cast<unsigned char>(c) / 64] >> (static_cast<unsigned char>(c) % 64)) & 1;
    }

    std::string_view mText;
    uint64_t mSeparators[4] = {};
};

SplitRange split_pairs(std::string_view text, std::string_view separators);
SplitRange split_pairs(std::string&& text, std::string_view separators) = delete;

// The characters of the text, each a view of 1 to n bytes into it.
std::vector<std::string_view> StringToTable(std::string_view text);
std::vector<std::string_view> StringToTable(std::string&& text) = delete;
size_t GetStringLen(std::string_view text);
// Bytes of the shortest prefix whose display width reaches the limit: a one-byte character
// is 1 wide, a longer one 2. The character that reaches the limit is included, so a limit of
// 0 still takes the first character. A negative limit means no limit.
size_t GetUTFLenWithCount(std::string_view text, int64_t widthLimit);

struct WordNum {
    int64_t chars = 0;
    int64_t digits = 0;
    int64_t letters = 0;
    bool operator==(const WordNum&) const = default;
};
// Counts the characters of the lead-length rule (Utf8Split::LeadLength), which ends at a
// zero byte or a byte of 248 or more.
WordNum GetStringWordNum(std::string_view text);

// The first `maxChars` characters, or the text itself when it is not longer.
std::string GetMaxLenString(std::string_view text, size_t maxChars);
// The same followed by "..." when the text was cut.
std::string GetMaxLenStrWithDot(std::string_view text, size_t maxChars);

// The text with its first byte in ASCII lower case; empty for nothing.
std::string lowerFirstLetter(std::optional<std::string_view> text);
// Present, not empty and not exactly "0".
bool notZeroId(std::optional<std::string_view> text);
// Every byte an ASCII digit; true for the empty text.
bool isOnlyNum(std::string_view text);
// The ASCII digits of the text, in order.
std::string getNumStr(std::string_view text);
// The byte position (from 1) of the last occurrence of the character.
std::optional<size_t> find_tail(std::string_view text, std::string_view character);

// The text with "{0}", "{1}", ... replaced, in one pass. Value k (from 1) fills "{k-1}"; the
// walk over the values stops at the first absent one, and a list ends it too, its items
// filling "{0}", "{1}", ... over what earlier values gave. A placeholder without a value, or
// written with a leading zero, stays as written.
std::string substituteArgs(std::string_view text, std::span<const SubstituteArg> values);
// The same for `count` values that `put(k, out)` appends where "{k}" is met, so that a value
// is made only where it is used.
template <class Put>
void appendSubstitutedBy(std::string& out, std::string_view text, size_t count, Put put) {
    if (count == 0) {
        out += text;
        return;
    }
    detail::appendReplacedBraced(out, text, engine::text::isAsciiDigit, [&](std::string_view key, std::string& o) {
        const std::optional<size_t> index = detail::placeholderIndex(key);
        if (!index || *index >= count) {
            return false;
        }
        put(*index, o);
        return true;
    });
}
template <class... Args>
std::string substitute(std::string_view text, const Args&... values) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(text);
    } else {
        const SubstituteArg list[] = {SubstituteArg(values)...};
        return substituteArgs(text, list);
    }
}

// Below 10,000 the number's own text; else in 万 (10^4) or from 10^8 in 亿, cut (never
// rounded) to the step: 0 or 1 whole units, 0.1 one decimal, 0.01 two.
std::string convertNumberUnit(double n, std::optional<double> step = std::nullopt);
// Below 100,000 the number's own text; else in 万 or 亿 cut to two decimals. A text is read
// as its number; a text that holds no number counts as 0.
std::string convertFightNumber(double n);
std::string convertFightNumber(std::string_view numericText);
// The whole-number text of an id. Exact for integers; a double is rounded half away from
// zero and must be finite and within the 64-bit range.
std::string toStringInt64(int64_t n);
std::string toStringInt64(double n);
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int64_t>)
std::string toStringInt64(T n) { return toStringInt64(static_cast<int64_t>(n)); }

} // namespace ExtendString
