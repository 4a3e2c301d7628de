/*
 * Keeps three separate stores in memory: the command catalogue, the debug log and the skill cast
 * counts. The catalogue is filled with the built-in rows at construction and rebuilt around them
 * whenever a server list arrives. Log lines pass through one private method that caps the
 * category, escapes the text, stores it and then tells listeners, while the readers hand out
 * copies. Cast counts build up only while the recording switch is on, and are turned into text on
 * request.
 */
#include "game/debug/model/DebugManager.h"

#include <algorithm>

#include "core/common/ScriptError.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/TimeUtil.h"
#include "game/debug/model/DebugConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"

DebugManager* DebugManager::find(AppContext& ctx) { return ctx.modules().find<DebugManager>(); }

DebugManager::DebugManager(AppContext& ctx) : Model(ctx) {
    // The built-in commands are thus listed before any server list has come.
    saveClientGmCmd();
    clearLog();
}

namespace {

using C = DebugConst::ClientCmd;

// A built-in catalogue entry: the command's word, then the arguments shown and the example's.
struct BuiltIn {
    // Held as an id, so the text shown follows the word table.
    C cmd;
    std::string_view gmArgs;
    std::string_view egArgs;
    std::string_view desc;
};

// Row order is the order in the catalogue. The two argument texts may differ: the model row shows
// "#model 25001" but offers "#model 1 1 1 1" as its example.
constexpr BuiltIn kClientFirst[] = {
    {C::ADJUST_PLAYER_COUNT, "10", "10", "调整显示玩家最大数量"},
    {C::ADJUST_MONSTER_COUNT, "20", "20", "调整显示怪物最大数量"},
    {C::CREATE_FAKE_THING, "", "", "创建100个玩家和100个怪"},
    {C::REMOVE_FAKE_THING, "", "", "删除100个玩家和100个怪"},
    {C::START_OR_STOP_FRAME_OPTIMIZE, "", "", "开启或者关闭帧频自动优化"},
    {C::ADD_5_NPC, "", "", "自己周围添加5个NPC"},
    {C::CHANGE_RENDERER_QUALITY, "2", "2", "切换画质配置"},
    {C::AUTO_INIT_BASE, "2", "2", "一键初始（画质,等级,VIP,装备）"},
    {C::CHANGE_RESOLUTION, "1280 720", "1280 720", "切换场景分辨率"},
    {C::SHOW_ALL_ACTOR_REALTIME_SHADOW, "", "", "场景对象实时阴影（角色，宠物，怪物，NPC）"},
    {C::SHOW_OR_HIDE_OTHER_PLAYER, "", "", "显示或者隐藏其他玩家"},
    {C::SHOW_OR_HIDE_NORMAL_MONSTER, "", "", "显示或者隐藏普通怪物"},
    {C::SHOW_OR_HIDE_SKILL_EFFECT, "", "", "显示或者隐藏技能特效"},
    {C::SHOW_OR_HIDE_TOP_ELEMENT, "", "", "显示或者隐藏头顶信息"},
    {C::SHOR_OR_HIDE_SCENE_GRID, "", "", "显示或者隐藏描点格子"},
    {C::SHOR_OR_HIDE_NAVMESH, "", "", "显示或者隐藏导航网格"},
    {C::SHOR_OR_HIDE_OBJBOUNDING, "", "", "显示或者隐藏物体包围盒"},
    {C::CHANGE_FPS, "60", "60", "设置 FPS"},
    {C::CHANGE_MIN_FPS, "10", "10", "设置最小 FPS"},
    {C::OPEN_OR_CLOSE_RESULT_RANGE, "", "", "打开或关闭技能结算范围"},
    {C::SHOW_THING_HP, "", "", "显示物件血量"},
    {C::CHANGE_HORSE, "1 1", "1", "更换坐骑(模型ID)"},
    {C::CHANGE_ATTACK_SPEED, "1", "1", "改变攻速"},
    {C::CHANGE_MODEL, "25001", "1 1 1 1", "更换主角外观(change model 头 头发 上身 下身)"},
    {C::CHANGE_WING, "3101", "3101", "更换主角翅膀"},
    {C::CHANGE_WEAPON, "11 11", "11 11", "切换玩家武器显示  右手武器  左手武器"},
    {C::CHANGE_GROW_WEAPON, "101 101", "101 101", "切换玩家神兵显示 右手神兵  左手神兵"},
    {C::SHOW_OR_HIDE_EFFECT, "", "", "显示或者隐藏特效"},
    {C::CHANGE_VERTEX_LIGHT, "", "", "切换光源是否成为顶点光"},
    {C::ENTER_FIGHT_STATE, "2", "2", "进入战斗状态"},
    {C::CHANGE_MOVE_MODE, "2", "2", "切换移动模式"},
    {C::SHOW_OR_HIDE_HIT_SHAPE, "", "", "显示或者隐藏物件的受击盒"},
    {C::SHOW_OR_HIDE_TOUCH_SHAPE, "", "", "显示或者隐藏物件的触摸盒"},
    {C::RESTART, "", "", "客户端重启"},
};

// A command may have several rows that differ by argument, such as "#collectfps 1" to start and
// "#collectfps 0" to stop.
constexpr BuiltIn kMonitor[] = {
    {C::COLLECT_FPS, "1", "1", "开始收集FPS数据"},
    {C::COLLECT_FPS, "0", "0", "结束收集FPS数据"},
    {C::COLLECT_DRAWCALL, "1", "1", "开始收集DRAWCALL数据"},
    {C::COLLECT_DRAWCALL, "0", "0", "结束收集DRAWCALL数据"},
    {C::COLLECT_TIMER_EVENT, "1", "1", "开始收集计时器和事件每帧触发次数"},
    {C::COLLECT_OBJECT_POOS, "", "", "收集对象池数据"},
    {C::COLLECT_TIMER_EVENT, "0", "0", "结束收集计时器和事件每帧触发次数"},
};

// These rows join the same module as the first table, after its rows.
constexpr BuiltIn kClientLast[] = {
    {C::SHOW_MONSTER_DEAD_MSG, "", "", "怪物残留信息"},
    {C::CLOSE_ALL_UI, "", "", "关闭所有UI"},
    {C::ALL_UI_ALPHA_0, "", "", "所有UI全透明"},
    {C::ALL_UI_ALPHA_1, "", "", "所有UI不透明"},
    {C::START_RECORD_SKILL, "", "", "开始统计主角技能"},
    {C::END_RECORD_SKILL, "", "", "停止统计主角技能"},
    {C::OPEN_CAMP_VIEW, "", "", "战盟新界面"},
    {C::HIDE_CAMP_LAND_GRID_SIZE, "", "", "隐藏战盟领地地图网格"},
    {C::SHOW_CAMP_LAND_GRID_SIZE, "", "", "显示战盟领地地图网格"},
    {C::CAMP_LAND_EDIT, "", "", "开启地地图编辑模式"},
    {C::CAMP_LAND_EDIT_EXIT, "", "", "关闭地图编辑模式"},
    {C::CAMP_LAND_TEST, "", "", "开启领地测试模式"},
    {C::HIDE_FOG, "", "", "关闭雾效"},
};

// The space is added only when arguments follow: "#resolution 1280 720", but plain "#restart".
std::string withArgs(C cmd, std::string_view args) {
    std::string text(DebugConst::word(cmd));
    if (!args.empty()) {
        text += ' ';
        text += args;
    }
    return text;
}

template <size_t N>
void append(std::vector<DebugVo>& list, std::string_view module, const BuiltIn (&rows)[N]) {
    for (const BuiltIn& b : rows) {
        list.emplace_back(std::string(module), withArgs(b.cmd, b.gmArgs), std::string(b.desc), withArgs(b.cmd, b.egArgs));
    }
}

// Plain char may be signed: byte 0xE5 would then be -27 and sort before "A" (65). As unsigned it
// is 229, so Chinese text follows ASCII.
bool byteLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

} // namespace

