/*
 * Connects the equipment windows, the server and the equipment models. Global events from the game
 * become request packets; the answers update a model, raise a success event or open a window, and
 * a successful strengthening or evolution may lead on to an offer window. Opening events pick a
 * tab and pass it to the window. Bag, equipment record and module-open changes rerun the red point
 * checks, each group behind its own open-function test. The shared state is small: the equip
 * window currently held and the flag that keeps the unlock listeners from being registered twice.
 */
#include "game/equip/EquipController.h"

#include "EquipProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/BaseViewT102.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/EquipHooks.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/view/EquipWindows.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"
#include "game/synthesis/model/SynthesisEquipUpQualityManager.h"

namespace P = EquipProtocol;
namespace FunctionId = ModuleOpenConst::FunctionId;

namespace {

constexpr const char* kEquipView = "EquipView";
constexpr const char* kEquipBuildView = "EquipBuildView";
constexpr const char* kStrengthenSuitView = "EquipStrengthenSuitView";
constexpr const char* kEvolutionBreakView = "EquipEvolutionBreakView";
constexpr const char* kStrengthenSuitSuccessView = "EquipStrengthenSuitSuccessView";
constexpr const char* kEvolutionBreakSuccessView = "EquipEvolutionBreakSuccessView";
constexpr int64_t kStrengthenFailText = 60064;

// The enchant and quenching tabs answer through the hooks their registration installs.
void checkEnchantThingTip(ModulesDefine& m) {
    // Both the hooks object and the single function in it may be absent; the check is then skipped
    // without an error.
    if (const EquipHooks* hooks = m.find<EquipHooks>(); hooks && hooks->checkEnchantThingTip) {
        hooks->checkEnchantThingTip();
    }
}
void checkExerciseThingTip(ModulesDefine& m) {
    if (const EquipHooks* hooks = m.find<EquipHooks>(); hooks && hooks->checkExerciseThingTip) {
        hooks->checkExerciseThingTip();
    }
}

// Appends in the given order without clearing the field first, so it expects a fresh message; the
// request handlers each build their own.
template <class Repeated>
void fill(Repeated& field, const std::vector<int64_t>& ids) {
    field.Reserve(static_cast<int>(ids.size()));
    for (int64_t id : ids) {
        field.Add(id);
    }
}

// Copies the packet's pairs into values of our own, keeping their order and any repeated key. An
// empty list gives an empty vector.
template <class Repeated>
std::vector<KeyValueVo> keyValues(const Repeated& list) {
    std::vector<KeyValueVo> out;
    out.reserve(static_cast<size_t>(list.size()));
    for (const auto& kv : list) {
        out.emplace_back(kv.key(), kv.value());
    }
    return out;
}

// A view's tab parameter goes along even when it has no value: the tab is told of the opening.
ViewArgs tabArgs(const OpenEquipArgs& args) { return ViewArgs::of(args.tabParam); }

} // namespace

// ---- registration

