#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/camp/model/CampConst.h"

// The faction data, as far as it is read so far: the full names of the factions, handed in
// from the faction introduction rows by whoever reads them; the own faction's level, handed
// in by whoever receives the faction information; the highest level of the faction upgrade
// table, once that table is read.
class CampManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampManager";
    struct LocalEvent {
        // The faction information arrived, or was updated.
        static constexpr EventName<> CAMP_INFO_UPDATE{"CAMP_INFO_UPDATE"};
        // The faction activity window selects that tab.
        static constexpr EventName<int64_t> UPDATE_DEFAULT_ACTIVITY{"UPDATE_DEFAULT_ACTIVITY"};
        // A red-point flag changed: its key.
        static constexpr EventName<std::optional<CampConst::FlagKey>> FLAG_VALUE_CHANGE{"FLAG_VALUE_CHANGE"};
    };
    explicit CampManager(AppContext& ctx) : Model(ctx) {}

    // The own faction's information arrived (or changed): its level; sends CAMP_INFO_UPDATE.
    void setCampInfo(int64_t level);
    // True once the faction information has arrived since login.
    bool getWasInitData() const { return mWasInitData; }
    int64_t getCampLevel() const { return mCampLevel; }
    // The highest level of the faction upgrade table; none until the table is read.
    void setCampMaxLevel(std::optional<int64_t> level) { mMaxLevel = level; }
    // The own faction stands at the highest level; false without faction information or
    // without the upgrade table.
    bool getCampIsMaxLevel() const { return mWasInitData && mMaxLevel && mCampLevel >= *mMaxLevel; }
    // The faction information goes; names and the upgrade table stay.
    void clearData() {
        mWasInitData = false;
        mCampLevel = 0;
    }

    void setCampName(int64_t campId, std::string name) { mNames[campId] = std::move(name); }
    // Whether the player belongs to a faction: its faction number is above 0.
    bool isJoinCamp() const;

    // The own faction's when no id is given; "" for an id without a record.
    std::string getCampName(std::optional<int64_t> campId = std::nullopt) const;

    // The red-point flag under the key, false when never set.
    bool getFlagValue(CampConst::FlagKey key) const;
    // Sends FLAG_VALUE_CHANGE with the key when the flag is new or changed.
    void setFlagValue(CampConst::FlagKey key, bool value);

private:
    std::map<CampConst::FlagKey, bool> mFlags;
    std::map<int64_t, std::string> mNames;
    bool mWasInitData = false;
    int64_t mCampLevel = 0;
    std::optional<int64_t> mMaxLevel;
};
