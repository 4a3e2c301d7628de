#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Forward.h"

// The player's small local settings, per account group with a fallback to "global".
// Changes reach the disk only through saveUserDefault.
class UserStorage {
public:
    using Key = std::optional<std::string_view>; // nullopt is the null key
    using Uid = std::optional<std::string_view>; // nullopt writes and reads "global"

    static constexpr std::string_view kGlobal = "global";

    explicit UserStorage(std::string path);
    ~UserStorage();

    bool initUserDefault();
    // Answers false, after logging why, when nothing was written.
    bool saveUserDefault();
    void discardUserDefault();
    // Lets go of the store's file and of every value, saved or not; `initUserDefault` opens
    // the file again. For removing the file underneath.
    void closeUserDefault();

    void setValueStr(Key key, std::string_view val, Uid uid = std::nullopt);
    void setValueNumber(Key key, double val, Uid uid = std::nullopt);
    void setValueBool(Key key, bool val, Uid uid = std::nullopt);

    // Nothing when the key is absent or holds another type.
    std::optional<std::string> getValueStr(Key key, Uid uid = std::nullopt) const;
    std::optional<double> getValueNumber(Key key, Uid uid = std::nullopt) const;
    std::optional<bool> getValueBool(Key key, Uid uid = std::nullopt) const;

private:
    template <class T>
    std::optional<T> read(Key key, Uid uid) const;

    std::unique_ptr<engine::KeyValueStore> mStore;
};
