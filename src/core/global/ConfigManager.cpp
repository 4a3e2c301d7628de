/*
 * Loads config tables from resource files on first use, keeps the parsed documents and hands out
 * views into them. `findDocument` does the loading; `document` turns its null into an error, and
 * the `ConfigManager` functions reach both through the current `AppContext`. The `find` functions
 * answer an empty view for an absent table, while the `getConfig` family raises an error for it.
 * The views point into the kept documents, so they are valid only as long as `ConfigTables` holds
 * those.
 */
#include "core/global/ConfigManager.h"

#include <charconv>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ConfigParser.h"
#include "core/utils/NumberText.h"
#include "engine/storage/FileSystem.h"

// Accepts letters, digits and underscores, or `maps/` followed by digits only. So "maps/102" and
// "skill_data" pass, while "maps/", "a/b", "../x" and the empty name do not.
bool ConfigTables::isTableName(std::string_view name) {
    auto all = [](std::string_view s, auto pred) {
        if (s.empty()) {
            return false;
        }
        for (char c : s) {
            if (!pred(c)) {
                return false;
            }
        }
        return true;
    };
    constexpr std::string_view maps = "maps/";
    if (name.substr(0, maps.size()) == maps) {
        return all(name.substr(maps.size()), [](char c) { return c >= '0' && c <= '9'; });
    }
    return all(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

const cfg::Document& ConfigTables::document(std::string_view name) {
    const cfg::Document* doc = findDocument(name);
    if (!doc) {
        error("config/" + std::string(name) + ": no such table file");
    }
    return *doc;
}

// Null means a name of the wrong form or a file that could not be read. A file that is read but
// does not parse, or whose root is no table, is an error instead. Failures are not stored, so the
// next call tries the file again.
const cfg::Document* ConfigTables::findDocument(std::string_view name) {
    std::string stored = "config/" + std::string(name);
    auto it = mTables.find(stored);
    if (it != mTables.end()) {
        return it->second.get();
    }
    std::string text;
    if (!isTableName(name) || !mFiles.readRes(stored + kExtension, text)) {
        return nullptr;
    }
    ++mLoads;
    cfg::ParseError why;
    std::unique_ptr<cfg::Document> doc = cfg::parseTableFile(stored, std::move(text), why);
    if (!doc) {
        error(stored + ":" + std::to_string(why.line) + ": " + why.message);
    }
    if (!doc->root().isTable()) {
        error(stored + ": the file does not hand back a table");
    }
    // The map owns the document through a pointer, so addresses handed out earlier stay good when
    // more tables are added.
    return mTables.emplace(std::move(stored), std::move(doc)).first->second.get();
}

namespace ConfigManager {

namespace {

// The view names the table without its folder.
cfg::View viewOf(const cfg::Document& doc) {
    // The 7 characters dropped are "config/": "config/maps/102" becomes "maps/102".
    return cfg::View(&doc.root().tableValue(), std::string_view(doc.name()).substr(7), std::string());
}

cfg::View whole(std::string_view name) { return viewOf(AppContext::current().configTables().document(name)); }

} // namespace

cfg::View getConfig(std::string_view name) { return whole(name); }

cfg::View findConfig(std::string_view name) {
    const cfg::Document* doc = AppContext::current().configTables().findDocument(name);
    return doc ? viewOf(*doc) : cfg::View();
}

cfg::View findRow(const cfg::TableLink& link) {
    cfg::View table = findConfig(link.table);
    return table ? table.getTable(link.key) : cfg::View();
}

std::optional<int64_t> RowKey::asNumber() const {
    if (number) {
        return number;
    }
    int64_t id = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be one number that fits: "12" gives 12, while "12a", an empty name or a
    // value beyond 64 bits gives nothing.
    if (ec == std::errc() && end == name.data() + name.size() && !name.empty()) {
        return id;
    }
    return std::nullopt;
}

std::string RowKey::text() const { return number ? numberToText(*number) : std::string(name); }

// Visits list rows first, then integer keys, then named fields, and passes over values that are
// not tables. An absent table is an error.
void forEachRow(std::string_view name, const std::function<void(const RowKey&, const cfg::View&)>& visit) {
    cfg::View table = whole(name);
    const cfg::Table& t = *table.table();
    for (size_t i = 0; i < t.list().size(); ++i) {
        if (t.list()[i].isTable()) {
            // List keys count from 1 and skipped items keep their place: in a list of row, number,
            // row the visits get keys 1 and 3.
            int64_t key = static_cast<int64_t>(i) + 1;
            visit(RowKey{key, {}}, table.getTable(key));
        }
    }
    for (const cfg::IntEntry& e : t.intEntries()) {
        if (e.value.isTable()) {
            visit(RowKey{e.key, {}}, table.getTable(e.key));
        }
    }
    for (size_t i = 0; i < t.fieldCount(); ++i) {
        if (t.fieldValue(i).isTable()) {
            visit(RowKey{std::nullopt, t.fieldName(i)}, getConfig(name, t.fieldName(i)));
        }
    }
}

cfg::View getConfig(std::string_view name, int64_t key) { return whole(name).getTable(key); }

// A missing key answers an empty view, but a key that holds something other than a table is an
// error naming the table, the path and the kind found.
cfg::View getConfig(std::string_view name, std::string_view key) {
    cfg::View t = whole(name);
    const cfg::Value* v = t.get(key);
    if (!v) {
        return {};
    }
    std::string path = "[\"" + std::string(key) + "\"]";
    if (!v->isTable()) {
        error(std::string(t.tableName()) + path + ": expected table, found " + cfg::kindName(v->kind()));
    }
    return cfg::View(&v->tableValue(), t.tableName(), std::move(path));
}

void preloadConfigs() {
    for (std::string_view name : PerloadConfigs) {
        // The view is dropped; the call matters because it leaves the parsed document in the
        // cache. A listed table that is absent raises an error here.
        getConfig(name);
    }
}

cfg::View resolveLink(const cfg::Value& link) {
    // Both lookups run before the assertion, so they are guarded against a value that is no table.
    // In the assertion the list and size checks come first, so `name` and `key` are not null when
    // they are read. A link of "npc" and 12 gives the row `getConfig("npc", 12)`.
    const cfg::Value* name = link.isTable() ? link.tableValue().find(int64_t(1)) : nullptr;
    const cfg::Value* key = link.isTable() ? link.tableValue().find(int64_t(2)) : nullptr;
    GAME_ASSERT(link.isTable() && link.tableValue().isList() && link.tableValue().size() == 2 && name->isString() &&
                    (key->isInt() || key->isString()),
                "a table link is a table name and a key");
    if (key->isInt()) {
        return getConfig(name->stringValue(), key->intValue());
    }
    return getConfig(name->stringValue(), key->stringValue());
}

cfg::View getModelConfig(int64_t tid) { return getConfig("model", tid); }
// The same lookup as `getModelConfig`.
cfg::View getModelConfigData(int64_t id) { return getConfig("model", id); }
cfg::View getMonsterConfigData(int64_t tid) { return getConfig("mon_config", tid); }
cfg::View getNpcConfigData(int64_t tid) { return getConfig("npc", tid); }
cfg::View getSceneConfigData(int64_t tid) { return getConfig("map_config", tid); }
// Each scene layout is a table file of its own, so the id goes into the name: 102 opens "maps/102"
// and the view is the whole table, not a row.
cfg::View getSceneLayoutConfigData(int64_t tid) { return getConfig("maps/" + numberToText(tid)); }
cfg::View getFlyTextConfigData(int64_t type) { return getConfig("flyTextAction_cfg", type); }
cfg::View getSkillConfigData(int64_t id) { return getConfig("skill_data", id); }
cfg::View getRandomNameConfigData() { return getConfig("random_name"); }
cfg::View getCameraArgs(int64_t type) { return getConfig("camera_args", type); }
cfg::View getLanguageConfigData(int64_t type) { return getConfig("language", type); }
cfg::View getShakeData(int64_t id) { return getConfig("shake", id); }
cfg::View getCreateRoleModelData(int64_t id) { return getConfig("create_role_model", id); }
cfg::View getCampDescConfig() { return getConfig("camp_introduce"); }
cfg::View getCampUpgradeConfig() { return getConfig("camp_union"); }
cfg::View getCampActivityConfig() { return getConfig("camp_activity"); }

} // namespace ConfigManager
