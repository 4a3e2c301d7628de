#pragma once
#include "core/common/EventName.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/placeBoss/PlaceBossConst.h"

// The place-boss records, as far as chat links read them so far: checkpoints, forts and
// floor names, handed in by whoever reads their rows.
class PlaceBossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PlaceBossManager";
    struct CheckPoint {
        int64_t id = 0;
        int64_t floor = 0;
        int64_t fortId = 0;
        std::string name;
    };
    struct FortInfo {
        int64_t id = 0;
        std::string name;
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
    explicit PlaceBossManager(AppContext& ctx) : Model(ctx) {}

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

    void addCheckPoint(CheckPoint c) { mCheckPoints[c.id] = std::move(c); }
    void addFortInfo(FortInfo f) { mForts[f.id] = std::move(f); }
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
    const FortInfo* getFortInfo(int64_t fortId) const;
    std::optional<std::string> getFloorName(int64_t floor) const;

private:
    std::map<PlaceBossConst::RedPointKey, bool> mFlags;
    std::map<int64_t, CheckPoint> mCheckPoints;
    std::map<int64_t, FortInfo> mForts;
    std::map<int64_t, std::string> mFloorNames;
    std::map<std::pair<int64_t, int64_t>, std::vector<int64_t>> mPrefitForts;
    int64_t mMaxTime = 0;
    TotalTime mTotalTime;
    bool mNewFort = false;
};
