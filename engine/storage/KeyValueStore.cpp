#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace engine {

namespace {

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        return Stmt{};
    }
    return Stmt{s};
}

constexpr int kText = 0, kNumber = 1, kBool = 2;

} // namespace

KeyValueStore::KeyValueStore(std::string path, ErrorLog onError)
    : mPath(std::move(path)), mOnError(std::move(onError)) {}

KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::close() {
    if (mDb) {
        sqlite3_close_v2(mDb);
        mDb = nullptr;
    }
}

bool KeyValueStore::open() {
    if (sqlite3_open_v2(mPath.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        mOnError("local store: cannot open " + mPath + ": " + (mDb ? sqlite3_errmsg(mDb) : "?"));
        close();
        return false;
    }
    sqlite3_busy_timeout(mDb, 2000);
    const char* setup =
        "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS kv(grp TEXT NOT NULL, key TEXT NOT NULL,"
        " type INTEGER NOT NULL CHECK(type IN (0,1,2)), val NOT NULL,"
        " PRIMARY KEY(grp, key)) WITHOUT ROWID;";
    if (sqlite3_exec(mDb, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    return true;
}

bool KeyValueStore::readAll(Groups& out) {
    Stmt s = prepare(mDb, "SELECT grp, key, type, val FROM kv");
    if (!s) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        auto text = [&](int col) {
            auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), col));
            return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s.get(), col)));
        };
        Value v;
        switch (sqlite3_column_int(s.get(), 2)) {
        case kNumber: v = sqlite3_column_double(s.get(), 3); break;
        case kBool: v = sqlite3_column_int(s.get(), 3) != 0; break;
        default: v = text(3); break;
        }
        out[text(0)][text(1)] = std::move(v);
    }
    return rc == SQLITE_DONE;
}

void KeyValueStore::setAside() {
    close();
    std::string aside = mPath + ".corrupt-" + std::to_string(std::time(nullptr));
    std::rename(mPath.c_str(), aside.c_str());
    std::remove((mPath + "-journal").c_str());
    mOnError("local store: " + mPath + " is not a valid store; kept as " + aside +
             ", starting empty");
}

bool KeyValueStore::load() {
    close();
    mGroups.clear();
    Groups read;
    if (open() && readAll(read)) {
        mGroups = std::move(read);
        mSaved = mGroups;
        return true;
    }
    mSaved = mGroups;
    if (!mDb) {
        return false;
    }
    int code = sqlite3_errcode(mDb) & 0xff;
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) {
        mOnError("local store: cannot read " + mPath + ": " + sqlite3_errmsg(mDb));
        close();
        return false;
    }
    setAside();
    return open();
}

bool KeyValueStore::save() {
    if (!mDb && !open()) {
        mOnError("local store: save failed, the store is not open");
        return false;
    }
    auto fail = [&](const char* what) {
        std::string msg = std::string("local store: save failed (") + what + "): " + sqlite3_errmsg(mDb);
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        mOnError(msg);
        return false;
    };
    if (sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("begin");
    }
    if (sqlite3_exec(mDb, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("clear");
    }
    Stmt ins = prepare(mDb, "INSERT INTO kv(grp, key, type, val) VALUES(?1, ?2, ?3, ?4)");
    if (!ins) {
        return fail("prepare");
    }
    for (auto& [grp, entries] : mGroups) {
        for (auto& [key, value] : entries) {
            sqlite3_reset(ins.get());
            sqlite3_bind_text(ins.get(), 1, grp.data(), int(grp.size()), SQLITE_STATIC);
            sqlite3_bind_text(ins.get(), 2, key.data(), int(key.size()), SQLITE_STATIC);
            if (auto* s = std::get_if<std::string>(&value)) {
                sqlite3_bind_int(ins.get(), 3, kText);
                sqlite3_bind_text(ins.get(), 4, s->data(), int(s->size()), SQLITE_STATIC);
            } else if (auto* d = std::get_if<double>(&value)) {
                sqlite3_bind_int(ins.get(), 3, kNumber);
                sqlite3_bind_double(ins.get(), 4, *d);
            } else {
                sqlite3_bind_int(ins.get(), 3, kBool);
                sqlite3_bind_int(ins.get(), 4, std::get<bool>(value) ? 1 : 0);
            }
            if (sqlite3_step(ins.get()) != SQLITE_DONE) {
                return fail("insert");
            }
        }
    }
    if (sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("commit");
    }
    mSaved = mGroups;
    return true;
}

void KeyValueStore::set(std::string_view group, std::string_view key, Value value) {
    auto g = mGroups.find(group);
    if (g == mGroups.end()) {
        g = mGroups.emplace(std::string(group), Group{}).first;
    }
    auto k = g->second.find(key);
    if (k == g->second.end()) {
        g->second.emplace(std::string(key), std::move(value));
    } else {
        k->second = std::move(value);
    }
}

const KeyValueStore::Value* KeyValueStore::get(std::string_view group, std::string_view key) const {
    auto g = mGroups.find(group);
    if (g == mGroups.end()) {
        return nullptr;
    }
    auto k = g->second.find(key);
    return k == g->second.end() ? nullptr : &k->second;
}

} // namespace engine