void DebugManager::saveClientGmCmd() {
    // This reference stays valid while the monitor module is inserted below, because a std::map
    // does not move its elements.
    std::vector<DebugVo>& client = mCommands[std::string(kClientModule)];
    // Clearing first keeps a repeated call from doubling the rows; it also drops server rows filed
    // under this module.
    client.clear();
    append(client, kClientModule, kClientFirst);
    std::vector<DebugVo>& monitor = mCommands[std::string(kMonitorModule)];
    monitor.clear();
    append(monitor, kMonitorModule, kMonitor);
    append(client, kClientModule, kClientLast);
}

void DebugManager::saveGmCmd(const std::vector<GmCmdRecord>& list) {
    // Pointers handed out earlier by getCommandsByModule dangle from here on.
    mCommands.clear();
    // Runs after the clear and before the loop, so that server rows naming a built-in module are
    // added behind the built-in ones.
    saveClientGmCmd();
    for (const GmCmdRecord& r : list) {
        mCommands[r.module].emplace_back(r.module, r.gm, r.desc, r.eg);
    }
}

const std::vector<DebugVo>* DebugManager::getCommandsByModule(const std::string& module) const {
    // A lookup with find, since operator[] would add an empty module for an unknown name.
    auto it = mCommands.find(module);
    return it == mCommands.end() ? nullptr : &it->second;
}

void DebugManager::sortModule(std::vector<std::string>& list) { std::sort(list.begin(), list.end(), byteLess); }

void DebugManager::sortCommon(std::vector<DebugVo>& list) {
    std::sort(list.begin(), list.end(), [](const DebugVo& a, const DebugVo& b) {
        // An entry without a description compares as an empty text and so comes first.
        return byteLess(a.getDesc().value_or(""), b.getDesc().value_or(""));
    });
}

std::vector<int> DebugManager::getByteArr(std::string_view text) {
    std::vector<int> bytes;
    bytes.reserve(text.size());
    for (char c : text) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    return bytes;
}

