#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "core/common/EventName.h"
#include "game/synthesis/model/vo/SynthesisPropsBaseVo.h"

// The synthesis recipes of the six recipe tables, read once: the item and gem recipes (all under
// the `Props` tab), the guard and jewelry recipes, and the equipment up-star steps and quality
// raises; indexed by product and by the materials they use.
class SynthesisManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SynthesisManager";
    struct LocalEvent {
        // Whether some item recipe can be made changed.
        static constexpr EventName<> PROPS_THING_TIP_CHANGE{"PROPS_THING_TIP_CHANGE"};
    };
    // By synthesis tab type (`SynthesisConst::TabType`): the recipes, in table order.
    using TabRecipes = std::map<int64_t, std::vector<const SynthesisPropsBaseVo*>>;
    // How many of an item the player holds.
    using CountSource = std::function<int64_t(int64_t tid)>;

    explicit SynthesisManager(AppContext& ctx);

    // The recipes that use the item as a material, over every tab; empty when none does.
    const TabRecipes& getMaterialTSListByTid(int64_t tid) const;
    // The item, guard or jewelry recipe making the item; null when none does.
    const SynthesisPropsBaseVo* getSynthesisPropsByTid(int64_t tid) const;
    // The up-star step and the quality raise making the piece; null when none does.
    const SynthesisEquipBaseVo* getUpStarByTid(int64_t tid) const;
    const SynthesisEquipBaseVo* getUpQualityByTid(int64_t tid) const;
    // The up-star steps whose product is of that rebirth tier, in table order.
    std::vector<const SynthesisEquipBaseVo*> getEquipListByZsLv(int64_t zsLv) const;

    // Whether every item used up by the recipe is held in its count.
    static bool hasMaterials(const SynthesisPropsBaseVo& recipe, const CountSource& count);
    // Recomputes whether an item recipe offered at the role's level and tier can be made now,
    // and sends PROPS_THING_TIP_CHANGE when that changed.
    void checkPropsThingTip(int64_t level, int64_t zhuansheng, const CountSource& count);
    bool getPropsThingTip() const { return mPropsThingTip; }
    void reset() override { mPropsThingTip = false; }

private:
    void index(const SynthesisPropsBaseVo& recipe, int64_t tab);

    // Apart, so that each is destroyed as what it is.
    std::vector<std::unique_ptr<SynthesisPropsBaseVo>> mRecipes;
    std::vector<std::unique_ptr<SynthesisEquipBaseVo>> mEquipRecipes;
    std::unordered_map<int64_t, TabRecipes> mByMaterial;
    std::unordered_map<int64_t, const SynthesisPropsBaseVo*> mByProduct;
    std::unordered_map<int64_t, const SynthesisEquipBaseVo*> mUpStar;
    std::unordered_map<int64_t, const SynthesisEquipBaseVo*> mUpQuality;
    std::vector<const SynthesisEquipBaseVo*> mUpStarList;
    std::vector<const SynthesisPropsBaseVo*> mItemRecipes;
    bool mPropsThingTip = false;
};
