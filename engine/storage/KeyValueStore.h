#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// Persistent named groups of typed values (text, number, boolean) in one SQLite file.
// Changes stay in memory until `save`, which commits all of them or none.
class KeyValueStore {
public:
    using Value = std::variant<std::string, double, bool>;
    using Group = std::map<std::string, Value, std::less<>>;
    using Groups = std::map<std::string, Group, std::less<>>;
    using ErrorLog = std::function<void(const std::string&)>;

    KeyValueStore(std::string path, ErrorLog onError);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads every value. A file that is not a valid store is renamed aside and an empty
    // store starts; a store that fails its integrity check is renamed aside too, and the new
    // one starts with the entries that still read cleanly from it. Answers false when the
    // store could not be opened at all.
    bool load();
    // Writes every group in one transaction; on failure the file keeps its last commit. An
    // entry the store refuses is logged and left out; the others are written.
    bool save();
    // Drops the changes since the last load or save.
    void discard() { mGroups = mSaved; }

    // Refuses, with an error line naming the key, what the store cannot keep: NaN, and an
    // entry longer than its length limit. The earlier value then stays.
    bool set(std::string_view group, std::string_view key, Value value);
    // SQLite's limit on the length of a text and of a row (1,000,000,000 bytes unless lowered).
    void setLengthLimit(int bytes);
    int lengthLimit() const { return mLengthLimit; }
    const Value* get(std::string_view group, std::string_view key) const;
    bool has(std::string_view group, std::string_view key) const { return get(group, key) != nullptr; }
    const Groups& groups() const { return mGroups; }
    const std::string& path() const { return mPath; }

private:
    enum class Check { Good, Damaged, Failed };

    bool open();
    bool readAll(Groups& out);
    Check check(std::string& problem);
    static Groups salvage(const std::string& file);
    void close();
    std::string setAside();

    std::string mPath;
    ErrorLog mOnError;
    sqlite3* mDb = nullptr;
    Groups mGroups;
    Groups mSaved;
    int mLengthLimit = 1000000000;
};

} // namespace engine
