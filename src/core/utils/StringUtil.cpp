/*
 * Cuts, counts, splits and converts UTF-8 text, and fills numbered placeholders. Work on
 * characters goes through forEachChar, whose callback can end the walk by returning false, while
 * splitting and digit tests work on single bytes. Placeholder values are first laid out in a table
 * of slots, which one pass over the text then reads. Numbers are written by numberToText, so they
 * look the same in substituted and in abbreviated text.
 */
#include "core/utils/StringUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/common/ScriptError.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/text/CharClass.h"
#include "engine/text/Utf8.h"

namespace ExtendString {

void SubstituteArg::appendTo(std::string& out) const {
    // An absent value or a list matches none of the branches and appends nothing.
    if (auto s = std::get_if<std::string_view>(&mValue)) {
        out += *s;
    } else if (auto d = std::get_if<double>(&mValue)) {
        out += numberToText(*d);
    } else if (auto i = std::get_if<int64_t>(&mValue)) {
        out += numberToText(*i);
    }
}

namespace {

using engine::text::forEachChar;

// The first `maxChars` characters joined, or nothing when the text has no more than that.
std::optional<std::string> cutChars(std::string_view text, size_t maxChars) {
    std::string out;
    size_t count = 0;
    bool longer = false;
    forEachChar(text, [&](std::string_view ch) {
        // Only a character beyond the limit proves the text longer. With a limit of 3, "abcd"
        // stops at "d" and gives "abc", while "abc" ends normally and gives nothing.
        if (count == maxChars) {
            longer = true;
            return false;
        }
        out += ch;
        ++count;
        return true;
    });
    if (!longer) {
        return std::nullopt;
    }
    return out;
}

// floor(n / unit / step) * step, written by the number-text rule, then the unit's name.
std::string inUnits(double n, double unit, double step, std::string_view name) {
    // Step 0 has its own branch because the other formula would divide by zero. For n = 12345,
    // unit 10000 and step 0.1, it takes floor(12345 / 1000) = 12 and divides by 10, giving 1.2.
    double value = step == 0 ? std::floor(n / unit) : std::floor(n / (unit * step)) / (1 / step);
    return numberToText(value) + std::string(name);
}

} // namespace

SplitRange::SplitRange(std::string_view text, std::string_view separators) : mText(text) {
    for (char c : separators) {
        // The set is a 256-bit map in four words: ',' is byte 44, so bit 44 of word 0. Without the
        // unsigned cast, bytes from 128 up could become negative indexes where char is signed.
        auto b = static_cast<unsigned char>(c);
        mSeparators[b / 64] |= uint64_t(1) << (b % 64);
    }
}

void SplitRange::iterator::find(size_t from) {
    std::string_view t = mRange->mText;
    size_t i = from;
    // Skipping the whole run of separators means no empty pieces arise: after "a" in "a,,b" the
    // next piece is "b".
    while (i < t.size() && mRange->isSeparator(t[i])) {
        ++i;
    }
    if (i >= t.size()) {
        // The null data pointer makes this iterator equal to end(). Real pieces are never empty,
        // so they cannot be mistaken for it.
        mPiece = {};
        return;
    }
    size_t j = i;
    while (j < t.size() && !mRange->isSeparator(t[j])) {
        ++j;
    }
    mPiece = t.substr(i, j - i);
}

// The range holds only a view, so the text must outlive it, and its iterators point back to the
// range, which must outlive them.
SplitRange split_pairs(std::string_view text, std::string_view separators) { return SplitRange(text, separators); }

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    for (std::string_view piece : SplitRange(text, separators)) {
        out.emplace_back(piece);
    }
    return out;
}

std::vector<std::string> splitstring(std::string_view text, std::string_view separators) {
    return split(text, separators);
}

std::vector<std::string_view> StringToTable(std::string_view text) {
    std::vector<std::string_view> out;
    forEachChar(text, [&](std::string_view ch) {
        out.push_back(ch);
        return true;
    });
    return out;
}

size_t GetStringLen(std::string_view text) { return engine::text::countChars(text); }

size_t GetUTFLenWithCount(std::string_view text, int64_t widthLimit) {
    size_t bytes = 0;
    int64_t left = widthLimit;
    forEachChar(text, [&](std::string_view ch) {
        // Added before the limit is tested, so the character that reaches the limit counts. For
        // "ab中c" and a limit of 3, the width left goes 2, 1, -1 and the result is 5 bytes.
        bytes += ch.size();
        if (widthLimit < 0) {
            return true;
        }
        left -= ch.size() > 1 ? 2 : 1;
        return left > 0;
    });
    return bytes;
}

WordNum GetStringWordNum(std::string_view text) {
    WordNum n;
    forEachChar(
        text,
        [&](std::string_view ch) {
            // The first byte is enough to classify a character, since the lead byte of a longer
            // one lies outside ASCII.
            n.digits += engine::text::isAsciiDigit(ch[0]);
            n.letters += engine::text::isAsciiLetter(ch[0]);
            ++n.chars;
        },
        engine::text::Utf8Split::LeadLength);
    return n;
}

