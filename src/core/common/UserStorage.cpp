/*
 * Keeps typed settings in one key-value store, grouped by account id or under the global group.
 * Setters and getters go straight to the current store object, and closing replaces that object
 * with a new one on the same path. The three getters share one lookup and differ only in the type
 * they accept.
 */
#include "core/common/UserStorage.h"

#include "core/utils/LogUtil.h"
#include "engine/storage/KeyValueStore.h"

namespace {
std::unique_ptr<engine::KeyValueStore> makeStore(std::string path) {
    return std::make_unique<engine::KeyValueStore>(std::move(path), [](const std::string& msg) { log_error(msg); });
}
} // namespace

UserStorage::UserStorage(std::string path) : mStore(makeStore(std::move(path))) {}

// Defined here because unique_ptr needs the store's complete type to delete it.
UserStorage::~UserStorage() = default;

bool UserStorage::initUserDefault() { return mStore->load(); }

bool UserStorage::saveUserDefault() { return mStore->save(); }

void UserStorage::discardUserDefault() { mStore->discard(); }

// A new store object that has not opened its file: the old one closes it as it goes.
void UserStorage::closeUserDefault() { mStore = makeStore(mStore->path()); }

void UserStorage::setValueStr(Key key, std::string_view val, Uid uid) {
    if (key) {
        // The text is copied, so the caller's buffer need not outlive the call.
        mStore->set(uid.value_or(kGlobal), *key, std::string(val));
    }
}

void UserStorage::setValueNumber(Key key, double val, Uid uid) {
    if (key) {
        mStore->set(uid.value_or(kGlobal), *key, val);
    }
}

void UserStorage::setValueBool(Key key, bool val, Uid uid) {
    if (key) {
        mStore->set(uid.value_or(kGlobal), *key, val);
    }
}

template <class T>
std::optional<T> UserStorage::read(Key key, Uid uid) const {
    if (!key) {
        return std::nullopt;
    }
    // The account's own value wins; its absence falls back to the global value.
    const engine::KeyValueStore::Value* v = nullptr;
    if (uid) {
        v = mStore->get(*uid, *key);
    }
    if (!v) {
        v = mStore->get(kGlobal, *key);
    }
    if (v) {
        // The type is tested after the group is chosen: a number under the account hides a string
        // under global, and getValueStr then gives nothing.
        if (auto* t = std::get_if<T>(v)) {
            return *t;
        }
    }
    return std::nullopt;
}

std::optional<std::string> UserStorage::getValueStr(Key key, Uid uid) const { return read<std::string>(key, uid); }
std::optional<double> UserStorage::getValueNumber(Key key, Uid uid) const { return read<double>(key, uid); }
std::optional<bool> UserStorage::getValueBool(Key key, Uid uid) const { return read<bool>(key, uid); }