void EquipController::listNotification() {
    // These events ask for a change on the server; their handlers only build and send a packet,
    // and what follows happens when the answer arrives.
    addGlobalEventHandler<&EquipController::onStrengthenHandler>(Event::EQUIP_STRENGTHEN);
    addGlobalEventHandler<&EquipController::onActiveStrengthenSuitHandler>(Event::EQUIP_STRENGTHEN_SUIT_ACTIVE);
    addGlobalEventHandler<&EquipController::onEvolutionUpgradeHandler>(Event::EQUIP_EVOLUTION_UPGRADE);
    addGlobalEventHandler<&EquipController::onEvolutionBreakHandler>(Event::EQUIP_EVOLUTION_BREAK);
    addGlobalEventHandler<&EquipController::onInlayGemHandler>(Event::EQUIP_GEM_INLAY);
    addGlobalEventHandler<&EquipController::onUnloadGemHandler>(Event::EQUIP_GEM_UNLOAD);
    addGlobalEventHandler<&EquipController::onBlessingHandler>(Event::EQUIP_BUILD_BLESSING);
    addGlobalEventHandler<&EquipController::onRebirthHandler>(Event::EQUIP_BUILD_REBIRTH);

    addGlobalEventHandler<&EquipController::onOpenViewHandler>(Event::OPEN_EQUIP_VIEW);
    addGlobalEventHandler<&EquipController::onOpenBuildViewHandler>(Event::OPEN_EQUIP_BUILD_VIEW);
    addGlobalEventHandler<&EquipController::onOpenStrengthenSuitViewHandler>(Event::OPEN_EQUIP_STRENGTHEN_SUIT_VIEW);
    addGlobalEventHandler<&EquipController::onOpenEvolutionBreakViewHandler>(Event::OPEN_EQUIP_EVOLUTION_BREAK_VIEW);

    // This handler removes itself when it runs, so the check on entering the world happens once
    // per registration.
    addGlobalEventHandler<&EquipController::onEnterWorldHandler>(Event::ENTER_WORLD_COMP_SERVER);
    addGlobalEventHandler<&EquipController::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);

    ModulesDefine& m = ctx().modules();
    // Bag and worn equipment share one handler, because a change in either can alter what the red
    // points show.
    m.get<BagManager>().addEventListener<&EquipController::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    m.get<RoleEquipManager>().addEventListener<&EquipController::onBagUpdateHandler>(
        RoleEquipManager::EventName::UPDATE_COMPLETE, this);
    m.get<EquipStrengthenManager>().addEventListener<&EquipController::onStrengthenSuitActiveListChangeHandler>(
        EquipStrengthenManager::LocalEvent::SUIT_ACTIVE_LIST_CHANGE, this);
    m.get<EquipRebirthManager>().addEventListener<&EquipController::onGetRebirthAttListChangeHandler>(
        EquipRebirthManager::LocalEvent::GET_ATT_LIST, this);
    // Goes through the flag instead of registering directly, so that a restart can call it again
    // without doubling the listeners.
    listenUnlock();
}

void EquipController::registerMsgHandler() {
    // A registration names only the handler; the packet it answers is the type of that handler's
    // parameter.
    addMsgListener<&EquipController::onMsgStrengthenBack>();
    addMsgListener<&EquipController::onMsgStrengthenSuitHandler>();
    addMsgListener<&EquipController::onMsgActiveStrengthenSuitBack>();
    addMsgListener<&EquipController::onMsgEvolutionUpgradeBack>();
    addMsgListener<&EquipController::onMsgEvolutionBreakBack>();
    addMsgListener<&EquipController::onMsgFunctionFightHandler>();
    addMsgListener<&EquipController::onMsgGemInlayBack>();
    addMsgListener<&EquipController::onMsgGemUnloadBack>();
    addMsgListener<&EquipController::onMsgBlessingBackHandler>();
    addMsgListener<&EquipController::onMsgRebirthBackHandler>();
    addMsgListener<&EquipController::onMsgRebirthAttBackHandler>();
}

void EquipController::onGameRestartedHandler() {
    ModulesDefine& m = ctx().modules();
    // The models are emptied before the unlock listeners return, so an unlock event that follows
    // finds no data of the earlier session in these four.
    m.get<EquipStrengthenManager>().resetData();
    m.get<EquipManager>().resetData();
    m.get<EquipBuildManager>().resetData();
    m.get<EquipRebirthManager>().resetData();
    // checkThingTip may have taken the listeners off once the equip function was open. After a
    // restart the unlock state has to be watched again; if they are still on, the flag makes this
    // a no-op.
    listenUnlock();
}

void EquipController::listenUnlock() {
    if (mListenUnlock) {
        return;
    }
    // The flag and the two registrations below change together. unlistenUnlock has to remove
    // exactly the same pair, so an event added here belongs there too.
    mListenUnlock = true;
    ModuleOpenManager& unlock = ctx().modules().get<ModuleOpenManager>();
    unlock.addEventListener<&EquipController::onFunctionOpenHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    unlock.addEventListener<&EquipController::onFunctionOpenHandler>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                     this);
}

void EquipController::unlistenUnlock() {
    if (!mListenUnlock) {
        return;
    }
    mListenUnlock = false;
    ModuleOpenManager& unlock = ctx().modules().get<ModuleOpenManager>();
    unlock.removeEventListener<&EquipController::onFunctionOpenHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    unlock.removeEventListener<&EquipController::onFunctionOpenHandler>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                        this);
}

// ---- requests: sent as they come, the server decides

