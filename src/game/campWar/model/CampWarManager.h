#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/vo/CampWarElementBaseVo.h"
#include "game/campWar/model/vo/CampWarElementVo.h"

class Livething;

// The faction war as the other features ask about it: the stage, the auto-armour setting,
// the armour state and the gates, as the war's feature sets them from its packets; who may
// gather what; the battlefield elements of `camp_war_monster`.
class CampWarManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampWarManager";
    struct LocalEvent {
        static constexpr EventName<> StateChange{"StateChange"};
    };

    explicit CampWarManager(AppContext& ctx) : Model(ctx) {}

    // A `State` of CampWarConst; End until the server reports another. A new stage sends
    // StateChange.
    int getState() const { return mState; }
    void setState(int state);

    bool getAutoMakeUp() const { return mAutoMakeUp; }
    void setAutoMakeUp(bool on) { mAutoMakeUp = on; }

    // Whether the blue-ring armour has refreshed; the server's state 1 means it has.
    bool getArmorState() const { return mArmorState; }
    void setArmorState(int64_t serverState) { mArmorState = serverState == 1; }

    // The gate as last reported, or null.
    const CampWarElementVo* getDoorVo(int64_t doorId) const;
    void setDoorVo(const CampWarElementVo& door) { mDoorDic[door.id] = door; }

    // The element's row, or null; the table is read on the first ask.
    const CampWarElementBaseVo* getElementBaseVo(int64_t id);

    // Whether the own role may gather the monster template: only the defenders may, the
    // activation points always, a gate's repair point while that gate stands hurt.
    bool checkCanGather(int64_t monsterTid) const;
    // The scene monster of the repair point's gate, standing within two grid cells of the
    // gate's position while the gate stands; null otherwise.
    Livething* getDoorByGatherTid(int64_t monsterTid) const;

private:
    int mState = CampWarConst::State::End;
    bool mAutoMakeUp = false;
    bool mArmorState = false;
    std::map<int64_t, CampWarElementVo> mDoorDic;
    std::optional<std::unordered_map<int64_t, CampWarElementBaseVo>> mElementBaseVoList;
};
