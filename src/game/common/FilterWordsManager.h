#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/BytePattern.h"

// The banned-word list of the table `filter_words`, each entry a byte pattern: whether a text
// holds a banned word, and the text with every match masked by one "*". The list is read and
// compiled on first use and kept; an entry that does not compile, or that would match the
// empty text, is skipped with an error line so that one bad row cannot stop every check.
class FilterWordsManager {
public:
    static constexpr std::string_view kModuleName = "FilterWordsManager";
    static constexpr std::string_view kTable = "filter_words";

    bool checkHasFileter(std::string_view text);
    std::string replaceFilter(std::string_view text);
    // The entries as the table gives them, all of them, loaded first if need be.
    const std::vector<std::string>& getFilterList();
    void parseFilterWords();

    // The entries in use: those that compiled and have not run out of steps.
    size_t activeCount() const;

    // Steps one search of one entry over a text may take; a search beyond it disables the entry.
    static size_t stepBudget(size_t textSize, size_t patternSize);

private:
    struct Entry {
        size_t position = 0; // 1-based, in the table
        std::optional<BytePattern> pattern;
    };
    // False when the entry ran out of steps, which disables it.
    bool budgetOk(Entry& entry, BytePattern::Outcome outcome);

    bool mLoaded = false;
    std::vector<std::string> mList;
    std::vector<Entry> mEntries;
};
