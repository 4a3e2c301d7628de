/*
 * Prepares link tests that run on the shared client fixture: linkRes() supplies the resources the
 * client starts with, hearOpenEvents() subscribes a recorder to the open events, and the busText
 * overloads give the text for argument types these events carry. A test starts its client with the
 * options first, then attaches the recorder, triggers a link and compares the recorded text. The
 * overloads keep no state, so equal arguments give equal text.
 */
#include "LinkRes.h"

#include "core/utils/NumberText.h"
#include "game/exam/ExamEvents.h"

// Builds the source of a table with one row per id and returns it as a file entry under the
// language table's path. The other options keep their defaults.
FixtureOptions linkRes() {
    std::string rows = "return {\n";
    for (int id : {170003, 26102, 2424, 60010, 1046, 2969, 1047, 1048, 1052, 9145}) {
        // Id 1046 gives the text [1046:{0}] and id 60010 gives [60010], so an expected toast names
        // its row and the value put into it.
        std::string text = "[" + numberToText(int64_t(id));
        // The condition texts take one placeholder.
        if (id == 1046 || id == 2969 || id == 1047 || id == 1048 || id == 1052) {
            text += ":{0}";
        }
        text += "]";
        rows += "    [" + numberToText(int64_t(id)) + "] = { show = 1, string = \"" + text + "\" },\n";
    }
    rows += "}\n";
    return {.files = {{"config/language.tbl", rows}}};
}

