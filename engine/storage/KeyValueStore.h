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
    // store starts. Answers false when the store could not be opened at all.
    bool load();
    // Writes every group in one transaction; on failure the file keeps its last commit.
    bool save();
    // Drops the changes since the last load or save.
    void discard() { mGroups = mSaved; }

    void set(std::string_view group, std::string_view key, Value value);
    const Value* get(std::string_view group, std::string_view key) const;
    bool has(std::string_view group, std::string_view key) const { return get(group, key) != nullptr; }
    const Groups& groups() const { return mGroups; }
    const std::string& path() const { return mPath; }

private:
    bool open();
    bool readAll(Groups& out);
    void close();
    void setAside();

    std::string mPath;
    ErrorLog mOnError;
    sqlite3* mDb = nullptr;
    Groups mGroups;
    Groups mSaved;
};

} // namespace engine
