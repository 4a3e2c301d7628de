#include "game/synthesis/model/SynthesisManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "game/synthesis/SynthesisConst.h"

SynthesisManager::SynthesisManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow("compose_item_cfg", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        std::optional<int64_t> tid = key.asNumber();
        if (!tid) {
            return;
        }
        const SynthesisPropsBaseVo& recipe = *mRecipes.emplace_back(std::make_unique<SynthesisPropsBaseVo>(*tid, row));
        for (const KeyValueVo& material : recipe.getConSumeList()) {
            auto& list = mByMaterial[material.getKey()][SynthesisConst::TabType::Props.type];
            // A recipe naming one material twice is listed once.
            if (std::find(list.begin(), list.end(), &recipe) == list.end()) {
                list.push_back(&recipe);
            }
        }
    });
}

const SynthesisManager::TabRecipes& SynthesisManager::getMaterialTSListByTid(int64_t tid) const {
    static const TabRecipes kNone;
    auto it = mByMaterial.find(tid);
    return it == mByMaterial.end() ? kNone : it->second;
}
