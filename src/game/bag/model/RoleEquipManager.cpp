/*
 * Keeps the worn equipment as one set per bag type, each mapping a position to its piece, and
 * resolves rebirth levels to those sets. Loads and updates write the sets and leave the base
 * store's item map and counts alone, so the lookups by id and template are overridden to search
 * the sets. Each change takes a new generation number before its event goes out. An update can
 * also lead to the suit tip, which is decided after the listeners have run. Equipment facts come
 * from the catalogue behind the hook, and without it no piece counts as part of a suit or as
 * wearable.
 */
#include "game/bag/model/RoleEquipManager.h"

#include <algorithm>

#include "PropsProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/BagEvents.h"
#include "game/bag/BagHooks.h"
#include "game/bag/model/EquipCatalogue.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/bag/model/vo/SuitInfoVo.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/TipsHelper.h"

namespace {

// The forge's catalogue, through the hook its registration installs; null without one.
const EquipCatalogue* catalogueOf(AppContext& ctx) {
    // Asked anew at each call, so a hook installed later is picked up without any further step.
    const BagHooks* hooks = ctx.modules().find<BagHooks>();
    return hooks && hooks->equipCatalogue ? hooks->equipCatalogue() : nullptr;
}

} // namespace

// One counter serves all instances and starts handing out at 1, so two changes never share a
// number and 0 is never given.
uint64_t RoleEquipManager::nextGeneration() {
    static uint64_t last = 0;
    return ++last;
}

void RoleEquipManager::clearData() {
    BagBaseManager::clearData();
    mEquipData.clear();
    mGeneration = nextGeneration();
}

void RoleEquipManager::parseDataMsg(int bagType, int64_t bagSize, const Records& records) {
    mWasInit = true;
    Set& set = mEquipData[bagType];
    PropsManager* props = catalogue();
    for (const PropsProtocol::pt_bag_props& record : records) {
        std::shared_ptr<PropsVo> item = makeItem(record, bagType, props);
        // The position is the key, so of two records for one position the later one stays.
        set[item->getPos()] = item;
    }
    // Set directly, so unlike the common store a load here sends no BAG_SIZE_CHANGE.
    mBagSize = bagSize;
    mGeneration = nextGeneration();
    dispatchEvent(EventName::INIT_COMPLETE);
}

void RoleEquipManager::parseDataUpdateMsg(const Records& records, const std::vector<int64_t>& removedIds, int bagType) {
    // Creates the set when the bag type is new, even if the message brings no records.
    Set& set = mEquipData[bagType];
    EquipUpdateRecord change;
    change.bagType = bagType;
    std::shared_ptr<PropsVo> candidate;
    const EquipCatalogue* equip = catalogueOf(ctx());
    PropsManager* props = catalogue();
    // An empty slot, a missing catalogue and a template it lacks all count as having no suit.
    auto hasSuit = [equip](const std::shared_ptr<PropsVo>& item) {
        const EquipBaseVo* vo = item && equip ? equip->getEquipBaseVoByTid(item->getTid()) : nullptr;
        return vo && vo->getHasSuit();
    };
    for (const PropsProtocol::pt_bag_props& record : records) {
        std::shared_ptr<PropsVo> item = makeItem(record, bagType, props);
        std::shared_ptr<PropsVo>& slot = set[item->getPos()];
        // Has to be asked before the slot is overwritten, since `slot` refers to the stored piece.
        // Swapping one suit piece for another makes no candidate; of several candidates in a
        // message the last one is kept.
        if (hasSuit(item) && !hasSuit(slot)) {
            candidate = item;
        }
        slot = item;
        change.updateList.push_back(item->getPos());
    }
    // Matched by instance id, not position: if piece 12 has just replaced piece 11 in a slot,
    // removing 11 finds nothing and 12 stays. The position is noted before the erase, which ends
    // the iterator.
    for (int64_t id : removedIds) {
        auto it =
            std::find_if(set.begin(), set.end(), [id](const auto& e) { return e.second && e.second->getId() == id; });
        if (it != set.end()) {
            change.updateList.push_back(it->first);
            set.erase(it);
        }
    }
    mGeneration = nextGeneration();
    dispatchEvent(EventName::UPDATE_COMPLETE, change);
    // Runs after all records and removals are in place, so the pieces are counted on the final
    // set. The candidate is held here and outlives a clear by a listener.
    if (candidate) {
        checkSuitTip(bagType, candidate);
    }
}

void RoleEquipManager::checkSuitTip(int bagType, const std::shared_ptr<PropsVo>& candidate) {
    const EquipCatalogue* equip = catalogueOf(ctx());
    // A listener of the update may have cleared the store.
    const Set* set = findSet(bagType);
    const SuitInfoVo* suit = equip && set ? equip->getSuitInfoByPropsTid(candidate->getTid()) : nullptr;
    if (!suit) {
        return;
    }
    const int64_t pieces = getSuitPieces(bagType, *suit);
    for (const SuitInfoVo::Tier& tier : suit->getAttList()) {
        // Only an exact match shows the tip: with tiers at 2 and 4 pieces, the second and the
        // fourth bring it and the third does not.
        if (tier.getNum() == pieces) {
            TipsHelper::showTips(TipsConst::TipsType::EquipSuitActive, nullptr,
                                 TipsConst::EquipSuitActiveData{candidate});
            return;
        }
    }
}