void EquipController::onStrengthenHandler(const int64_t& equipId, const std::vector<int64_t>& addList) {
    P::CS_EQUIP_STRENGTHEN msg;
    msg.set_equip_id(equipId);
    // addList travels as it was given: neither the ids nor their number are checked on this side,
    // and an empty list sends an empty field.
    fill(*msg.mutable_add_list(), addList);
    sendNetMsg(msg);
}

void EquipController::onActiveStrengthenSuitHandler(const int64_t& suitId, const std::vector<int64_t>& addList) {
    P::CS_EQUIP_STRENGTHEN_SUIT_ACTIVATION msg;
    msg.set_strengthen_suit_id(suitId);
    fill(*msg.mutable_add_list(), addList);
    sendNetMsg(msg);
}

void EquipController::onEvolutionUpgradeHandler(const int64_t& equipId, const std::vector<int64_t>& addList) {
    P::CS_EQUIP_EVOLUTION msg;
    msg.set_equip_id(equipId);
    fill(*msg.mutable_add_list(), addList);
    sendNetMsg(msg);
}

void EquipController::onEvolutionBreakHandler(const int& group, const std::vector<int64_t>& addList) {
    P::CS_EQUIP_EVOLUTION_BREAK msg;
    // The group number makes the round trip: it goes out as the break type, comes back in the
    // answer as equip_break_type, and is handed to the success window as its group.
    msg.set_break_type(group);
    fill(*msg.mutable_add_list(), addList);
    sendNetMsg(msg);
}

void EquipController::onInlayGemHandler(const int64_t& equipId, const int& hole, const int64_t& gemTid) {
    P::CS_EQUIP_PUT_STONE msg;
    msg.set_equip_id(equipId);
    msg.set_hole_index(hole);
    msg.set_stone_tid(gemTid);
    sendNetMsg(msg);
}

void EquipController::onUnloadGemHandler(const int64_t& equipId, const int& hole) {
    P::CS_EQUIP_TAKE_STONE msg;
    msg.set_equip_id(equipId);
    msg.set_hole_index(hole);
    sendNetMsg(msg);
}

void EquipController::onBlessingHandler(const int64_t& equipId) {
    P::CS_EQUIP_WISH msg;
    msg.set_equip_id(equipId);
    sendNetMsg(msg);
}

void EquipController::onRebirthHandler(const int64_t& equipId, const std::vector<int64_t>& addList) {
    P::CS_EQUIP_REBIRTH msg;
    msg.set_equip_id(equipId);
    fill(*msg.mutable_add_list(), addList);
    sendNetMsg(msg);
}

// The model names (tier, position); the packet wants the position first.
void EquipController::onGetRebirthAttListChangeHandler(const int& zsLv, const int& pos) {
    P::CS_EQUIP_REBIRTH_ATTR msg;
    // The reply carries the same two numbers, and onMsgRebirthAttBackHandler turns them back into
    // the model's order of tier, then position.
    msg.set_pos(pos);
    msg.set_zhuansheng(zsLv);
    sendNetMsg(msg);
}

// ---- answers

void EquipController::onMsgStrengthenBack(const P::SC_EQUIP_STRENGTHEN& msg) {
    // A refusal here is shown to the player as a text; refused evolution, breakthrough, gem and
    // blessing answers are only logged.
    if (msg.err_code() != 0) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kStrengthenFailText));
        return;
    }
    ctx().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_tilian")), 1, 1);
    // The success event goes out before the offer is considered, so its listeners have been
    // notified by the time an offer window can open.
    dispatchGlobalEvent(Event::EQUIP_STRENGTHEN_SUCCESS, msg.equip_id(), msg.equip_level());
    checkStrengthenSuitOffer(msg.equip_id(), msg.equip_level());
}

void EquipController::onMsgStrengthenSuitHandler(const P::SC_EQUIP_STRENGTHEN_SUIT& msg) {
    const auto& ids = msg.strengthen_suit_list();
    // The span borrows the packet's own storage and copies nothing, so it is valid only while this
    // message is being handled.
    ctx().modules().get<EquipStrengthenManager>().parseStrengthenSuitListMsg(
        std::span<const int64_t>(ids.data(), static_cast<size_t>(ids.size())));
}

