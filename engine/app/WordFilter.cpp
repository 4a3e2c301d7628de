/*
 * Masks listed words in one pass from left to right, trying the whole list at each byte and
 * loading it from resources when none has been set.
 */
#include "engine/app/WordFilter.h"

#include <algorithm>
#include <sstream>

#include "engine/storage/FileSystem.h"

namespace engine {

void WordFilter::setWords(std::vector<std::string> words) {
    // An empty word would match everywhere with length 0, and the scan in `filter` would never
    // advance.
    std::erase_if(words, [](const std::string& w) { return w.empty(); });
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    mWords = std::move(words);
}

void WordFilter::load() {
    std::vector<std::string> words;
    std::string text;
    if (mFiles.readRes(kWordsFile, text)) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            words.push_back(std::move(line));
        }
    }
    // An empty list is stored too, so a missing file is not looked for again.
    setWords(std::move(words));
}

std::string WordFilter::filter(std::string_view text) {
    if (!mWords) {
        load();
    }
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const std::string* hit = nullptr;
        for (const std::string& w : *mWords) {
            // Compares bytes, so case matters. The list runs longest first, which makes the first
            // match the longest.
            if (text.substr(i, w.size()) == w) {
                hit = &w;
                break;
            }
        }
        if (!hit) {
            out += text[i++];
            continue;
        }
        // One star per character: continuation bytes (10xxxxxx) add none.
        for (unsigned char c : *hit) {
            // A word of two three-byte characters gives two stars for six bytes skipped.
            if ((c & 0xC0) != 0x80) {
                out += '*';
            }
        }
        i += hit->size();
    }
    return out;
}

} // namespace engine
