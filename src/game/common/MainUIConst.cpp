/*
 * Turns the show-mode table into lists of view names, one set per mode, and hands them out by
 * mode. The first getShowListByShowMode call parses the whole table through readNames and
 * readReplacements and caches the result, so a malformed row of one mode fails the request for
 * another. The enum value of a mode is its index both in the name array and in the parsed table.
 */
#include "game/common/MainUIConst.h"

#include <algorithm>

#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"

namespace {

// Indexed by the value of ShowMode, so the order of the macro's list must match the enum; the
// names are also the keys looked up in the table.
constexpr std::array<std::string_view, MainUIConst::kModeCount> kModeNames{
#define MAIN_UI_MODE_NAME(name) #name,
    MAIN_UI_SHOW_MODES(MAIN_UI_MODE_NAME)
#undef MAIN_UI_MODE_NAME
};

std::vector<std::string> readNames(const cfg::View& list) {
    std::vector<std::string> out;
    for (const cfg::Value& v : list.table()->list()) {
        GAME_ASSERT(v.isString(), list.where("") + ": a view name is a text");
        out.emplace_back(v.stringValue());
    }
    return out;
}

MainUIConst::ReplaceList readReplacements(const cfg::View& set, std::string_view field) {
    MainUIConst::ReplaceList out;
    // A replacement map is optional: a mode without the field gets an empty list and not an error.
    if (!set.has(field)) {
        return out;
    }
    const cfg::View map = set.getTable(field);
    const cfg::Table& t = *map.table();
    for (size_t i = 0; i < t.fieldCount(); ++i) {
        const cfg::Value& v = t.fieldValue(i);
        GAME_ASSERT(v.isString(), map.where(t.fieldName(i)) + ": a replacement is a view name");
        out.emplace_back(std::string(t.fieldName(i)), std::string(v.stringValue()));
    }
    return out;
}

} // namespace

std::string_view MainUIConst::modeName(ShowMode mode) { return kModeNames[static_cast<size_t>(mode)]; }

std::string MainUIConst::tipIconPicture(MianTipIconType type) {
    // The enum value is part of the file name: value 3 gives main.IconItem3.png, so renumbering
    // the enum changes the pictures.
    return "main.IconItem" + std::to_string(static_cast<int>(type)) + ".png";
}

std::vector<std::string> MainUIConst::ShowListSet::allNames() const {
    std::vector<std::string> out = ConventionalList;
    out.insert(out.end(), HideDynamicList.begin(), HideDynamicList.end());
    // Both sides of a replacement count, as either view may be on show. Duplicates stay: a
    // conventional list of A and B with a replacement of A by C gives A, B, A, C.
    for (const ReplaceList* map : {&MakeUpReplaceList, &HeavyReplaceList, &CampBossList, &CampQuestionList}) {
        for (const auto& [from, to] : *map) {
            out.push_back(from);
            out.push_back(to);
        }
    }
    return out;
}

MainUIConst::ShowListTable MainUIConst::parseShowListTable(const cfg::View& table) {
    ShowListTable out;
    for (size_t i = 0; i < kModeCount; ++i) {
        const auto mode = static_cast<ShowMode>(i);
        const std::string_view name = kModeNames[i];
        if (mode == ShowMode::Empty) {
            // Its slot keeps the default, empty lists, so a lookup for this mode still works.
            continue; // names no view
        }
        // Relies on the scene modes being the first kSceneModeCount values of the enum; the modes
        // after them may leave out HideDynamicList.
        const bool sceneMode = i < kSceneModeCount;
        // A missing mode becomes an empty view, so the assertion below reports it by name before
        // anything is read from it.
        const cfg::View set = table.has(name) ? table.getTable(name) : cfg::View();
        GAME_ASSERT(set && set.has("ConventionalList"),
                    std::string(kShowModeTable) + ": the mode " + std::string(name) + " has no ConventionalList");
        GAME_ASSERT(!sceneMode || set.has("HideDynamicList"),
                    std::string(kShowModeTable) + ": the mode " + std::string(name) + " has no HideDynamicList");
        ShowListSet& lists = out[i];
        lists.ConventionalList = readNames(set.getTable("ConventionalList"));
        if (set.has("HideDynamicList")) {
            lists.HideDynamicList = readNames(set.getTable("HideDynamicList"));
        }
        lists.MakeUpReplaceList = readReplacements(set, "MakeUpReplaceList");
        lists.HeavyReplaceList = readReplacements(set, "HeavyReplaceList");
        lists.CampBossList = readReplacements(set, "CampBossList");
        lists.CampQuestionList = readReplacements(set, "CampQuestionList");
    }
    return out;
}

const MainUIConst::ShowListSet& MainUIConst::getShowListByShowMode(ShowMode mode) {
    if (!mShowLists) {
        // Assigned once parsing has succeeded, so a parse that throws leaves the cache unset and
        // the next call tries again. The returned reference points into this cache.
        mShowLists = parseShowListTable(ConfigManager::getConfig(kShowModeTable));
    }
    return (*mShowLists)[static_cast<size_t>(mode)];
}
