/*
 * Keeps the queue of quick-use offers and decides which of them may show. Bag changes offer single
 * items, while a new level, an unlock or late data from another system offers the bag again
 * through a filter; both paths end in checkAddProps, which refuses, merges or appends. Whether a
 * queued entry may show is a separate question, answered by checkLimitPopProps at each getShowList
 * call, so an offer hidden in one scene stays queued and can appear in the next. Admission itself
 * sends no event: the handlers send one after their whole pass, so listeners see a finished queue.
 */
#include "game/getResNotifi/model/GetResNotifiManager.h"

#include <algorithm>
#include <string>

#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/auction/model/AuctionManager.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/camp/model/CampManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/treasureMap/model/TreasureMapManager.h"
#include "game/vip/model/VipManager.h"

namespace FunctionId = ModuleOpenConst::FunctionId;

namespace {

// Below this role level new equipment shows only in the quiet scenes.
constexpr int64_t kEquipShowAnywhereLevel = 30;
// From this role level the tavrin-coin gem is offered per 100 instead of per 30.
constexpr int64_t kGemHundredLevel = 20;

// Null means either that the equipment manager is absent or that the catalogue lacks the template;
// the callers treat both alike.
const EquipBaseVo* equipEntry(AppContext& ctx, int64_t tid) {
    const EquipManager* equip = ctx.modules().find<EquipManager>();
    return equip ? equip->getEquipBaseVoByTid(tid) : nullptr;
}

} // namespace

// A missing ModuleOpenManager counts as locked, so whatever depends on the feature is held back
// instead of failing.
bool GetResNotifiManager::isUnlocked(int64_t functionId) const {
    const auto* open = ctx().modules().find<ModuleOpenManager>();
    return open && open->getIsModuleOpenByTid(functionId);
}

int64_t GetResNotifiManager::roleLevel() const { return ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel(); }

// Counts by template id, not by item id, so a batch entry can stand for several stacks of the same
// template.
int64_t GetResNotifiManager::bagTotal(int64_t tid) const {
    return ctx().modules().get<BagManager>().getPropsNumByTid(tid);
}

// Uses find, not get, because this is also asked while managers may still be absent; an absent one
// counts as not ready.
bool GetResNotifiManager::getWasInitComplete() const {
    auto& modules = ctx().modules();
    const auto* bag = modules.find<BagManager>();
    const auto* worn = modules.find<RoleEquipManager>();
    const auto* open = modules.find<ModuleOpenManager>();
    const auto* camp = modules.find<CampManager>();
    if (!bag || !bag->getWasInit() || !worn || !worn->getWasInit() || !open || !open->getDataWasInit()) {
        return false;
    }
    // Faction data is waited for only once Forces is unlocked. With Forces locked and no camp data
    // the queue is ready; with Forces unlocked it stays shut until that data arrives.
    return (camp && camp->getWasInitData()) || !open->getIsModuleOpenByTid(FunctionId::Forces);
}

void GetResNotifiManager::offerBag(const std::function<bool(const PropsVo&)>& which) {
    // A copy of the list: admission never changes the bag, but the store's own map is its.
    std::vector<std::shared_ptr<const PropsVo>> items;
    for (const auto& [id, item] : ctx().modules().get<BagManager>().getData()) {
        items.push_back(item);
    }
    for (const auto& item : items) {
        // An empty function means no filter, which is how initShowList offers the whole bag.
        if (!which || which(*item)) {
            checkAddProps(*item);
        }
    }
}