std::string GetMaxLenString(std::string_view text, size_t maxChars) {
    auto cut = cutChars(text, maxChars);
    return cut ? std::move(*cut) : std::string(text);
}

std::string GetMaxLenStrWithDot(std::string_view text, size_t maxChars) {
    auto cut = cutChars(text, maxChars);
    // The dots come on top of the limit: "abcd" cut to 3 gives "abc...".
    return cut ? std::move(*cut) + "..." : std::string(text);
}

std::string lowerFirstLetter(std::optional<std::string_view> text) {
    if (!text || text->empty()) {
        return {};
    }
    std::string out(*text);
    if (out[0] >= 'A' && out[0] <= 'Z') {
        out[0] = char(out[0] - 'A' + 'a');
    }
    return out;
}

// The comparison is by text, not by value, so "00" passes as a non-zero id.
bool notZeroId(std::optional<std::string_view> text) { return text && !text->empty() && *text != "0"; }

bool isOnlyNum(std::string_view text) {
    for (char c : text) {
        if (!engine::text::isAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}

std::string getNumStr(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (engine::text::isAsciiDigit(c)) {
            out += c;
        }
    }
    return out;
}

std::optional<size_t> find_tail(std::string_view text, std::string_view character) {
    // rfind would report an empty string as found at the end of the text.
    if (character.empty()) {
        return std::nullopt;
    }
    size_t at = text.rfind(character);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return at + 1;
}

std::optional<size_t> detail::placeholderIndex(std::string_view key) {
    if (key.size() > 1 && key.front() == '0') {
        return std::nullopt;
    }
    size_t n = 0;
    auto res = std::from_chars(key.data(), key.data() + key.size(), n);
    // The error code catches overflow and an empty key; the pointer check catches trailing bytes
    // that are not digits.
    if (res.ec != std::errc() || res.ptr != key.data() + key.size()) {
        return std::nullopt;
    }
    return n;
}

std::string substituteArgs(std::string_view text, std::span<const SubstituteArg> values) {
    // Entry k is the value of "{k}".
    std::vector<const SubstituteArg*> slots;
    slots.reserve(values.size());
    std::vector<SubstituteArg> listItems;
    for (size_t k = 0; k < values.size(); ++k) {
        const SubstituteArg& v = values[k];
        if (v.absent()) {
            break;
        }
        if (const TextValueList* list = v.list()) {
            // The slots will point into this vector, so it must not grow once they are set. All
            // items are added first, and the walk ends after this list.
            listItems.reserve(list->size());
            for (const TextValue& item : *list) {
                listItems.emplace_back(item);
            }
            if (slots.size() < listItems.size()) {
                // The null entries do not last: the loop below covers every index up to the list's
                // size. Values "x", "y", "z" followed by the list "p", "q" leave the slots p, q,
                // z.
                slots.resize(listItems.size(), nullptr);
            }
            for (size_t i = 0; i < listItems.size(); ++i) {
                slots[i] = &listItems[i];
            }
            break;
        }
        slots.push_back(&v);
    }
    if (slots.empty()) {
        return std::string(text);
    }
    return detail::replaceBraced(text, engine::text::isAsciiDigit, [&](std::string_view key, std::string& out) {
        auto index = detail::placeholderIndex(key);
        if (!index || *index >= slots.size()) {
            return false;
        }
        slots[*index]->appendTo(out);
        return true;
    });
}

std::string convertNumberUnit(double n, std::optional<double> step) {
    double s = step.value_or(0);
    // Negative numbers of whatever size end here and are written in full.
    if (n < 10000) {
        return numberToText(n);
    }
    if (n < 100000000) {
        // Cutting keeps the unit honest: 99999999 with step 0 gives 9999万, not 10000万.
        return inUnits(n, 10000, s, "万");
    }
    return inUnits(n, 100000000, s, "亿");
}

std::string convertFightNumber(double n) {
    if (n < 100000) {
        return numberToText(n);
    }
    if (n < 100000000) {
        // For 123456, floor(1234.56) / 100 = 12.34, written "12.34万"; 120000 gives "12万" without a
        // fraction.
        return numberToText(std::floor(n / 100) / 100) + "万";
    }
    return numberToText(std::floor(n / 1000000) / 100) + "亿";
}

std::string convertFightNumber(std::string_view numericText) {
    return convertFightNumber(textToNumber(numericText).value_or(0));
}

std::string toStringInt64(int64_t n) { return numberToText(n); }

std::string toStringInt64(double n) {
    // 2^63 itself is the first double outside the range.
    constexpr double kLimit = 9223372036854775808.0;
    // The check precedes the cast because converting a double outside the range is undefined. The
    // lower bound is inclusive, as -2^63 is a valid int64.
    GAME_ASSERT(std::isfinite(n) && n < kLimit && n >= -kLimit,
                "toStringInt64: " + numberToText(n) + " is no 64-bit whole number");
    return numberToText(static_cast<int64_t>(std::round(n)));
}

} // namespace ExtendString
