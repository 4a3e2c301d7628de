#pragma once
#include "core/common/EventName.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/placeBoss/PlaceBossConst.h"

// The place-boss records: the checkpoints of `lay_boss_config` and the forts of
// `lay_boss_chapters`, read on first use (records handed in replace them), the purchase
// prices, VIP bonuses and expedition bonuses; and the idle time, flags and forts the place-boss
// packets report.
class PlaceBossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PlaceBossManager";
    // One yield entry of a group: an item (`item_id`) or a currency kind, and its amount.
    struct Yield {
        int64_t id = 0;
        int64_t quantity = 0;
        bool operator==(const Yield&) const = default;
    };
    // A star condition: a text id, the values of its placeholders, the kind the server judges.
    struct StarCondition {
        int64_t lang = 0;
        std::vector<int64_t> args;
        int64_t starId = 0;
    };
    // What chat links and the windows read of a checkpoint and of a fort.
    struct CheckPoint {
        int64_t id = 0;
        int64_t floor = 0;
        int64_t fortId = 0;
        std::string name;
        int64_t getFortId() const { return fortId; }
        int64_t getFloor() const { return floor; }
        const std::string& getName() const { return name; }
    };
    struct FortInfo {
        int64_t id = 0;
        std::string name;
        const std::string& getName() const { return name; }
    };
    // A checkpoint's row of `lay_boss_config`.
    struct CheckPointRow {
        CheckPoint info;
        int64_t difficult = 0;
        int64_t nextId = 0;
        int64_t bossTid = 0;
        int64_t level = 0;
        // Combat power as written (a real beyond the 32-bit range) and, when it fits 64 bits,
        // rounded to a whole number.
        double fight = 0;
        std::optional<int64_t> fightValue;
        // By yield group (1..3), in entry order.
        std::map<int64_t, std::vector<Yield>> items;
        std::map<int64_t, std::vector<Yield>> currencies;
        std::vector<StarCondition> stars;
    };
    // A fort's record of `lay_boss_chapters`.
    struct FortRow {
        FortInfo info;
        int64_t layer = 0;
        bool isFly = false;
        std::string fortKey;
        int64_t icon = 0;
        int64_t mapId = 0;
        // The lines drawn from the fort: the node each leads to and its effect.
        std::vector<std::pair<std::string, int64_t>> lines;
        int64_t uiScale = 0;
        int64_t farEffect = 0;
        int64_t nearEffect = 0;
        int64_t bossIcon = 0;
    };
    // An expedition bonus: its kind, its value at each step (keys 60 to 300), and the
    // checkpoint that opens it (0: open from the start).
    struct Buff {
        int64_t id = 0;
        int64_t type = 0;
        std::map<int64_t, int64_t> values;
        int64_t openCheckPointId = 0;
    };
    struct LocalEvent {
        static constexpr EventName<> TOTAL_TIME_CHANGE{"TOTAL_TIME_CHANGE"};
        static constexpr EventName<> MAX_TIME_CHANGE{"MAX_TIME_CHANGE"};
        static constexpr EventName<> NEW_OPEN_FORT{"NEW_OPEN_FORT"};
        // A red-point flag changed: its key.
        static constexpr EventName<PlaceBossConst::RedPointKey> FLAG_VALUE_CHANGE{"FLAG_VALUE_CHANGE"};
    };
    // The accumulated seconds, and the server time they were counted at (none: not counting).
    struct TotalTime {
        int64_t accumulated = 0;
        std::optional<int64_t> stamp;
    };
    explicit PlaceBossManager(AppContext& ctx);
    ~PlaceBossManager() override;

    int64_t getMaxTime() const { return mMaxTime; }
    // Sends MAX_TIME_CHANGE.
    void setMaxTime(int64_t seconds) {
        mMaxTime = seconds;
        dispatchEvent(LocalEvent::MAX_TIME_CHANGE);
    }
    const TotalTime& getTotalTime() const { return mTotalTime; }
    // Sends TOTAL_TIME_CHANGE.
    void setTotalTime(TotalTime total) {
        mTotalTime = total;
        dispatchEvent(LocalEvent::TOTAL_TIME_CHANGE);
    }
    // A new chapter opened and its glow was not seen yet.
    bool isShowNewOpenFortEffect() const { return mNewFort; }
    // Sends NEW_OPEN_FORT.
    void setShowNewOpenFortEffect(bool show) {
        mNewFort = show;
        dispatchEvent(LocalEvent::NEW_OPEN_FORT);
    }

    // The red-point flag under the key, false until the place-boss packets set it.
    bool getFlagValue(PlaceBossConst::RedPointKey key) const {
        auto it = mFlags.find(key);
        return it != mFlags.end() && it->second;
    }
    // Sends FLAG_VALUE_CHANGE when the flag changes.
    void setFlagValue(PlaceBossConst::RedPointKey key, bool value) {
        if (getFlagValue(key) != value) {
            mFlags[key] = value;
            dispatchEvent(LocalEvent::FLAG_VALUE_CHANGE, key);
        }
    }

    void addCheckPoint(CheckPoint c);
    void addFortInfo(FortInfo f);
    void setFloorName(int64_t floor, std::string name) { mFloorNames[floor] = std::move(name); }
    // A checkpoint passed on a fort of a layer; the fort's progress counts them.
    void addPrefitFort(int64_t layer, int64_t fortId, int64_t checkPointId) {
        mPrefitForts[{layer, fortId}].push_back(checkPointId);
    }
    // The passed checkpoints of a fort of a layer; empty until reported.
    std::vector<int64_t> getPrefitFortList(int64_t layer, int64_t fortId) const {
        auto it = mPrefitForts.find({layer, fortId});
        return it != mPrefitForts.end() ? it->second : std::vector<int64_t>{};
    }

    // Null for an id without a record.
    const CheckPoint* getCheckPointInfo(int64_t checkPointId) const;
    // By fort number: handed in, else the first layer's (the titles are the same on every layer).
    const FortInfo* getFortInfo(int64_t fortId) const;
    // The table rows; null for an id the tables lack.
    const CheckPointRow* getCheckPointRow(int64_t checkPointId) const;
    const FortRow* getFortRow(int64_t layer, int64_t fortId) const;
    // The layer's display name, as the place-boss packets hand it in; none before.
    std::optional<std::string> getFloorName(int64_t floor) const;
    // The diamonds of that purchase, the VIP level's bonus; none for a number without a row.
    std::optional<int64_t> getBuyDiamond(int64_t purchase) const;
    std::optional<int64_t> getVipAddition(int64_t vipLevel) const;
    // The expedition bonuses by number.
    const std::map<int64_t, Buff>& getBuffs() const;

private:
    struct Tables;
    Tables& tables() const;

    std::map<PlaceBossConst::RedPointKey, bool> mFlags;
    std::map<int64_t, std::string> mFloorNames;
    std::map<std::pair<int64_t, int64_t>, std::vector<int64_t>> mPrefitForts;
    int64_t mMaxTime = 0;
    TotalTime mTotalTime;
    bool mNewFort = false;
    mutable std::unique_ptr<Tables> mTables;
};