void GetResNotifiManager::initShowList() {
    if (!getWasInitComplete()) {
        return;
    }
    // The head survives the rebuild, and the pass below does not queue it twice: its own item
    // merges into it, or, for equipment, meets an equal score and is refused. The sort afterwards
    // may still move it away from the front.
    if (mList.size() > 1) {
        mList.resize(1);
    }
    offerBag({});
    sortList();
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

// Removals run last, so an entry touched by the first two lists is still dropped if its item is
// gone. The single event at the end is sent even when no item was admitted.
void GetResNotifiManager::onBagUpdateHandler(const BagUpdateRecord& record) {
    for (const auto& item : record.add_list) {
        checkAddProps(*item);
    }
    for (const auto& item : record.update_list) {
        checkAddProps(*item);
    }
    for (const auto& item : record.del_list) {
        checkDelProps(*item);
    }
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

void GetResNotifiManager::onRoleLvChangeHandler() {
    const int64_t level = roleLevel();
    // Only items whose minimum level equals the new level are offered again: reaching 20 brings
    // back the level-20 items, while offers for lower levels that the player already closed stay
    // away.
    offerBag([level](const PropsVo& p) { return p.getMinLv() == level; });
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

void GetResNotifiManager::onZsLvChangeHandler() {
    const int64_t zsLv = ctx().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    AppContext& c = ctx();
    // Same idea as for the role level, but the tier stands in the equipment catalogue, so other
    // items and equipment without an entry are passed over. Capturing by reference is fine because
    // offerBag runs the filter before it returns.
    offerBag([&c, zsLv](const PropsVo& p) {
        if (!p.getIsRoleEquip()) {
            return false;
        }
        const EquipBaseVo* vo = equipEntry(c, p.getTid());
        return vo && vo->getZsLv() == zsLv;
    });
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

// checkAddProps refuses these items while the armour data lists nothing to level up, so items that
// came before that data get a second chance here.
void GetResNotifiManager::onArmorInitCompHandler() {
    offerBag([](const PropsVo& p) { return p.getIsArmorPartsLvUpProps(); });
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

void GetResNotifiManager::onShieldInitCompHandler() {
    offerBag([](const PropsVo& p) { return p.getIsShieldLvUpProps(); });
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

void GetResNotifiManager::onPetListChangeHandler() {
    const auto& pets = ctx().modules().get<PetInfoManager>();
    // Only removes: a pet the player now owns makes its activation item pointless, and
    // checkAddProps refuses such an item from then on.
    std::erase_if(mList, [&pets](const Entry& e) {
        return e->getIsPetActiveItem() && pets.getPetVoByTid(e->getSubSubType()) != nullptr;
    });
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

void GetResNotifiManager::onModuleOpenHandler(const std::vector<int64_t>& functionIds) {
    // An item's UI code is the id of the feature it needs, so this picks up the items that were
    // refused as FeatureLocked before the unlock.
    offerBag([&functionIds](const PropsVo& p) {
        return std::find(functionIds.begin(), functionIds.end(), p.getUICode()) != functionIds.end();
    });
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

// The rules run in order and the first that refuses gives the result. Equipment fit for the
// auction skips the career, level and score rules, since it is meant to be sold and not worn. The
// queue can change even without an append, through a merge or the removal of a weaker offer.
GetResNotifiManager::AddResult GetResNotifiManager::checkAddProps(const PropsVo& item) {
    if (!getWasInitComplete()) {
        return AddResult::NotReady;
    }
    auto& modules = ctx().modules();
    const RoleBaseVo& role = modules.get<RoleManager>().getRoleBaseVo();
    if (checkIsAuctionProps(item)) {
        // One auction offer at a time is enough; queued entries are tested against the present
        // auction state, not the state at their admission.
        for (const Entry& e : mList) {
            if (checkIsAuctionProps(*e)) {
                return AddResult::AuctionAlreadyQueued;
            }
        }
    } else {
        if (item.getIsPetActiveItem() &&
            (modules.get<PetInfoManager>().getPetVoByTid(item.getSubSubType()) || !isUnlocked(FunctionId::Pet))) {
            return AddResult::PetOwnedOrLocked;
        }
        if (item.getIsArmorPartsLvUpProps() && modules.get<GrowArmorManager>().getCanLvUpIdDic().empty()) {
            return AddResult::NoArmorLevelUp;
        }
        if (item.getIsShieldLvUpProps() && modules.get<GrowShieldManager>().getCanLvUpData().empty()) {
            return AddResult::NoShieldLevelUp;
        }
        if (!item.getIsSelfCareer()) {
            return AddResult::OtherCareer;
        }
        if (!item.getIsRemindUse() || item.getMinLv() > role.getLevel()) {
            return AddResult::NotRemindOrLevelTooLow;
        }
        if (item.getIsRoleEquip()) {
            const EquipBaseVo* vo = equipEntry(ctx(), item.getTid());
            if (!vo) {
                // insert reports true only for a template not seen before, so repeated bag passes
                // log each template once.
                if (mWarnedNoEquipEntry.insert(item.getTid()).second) {
                    log_warn("GetResNotifi: equipment without a catalogue entry is not offered", item.getTid());
                }
                return AddResult::NoEquipEntry;
            }
            if (vo->getZsLv() > role.getZhuanShengLevel()) {
                return AddResult::TierAbove;
            }
            const int64_t score = vo->getScore();
            if (auto worn = modules.get<RoleEquipManager>().getEquipByPos(vo->getZsLv(), vo->getSubType())) {
                const EquipBaseVo* wornVo = equipEntry(ctx(), worn->getTid());
                // An equal score is refused too: against a worn 500, a new 500 stops here and a
                // 501 goes on. If the worn piece has no catalogue entry there is nothing to
                // compare, and the new item passes.
                if (wornVo && wornVo->getScore() >= score) {
                    return AddResult::WornScoreHigher;
                }
            }
            // Walks backwards so that erasing index i leaves the indexes still to visit unchanged.
            // Against a queued 400 for the same tier and slot, a new 450 replaces it and joins at
            // the end, while a new 400 is refused.
            for (size_t i = mList.size(); i-- > 0;) {
                const Entry& e = mList[i];
                if (!e->getIsRoleEquip()) {
                    continue;
                }
                const EquipBaseVo* queued = equipEntry(ctx(), e->getTid());
                if (!queued || queued->getZsLv() != vo->getZsLv() || queued->getSubType() != vo->getSubType()) {
                    continue;
                }
                if (score > queued->getScore()) {
                    mList.erase(mList.begin() + long(i));
                } else {
                    return AddResult::QueuedScoreHigher;
                }
            }
        } else {
            // Code 0 means the item needs no feature.
            if (item.getUICode() != 0 && !isUnlocked(item.getUICode())) {
                return AddResult::FeatureLocked;
            }
            for (auto it = mList.begin(); it != mList.end(); ++it) {
                Entry& e = *it;
                // Batch items match by template, others by item id, so a second stack of a batch
                // item raises the count of the existing entry. Returning right after the erase
                // matters, as the iterator is no longer valid.
                if (e->getTid() == item.getTid() && (item.getBatch() || e->getId() == item.getId())) {
                    const int64_t total = bagTotal(item.getTid());
                    if (total == 0) {
                        mList.erase(it);
                    } else {
                        e->setCount(total);
                    }
                    return AddResult::MergedIntoEntry;
                }
            }
        }
    }
    // Merged items have already returned, so this is asked only of a new entry; one admitted at
    // the threshold stays queued when its count later falls below it.
    if (!checkSpecialProps(item)) {
        return AddResult::QueueCondition;
    }
    Entry copy = item.clone();
    // The clone carries the count of one stack; a batch offer stands for all of them.
    if (item.getBatch()) {
        copy->setCount(bagTotal(item.getTid()));
    }
    mList.push_back(std::move(copy));
    return AddResult::Appended;
}

// Reads live state, so the answer for the same item can change when the selling slots fill up or
// the auction unlocks.
bool GetResNotifiManager::checkIsAuctionProps(const PropsVo& item) const {
    if (!isUnlocked(FunctionId::Auction)) {
        return false;
    }
    auto* auction = ctx().modules().find<AuctionManager>();
    return auction && !auction->getSellIsFull() && auction->getBaseVoByTid(item.getTid()) && item.getIsRoleEquip() &&
           !item.getIsSelfCareer() && !item.getIsBind();
}

bool GetResNotifiManager::checkSpecialProps(const PropsVo& item) const {
    using namespace PropsConst::PropsTid;
    const int64_t tid = item.getTid();
    if (tid == TavrinCoinGem) {
        const auto& bag = ctx().modules().get<BagManager>();
        const int64_t step = roleLevel() < kGemHundredLevel ? 30 : 100;
        // Offers the gem only when its number passes a multiple of the step. With step 30, going
        // from 25 to 31 gives 0 and 1 and is offered; going from 31 to 45 gives 1 and 1 and is
        // not.
        return bag.getPropsLastNumByTid(tid) / step != bag.getPropsNumByTid(tid) / step;
    }
    if (item.getIsCampBuildingExp()) {
        if (ctx().modules().get<CampManager>().getCampIsMaxLevel()) {
            return false;
        }
        const int64_t total = bagTotal(tid);
        // Each of these templates has its own smallest total; a camp item with another template
        // falls through and is accepted.
        if (tid == CampBuildingExp1) {
            return total >= 10;
        }
        if (tid == CampBuildingExp2) {
            return total >= 5;
        }
        if (tid == CampBuildingExp3) {
            return total >= 1;
        }
    }
    return true;
}

// The first kind that matches decides alone, and an item of no listed kind may show. Nothing is
// stored, so the answer follows the scene.
bool GetResNotifiManager::checkLimitPopProps(const PropsVo& item) const {
    auto& modules = ctx().modules();
    const auto& scene = modules.get<SceneTypeManager>();
    if (item.getIsTreasureMap()) {
        return scene.isInNormalScene() && isUnlocked(FunctionId::Treasure) &&
               !modules.get<TreasureMapManager>().getTreasureMapInfo();
    }
    // At level 29 equipment is limited to these scenes; at 30 the test no longer applies.
    if (item.getIsRoleEquip() && roleLevel() < kEquipShowAnywhereLevel) {
        return scene.isInNormalScene() || scene.isInWorldBossScene() || scene.isInBossSelfScene() ||
               scene.isInFakeDup() || scene.isInTimeDreamlandScene();
    }
    if (item.getIsVipExpCard()) {
        const int64_t vip = modules.get<RoleManager>().getRoleBaseVo().getVipLv();
        // Looks up the next VIP level: without an entry for it the role is at the top and the card
        // has no use.
        if (!modules.get<VipManager>().getVipBaseByLv(vip + 1)) {
            return false;
        }
        return !scene.isInDemonsScene();
    }
    if (item.getIsRoleSkillUpgrade()) {
        const auto& skills = modules.get<SkillManager>();
        return skills.checkSkillIdCanUpgrade(skills.getSkillIdByUpgradePropsTid(item.getTid()));
    }
    return true;
}

void GetResNotifiManager::checkDelProps(const PropsVo& item) {
    if (!getWasInitComplete()) {
        return;
    }
    for (size_t i = mList.size(); i-- > 0;) {
        Entry& e = mList[i];
        // Equipment matches by template as well as by id, so the loop goes on and can drop several
        // entries; a batch item has one merged entry and stops after it.
        if (e->getTid() != item.getTid() || !(item.getBatch() || item.getId() == e->getId() || item.getIsRoleEquip())) {
            continue;
        }
        if (item.getBatch()) {
            const int64_t total = bagTotal(item.getTid());
            if (total == 0) {
                mList.erase(mList.begin() + long(i));
            } else {
                e->setCount(total);
            }
            break;
        }
        mList.erase(mList.begin() + long(i));
    }
    // This sends BATCH_USE_CHANGE, so listeners can run before the caller's own event.
    if (mBatchUseVo && mBatchUseVo->getId() == item.getId()) {
        setBatchUseVo(nullptr);
    }
}

// Equipment comes first, pieces for an empty slot ahead of the rest, then the higher sort value;
// ties keep their queue order. A filled-slot piece with sort 9, an empty-slot piece with 1 and a
// potion with 50 end as empty-slot piece, filled-slot piece, potion.
void GetResNotifiManager::sortList() {
    struct Keyed {
        bool equip;
        bool emptySlot;
        int64_t sort;
        Entry entry;
    };
    const auto& worn = ctx().modules().get<RoleEquipManager>();
    std::vector<Keyed> keyed;
    keyed.reserve(mList.size());
    for (Entry& e : mList) {
        // Braced initialisers are evaluated left to right, so the entry is read before it is moved
        // from; the move must stay last.
        Keyed k{e->getIsRoleEquip(), false, e->getSort(), std::move(e)};
        if (k.equip) {
            const EquipBaseVo* vo = equipEntry(ctx(), k.entry->getTid());
            k.emptySlot = vo && !worn.getEquipByPos(vo->getZsLv(), vo->getSubType());
        }
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.equip != b.equip) {
            return a.equip;
        }
        if (a.equip && a.emptySlot != b.emptySlot) {
            return a.emptySlot;
        }
        return a.sort > b.sort;
    });
    mList.clear();
    for (Keyed& k : keyed) {
        mList.push_back(std::move(k.entry));
    }
}

std::vector<GetResNotifiManager::Entry> GetResNotifiManager::getShowList() const {
    std::vector<Entry> out;
    for (const Entry& e : mList) {
        if (checkLimitPopProps(*e)) {
            // The result shares its entries with the queue, so a later count change shows in both.
            out.push_back(e);
        }
    }
    return out;
}

void GetResNotifiManager::setBatchUseVo(Item item) {
    mBatchUseVo = std::move(item);
    dispatchEvent(LocalEvent::BATCH_USE_CHANGE);
}

void GetResNotifiManager::onCloseViewDelOne(const Item& item) {
    if (!item) {
        return;
    }
    if (mBatchUseVo) {
        // A call about an item that is no longer the one on display is ignored.
        if (item->getId() != mBatchUseVo->getId()) {
            return;
        }
        // Compares templates because the queued offer for the same goods may carry another item
        // id.
        auto it =
            std::find_if(mList.begin(), mList.end(), [&](const Entry& e) { return e->getTid() == item->getTid(); });
        if (it != mList.end()) {
            mList.erase(it);
        }
        // Must come after the erase, as the event makes the window read the queue again. The
        // caller may have passed the window's own pointer, which that redraw replaces, so item
        // must not be read afterwards.
        setBatchUseVo(nullptr);
        return;
    }
    const std::vector<Entry> shown = getShowList();
    // The head is that of the visible list: with A hidden in front of B, closing B removes B and
    // leaves A queued.
    if (shown.empty() || shown.front()->getId() != item->getId()) {
        return;
    }
    auto it = std::find_if(mList.begin(), mList.end(), [&](const Entry& e) { return e->getId() == item->getId(); });
    if (it != mList.end()) {
        mList.erase(it);
    }
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}

void GetResNotifiManager::onUsePropsByTidHandler(int64_t tid) {
    const PropsBaseVo* base = ctx().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    // Equipment is judged piece by piece, so using one must not drop offers for others of its
    // template. An unknown template counts as not equipment.
    if (base && base->getIsRoleEquip()) {
        return;
    }
    if (std::erase_if(mList, [tid](const Entry& e) { return e->getTid() == tid; }) > 0) {
        dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
    }
}

void GetResNotifiManager::resetData() {
    mList.clear();
    // Cleared directly instead of through setBatchUseVo, so one event announces both changes once
    // everything is empty.
    mBatchUseVo.reset();
    dispatchEvent(LocalEvent::SHOW_LIST_CHANGE);
}