void EquipController::onMsgActiveStrengthenSuitBack(const P::SC_EQUIP_STRENGTHEN_SUIT_ACTIVATION& msg) {
    // The model takes the new suit before the window opens, so anything the window reads from it
    // while opening already includes the activation.
    ctx().modules().get<EquipStrengthenManager>().activeSuit(msg.strengthen_suit_id());
    ctx().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_tiliandashi")), 1, 1);
    // The cast gives null both when the window did not open and when it is of another class; the
    // suit stays active in the model either way.
    if (auto* window = dynamic_cast<StrengthenSuitSuccessWindow*>(ctx().game().ui().open(kStrengthenSuitSuccessView))) {
        window->setData(msg.strengthen_suit_id());
    }
}

void EquipController::onMsgEvolutionUpgradeBack(const P::SC_EQUIP_EVOLUTION& msg) {
    if (msg.err_code() != 0) {
        log_info("evolution refused", msg.equip_id(), msg.err_code());
        return;
    }
    ctx().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_jinhua")), 1, 1);
    dispatchGlobalEvent(Event::EQUIP_EVOLUTION_UPGRADE_SUCCESS, msg.equip_id());
    // The offer gets the step and level from the answer, the values reached by this very upgrade,
    // to decide whether a breakthrough threshold was just met.
    checkEvolutionBreakOffer(msg.equip_id(), msg.equip_evolution_step(), msg.equip_evolution_lv());
}

void EquipController::onMsgEvolutionBreakBack(const P::SC_EQUIP_EVOLUTION_BREAK& msg) {
    if (msg.err_code() != 0) {
        log_info("breakthrough refused", msg.equip_break_type(), msg.err_code());
        return;
    }
    // A breakthrough raises no global event here; its visible result is the success window with
    // the group and the step reached.
    onOpenEvolutionBreakSuccessViewHandler(msg.equip_break_type(), msg.equip_break());
}

void EquipController::onMsgFunctionFightHandler(const P::SC_EQUIP_FORGE_FIGHT& msg) {
    // The pairs are copied into the manager's own entry type, which keeps the protocol types out
    // of the model.
    std::vector<EquipManager::FightEntry> list;
    list.reserve(static_cast<size_t>(msg.equip_forge_fight_size()));
    for (const auto& kv : msg.equip_forge_fight()) {
        list.push_back({kv.key(), kv.value()});
    }
    ctx().modules().get<EquipManager>().parseFunctionFightMsg(list);
}

void EquipController::onMsgGemInlayBack(const P::SC_EQUIP_PUT_STONE& msg) {
    if (msg.err_code() != 0) {
        log_info("gem inlay refused", msg.equip_id(), msg.hole_index(), msg.err_code());
        return;
    }
    // Only the hole index goes along, not the equipment id, so a listener has to know which piece
    // it is showing.
    dispatchGlobalEvent(Event::EQUIP_GEM_INLAY_SUCCESS, msg.hole_index());
}

void EquipController::onMsgGemUnloadBack(const P::SC_EQUIP_TAKE_STONE& msg) {
    if (msg.err_code() != 0) {
        log_info("gem removal refused", msg.equip_id(), msg.hole_index(), msg.err_code());
        return;
    }
    dispatchGlobalEvent(Event::EQUIP_GEM_UNLOAD_SUCCESS, msg.hole_index());
}

void EquipController::onMsgBlessingBackHandler(const P::SC_EQUIP_WISH& msg) {
    if (msg.err_code() != 0) {
        log_info("blessing refused", msg.id(), msg.err_code());
        return;
    }
    dispatchGlobalEvent(Event::EQUIP_BUILD_BLESSING_SUCCESS, msg.id());
}

void EquipController::onMsgRebirthBackHandler(const P::SC_EQUIP_REBIRTH& msg) {
    dispatchGlobalEvent(Event::EQUIP_BUILD_REBIRTH_SUCCESS, msg.id(), keyValues(msg.attr()));
}

void EquipController::onMsgRebirthAttBackHandler(const P::SC_EQUIP_REBIRTH_ATTR& msg) {
    // Ordinary and special attributes stay two separate lists under the same tier and position.
    ctx().modules().get<EquipRebirthManager>().saveAttList(msg.zhuansheng(), msg.pos(), keyValues(msg.attr()),
                                                           keyValues(msg.spe_attr()));
}

// ---- offers

