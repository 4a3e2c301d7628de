/*
 * Turns a hand's model events into send calls and keeps its red points in step with the bag. The
 * derived controller supplies the manager through model() and the packets through the send
 * overrides, and the listeners attached here join the two. A gain opens its window on a freshly
 * built weapon record, and a restart resets the hand's model.
 */
#include "game/figure/sub/GrowWeaponController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/bag/model/BagManager.h"
#include "game/event/Event.h"
#include "game/figure/model/GrowWeaponManager.h"
#include "game/figure/model/vo/WeaponVo.h"
#include "game/figure/view/FigureWindows.h"
#include "game/props/BagUpdateRecord.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "pt.pb.h"

void GrowWeaponController::listNotification() {
    // Dispatches to the derived class, so this must run on a fully built controller and not from
    // the base constructor, where model() is still pure virtual.
    GrowWeaponManager& m = model();
    using E = GrowWeaponManager::LocalEvent;
    mModelListeners.addEvent<&GrowWeaponController::onReqActive>(m, E::REQ_WEAPON_ACTIVE, this);
    mModelListeners.addEvent<&GrowWeaponController::onReqStarUp>(m, E::REQ_WEAPON_STAR_UP, this);
    mModelListeners.addEvent<&GrowWeaponController::onReqLvUp>(m, E::REQ_WEAPON_LV_UP, this);
    mModelListeners.addEvent<&GrowWeaponController::onReqFigure>(m, E::REQ_WEAPON_FIGURE, this);
    mModelListeners.addEvent<&GrowWeaponController::onReqFightCompare>(m, E::REQ_WEAPON_FIGHT_COMPARE, this);
    mModelListeners.addEvent<&GrowWeaponController::onReqSpiritOpr>(m, E::REQ_WEAPON_SPIRIT_OPR, this);
    mBagListeners.addEvent<&GrowWeaponController::onBagUpdate>(ctx().modules().get<BagManager>(),
                                                              BagBaseManager::EventName::UPDATE_COMPLETE, this);
    addGlobalEventHandler<&GrowWeaponController::onOpenSoulViewHandler>(Event::OPEN_WEAPON_SOUL_VIEW);
}

// A reconnection comes here too.
void GrowWeaponController::onGameRestartedHandler() {
    Controller::onGameRestartedHandler();
    model().reset();
}

void GrowWeaponController::showGain(const pt::pt_grow_weapon& skin, int64_t fight, FigureConst::Weapon hand) {
    const WeaponBaseVo* base = model().getWeaponBaseVoByTid(skin.tid());
    if (!base) {
        return; // the model's gain names it
    }
    // Shared ownership lets the window keep the record after this call returns; it joins the
    // configured weapon with the packet's star, level and exp.
    auto weapon = std::make_shared<const WeaponVo>(*base, skin);
    // The cast gives null when the opened window is not an IWeaponGainView, and then no data is
    // set.
    if (auto* view = dynamic_cast<IWeaponGainView*>(ctx().game().ui().open(FigureWindows::WeaponGainView))) {
        view->setData(std::move(weapon), fight, hand);
    }
}

// The soul window serves the right hand; a second open finds the window already shown.
void GrowWeaponController::onOpenSoulViewHandler() { ctx().game().ui().open(FigureWindows::WeaponSoulView); }

// Stops at the first match among added, updated and deleted items, skipping null entries. A record
// whose one change is a deleted spirit stone, being neither figure material nor figure item, gives
// true with withStones and false without it.
bool GrowWeaponController::touchesFigure(const BagUpdateRecord& record, bool withStones) {
    auto concerns = [withStones](const PropsVo& p) {
        return p.getIsFigureMaterial() || p.getIsFigureProps() ||
               (withStones && p.getIsNormalProps() && p.getSubType() == PropsConst::NormalSubType::WeaponSpirit);
    };
    for (const auto* list : {&record.add_list, &record.update_list, &record.del_list}) {
        for (const auto& item : *list) {
            if (item && concerns(*item)) {
                return true;
            }
        }
    }
    return false;
}

// Once however many figure items changed.
void GrowWeaponController::onBagUpdate(const BagUpdateRecord& record) {
    if (touchesFigure(record)) {
        model().calRedPoints();
    }
}
