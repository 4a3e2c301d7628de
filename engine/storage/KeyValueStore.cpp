/*
 * Keeps grouped text, number and bool entries in memory and stores them in one SQLite table.
 * load() fills the memory copy from the file, set() and get() work on memory alone, and save()
 * rewrites the whole table in one transaction, so a change reaches the disk only through save().
 * When load() finds the file damaged, it moves it aside, salvages the rows that still read and
 * starts a new file at the same path. mDb is null while the store is closed; load() and save()
 * open it themselves.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {

namespace {

// Statements are finalized at the end of their scope, which in load() and salvage() comes before
// the connection is closed.
struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// Gives an empty Stmt on failure; the reason stays on the connection, where callers read it with
// sqlite3_errcode or sqlite3_errmsg.
Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        return Stmt{};
    }
    return Stmt{s};
}

// These numbers are written to the type column and repeated in the table's CHECK, so changing one
// changes how existing files are read.
constexpr int kText = 0, kNumber = 1, kBool = 2;
// A row's bytes beyond its group, key and text: the record header, the type, a number.
constexpr size_t kRowOverhead = 64;

// An entry as error lines name it; a key of any length stays readable.
std::string shown(std::string_view group, std::string_view key) {
    std::string out;
    auto add = [&out](std::string_view t) {
        out += '\'';
        out += t.substr(0, 64);
        out += t.size() > 64 ? "...'" : "'";
    };
    add(key);
    out += " in group ";
    add(group);
    return out;
}

bool isDamage(int code) {
    // The low byte is the primary result code, so extended codes count too: 779
    // (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// One row of `SELECT grp, key, type, val`; a row whose cells do not fit its type is left out.
bool readRow(sqlite3_stmt* s, KeyValueStore::Groups& out) {
    auto text = [&](int col) {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
        // Uses the byte count, so text with a zero byte inside keeps its full length. The count is
        // asked for after sqlite3_column_text, which may convert the cell.
        return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, col)));
    };
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_TEXT) {
        return false;
    }
    // The cell's type is taken before its value is read, because SQLite leaves the type undefined
    // after a conversion.
    int cell = sqlite3_column_type(s, 3);
    KeyValueStore::Value v;
    switch (sqlite3_column_int(s, 2)) {
    case kNumber:
        if (cell != SQLITE_FLOAT && cell != SQLITE_INTEGER) {
            return false;
        }
        v = sqlite3_column_double(s, 3);
        break;
    case kBool:
        if (cell != SQLITE_INTEGER) {
            return false;
        }
        v = sqlite3_column_int(s, 3) != 0;
        break;
    case kText:
        if (cell != SQLITE_TEXT) {
            return false;
        }
        v = text(3);
        break;
    default: return false;
    }
    // Assigns rather than inserts, so a row that both scans of salvage() reach still makes one
    // entry.
    out[text(0)][text(1)] = std::move(v);
    return true;
}

// Binds the type and the value, parameters 3 and 4.
int bindValue(sqlite3_stmt* st, const KeyValueStore::Value& value) {
    if (auto* s = std::get_if<std::string>(&value)) {
        int rc = sqlite3_bind_int(st, 3, kText);
        // SQLITE_STATIC makes no copy, so the string must stay unchanged until the statement has
        // been stepped; save() binds straight from mGroups.
        return rc != SQLITE_OK ? rc : sqlite3_bind_text64(st, 4, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (auto* d = std::get_if<double>(&value)) {
        int rc = sqlite3_bind_int(st, 3, kNumber);
        return rc != SQLITE_OK ? rc : sqlite3_bind_double(st, 4, *d);
    }
    int rc = sqlite3_bind_int(st, 3, kBool);
    // Whatever is neither text nor number must be a bool; std::get throws for any other
    // alternative.
    return rc != SQLITE_OK ? rc : sqlite3_bind_int(st, 4, std::get<bool>(value) ? 1 : 0);
}

size_t entryCount(const KeyValueStore::Groups& groups) {
    size_t n = 0;
    for (const auto& [name, group] : groups) {
        n += group.size();
    }
    return n;
}

} // namespace

KeyValueStore::KeyValueStore(std::string path, ErrorLog onError)
    : mPath(std::move(path)), mOnError(std::move(onError)) {}

// Closes without saving, so entries set since the last save() are lost.
KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::close() {
    if (mDb) {
        sqlite3_close_v2(mDb);
        mDb = nullptr;
    }
}

bool KeyValueStore::open() {
    if (sqlite3_open_v2(mPath.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. It carries the message
        // and has to be closed as well; it is null only when memory ran out.
        mOnError("local store: cannot open " + mPath + ": " + (mDb ? sqlite3_errmsg(mDb) : "?"));
        close();
        return false;
    }
    // Waits up to 2 seconds for another connection's lock before a call gives up with SQLITE_BUSY.
    sqlite3_busy_timeout(mDb, 2000);
    sqlite3_limit(mDb, SQLITE_LIMIT_LENGTH, mLengthLimit);
    // SQLite lowers a limit above its built-in maximum, and -1 only reads the value in force.
    // set() then checks against what SQLite really accepts.
    mLengthLimit = sqlite3_limit(mDb, SQLITE_LIMIT_LENGTH, -1);
    const char* setup =
        "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS kv(grp TEXT NOT NULL, key TEXT NOT NULL,"
        " type INTEGER NOT NULL CHECK(type IN (0,1,2)), val NOT NULL,"
        " PRIMARY KEY(grp, key)) WITHOUT ROWID;";
    // The first statements to touch the file's content, so a file that is no database shows up
    // here. The connection stays open on this failure because load() reads the error code from it.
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
        readRow(s.get(), out);
    }
    // Any other code means the scan broke off and `out` may hold only part of the rows, so load()
    // reads into a local and keeps it only on success.
    return rc == SQLITE_DONE;
}

// A file cut short or with a page overwritten still opens, and a plain read may stop early
// without an error: the whole file is checked before it is trusted.
KeyValueStore::Check KeyValueStore::check(std::string& problem) {
    // Lists at most 8 problems, or gives a single row "ok" for a sound file.
    Stmt s = prepare(mDb, "PRAGMA integrity_check(8)");
    int rc = SQLITE_ERROR;
    std::string found;
    if (s) {
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
            std::string line = p ? p : "";
            if (line != "ok") {
                found += (found.empty() ? "" : "; ") + line;
            }
        }
    }
    // Also reached when the statement could not be prepared, since rc starts as SQLITE_ERROR. Only
    // a damage code leads to Damaged; a locked file, for example, gives Failed, and load() leaves
    // it in place.
    if (rc != SQLITE_DONE) {
        if (!isDamage(sqlite3_errcode(mDb))) {
            return Check::Failed;
        }
        found = sqlite3_errmsg(mDb);
    }
    problem = found;
    return found.empty() ? Check::Good : Check::Damaged;
}

// Works on a copy in memory, so the file that was set aside stays as it was found.
KeyValueStore::Groups KeyValueStore::salvage(const std::string& file) {
    Groups out;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An SQLite file starts with a 100-byte header; a shorter one has no pages to read.
    if (bytes.size() < 100) {
        return out;
    }
    // A page cut short is blanked whole: SQLite would read the missing bytes as zeros, which
    // can pass for values; a blank page is refused, and only its rows are left out.
    size_t page =
        (static_cast<size_t>(static_cast<unsigned char>(bytes[16])) << 8) | static_cast<unsigned char>(bytes[17]);
    // The header holds the page size as two bytes, high byte first. 65536 does not fit in them and
    // is stored as 1.
    page = page == 1 ? 65536 : page;
    if (page < 512 || (page & (page - 1)) != 0) {
        return out;
    }
    // With pages of 4096 and a file of 10000 bytes, whole is 8192: the last 1808 bytes are dropped
    // and a zeroed page brings the size to 12288.
    size_t whole = bytes.size() / page * page;
    if (whole < bytes.size()) {
        bytes.resize(whole);
        bytes.resize(whole + page, '\0');
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return out;
    }
    // Must come from SQLite's allocator, because FREEONCLOSE hands the buffer to SQLite, which
    // frees it even when sqlite3_deserialize fails.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (image) {
        std::memcpy(image, bytes.data(), bytes.size());
        auto n = static_cast<sqlite3_int64>(bytes.size());
        if (sqlite3_deserialize(db, "main", image, n, n,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
            // A scan stops at the first damaged page; one from the other end reads what lies
            // beyond it.
            for (const char* sql : {"SELECT grp, key, type, val FROM kv ORDER BY grp, key",
                                    "SELECT grp, key, type, val FROM kv ORDER BY grp DESC, key DESC"}) {
                Stmt s = prepare(db, sql);
                while (s && sqlite3_step(s.get()) == SQLITE_ROW) {
                    readRow(s.get(), out);
                }
            }
        }
    }
    sqlite3_close_v2(db);
    return out;
}

std::string KeyValueStore::setAside() {
    // The connection is closed before the file is renamed under it.
    close();
    std::string aside = mPath + ".corrupt-" + std::to_string(std::time(nullptr));
    std::rename(mPath.c_str(), aside.c_str());
    // A journal left behind under the old name could be rolled back into the new file that is
    // created at this path.
    std::remove((mPath + "-journal").c_str());
    return aside;
}

bool KeyValueStore::load() {
    close();
    mGroups.clear();
    Groups read;
    Check health = Check::Failed;
    std::string problem;
    if (open()) {
        health = check(problem);
        if (health == Check::Good) {
            if (readAll(read)) {
                mGroups = std::move(read);
                mSaved = mGroups;
                return true;
            }
            // The integrity check can pass and the read still meet damage; such a file takes the
            // same salvage path.
            if (isDamage(sqlite3_errcode(mDb))) {
                health = Check::Damaged;
                problem = sqlite3_errmsg(mDb);
            }
        }
    }
    mSaved = mGroups;
    // open() could not get a connection and has already reported it, so there is no file to judge
    // or move.
    if (!mDb) {
        return false;
    }
    if (health == Check::Damaged) {
        // The order matters: the file is moved first, salvaged under its new name, and only then
        // does open() create an empty store at mPath.
        std::string aside = setAside();
        Groups kept = salvage(aside);
        mOnError("local store: " + mPath + " is damaged (" + problem + "); kept as " + aside + ", starting with the " +
                 std::to_string(entryCount(kept)) + " entries that still read");
        if (!open()) {
            return false;
        }
        mGroups = std::move(kept);
        mSaved = mGroups;
        // Written at once, so the new file holds the salvaged entries without waiting for the next
        // save().
        save();
        return true;
    }
    // Reached when the setup in open() failed, or when checking or reading stopped for a reason
    // other than damage. A busy or unreadable file is left where it is; only one that SQLite calls
    // corrupt or not a database is set aside.
    int code = sqlite3_errcode(mDb) & 0xff;
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) {
        mOnError("local store: cannot read " + mPath + ": " + sqlite3_errmsg(mDb));
        close();
        return false;
    }
    std::string aside = setAside();
    mOnError("local store: " + mPath + " is not a valid store; kept as " + aside + ", starting empty");
    return open();
}

bool KeyValueStore::save() {
    if (!mDb && !open()) {
        mOnError("local store: save failed, the store is not open");
        return false;
    }
    auto fail = [&](const char* what) {
        // The message is built before the ROLLBACK, which would replace the connection's last
        // error. The rollback brings back the rows deleted in this transaction.
        std::string msg = std::string("local store: save failed (") + what + "): " + sqlite3_errmsg(mDb);
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        mOnError(msg);
        return false;
    };
    // Takes the write lock at the start, so a store locked elsewhere fails here, before any row is
    // touched.
    if (sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("begin");
    }
    // The table is emptied and refilled from mGroups, so entries no longer in memory leave the
    // file too, without any record of removals.
    if (sqlite3_exec(mDb, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("clear");
    }
    Stmt ins = prepare(mDb, "INSERT INTO kv(grp, key, type, val) VALUES(?1, ?2, ?3, ?4)");
    if (!ins) {
        return fail("prepare");
    }
    for (auto& [grp, entries] : mGroups) {
        for (auto& [key, value] : entries) {
            sqlite3_stmt* st = ins.get();
            // A statement that has been stepped must be reset before SQLite accepts new bindings.
            sqlite3_reset(st);
            // A bind that fails leaves the earlier row's value bound: the row must not go.
            int rc = sqlite3_bind_text64(st, 1, grp.data(), grp.size(), SQLITE_STATIC, SQLITE_UTF8);
            rc = rc != SQLITE_OK ? rc : sqlite3_bind_text64(st, 2, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            rc = rc != SQLITE_OK ? rc : bindValue(st, value);
            rc = rc != SQLITE_OK ? rc : sqlite3_step(st);
            if (rc == SQLITE_DONE) {
                continue;
            }
            // These three codes concern a single row and leave the transaction open. Others, such
            // as a full disk, end the whole save.
            int code = rc & 0xff;
            if (code != SQLITE_TOOBIG && code != SQLITE_CONSTRAINT && code != SQLITE_MISMATCH) {
                return fail("insert");
            }
            // The store refuses this entry alone: the others are still written.
            mOnError("local store: " + shown(grp, key) + " not saved: " + sqlite3_errstr(code));
        }
    }
    if (sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("commit");
    }
    // Updated only after the commit, so a failed save leaves mSaved at its earlier state.
    mSaved = mGroups;
    return true;
}

// While the store is closed the number is only kept, and open() applies it. With an open store the
// value SQLite accepted is read back.
void KeyValueStore::setLengthLimit(int bytes) {
    mLengthLimit = bytes;
    if (mDb) {
        sqlite3_limit(mDb, SQLITE_LIMIT_LENGTH, bytes);
        mLengthLimit = sqlite3_limit(mDb, SQLITE_LIMIT_LENGTH, -1);
    }
}

bool KeyValueStore::set(std::string_view group, std::string_view key, Value value) {
    // SQLite keeps NaN as NULL, which the table refuses: held, it would fail every save.
    if (auto* d = std::get_if<double>(&value); d && std::isnan(*d)) {
        mOnError("local store: NaN refused for " + shown(group, key) + "; the earlier value stays");
        return false;
    }
    // For group "ui" and key "volume" this is 2 + 6 + 64 = 72, so under a limit of 100 a text of
    // 28 bytes fits and one of 29 is refused. Numbers and bools are checked too, since a long key
    // alone can pass the limit.
    size_t bytes = group.size() + key.size() + kRowOverhead;
    if (auto* t = std::get_if<std::string>(&value)) {
        bytes += t->size();
    }
    if (bytes > static_cast<size_t>(mLengthLimit)) {
        mOnError("local store: text too long for " + shown(group, key) + " (" + std::to_string(bytes) +
                 " bytes with its key, the store keeps at most " + std::to_string(mLengthLimit) +
                 "); the earlier value stays");
        return false;
    }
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
    return true;
}

// Null when the group or the key is absent. The pointer leads into mGroups itself: set() on the
// same entry changes the value behind it, and load() makes it invalid.
const KeyValueStore::Value* KeyValueStore::get(std::string_view group, std::string_view key) const {
    auto g = mGroups.find(group);
    if (g == mGroups.end()) {
        return nullptr;
    }
    auto k = g->second.find(key);
    return k == g->second.end() ? nullptr : &k->second;
}

} // namespace engine
