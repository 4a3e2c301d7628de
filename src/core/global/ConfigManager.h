#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/global/ConfigValue.h"
#include "core/global/ConfigView.h"
#include "core/global/TableLink.h"
#include "engine/Forward.h"

// The loaded configuration tables of one run: a table is read from "config/<name>.tbl" under
// the resources on its first request and kept to the end. A file that is missing or does not
// parse fails for its caller and is tried again on the next request.
class ConfigTables {
public:
    static constexpr const char* kExtension = ".tbl";

    explicit ConfigTables(engine::FileSystem& files) : mFiles(files) {}

    // Raises the error naming the file (and the line, for a file that does not parse).
    const cfg::Document& document(std::string_view name);
    // The same, but null for a name that has no table file; a file that does not parse still
    // raises its error.
    const cfg::Document* findDocument(std::string_view name);
    // Files parsed so far.
    size_t loads() const { return mLoads; }

    // Letters, digits and underscores, or "maps/" and a scene id: checked before any file is
    // opened, since a name can come from data or from a packet.
    static bool isTableName(std::string_view name);

private:
    engine::FileSystem& mFiles;
    std::unordered_map<std::string, std::unique_ptr<cfg::Document>> mTables;
    size_t mLoads = 0;
};

// The configuration tables by name, as every reader reaches them.
namespace ConfigManager {

// The tables loaded at start-up: none.
inline constexpr std::array<std::string_view, 0> PerloadConfigs{};

// The whole table.
cfg::View getConfig(std::string_view name);
// The whole table, or a null view when the name has no table file (for names that come from
// data, such as table links).
cfg::View findConfig(std::string_view name);
// The row under the key, or a null view.
cfg::View getConfig(std::string_view name, int64_t key);
cfg::View getConfig(std::string_view name, std::string_view key);
void preloadConfigs();
// The key of a row of a table: a number, or a name.
struct RowKey {
    std::optional<int64_t> number;
    std::string_view name;
    // The number, also of a name written as a decimal integer ("3").
    std::optional<int64_t> asNumber() const;
    // The decimal text of a number, or the name.
    std::string text() const;
};
// Calls the visitor for every entry of the table that holds a row, in the table's order
// (list, integer keys, then named fields).
void forEachRow(std::string_view name, const std::function<void(const RowKey&, const cfg::View&)>& visit);

// A table link: a two-element list of a table name and a key, naming that row.
cfg::View resolveLink(const cfg::Value& link);
// The row a link names, or a null view when its table has no file or no such row.
cfg::View findRow(const cfg::TableLink& link);

cfg::View getModelConfig(int64_t tid);
cfg::View getModelConfigData(int64_t id);
cfg::View getMonsterConfigData(int64_t tid);
cfg::View getNpcConfigData(int64_t tid);
cfg::View getSceneConfigData(int64_t tid);
cfg::View getSceneLayoutConfigData(int64_t tid);
cfg::View getFlyTextConfigData(int64_t type);
cfg::View getSkillConfigData(int64_t id);
cfg::View getRandomNameConfigData();
cfg::View getCameraArgs(int64_t type);
cfg::View getLanguageConfigData(int64_t type);
cfg::View getShakeData(int64_t id);
cfg::View getCreateRoleModelData(int64_t id);
cfg::View getCampDescConfig();
cfg::View getCampUpgradeConfig();
cfg::View getCampActivityConfig();

} // namespace ConfigManager
