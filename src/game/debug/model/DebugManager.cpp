#include "game/debug/model/DebugManager.h"

#include <algorithm>

#include "core/common/ScriptError.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/TimeUtil.h"

DebugManager* DebugManager::find(AppContext& ctx) { return ctx.modules().find<DebugManager>(); }

DebugManager::DebugManager(AppContext& ctx) : Model(ctx) {
    ctx.globalEvents().addEventListener<&DebugManager::onGameRestarted>(Event::GAME_RESTARTED, this);
}

void DebugManager::skillRecord(int64_t skillId) {
    if (!RECORD_SKILL) {
        return;
    }
    if (!mRecordTime) {
        mRecordTime = ctx().game().getTimer();
    }
    ++mSkillRecordDic[skillId];
}

void DebugManager::addEntry(int type, std::string content) {
    GAME_ASSERT(type != DebugLogType::All, "不能主动添加一条日志到 [全部]");
    auto [it, created] = mLogDic.try_emplace(type);
    std::deque<LogEntry>& list = it->second;
    if (list.size() >= kMaxEntries) {
        list.pop_front();
    }
    for (size_t pos = 0; (pos = content.find('%', pos)) != std::string::npos; pos += 2) {
        content.insert(pos, 1, '%');
    }
    const int64_t time = TimeUtil::getTimestamp();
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
    std::vector<LogEntry> all;
    for (const auto& [t, list] : mLogDic) {
        all.insert(all.end(), list.begin(), list.end());
    }
    std::stable_sort(all.begin(), all.end(), [](const LogEntry& a, const LogEntry& b) { return a.time < b.time; });
    return all;
}