// Call this before triggering the link, since the recorder does not hear events sent earlier. An
// open event that is not in this list goes unnoticed by tests that rely on it alone.
void hearOpenEvents(BusRecorder& rec) {
    using namespace Event;
    rec.listen(OPEN_SETTINGS);
    rec.listen(OPEN_ROLE_INFO_VIEW);
    rec.listen(OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    rec.listen(REQ_NVN_ENTER);
    rec.listen(OPEN_THREE_WAR_ENTER_VIEW);
    rec.listen(OPEN_PERSON_EXAM_VIEW);
    rec.listen(OPEN_GROW_SHIELD_VIEW);
    rec.listen(OPEN_ASYN_ONEVSONE_ENTER_VIEW);
    rec.listen(OPEN_STONE_VIEW);
    rec.listen(OPEN_EQUIP_VIEW);
    rec.listen(OPEN_EQUIP_BUILD_VIEW);
    rec.listen(OPEN_PET_INFO_VIEW);
    rec.listen(OPEN_PET_SKILL_BOOK_BUILD_VIEW);
    rec.listen(OPEN_SYNTHESIS_VIEW);
    rec.listen(OPEN_TOWER_VIEW);
    rec.listen(OPEN_ONE_VS_MANY_ENTER_VIEW);
    rec.listen(CAMP_OPEN_HALL_VIEW);
    rec.listen(OPEN_SHOP_VIEW);
    rec.listen(OPEN_TREASURE_MAP_VIEW);
    rec.listen(OPEN_WELFARE_VIEW);
    rec.listen(OPEN_PLAYCE_BOSS_QUICK);
    rec.listen(OPEN_PLAYCE_BOSS_DETAIL);
    rec.listen(CAMP_OPEN_ACTIVITY_VIEW);
    rec.listen(CAMP_REQ_ENTER_SCENE);
    rec.listen(CAMP_OPEN_STEP_VIEW);
    rec.listen(OPEN_CHAT_VIEW);
    rec.listen(CAMP_ASSIST_VIEW);
    rec.listen(CAMP_OPEN_REDPOCKET_VIEW);
    rec.listen(OPEN_CAMP_MINE_VIEW);
    rec.listen(OPEN_PETALCHEMY_VIEW);
    rec.listen(OPEN_SOULD_CARD_VIEW);
    rec.listen(OPEN_SUPER_PET_VIEW);
    rec.listen(DUP_TIME_DREAMLAND_VIEW);
    rec.listen(OPEN_WAR_ORDER);
    rec.listen(CAMP_WAR_REQ_ENTER);
    rec.listen(OPEN_RANK_VIEW);
    rec.listen(OPEN_INVESMENT_ACTIVITY_VIEW);
    rec.listen(OPEN_SEVEN_ACTIVITY_VIEW);
    rec.listen(OPEN_RING_TREASURE_VIEW);
    rec.listen(OPEN_TASK_VIEW);
    rec.listen(CAMP_LEVEL_UP_PROPS_VIEW);
    rec.listen(OPEN_HOLIDAY_ACTIVITY_VIEW);
    rec.listen(OPEN_BAG_VIEW);
    rec.listen(OPEN_SKILL_VIEW);
    rec.listen(REQUEST_TP);
    rec.listen(OPEN_FIGURE_VIEW);
    rec.listen(OPEN_WING_SOUL_VIEW);
    rec.listen(OPEN_WEAPON_SPIRIT_VIEW);
    rec.listen(OPEN_WEAPON_SOUL_VIEW);
    rec.listen(REQUEST_OPEN_BOSS);
    rec.listen(OPEN_GROW_ARMOR_VIEW);
    rec.listen(OPEN_DAILY_DO_VIEW);
    rec.listen(OPEN_FAKE_BE_STRONG);
    rec.listen(OPEN_VIP_VIEW);
    rec.listen(OPEN_TREASURE_MAP_DUP_ENTER);
    rec.listen(OPEN_AUCTION_VIEW);
    rec.listen(CAMP_OPTN_TASK_VIEW);
    rec.listen(OPEN_PLACE_BOSS_VIEW);
    rec.listen(CAMP_OPEN_LAND_VIEW);
    rec.listen(OPEN_FIRST_RECHARGE_VIEW);
    rec.listen(OPEN_DAY_FIRST_RECHARGE_VIEW);
    rec.listen(CAMP_STUDY_VIEW);
    rec.listen(OPEN_ZHUANSHENG_VIEW);
    rec.listen(OPEN_RING_VIEW);
}

// Channel 2 with a link of type 5 gives {channel=2,link=5}, and with neither set the result is {}.
// Only the type of the link is written, so links that differ in other fields look the same.
std::string busText(const BusRecorder&, const OpenChatArgs& a) {
    std::string out = "{";
    if (a.channel) {
        out += "channel=" + numberToText(int64_t(*a.channel));
    }
    if (a.linkParam) {
        // The comma is needed only if the channel was written before. Wrapping it in std::string
        // makes the joining with the literal after it possible, as two plain literals cannot be
        // added.
        out += std::string(out.size() > 1 ? "," : "") + "link=" + numberToText(int64_t(a.linkParam->type));
    }
    return out + "}";
}

// Writes the set fields in a fixed order, so the text does not depend on the order in which the
// sender filled them. With subTab 2 and showType 1 it gives {subTab=2,showType=1}.
std::string busText(const BusRecorder& rec, const TabRequest& r) {
    std::string out = "{";
    auto add = [&](const char* name, const std::string& value) {
        // Anything beyond the opening brace means a field came before this one.
        if (out.size() > 1) {
            out += ',';
        }
        out += name;
        out += '=';
        out += value;
    };
    auto number = [&](const char* name, const std::optional<int64_t>& n) {
        // Tests for presence, not for the value, so a field set to 0 is still written.
        if (n) {
            add(name, numberToText(*n));
        }
    };
    auto value = [&](const char* name, const DynValue& v) {
        if (!v.isNil()) {
            // The recorder is used only here, handed on to the overload that takes a DynValue.
            add(name, busText(rec, v));
        }
    };
    number("tabType", r.tabType);
    value("tabParam", r.tabParam);
    number("subTab", r.subTab);
    number("subTabType", r.subTabType);
    number("tab_type", r.tab_type);
    value("tab_param", r.tab_param);
    number("tid", r.tid);
    number("tabId", r.tabId);
    number("showType", r.showType);
    return out + "}";
}

// Names the boss scenes; each other scene type gives the same question mark, so a test that needs
// to tell a further one apart has to add a case.
std::string busText(const BusRecorder&, SceneConst::SceneType s) {
    switch (s) {
    case SceneConst::SceneType::BossSelf: return "BossSelf";
    case SceneConst::SceneType::WorldBoss: return "WorldBoss";
    case SceneConst::SceneType::HeartBoss: return "HeartBoss";
    case SceneConst::SceneType::DevilSquare_Boss: return "DevilSquare_Boss";
    case SceneConst::SceneType::TreasureBoss: return "TreasureBoss";
    default: return "?";
    }
}
