#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The faction territory, as far as others reach it so far: the stations newly taken and the
// station awards to claim, as the territory feature sets them, and the events of its windows.
class CampLandManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampLandManager";
    struct LocalEvent {
        // The territory window puts an effect on its shop button.
        static constexpr EventName<> ADD_SHOP_EFFECT{"ADD_SHOP_EFFECT"};
        static constexpr EventName<> STATION_COMPLETE_NUM_CHANAGE{"STATION_COMPLETE_NUM_CHANAGE"};
        static constexpr EventName<> AWARD_STATION_CHANGE{"AWARD_STATION_CHANGE"};
        // The territory controller shows the station-finished window for the station, if any.
        static constexpr EventName<std::optional<int64_t>> NEW_STATION_COMPLETE{"NEW_STATION_COMPLETE"};
        static constexpr EventName<> OPEN_STATION_AWARD_VIEW{"OPEN_STATION_AWARD_VIEW"};
        // The territory map centres the station (station id, whether to select it).
        static constexpr EventName<int64_t, bool> ADJUST_STATION_POSITION{"ADJUST_STATION_POSITION"};
    };
    explicit CampLandManager(AppContext& ctx) : Model(ctx) {}

    // Newly taken stations, oldest first.
    const std::vector<int64_t>& getCompleteStationList() const { return mCompleteStations; }
    // Sends STATION_COMPLETE_NUM_CHANAGE.
    void addCompleteStation(int64_t stationId);
    // Takes the most recently taken station off the list; sends STATION_COMPLETE_NUM_CHANAGE.
    std::optional<int64_t> getCompleteStationId();

    // Station id to its claimable award.
    const std::map<int64_t, int64_t>& getStationAwardInfo() const { return mStationAwards; }
    // Sends AWARD_STATION_CHANGE.
    void setStationAwardInfo(std::map<int64_t, int64_t> awards);

    // The stations of a faction by the faction level that opens them, as the territory
    // feature hands them in.
    void setStationOpenLevels(int64_t camp, std::map<int64_t, std::vector<int64_t>> byLevel) {
        mStationsByLevel[camp] = std::move(byLevel);
    }
    // The stations of the faction that open at that faction level; empty for none. The caller
    // names the faction: the territory sits below the faction feature and does not read it.
    std::vector<int64_t> getNewStationList(int64_t camp, int64_t campLevel) const;
    // The station the territory map opens on, and whether it opens the station's window.
    void setSelectStationId(std::optional<int64_t> stationId) { mSelectStationId = stationId; }
    std::optional<int64_t> getSelectStationId() const { return mSelectStationId; }
    void setAutoOpenStationView(bool open) { mAutoOpenStationView = open; }
    bool getAutoOpenStationView() const { return mAutoOpenStationView; }

    void reset() override {
        mCompleteStations.clear();
        mStationAwards.clear();
        mSelectStationId.reset();
        mAutoOpenStationView = false;
    }

private:
    std::vector<int64_t> mCompleteStations;
    std::map<int64_t, int64_t> mStationAwards;
    std::map<int64_t, std::map<int64_t, std::vector<int64_t>>> mStationsByLevel;
    std::optional<int64_t> mSelectStationId;
    bool mAutoOpenStationView = false;
};
