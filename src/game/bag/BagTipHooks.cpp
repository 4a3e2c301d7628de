/*
 * Answers the questions item tips ask about the bag, the warehouse and worn equipment. Each hook
 * finds its store or the forge's catalogue at call time and falls back to null, 0 or nothing when
 * one is absent, so tips work before the forge is installed and during shutdown. StoresListener
 * ties update callbacks to an object's lifetime, which the tip controls by holding a shared
 * pointer.
 */
#include "game/bag/BagTipHooks.h"

#include <memory>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Lifetime.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/BagHooks.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/EquipCatalogue.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/bag/model/vo/SuitInfoVo.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipHooks.h"

namespace {

// Maps a bag type to the store that holds it. Null means either that the modules or the store are
// gone or that the type belongs to none of the three, so callers must test the result.
BagBaseManager* storeOf(int bagType) {
    ModulesDefine* m = liveModules();
    if (!m) {
        return nullptr;
    }
    if (bagType == PropsConst::BagType::BAG_TYPE_BAG) {
        return m->find<BagManager>();
    }
    if (bagType == PropsConst::BagType::BAG_TYPE_WAREHOUSE) {
        return m->find<WareHouseManager>();
    }
    // The equipment bag types all share one RoleEquipManager, which is why this is a test on the
    // type and not one more comparison.
    return PropsConst::checkBagTypeIsEquip(bagType) ? m->find<RoleEquipManager>() : nullptr;
}

const EquipCatalogue* catalogue() {
    ModulesDefine* m = liveModules();
    const BagHooks* hooks = m ? m->find<BagHooks>() : nullptr;
    // Three things can be missing: the hooks object, the function in it, and the catalogue it
    // returns. Testing the function first matters, as calling an empty std::function throws.
    return hooks && hooks->equipCatalogue ? hooks->equipCatalogue() : nullptr;
}

// Hears the three stores' updates while it lives; a store gone first is not touched.
class StoresListener : public Lifetime {
public:
    explicit StoresListener(std::function<void()> onUpdate) : mOnUpdate(std::move(onUpdate)) {
        for (int type : kTypes) {
            // A store absent at this moment is skipped and not tried again later, so this listener
            // will not hear it.
            if (BagBaseManager* store = storeOf(type)) {
                store->addEventListener<&StoresListener::onUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                          this);
            }
        }
    }
    ~StoresListener() {
        for (int type : kTypes) {
            // The stores are looked up afresh instead of kept as pointers, since one may have been
            // destroyed in the meantime.
            if (BagBaseManager* store = storeOf(type)) {
                store->removeEventListener<&StoresListener::onUpdateHandler>(
                    BagBaseManager::EventName::UPDATE_COMPLETE, this);
            }
        }
    }
    // The stores know this listener by its address. A copy would not be registered, yet its
    // destructor would still run the removal.
    StoresListener(const StoresListener&) = delete;
    StoresListener& operator=(const StoresListener&) = delete;

    void onUpdateHandler() {
        // The callback may close the tip that holds this listener: it runs from a copy.
        std::function<void()> run = mOnUpdate;
        run();
    }

private:
    // One equipment type is enough for the third store, because storeOf gives the same manager for
    // the others. Listing a second one would register the handler twice on it.
    static constexpr int kTypes[] = {PropsConst::BagType::BAG_TYPE_BAG, PropsConst::BagType::BAG_TYPE_WAREHOUSE,
                                     PropsConst::BagType::BAG_TYPE_FIGURE};
    std::function<void()> mOnUpdate;
};

} // namespace

void fillItemTipHooks(TipHooks& hooks) {
    hooks.findHeldProps = [](int bagType, int64_t id) -> std::shared_ptr<const PropsVo> {
        BagBaseManager* store = storeOf(bagType);
        return store ? store->getPropsVoById(id) : nullptr;
    };
    hooks.onPropsUpdate = [](std::function<void()> onUpdate) -> std::shared_ptr<void> {
        // The caller sees only shared_ptr<void>, but the pointer keeps the right deleter, so
        // dropping the last copy runs ~StoresListener and ends the updates. A caller that discards
        // the result hears nothing.
        return std::make_shared<StoresListener>(std::move(onUpdate));
    };
    hooks.getWornEquipLike = [](const PropsVo& item) -> std::shared_ptr<const PropsVo> {
        const EquipCatalogue* equip = catalogue();
        const EquipBaseVo* vo = equip ? equip->getEquipBaseVoByTid(item.getTid()) : nullptr;
        ModulesDefine* m = liveModules();
        const RoleEquipManager* worn = m ? m->find<RoleEquipManager>() : nullptr;
        // The worn piece is found by the item's rebirth level and its sub type, so an item of
        // another level is compared with the piece of that level. Null covers an item that is no
        // equipment as well as a missing manager.
        return vo && worn ? worn->getEquipByPos(vo->getZsLv(), vo->getSubType()) : nullptr;
    };
    hooks.getEquipStar = [](int64_t tid) -> int64_t {
        const EquipCatalogue* equip = catalogue();
        const EquipBaseVo* vo = equip ? equip->getEquipBaseVoByTid(tid) : nullptr;
        // 0 also stands for an id that the catalogue does not know.
        return vo ? vo->getEquipStar() : 0;
    };
    hooks.getEquipInfo = [](const PropsVo& item) -> std::optional<TipsEquipInfo> {
        const EquipCatalogue* equip = catalogue();
        const EquipBaseVo* vo = equip ? equip->getEquipBaseVoByTid(item.getTid()) : nullptr;
        // No entry means no equipment section at all. Past this point equip is not null, since vo
        // came from it.
        if (!vo) {
            return std::nullopt;
        }
        TipsEquipInfo info;
        info.score = equip->getEquipScoreByTid(item.getTid());
        info.atts = vo->getAttList();
        // Equipment outside a set keeps the suit fields at their defaults, while score and
        // attributes are still filled.
        if (const SuitInfoVo* suit = equip->getSuitInfoByPropsTid(item.getTid())) {
            info.suitName = std::string(suit->getName());
            info.suitSize = static_cast<int64_t>(suit->getPosList().size());
            // The pieces of the set the item lies in, or of its tier's set for one in a store.
            const int bagType = PropsConst::checkBagTypeIsEquip(item.getBagType())
                                    ? item.getBagType()
                                    : PropsConst::getEquipBagTypeByZsLv(vo->getZsLv());
            ModulesDefine* m = liveModules();
            const RoleEquipManager* worn = m ? m->find<RoleEquipManager>() : nullptr;
            // For an item in the bag or warehouse this counts the pieces of its level's worn set,
            // so the tip can show progress before the item is put on.
            info.suitPieces = worn ? worn->getSuitPieces(bagType, *suit) : 0;
            for (const SuitInfoVo::Tier& tier : suit->getAttList()) {
                // All tiers are copied, reached or not; comparing suitPieces with a tier's number
                // is left to the reader of the info.
                info.suitTiers.push_back({tier.getNum(), tier.getAttList()});
            }
        }
        return info;
    };
}
