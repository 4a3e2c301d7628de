/*
 * Looks up rows of the header's constant tables and turns language ids into display text. The
 * play-type getters share one linear search and fall back to a neutral value when no row matches:
 * empty text, sort position 0 or a wait of 0 seconds. Nothing is cached, so a text is fetched from
 * the language table at each call.
 */
#include "game/camp/model/CampConst.h"

#include <algorithm>

#include "core/utils/LanguageUtil.h"
#include "game/campLand/CampLandConst.h"

namespace CampConst {

namespace {

const AssistPlayTypeInfo* infoOf(AssistPlayType type) {
    auto it = std::find_if(AssistPlayTypes.begin(), AssistPlayTypes.end(),
                           [&](const AssistPlayTypeInfo& i) { return i.type == type; });
    return it == AssistPlayTypes.end() ? nullptr : &*it;
}

// Id 0 marks a row without a text, as the `Default` play type has, so the language table is not
// asked for it.
std::string language(int64_t id) { return id == 0 ? std::string() : LanguageUtil::getLanguage(id); }

} // namespace

std::string AssistPlayTypeName(AssistPlayType type) {
    const AssistPlayTypeInfo* info = infoOf(type);
    return info ? language(info->nameLangId) : std::string();
}

int AssistPlaySort(AssistPlayType type) {
    const AssistPlayTypeInfo* info = infoOf(type);
    return info ? info->sort : 0;
}

double RequestAssistCD(AssistPlayType type) {
    const AssistPlayTypeInfo* info = infoOf(type);
    return info ? info->requestCd : 0;
}

// Keys match exactly and in one direction: "4_6" is found, "6_4" gives null. The result points
// into a constant table and stays valid for the whole run.
const StudyLineEntry* findStudyLine(std::string_view key) {
    auto it = std::find_if(StudyLine.begin(), StudyLine.end(), [&](const StudyLineEntry& e) { return e.key == key; });
    return it == StudyLine.end() ? nullptr : &*it;
}

// With the base "camp.study.line2" the lit picture is "camp.study.line2.png" and the unlit one
// "camp.study.line2_1.png".
std::string studyLineImage(const StudyLineEntry& line, bool lit) {
    return std::string(line.baseImage) + (lit ? ".png" : "_1.png");
}

std::string ActivityDesc(int activityType) {
    switch (activityType) {
    case ActivityType::CAMP_BOSS: return language(70158);
    case ActivityType::CAMP_QUESTIION: return language(70151);
    default: return {};
    }
}

std::vector<AssistTab> getTypeList() {
    std::vector<AssistPlayTypeInfo> infos;
    for (const AssistPlayTypeInfo& i : AssistPlayTypes) {
        if (i.type != AssistPlayType::Default) {
            infos.push_back(i);
        }
    }
    // The table is not in display order: its positions 3, 2, 1, 5, 4 come out as SingleBoss_CD,
    // SingleBoss, WorldBoss, Mine, TaskDup. Equal positions would keep their table order.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const AssistPlayTypeInfo& a, const AssistPlayTypeInfo& b) { return a.sort < b.sort; });
    std::vector<AssistTab> out;
    out.reserve(infos.size());
    for (const AssistPlayTypeInfo& i : infos) {
        out.push_back({i.type, language(i.nameLangId)});
    }
    return out;
}

// The territory's windows, below the faction, need the same names.
std::string getCampSimpleName(int64_t campId) { return CampLandConst::campSimpleName(campId); }

CampLogName getCampNameForLog(int64_t campId) {
    switch (campId) {
    case CAMP_1: return {language(70147), "#f98c68"};
    case CAMP_2: return {language(70157), "#ff78f0"};
    case CAMP_3: return {language(70154), "#5fb7e8"};
    default: return {};
    }
}

} // namespace CampConst