void EquipController::checkStrengthenSuitOffer(int64_t equipId, int level) {
    // Offers the strengthening suit window when the piece that just changed completes a suit. The
    // level must equal a suit's requirement to trigger, while the pieces on the suit's list need
    // only reach it. With a requirement of 10, a piece arriving at 10 beside others at 10 and 12
    // opens the window; one at 9 prevents it, and arriving at 11 does not trigger this suit.
    ModulesDefine& m = ctx().modules();
    const BagBaseManager::Item item = m.get<RoleEquipManager>().getPropsVoById(equipId);
    if (!item) {
        return;
    }
    // The group number serves twice: it selects the suits to search and later the tab on which the
    // window opens.
    const int group = item->getIsArmorEquip() ? int(EquipConst::StrengthenSuitTabType::Armor.tab.type)
                                              : int(EquipConst::StrengthenSuitTabType::Weapon.tab.type);
    const RoleEquipManager& worn = m.get<RoleEquipManager>();
    const EquipDataManager& records = m.get<EquipDataManager>();
    const int64_t roleId = m.get<RoleManager>().getRoleBaseVo().getID();
    for (const EquipStrengthenSuitInfoVo& suit : m.get<EquipStrengthenManager>().getSuitInfoListByType(group)) {
        // Equality keeps the offer to the moment the threshold is met; with a greater-or-equal
        // test each further level would offer the same suit again.
        if (suit.getNeedLv() != level) {
            continue;
        }
        for (int64_t pos : suit.getPosList()) {
            const PropsVo* piece = worn.findEquipByPos(EquipConst::ZS_LV_STRENGTHEN, int(pos));
            // An empty position leaves the record null, which counts as not reached. The piece
            // just strengthened gets no exception: if it is on the list, its recorded level is
            // compared and not the level passed in.
            const EquipDataVo* data =
                piece ? records.getEquipData(roleId, piece->getId(), PropsConst::SourceType::Figure) : nullptr;
            if (!data || data->getStrengthenLv() < suit.getNeedLv()) {
                // Leaves the whole method, not just this suit: the first suit whose requirement
                // equals the level decides alone, and later ones are not tried.
                return;
            }
        }
        OpenEquipArgs args;
        args.tabType = group;
        openMediumView(kStrengthenSuitView, args);
        return;
    }
}

// The evolution counterpart of checkStrengthenSuitOffer. There is one candidate instead of a list,
// the breakthrough after the current step, and the window opens only when each position of the
// group has reached its level limit.
void EquipController::checkEvolutionBreakOffer(int64_t equipId, int step, int level) {
    ModulesDefine& m = ctx().modules();
    const BagBaseManager::Item item = m.get<RoleEquipManager>().getPropsVoById(equipId);
    if (!item) {
        return;
    }
    const int group = item->getIsArmorEquip() ? int(EquipConst::EvolutionBreakTabType::Armor.tab.type)
                                              : int(EquipConst::EvolutionBreakTabType::Weapon.tab.type);
    // At step 2 this asks for the record of step 3. Null means that there is no further
    // breakthrough and so nothing to offer. If its limit is 30, only an upgrade that arrives at
    // exactly 30 goes on to the check of the other pieces.
    const EquipEvolutionBreakVo* next = m.get<EquipEvolutionManager>().getBreakVo(group, step + 1);
    if (!next || next->getLimitLv() != level) {
        return;
    }
    const RoleEquipManager& worn = m.get<RoleEquipManager>();
    const EquipDataManager& records = m.get<EquipDataManager>();
    const int64_t roleId = m.get<RoleManager>().getRoleBaseVo().getID();
    for (int pos : EquipEvolutionManager::getEquipPosListByViewSubType(group)) {
        const PropsVo* piece = worn.findEquipByPos(EquipConst::ZS_LV_EVOLUTION, pos);
        const EquipDataVo* data =
            piece ? records.getEquipData(roleId, piece->getId(), PropsConst::SourceType::Figure) : nullptr;
        if (!data || data->getEvolutionLv() < next->getLimitLv()) {
            return;
        }
    }
    OpenEquipArgs args;
    args.tabType = group;
    openMediumView(kEvolutionBreakView, args);
}

// ---- windows

BaseFullScreenViewT* EquipController::getEquipView() const {
    // Null stands for no window held, and onOpenViewHandler then opens a new one.
    return mEquipView.get();
}

