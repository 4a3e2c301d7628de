#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Geometry.h"
#include "game/boss/model/BossManager.h"
#include "game/common/view3D/View3DBaseComponent.h"

class BossBaseVo;

// The ancient prison's floor in the boss hub: a row of boss slots on one scene, a selection
// mark, the unlock action of a slot and the bosses' name plates. At its least: the slots, the
// selection and the plates are kept and the plates hang on the stage widget; the bosses' models
// come with the prison's own records.
class View3DSingleBossModelComponent : public View3DBaseComponent {
public:
    struct Slot {
        const BossBaseVo* bossVo = nullptr;
        std::string actionName;
    };

    View3DSingleBossModelComponent(AppContext& ctx, StageParams params) : View3DBaseComponent(ctx, std::move(params)) {}

    // Forgets the slots, the selection and the plates.
    void deactive() override;

    // No boss empties the slot.
    void updateSigleModel(int index, const BossBaseVo* bossVo, const std::string& actionName = {});
    void setSelect(int index);
    void playOpenEffect(int index);
    void addBossItem(const NamePlateRecord& record);
    // The screen position of the plate's "arrow" node (the plate itself without one); none
    // while the plate is missing or the stage is inactive.
    std::optional<engine::Vector2> getBossItemScreenPosition(int index) const;

    const std::map<int, Slot>& getSlots() const { return mSlots; }
    std::optional<int> getSelect() const { return mSelect; }
    std::optional<int> getLastOpenEffect() const { return mOpenEffect; }

protected:
    std::string sceneName() const override { return "View3DSingleBossModelComponent"; }

private:
    std::map<int, Slot> mSlots;
    std::map<int, std::shared_ptr<engine::Widget>> mPlates;
    std::optional<int> mSelect;
    std::optional<int> mOpenEffect;
};
