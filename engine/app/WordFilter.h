#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"

namespace engine {

// The platform's word filter: every character of a listed word becomes "*". The list is the
// resource file "filter_words.txt", one word per line, read on first use; a missing file
// lists nothing.
class WordFilter {
public:
    static constexpr const char* kWordsFile = "filter_words.txt";

    explicit WordFilter(const FileSystem& files) : mFiles(files) {}

    // At each place the longest listed word that starts there is masked.
    std::string filter(std::string_view text);
    // In place of the file's list.
    void setWords(std::vector<std::string> words);

private:
    void load();

    const FileSystem& mFiles;
    std::optional<std::vector<std::string>> mWords; // longest first
};

} // namespace engine
