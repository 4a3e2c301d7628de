#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// What the territory dungeons report: the latest goals of each kind, when the last completion
// window opened and the station the current dungeon is for. Nothing clears it: it lasts the
// process, across dungeons and returns to the login screen.
class CampLandDupManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampLandDupManager";

    struct MonGoal {
        int64_t tid = 0;
        int64_t count = 0;
        int64_t total = 0;
    };
    // Progress in hundredths of a percent: what one clear adds and what the station has so far.
    struct DupTrace {
        std::vector<MonGoal> monList;
        int64_t progress = 0;
        int64_t mainProgress = 0;
        // The attack dungeon's award; the level-up dungeon has none.
        std::optional<int64_t> awardId;
    };

    struct LocalEvent {
        static constexpr EventName<> AtkDupTraceUpdate{"AtkDupTraceUpdate"};
        static constexpr EventName<> LvUpDupTraceUpdate{"LvUpDupTraceUpdate"};
        // The station page asks to enter: the station and whether to attack (none: attack).
        static constexpr EventName<int64_t, std::optional<bool>> CS_STATION_DUP{"CS_STATION_DUP"};
        // An attack dungeon ended: whether it was won.
        static constexpr EventName<bool> DupComplete{"DupComplete"};
        static constexpr EventName<> TARGET_STATION_ID{"TARGET_STATION_ID"};
    };

    explicit CampLandDupManager(AppContext& ctx) : Model(ctx) {}

    void setAtkDupTraceMsgData(DupTrace record);
    const std::optional<DupTrace>& getAtkDupTraceMsgData() const { return mAtkDupTraceMsgData; }
    // The held attack record, changed in place by a won dungeon; null without one.
    DupTrace* atkDupTrace() { return mAtkDupTraceMsgData ? &*mAtkDupTraceMsgData : nullptr; }
    void setLvUpDupTraceMsgData(DupTrace record);
    const std::optional<DupTrace>& getLvUpDupTraceMsgData() const { return mLvUpDupTraceMsgData; }

    // Stores the server clock's second.
    void setCompleteTime();
    // The stored second, or the server clock's when none is stored.
    int64_t getCompleteTimer() const;

    // An equal stored station changes nothing; anything else is stored and announced.
    void setTargetSceneStationId(std::optional<int64_t> stationId);
    std::optional<int64_t> getTargetSceneStationId() const { return mTargetStationId; }

    // Hundredths of a percent as shown: "15%", "15.5%".
    static std::string progressText(int64_t hundredths);

private:
    std::optional<DupTrace> mAtkDupTraceMsgData;
    std::optional<DupTrace> mLvUpDupTraceMsgData;
    std::optional<int64_t> mFinishTime;
    std::optional<int64_t> mTargetStationId;
};
