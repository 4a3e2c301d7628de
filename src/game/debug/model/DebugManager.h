#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "core/utils/ExtendTable.h"
#include "core/utils/LogUtil.h"
#include "game/debug/model/vo/DebugVo.h"

// The debug model: the typed debug log, short messages that features write by category
// while the game runs, kept in memory per category; the debug switches; the record of the
// own skills cast while recording is on; the GM command catalogue by module.
class DebugManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DebugManager";

    // The log's categories. Any other value is stored like these.
    struct DebugLogType {
        static constexpr int All = 0; // every entry; not a category of its own
        static constexpr int System = 100;
        static constexpr int Pay = 110;
        static constexpr int Login = 120;
        static constexpr int Scene = 200;
        static constexpr int Pet = 220;
        static constexpr int Npc = 230;
        static constexpr int Model = 300;
        static constexpr int Fight = 400;
        static constexpr int Move = 500;
        static constexpr int Task = 600;
        static constexpr int LockOrUnlock = 700;
        static constexpr int ShrinkState = 800;
        static constexpr int Voice = 900;
        static constexpr int PropsGet = 901;
        static constexpr int SkyPreferential = 1000;
    };

    struct LogEntry {
        int64_t time = 0; // device clock, epoch seconds
        std::string content;
        bool operator==(const LogEntry&) const = default;
    };
    // What ADD_LOG carries; `addLogType` is true when the entry began its category's list.
    struct AddLogRecord {
        bool addLogType = false;
        int type = 0;
        std::string content;
        int64_t time = 0;
    };
    struct LocalEvent {
        static constexpr EventName<AddLogRecord> ADD_LOG{"ADD_LOG"};
        static constexpr EventName<> CLEAR_LOG{"CLEAR_LOG"};
    };
    // One record of the server's GM command list.
    struct GmCmdRecord {
        std::string module;
        std::string gm;
        std::string desc;
        std::string eg;
    };
    using GmCommands = std::map<std::string, std::vector<DebugVo>>;
    // The two built-in groups of the client's own commands.
    static constexpr std::string_view kClientModule = "客户端";
    static constexpr std::string_view kMonitorModule = "数据监测";

    // A category keeps at most this many entries: a further one drops the oldest.
    static constexpr size_t kMaxEntries = 501;

    explicit DebugManager(AppContext& ctx);

    // Switches, in memory only. The GM right is set and cleared by the debug controller only.
    bool isGm = false;
    // While false no skill counts as cooling down on the client.
    bool CheckCD = true;
    bool ShowThingHp = false;
    bool OpenOrCloseResultRange = false;
    bool SHOW_SKILL_DEAD_MSG = false;
    bool FindPathTrace = false;
    bool RECORD_SKILL = false;

    // The catalogue: the server's list replaces the previous one whole; the built-in groups
    // come first in their modules.
    void saveGmCmd(const std::vector<GmCmdRecord>& list);
    void saveClientGmCmd();
    const GmCommands& getGmCommands() const { return mCommands; }
    // Null for a module the catalogue does not hold.
    const std::vector<DebugVo>* getCommandsByModule(const std::string& module) const;
    // Byte-wise order, bytes compared unsigned; equal keys keep no defined order.
    static void sortModule(std::vector<std::string>& list);
    static void sortCommon(std::vector<DebugVo>& list);
    static std::vector<int> getByteArr(std::string_view text);
    std::optional<int64_t> getLastCheckPropsTid() const { return mLastCheckPropsTid; }
    void setLastCheckPropsTid(int64_t tid) { mLastCheckPropsTid = tid; }

    // One entry of the category: the values joined by tabs (records printed in full, an
    // absent value ends the list), every "%" doubled. Category 0 is refused.
    template <class... Args>
    void addLog(int type, const Args&... values) {
        addEntry(type, logFormat(values...));
    }
    // The same through the context, for callers that run before the model is made or after it
    // has gone: then nothing is kept.
    template <class... Args>
    static void log(AppContext& ctx, int type, const Args&... values) {
        if (DebugManager* debug = find(ctx)) {
            debug->addLog(type, values...);
        }
    }
    static DebugManager* find(AppContext& ctx);

    // Category 0: every entry ordered by time; another: that category's entries, oldest first.
    std::vector<LogEntry> getLogListByType(int type) const;
    // 0, then every category that has entries, ascending.
    std::vector<int> getLogTypeList() const;
    static std::string getLogTypeStr(int type);
    // Drops every entry and category, then tells CLEAR_LOG.
    void clearLog();

    // One cast of the skill, counted only while RECORD_SKILL is on; the first count notes the
    // time (milliseconds since start).
    void skillRecord(int64_t skillId);
    const std::map<int64_t, int64_t>& getSkillRecord() const { return mSkillRecordDic; }
    std::optional<int64_t> getRecordTime() const { return mRecordTime; }
    void clearSkillRecord();
    // Empty when nothing was counted; else the duration line, then one line per counted skill
    // that has a template.
    std::vector<std::string> getSkillRecordStr() const;

private:
    void addEntry(int type, std::string content);

    GmCommands mCommands;
    std::optional<int64_t> mLastCheckPropsTid;
    std::map<int, std::deque<LogEntry>> mLogDic;
    std::map<int64_t, int64_t> mSkillRecordDic;
    std::optional<int64_t> mRecordTime;
};
