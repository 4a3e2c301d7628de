/*
 * Loads the recipe tables once, in the constructor, and answers lookups from indexes built in the
 * same pass. Two vectors own the recipes; the maps and lists hold plain pointers into them, so a
 * recipe must not be removed while the manager lives. Every recipe is indexed by its materials,
 * and then by product in the map its table belongs to. The red point is computed on demand from
 * counts the caller supplies.
 */
#include "game/synthesis/model/SynthesisManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "game/synthesis/SynthesisConst.h"

namespace {
template <typename Vo>
void readRecipes(std::string_view table, std::vector<std::unique_ptr<Vo>>& out,
                 const std::function<void(const Vo&)>& each) {
    ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        // Rows whose key is not a number are skipped, as the key is the product id.
        if (std::optional<int64_t> tid = key.asNumber()) {
            auto vo = std::make_unique<Vo>(*tid, row);
            // The reference outlives the move: only the pointer moves, and the recipe stays at its
            // address even when the vector grows.
            const Vo& ref = *vo;
            out.push_back(std::move(vo));
            each(ref);
        }
    });
}
} // namespace

SynthesisManager::SynthesisManager(AppContext& ctx) : Model(ctx) {
    namespace T = SynthesisConst::TabType;
    readRecipes<SynthesisPropsBaseVo>("compose_item_cfg", mRecipes, [&](const SynthesisPropsBaseVo& r) {
        index(r, T::Props.type);
        // emplace keeps the first entry, so if two of the item, guard and jewelry tables make the
        // same product, the table read earlier wins here; both recipes still appear under their
        // materials.
        mByProduct.emplace(r.getTid(), &r);
        mItemRecipes.push_back(&r);
    });
    readRecipes<SynthesisPropsBaseVo>("compose_guard_cfg", mRecipes, [&](const SynthesisPropsBaseVo& r) {
        index(r, T::Defend.type);
        mByProduct.emplace(r.getTid(), &r);
    });
    readRecipes<SynthesisPropsBaseVo>("compose_jewelry_cfg", mRecipes, [&](const SynthesisPropsBaseVo& r) {
        index(r, T::Jewelry.type);
        mByProduct.emplace(r.getTid(), &r);
    });
    readRecipes<SynthesisEquipBaseVo>("compose_equip_cfg", mEquipRecipes, [&](const SynthesisEquipBaseVo& r) {
        index(r, T::UpStar.type);
        mUpStar.emplace(r.getTid(), &r);
        // The map beside it has no order, so this list keeps the table order for
        // getEquipListByZsLv.
        mUpStarList.push_back(&r);
    });
    readRecipes<SynthesisEquipBaseVo>("compose_equip_up_quality_cfg", mEquipRecipes, [&](const SynthesisEquipBaseVo& r) {
        index(r, T::UpQuality.type);
        mUpQuality.emplace(r.getTid(), &r);
    });
}

// Lists the recipe under everything it uses up. A guard recipe with equip 500 and material 700
// goes to [500][3] and [700][3], 3 being the Defend tab.
void SynthesisManager::index(const SynthesisPropsBaseVo& recipe, int64_t tab) {
    auto add = [&](int64_t material) {
        auto& list = mByMaterial[material][tab];
        // A recipe naming one material twice is listed once.
        if (std::find(list.begin(), list.end(), &recipe) == list.end()) {
            list.push_back(&recipe);
        }
    };
    if (recipe.getEquip() != 0) {
        add(recipe.getEquip());
    }
    for (const KeyValueVo& material : recipe.getConSumeList()) {
        add(material.getKey());
    }
}

const SynthesisManager::TabRecipes& SynthesisManager::getMaterialTSListByTid(int64_t tid) const {
    // A shared empty map, so that a reference can be returned for an item no recipe uses.
    static const TabRecipes kNone;
    auto it = mByMaterial.find(tid);
    return it == mByMaterial.end() ? kNone : it->second;
}

namespace {
template <typename Map>
auto findIn(const Map& map, int64_t tid) -> typename Map::mapped_type {
    auto it = map.find(tid);
    return it == map.end() ? nullptr : it->second;
}
} // namespace

const SynthesisPropsBaseVo* SynthesisManager::getSynthesisPropsByTid(int64_t tid) const {
    return findIn(mByProduct, tid);
}
const SynthesisEquipBaseVo* SynthesisManager::getUpStarByTid(int64_t tid) const { return findIn(mUpStar, tid); }
const SynthesisEquipBaseVo* SynthesisManager::getUpQualityByTid(int64_t tid) const { return findIn(mUpQuality, tid); }

std::vector<const SynthesisEquipBaseVo*> SynthesisManager::getEquipListByZsLv(int64_t zsLv) const {
    std::vector<const SynthesisEquipBaseVo*> out;
    std::copy_if(mUpStarList.begin(), mUpStarList.end(), std::back_inserter(out),
                 [zsLv](const SynthesisEquipBaseVo* r) { return r->getZsLv() == zsLv; });
    return out;
}

bool SynthesisManager::hasMaterials(const SynthesisPropsBaseVo& recipe, const CountSource& count) {
    // A row naming a piece but no positive number still needs one: with equip 500 and num 0,
    // holding none fails.
    if (recipe.getEquip() != 0 && count(recipe.getEquip()) < std::max<int64_t>(recipe.getEquipNum(), 1)) {
        return false;
    }
    return std::all_of(recipe.getConSumeList().begin(), recipe.getConSumeList().end(),
                       [&](const KeyValueVo& m) { return count(m.getKey()) >= m.getValue(); });
}

void SynthesisManager::checkPropsThingTip(int64_t level, int64_t zhuansheng, const CountSource& count) {
    const bool tip = std::any_of(mItemRecipes.begin(), mItemRecipes.end(), [&](const SynthesisPropsBaseVo* r) {
        // The level and tier are tested first, so items are counted only for recipes already on
        // offer.
        return level >= r->getOpenLevel() && zhuansheng >= r->getOpenZhuansheng() && hasMaterials(*r, count);
    });
    if (tip != mPropsThingTip) {
        // Stored before the event goes out, so a listener calling getPropsThingTip reads the new
        // value.
        mPropsThingTip = tip;
        dispatchEvent(LocalEvent::PROPS_THING_TIP_CHANGE);
    }
}
