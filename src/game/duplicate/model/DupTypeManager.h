#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"
#include "game/duplicate/consts/DupConst.h"

// Which kind of dungeon the player is in, from the catalogue's type of the current scene (read
// at the call, so a listener of the scene being left still sees its dungeon).
class DupTypeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DupTypeManager";
    explicit DupTypeManager(AppContext& ctx) : Model(ctx) {}

    bool isInDup(DupConst::DupType dupType) const;
    bool isTargetDup(DupConst::DupType dupType, int64_t sceneTid) const;

    bool isInTowerDup() const { return isInDup(DupConst::DupType::Tower); }
    bool isInCampTaskDup() const { return isInDup(DupConst::DupType::CampTaskDup); }
    bool isInTimeDreamlanDup() const { return isInDup(DupConst::DupType::TimeDreamland); }
    bool isInCampStepDup() const { return isInDup(DupConst::DupType::CampStepDup); }
    bool isInCampLandAtkDup() const { return isInDup(DupConst::DupType::CampLandDup); }
    bool isInCampLandLvUpDup() const { return isInDup(DupConst::DupType::CampLandLvDup); }
    bool isInColosseumDup() const { return isInDup(DupConst::DupType::Colosseum); }
};
