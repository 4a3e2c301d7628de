/*
 * Compiles the table's words into patterns once, then runs a text through them, either stopping at
 * the first match or masking matches one pattern after another. Both checks load the list on
 * demand through parseFilterWords. Each search gets a step limit from stepBudget, and budgetOk
 * drops an entry for good when its search hits that limit.
 */
#include "game/common/FilterWordsManager.h"

#include <algorithm>
#include <string>

#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"

void FilterWordsManager::parseFilterWords() {
    if (mLoaded) {
        return;
    }
    cfg::View table = ConfigManager::getConfig(kTable);
    mLoaded = true;
    for (size_t i = 1; i <= table.size(); ++i) {
        std::string word(table.getString(static_cast<int64_t>(i)));
        std::string why;
        std::optional<BytePattern> pattern = BytePattern::compile(word, &why);
        if (pattern && pattern->matchesEmpty()) {
            pattern.reset();
            why = "it matches the empty text";
        }
        if (pattern) {
            // mEntries leaves out rejected rows while mList keeps them, so indexes into the two
            // can differ; the stored position ties an entry to its table row.
            mEntries.push_back({i, std::move(pattern)});
        } else {
            log_error("filter_words entry " + std::to_string(i) + " skipped: " + why);
        }
        mList.push_back(std::move(word));
    }
}

const std::vector<std::string>& FilterWordsManager::getFilterList() {
    parseFilterWords();
    return mList;
}

size_t FilterWordsManager::activeCount() const {
    return static_cast<size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& e) { return e.pattern.has_value(); }));
}

size_t FilterWordsManager::stepBudget(size_t textSize, size_t patternSize) {
    // One shortest or longest repetition tried from every start is quadratic in the text; a
    // few times that covers any entry that is not a runaway.
    size_t n = textSize + 1;
    // A 9-byte text and a 4-byte pattern give 8 * 10 * 10 * 5 = 4000 steps. For that pattern the
    // cap takes over from 316 bytes on.
    return std::min<size_t>(8 * n * n * (patternSize + 1), 4'000'000);
}

bool FilterWordsManager::budgetOk(Entry& entry, BytePattern::Outcome outcome) {
    if (outcome != BytePattern::Outcome::Exhausted) {
        return true;
    }
    log_error("filter_words entry " + std::to_string(entry.position) +
              " disabled: its search ran beyond its step budget");
    // The emptied entry stays in mEntries, so a loop running over the vector goes on and later
    // calls skip it.
    entry.pattern.reset();
    return false;
}

bool FilterWordsManager::checkHasFileter(std::string_view text) {
    parseFilterWords();
    BytePattern::Match match;
    for (Entry& entry : mEntries) {
        if (!entry.pattern) {
            continue;
        }
        size_t budget = stepBudget(text.size(), entry.pattern->source().size());
        BytePattern::Outcome outcome = entry.pattern->find(text, 0, match, budget);
        if (budgetOk(entry, outcome) && outcome == BytePattern::Outcome::Found) {
            return true;
        }
    }
    return false;
}

std::string FilterWordsManager::replaceFilter(std::string_view text) {
    parseFilterWords();
    std::string current(text);
    for (Entry& entry : mEntries) {
        if (!entry.pattern) {
            continue;
        }
        // Taken from the current text, whose length earlier entries may have changed; later
        // patterns also see the asterisks already put in.
        size_t budget = stepBudget(current.size(), entry.pattern->source().size());
        budgetOk(entry, entry.pattern->replaceAll(current, "*", budget));
    }
    return current;
}