std::vector<int> DebugManager::getLogTypeList() const {
    // Put in by hand, so it is offered even while the log is empty; the map's key order then gives
    // the ascending rest.
    std::vector<int> list{DebugLogType::All};
    for (const auto& [type, entries] : mLogDic) {
        if (type != DebugLogType::All) {
            list.push_back(type);
        }
    }
    return list;
}

std::string DebugManager::getLogTypeStr(int type) {
    switch (type) {
    case DebugLogType::All: return "全部";
    case DebugLogType::System: return "系统";
    case DebugLogType::Pay: return "充值";
    case DebugLogType::Login: return "登录";
    case DebugLogType::Scene: return "场景";
    case DebugLogType::Pet: return "宠物";
    case DebugLogType::Npc: return "NPC";
    case DebugLogType::Model: return "模型";
    case DebugLogType::Fight: return "战斗";
    case DebugLogType::Move: return "移动";
    case DebugLogType::Task: return "任务";
    case DebugLogType::LockOrUnlock: return "锁定";
    case DebugLogType::Voice: return "语音";
    case DebugLogType::PropsGet: return "提示使用道具";
    case DebugLogType::SkyPreferential: return "天降特惠";
    default: return "其他";
    }
}

void DebugManager::clearLog() {
    // Emptied before the event, so a listener that reads the log back finds nothing.
    mLogDic.clear();
    dispatchEvent(LocalEvent::CLEAR_LOG);
}

void DebugManager::clearSkillRecord() {
    mSkillRecordDic.clear();
    // With the time unset, the next counted cast starts a new period.
    mRecordTime.reset();
}

std::vector<std::string> DebugManager::getSkillRecordStr() const {
    std::vector<std::string> lines;
    if (mSkillRecordDic.empty()) {
        return lines;
    }
    // Measured up to this call, not to the last cast. The division below drops the rest: 65432 ms
    // is shown as 65 seconds.
    const int64_t elapsedMs = ctx().game().getTimer() - mRecordTime.value_or(0);
    lines.push_back("统计时长：" + TimeUtil::secondChineseTime2(elapsedMs / 1000));
    const SkillManager* skills = ctx().modules().find<SkillManager>();
    for (const auto& [id, count] : mSkillRecordDic) {
        // Without a skill model no template is found, and the duration line stands alone.
        const SkillBaseVo* vo = skills ? skills->getSkillBaseVoByTid(id) : nullptr;
        if (vo) {
            lines.push_back("ID:" + std::to_string(id) + " name:" + vo->getName() + " count:" + std::to_string(count));
        }
    }
    return lines;
}

void DebugManager::skillRecord(int64_t skillId) {
    if (!RECORD_SKILL) {
        return;
    }
    // Set by the first counted cast, not by turning the switch on, so idle time before it is left
    // out.
    if (!mRecordTime) {
        mRecordTime = ctx().game().getTimer();
    }
    ++mSkillRecordDic[skillId];
}

void DebugManager::addEntry(int type, std::string content) {
    GAME_ASSERT(type != DebugLogType::All, "不能主动添加一条日志到 [全部]");
    // `created` is true only when the category had no list yet, which tells listeners that a new
    // category has appeared.
    auto [it, created] = mLogDic.try_emplace(type);
    std::deque<LogEntry>& list = it->second;
    // Dropping before adding keeps the list at kMaxEntries at most: with 501 entries held, the
    // oldest goes and the new one makes 501 again.
    if (list.size() >= kMaxEntries) {
        list.pop_front();
    }
    // "50%" becomes "50%%". The step of 2 passes both the inserted sign and the original; a step
    // of 1 would find the original again and never end.
    for (size_t pos = 0; (pos = content.find('%', pos)) != std::string::npos; pos += 2) {
        content.insert(pos, 1, '%');
    }
    const int64_t time = TimeUtil::getTimestamp();
    // Stored before the event, so a listener that reads the log finds this entry. The text is
    // copied here and moved only into the record, its last use.
    list.push_back({time, content});
    log_debug(content);
    dispatchEvent(LocalEvent::ADD_LOG, AddLogRecord{created, type, std::move(content), time});
}

std::vector<DebugManager::LogEntry> DebugManager::getLogListByType(int type) const {
    if (type != DebugLogType::All) {
        auto it = mLogDic.find(type);
        return it == mLogDic.end() ? std::vector<LogEntry>{}
                                   : std::vector<LogEntry>(it->second.begin(), it->second.end());
    }
    // Gathered category by category in ascending order, each oldest first.
    std::vector<LogEntry> all;
    for (const auto& [t, list] : mLogDic) {
        all.insert(all.end(), list.begin(), list.end());
    }
    // Times are whole seconds, so ties are common. The stable sort keeps the gathered order for
    // them: of two entries in one second, category 100 comes before 200, and entries of one
    // category stay as written.
    std::stable_sort(all.begin(), all.end(), [](const LogEntry& a, const LogEntry& b) { return a.time < b.time; });
    return all;
}
