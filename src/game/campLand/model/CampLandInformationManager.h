#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/campLand/CampLandConst.h"

// The faction intelligence: the three factions' lands and strength as the server last reported
// them. Each cache counts as valid for `InvalidTime` ms after its reply was parsed; the windows
// draw from a valid cache and otherwise raise a request event and draw on the update event.
// Nothing is emptied on a restart: the caches simply expire.
class CampLandInformationManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampLandInformationManager";
    static constexpr int64_t InvalidTime = 3000;
    struct SortType {
        static constexpr int Up = 1;
        static constexpr int Down = 2;
    };

    struct LocalEvent {
        static constexpr EventName<> ReqLandTotalInfo{"ReqLandTotalInfo"};
        static constexpr EventName<> LandTotalInfoUpdate{"LandTotalInfoUpdate"};
        static constexpr EventName<int64_t> ReqLandSingleInfo{"ReqLandSingleInfo"};
        static constexpr EventName<> LandSingleInfoUpdate{"LandSingleInfoUpdate"};
        static constexpr EventName<> ReqPowerTotalInfo{"ReqPowerTotalInfo"};
        static constexpr EventName<> PowerTotalInfoUpdate{"PowerTotalInfoUpdate"};
        static constexpr EventName<int64_t> ReqPowerSingleInfo{"ReqPowerSingleInfo"};
        static constexpr EventName<> PowerSingleInfoUpdate{"PowerSingleInfoUpdate"};
        static constexpr EventName<int64_t, int64_t> ReqPowerSingleInfoStep{"ReqPowerSingleInfoStep"};
        static constexpr EventName<> PowerSingleInfoStepUpdate{"PowerSingleInfoStepUpdate"};
    };

    struct KvEntry {
        int64_t key = 0;
        int64_t value = 0;
        bool operator==(const KvEntry&) const = default;
    };
    // The single figures both overviews carry.
    struct Head {
        int64_t camp = 0;
        int64_t level = 0;
        int64_t landCount = 0;
        int64_t physicalNum = 0;
        int64_t physicalMax = 0;
        int64_t townId = 0;
    };
    // Counts in the order of `LandInformationTotalListKey`.
    using LandCounts = std::array<int64_t, CampLandConst::LandInformationTotalListKey.size()>;
    struct LandTotal : Head {
        std::map<int64_t, LandCounts> list; // faction → counts
        // The faction's count for a key; 0 for a faction or key the reply lacked.
        int64_t count(int64_t camp, int64_t key) const;
    };
    struct LandRow {
        int64_t land_id = 0;
        int64_t land_lv = 0;
        // 1 is the largest; 0 for a station the table lacks.
        int64_t scope = 0;
        std::string name;
        std::string mostContributeName;
    };
    struct PowerTotal : Head {
        std::vector<int64_t> keyList;                       // descending
        std::map<int64_t, std::map<int64_t, KvEntry>> list; // step key → faction → entry
    };
    struct StepEntry {
        int64_t step_id = 0;
        int64_t step_num = 0;
    };
    struct Member {
        int64_t player_id = 0;
        int64_t level = 0;
        std::string name;
        int64_t physical_num = 0;
        int64_t avatar = 0;
    };
    // What the replies carry, as the controller hands it over.
    struct CampKvs {
        int64_t camp = 0;
        std::vector<KvEntry> list;
    };
    struct LandDetailIn {
        int64_t land_id = 0;
        int64_t land_lv = 0;
        std::vector<int64_t> postStates; // the state of every post; absent states are left out
        std::string player_name;
    };

    using Model::Model;

    void parseLandTotalMsg(const Head& head, const std::vector<CampKvs>& list);
    bool landTotalInfoHasInvalid() const { return !isValid(mLandTotalTime); }
    const std::optional<LandTotal>& getLandTotalData() const { return mLandTotal; }

    void parseLandSingleMsg(int64_t campId, const std::vector<LandDetailIn>& list);
    void sortLandSingleList(int64_t campId, int sortType1, int sortType2);
    bool landSingleHasInvalid(int64_t campId) const { return !isValid(timeOf(mLandSingleTime, campId)); }
    const std::vector<LandRow>* getLandSingleList(int64_t campId) const;

    void parsePowerTotalMsg(const Head& head, const std::vector<CampKvs>& list);
    bool powerTotalInfoHasInvalid() const { return !isValid(mPowerTotalTime); }
    const std::optional<PowerTotal>& getPowerTotalData() const { return mPowerTotal; }

    void parsePowerSingleMsg(int64_t campId, std::vector<StepEntry> list);
    bool powerSingleHasInvalid(int64_t campId) const { return !isValid(timeOf(mPowerSingleTime, campId)); }
    const std::vector<StepEntry>* getPowerSingleList(int64_t campId) const;

    void parsePowerSingleStepList(int64_t campId, int64_t stepId, std::vector<Member> list);
    bool powerSingleStepHasInvalid(int64_t campId, int64_t stepId) const {
        return !isValid(timeOf(mStepTime, std::pair{campId, stepId}));
    }
    const std::vector<Member>* getPowerSingleStepList(int64_t campId, int64_t stepId) const;

    // The land tab's two sort orders, shared by every instance of the tab.
    int mScopeSort = SortType::Down;
    int mLevelSort = SortType::Down;

private:
    int64_t now() const;
    bool isValid(std::optional<int64_t> time) const;
    template <class K>
    static std::optional<int64_t> timeOf(const std::map<K, int64_t>& times, const K& key) {
        auto it = times.find(key);
        return it == times.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }

    std::optional<LandTotal> mLandTotal;
    std::optional<int64_t> mLandTotalTime;
    std::map<int64_t, std::vector<LandRow>> mLandSingle;
    std::map<int64_t, int64_t> mLandSingleTime;
    std::optional<PowerTotal> mPowerTotal;
    std::optional<int64_t> mPowerTotalTime;
    std::map<int64_t, std::vector<StepEntry>> mPowerSingle;
    std::map<int64_t, int64_t> mPowerSingleTime;
    std::map<std::pair<int64_t, int64_t>, std::vector<Member>> mSteps;
    std::map<std::pair<int64_t, int64_t>, int64_t> mStepTime;
};