// Looks only at the suit's own positions and counts those whose worn piece has a suit, without
// comparing which one. No catalogue or no set gives 0.
int64_t RoleEquipManager::getSuitPieces(int bagType, const SuitInfoVo& suit) const {
    const EquipCatalogue* equip = catalogueOf(ctx());
    const Set* set = findSet(bagType);
    if (!equip || !set) {
        return 0;
    }
    int64_t pieces = 0;
    for (int pos : suit.getPosList()) {
        auto it = set->find(pos);
        const EquipBaseVo* vo =
            it != set->end() && it->second ? equip->getEquipBaseVoByTid(it->second->getTid()) : nullptr;
        pieces += vo && vo->getHasSuit() ? 1 : 0;
    }
    return pieces;
}

const RoleEquipManager::Set* RoleEquipManager::findSet(int bagType) const {
    auto it = mEquipData.find(bagType);
    return it == mEquipData.end() ? nullptr : &it->second;
}

// The result shares ownership, so it stays valid after the piece is replaced. Slot 0 is an
// ordinary key here; only an absent level or slot is refused.
RoleEquipManager::Item RoleEquipManager::getEquipByPos(std::optional<int> level, std::optional<int> slot) const {
    if (!level || !slot) {
        return nullptr;
    }
    const Set* set = findSet(PropsConst::getEquipBagTypeByZsLv(*level));
    if (!set) {
        return nullptr;
    }
    auto it = set->find(*slot);
    return it == set->end() ? nullptr : it->second;
}

const RoleEquipManager::Set* RoleEquipManager::findSetByZsLv(int level) const {
    return findSet(PropsConst::getEquipBagTypeByZsLv(level));
}

// The same lookup without taking a share: the pointer must not be kept across an update or a
// clear, which may free the piece.
const PropsVo* RoleEquipManager::findEquipByPos(int level, int slot) const {
    const Set* set = findSet(PropsConst::getEquipBagTypeByZsLv(level));
    if (!set) {
        return nullptr;
    }
    auto it = set->find(slot);
    return it == set->end() ? nullptr : it->second.get();
}

RoleEquipManager::ItemList RoleEquipManager::getListByZsLv(int level, bool withGuard) const {
    ItemList list;
    const Set* set = findSet(PropsConst::getEquipBagTypeByZsLv(level));
    if (!set) {
        return list;
    }
    for (const auto& [slot, item] : *set) {
        // The guard is left out by its slot, while the sort below goes by the item's sub-type;
        // equal sub-types keep the order of the set.
        if (item && (withGuard || slot != PropsConst::EquipSubType::Defend)) {
            list.push_back(item);
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Item& a, const Item& b) { return a->getSubType() < b->getSubType(); });
    return list;
}

// Goes from level 0 up to the role's own level, guards included: at level 2 the sets 0, 1 and 2
// follow one another. Without a role manager only level 0 is read.
RoleEquipManager::ItemList RoleEquipManager::getAllWasWearEquip() const {
    const RoleManager* role = ctx().modules().find<RoleManager>();
    const int64_t top = role ? role->getRoleBaseVo().getZhuanShengLevel() : 0;
    ItemList all;
    for (int level = 0; level <= top; ++level) {
        ItemList one = getListByZsLv(level, true);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

void RoleEquipManager::setNowChooseZsLv(int level) {
    if (level == mNowChooseZsLv) {
        return;
    }
    // Stored before the event, which carries no level, so listeners have to read it from here.
    mNowChooseZsLv = level;
    dispatchGlobalEvent(Event::NOW_SELECT_ZSLV_CHANGE);
}

RoleEquipManager::Item RoleEquipManager::getPropsVoById(int64_t id) const {
    for (const auto& [bagType, set] : mEquipData) {
        for (const auto& [slot, item] : set) {
            if (item && item->getId() == id) {
                return item;
            }
        }
    }
    return nullptr;
}

RoleEquipManager::Item RoleEquipManager::getPropsVoByTid(int64_t tid) const {
    for (const auto& [bagType, set] : mEquipData) {
        for (const auto& [slot, item] : set) {
            if (item && item->getTid() == tid) {
                return item;
            }
        }
    }
    return nullptr;
}

// The second value is the score of the piece now worn in the template's slot, not of the template
// itself, and is given even when the first is false. It is 0 for an empty slot or unknown
// equipment. A role at exactly the required level passes.
std::pair<bool, int64_t> RoleEquipManager::checkEquipIsCanWear(int64_t tid) const {
    const EquipCatalogue* equip = catalogueOf(ctx());
    const EquipBaseVo* vo = equip ? equip->getEquipBaseVoByTid(tid) : nullptr;
    if (!vo) {
        return {false, 0};
    }
    const RoleManager* role = ctx().modules().find<RoleManager>();
    const int64_t roleZs = role ? role->getRoleBaseVo().getZhuanShengLevel() : 0;
    const bool canWear = roleZs >= vo->getZsLv() && vo->getIsSelfCareer();
    Item worn = getEquipByPos(vo->getZsLv(), vo->getSubType());
    return {canWear, worn ? equip->getEquipScoreByTid(worn->getTid()) : 0};
}

// Checks just the one slot the template belongs to and compares templates, so another instance of
// the same template also counts as worn.
bool RoleEquipManager::checkIsWearByTid(int64_t tid) const {
    const EquipCatalogue* equip = catalogueOf(ctx());
    const EquipBaseVo* vo = equip ? equip->getEquipBaseVoByTid(tid) : nullptr;
    if (!vo) {
        return false;
    }
    Item worn = getEquipByPos(vo->getZsLv(), vo->getSubType());
    return worn && worn->getTid() == tid;
}
