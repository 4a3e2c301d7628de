#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "core/common/EventName.h"
#include "game/synthesis/model/vo/SynthesisPropsBaseVo.h"

// The synthesis recipes, read once. So far only the item recipes of `compose_item_cfg`, all
// under the `Props` tab, indexed by the materials they use: what the gem inlay asks.
class SynthesisManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SynthesisManager";
    // By synthesis tab type (`SynthesisConst::TabType`): the recipes, in table order.
    using TabRecipes = std::map<int64_t, std::vector<const SynthesisPropsBaseVo*>>;
    struct LocalEvent {
        // What can be composed changed; nothing raises it yet.
        static constexpr EventName<> PROPS_THING_TIP_CHANGE{"PROPS_THING_TIP_CHANGE"};
    };

    explicit SynthesisManager(AppContext& ctx);

    // The recipes that use the item as a material; empty when none does.
    const TabRecipes& getMaterialTSListByTid(int64_t tid) const;

private:
    std::vector<std::unique_ptr<SynthesisPropsBaseVo>> mRecipes;
    std::unordered_map<int64_t, TabRecipes> mByMaterial;
};