void EquipController::forgetEquipView() {
    // The listener can only be taken off a window that still exists; the reference is cleared in
    // both cases, so calling this without a window does no harm.
    if (BaseFullScreenViewT* view = getEquipView()) {
        view->removeEventListener<&EquipController::onCloseViewHandler>(Event::UI_CLOSE, this);
    }
    mEquipView.reset();
}

void EquipController::onOpenViewHandler(const std::optional<TabRequest>& request) {
    const OpenEquipArgs args = OpenEquipArgs::of(request);
    BaseFullScreenViewT* view = getEquipView();
    // A window that is already held is reused: it only changes its tab and gets no second close
    // listener. If the UI opens nothing, or a window of another class, the request ends without
    // touching mEquipView.
    if (!view) {
        view = dynamic_cast<BaseFullScreenViewT*>(ctx().game().ui().open(kEquipView));
        if (!view) {
            return;
        }
        mEquipView.reset(view);
        view->addEventListener<&EquipController::onCloseViewHandler>(Event::UI_CLOSE, this);
    }
    // An explicit tab wins. Otherwise the first entry in display order with a red point is chosen,
    // and Strengthen remains when none has one. If the second and third entries both have a point,
    // the second opens.
    int tab = int(EquipConst::TabType::Strengthen.type);
    if (args.tabType) {
        tab = *args.tabType;
    } else {
        const EquipManager& hub = ctx().modules().get<EquipManager>();
        for (const TabDescriptor& entry : EquipConst::getTabShowList()) {
            if (hub.getThingTipState(int(entry.type))) {
                tab = int(entry.type);
                break;
            }
        }
    }
    view->setTab(tab, tabArgs(args));
    // Only a tab with sub-tabs takes one: on a tab without, the base would close the tab's
    // page after a tab click.
    if (args.subTab && view->getIsShowSubTab()) {
        view->setSubTab(*args.subTab, tabArgs(args));
    }
}

void EquipController::onCloseViewHandler(const ViewTargetRecord& record) {
    // Only the window held now may clear the reference; a close event from any other target leaves
    // it in place.
    if (record.target == getEquipView()) {
        forgetEquipView();
    }
}

void EquipController::onOpenBuildViewHandler(const std::optional<TabRequest>& request) {
    const OpenEquipArgs args = OpenEquipArgs::of(request);
    // Unlike the equip window this one is not kept: each request goes through the UI again and the
    // pointer is used only within this call.
    auto* view = dynamic_cast<BaseFullScreenViewT*>(ctx().game().ui().open(kEquipBuildView));
    if (!view) {
        return;
    }
    // Same choice as in the equip window, with EquipBuildManager answering for the red points and
    // UpStar as the fallback.
    int tab = int(EquipConst::BuildTabType::UpStar.type);
    if (args.tabType) {
        tab = *args.tabType;
    } else {
        const EquipBuildManager& build = ctx().modules().get<EquipBuildManager>();
        for (const TabDescriptor& entry : EquipConst::getBuildTabShowList()) {
            if (build.getThingTipState(int(entry.type))) {
                tab = int(entry.type);
                break;
            }
        }
    }
    view->setTab(tab, tabArgs(args));
}

void EquipController::openMediumView(std::string_view name, const OpenEquipArgs& args) {
    auto* view = dynamic_cast<BaseViewT102*>(ctx().game().ui().open(name));
    if (!view) {
        return;
    }
    // Both medium windows come through here, so a request without a tab starts either of them on
    // the armor number of StrengthenSuitTabType. The offers always pass their group and do not use
    // this default.
    view->setTab(args.tabType.value_or(int(EquipConst::StrengthenSuitTabType::Armor.tab.type)), tabArgs(args));
}

void EquipController::onOpenStrengthenSuitViewHandler(const std::optional<TabRequest>& request) {
    openMediumView(kStrengthenSuitView, OpenEquipArgs::of(request));
}

void EquipController::onOpenEvolutionBreakViewHandler(const std::optional<TabRequest>& request) {
    openMediumView(kEvolutionBreakView, OpenEquipArgs::of(request));
}

