#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Model.h"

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
    explicit PlaceBossManager(AppContext& ctx) : Model(ctx) {}

    void addCheckPoint(CheckPoint c) { mCheckPoints[c.id] = std::move(c); }
    void addFortInfo(FortInfo f) { mForts[f.id] = std::move(f); }
    void setFloorName(int64_t floor, std::string name) { mFloorNames[floor] = std::move(name); }

    // Null for an id without a record.
    const CheckPoint* getCheckPointInfo(int64_t checkPointId) const;
    const FortInfo* getFortInfo(int64_t fortId) const;
    std::optional<std::string> getFloorName(int64_t floor) const;

private:
    std::map<int64_t, CheckPoint> mCheckPoints;
    std::map<int64_t, FortInfo> mForts;
    std::map<int64_t, std::string> mFloorNames;
};