void EquipController::onOpenEvolutionBreakSuccessViewHandler(int group, int step) {
    if (auto* window = dynamic_cast<EvolutionBreakSuccessWindow*>(ctx().game().ui().open(kEvolutionBreakSuccessView))) {
        window->setData(group, step);
    }
}

// ---- red points

bool EquipController::getFunctionIsOpen() const {
    return ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(FunctionId::Equip);
}

bool EquipController::getBuildFunctionIsOpen() const {
    return ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(FunctionId::EquipBuild);
}

bool EquipController::getExerciseFunctionIsOpen() const {
    return ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(FunctionId::EquipExercise);
}

void EquipController::checkForge() {
    // Runs the forging checks without asking whether the function is open; the caller has to test
    // getFunctionIsOpen first.
    ModulesDefine& m = ctx().modules();
    m.get<EquipStrengthenManager>().checkTabThingTip();
    m.get<EquipEvolutionManager>().checkTabThingTip();
    checkEnchantThingTip(m);
}

void EquipController::checkBuild() {
    ModulesDefine& m = ctx().modules();
    // Like checkForge, this leaves the open test to its callers, here getBuildFunctionIsOpen.
    m.get<EquipBuildManager>().checkBlessingThingTip();
    m.get<EquipRebirthManager>().checkThingTip();
    m.get<SynthesisEquipUpQualityManager>().checkThingTip();
}

void EquipController::checkAllGroups() {
    // The three functions unlock independently, so each group has its own test and a closed one
    // does not hold back the others.
    if (getFunctionIsOpen()) {
        checkForge();
    }
    if (getBuildFunctionIsOpen()) {
        checkBuild();
    }
    if (getExerciseFunctionIsOpen()) {
        checkExerciseThingTip(ctx().modules());
    }
}

void EquipController::checkThingTip() {
    // Once the equip function is open the unlock listeners are no longer needed and go before the
    // checks run. While only the build function is open they stay, and further unlock events come
    // back here.
    if (getFunctionIsOpen()) {
        unlistenUnlock();
    }
    checkAllGroups();
}

void EquipController::onEnterWorldHandler() {
    // Taken off before the check, so entering the world again does not repeat it through this
    // registration.
    removeGlobalEventHandler<&EquipController::onEnterWorldHandler>(Event::ENTER_WORLD_COMP_SERVER);
    checkThingTip();
}

void EquipController::onFunctionOpenHandler() {
    // Unlock events for unrelated modules arrive here as well; while neither function is open they
    // are dropped without a check.
    if (getFunctionIsOpen() || getBuildFunctionIsOpen()) {
        checkThingTip();
    }
}

// Uses checkAllGroups and not checkThingTip, so a bag change never touches the unlock listeners.
void EquipController::onBagUpdateHandler() { checkAllGroups(); }

void EquipController::onStrengthenSuitActiveListChangeHandler() {
    if (getFunctionIsOpen()) {
        ctx().modules().get<EquipStrengthenManager>().checkTabThingTip();
    }
}

void EquipController::onEquipDataBackHandler(const EquipDataVo& data) {
    ModulesDefine& m = ctx().modules();
    // Records of other players and of pieces from another source than the figure also raise this
    // event, and they say nothing about this role's red points.
    if (!m.get<RoleManager>().checkIsRole(data.getOwnerId()) || data.getSource() != PropsConst::SourceType::Figure) {
        return;
    }
    const int zsLv = data.getZsLv();
    if (getFunctionIsOpen()) {
        // The tier of the changed piece decides which forging tab can be affected, so only that
        // tab is checked again; a tier outside these three starts no forging check.
        if (zsLv == EquipConst::ZS_LV_STRENGTHEN) {
            m.get<EquipStrengthenManager>().checkTabThingTip();
        } else if (zsLv == EquipConst::ZS_LV_EVOLUTION) {
            m.get<EquipEvolutionManager>().checkTabThingTip();
        } else if (zsLv == EquipConst::ZS_LV_ENCHANT) {
            checkEnchantThingTip(m);
        }
    }
    // The build checks are not narrowed by tier and run for any changed piece that passed the
    // filter above.
    if (getBuildFunctionIsOpen()) {
        checkBuild();
    }
    if (getExerciseFunctionIsOpen() && zsLv == EquipConst::ZS_LV_EXERCISE) {
        checkExerciseThingTip(m);
    }
}
