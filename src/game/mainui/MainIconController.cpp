/*
 * Turns unlock records, feature requests and fly-in results into show states on the HUD model, and
 * turns the model's icon lines into button positions. The refresh and add handlers write states to
 * the model; when the model raises MAIN_ICON_SHOW_CHANGE, applyLayout packs each line and touches
 * the buttons whose view is open. The end of a fly-in also shows its own button directly. Tip
 * icons follow a table instead: a row joins a state query to the store events after which the
 * controller asks it again.
 */
#include "game/mainui/MainIconController.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/auction/model/AuctionManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/chat/model/ChatManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/fashion/model/FashionManager.h"
#include "game/friend/model/FriendManager.h"
#include "game/mail/model/MailManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"
#include "game/title/TitleManager.h"
#include "game/warOrder/model/WarOrderManager.h"

namespace {

// Hands a manager out as its EventSet base, so managers of different types fit the one plain
// function pointer in Source. The manager is looked up when the function is called, not when the
// table is built.
template <class M>
EventSet& store(AppContext& ctx) {
    return ctx.modules().get<M>();
}

template <class M>
M& get(AppContext& ctx) {
    return ctx.modules().get<M>();
}

using Tip = MainUIConst::MianTipIconType;
using Source = MainIconController::TipFeed::Source;

// Shared by the two friend rows below. They are defined above the table because objects in one
// source file are initialised in order of definition, and the table copies them.
const Source kFriendList{&store<FriendManager>, &FriendManager::LocalEvent::FRIEND_LIST_CHANGE};
const Source kApplyList{&store<FriendManager>, &FriendManager::LocalEvent::APPLY_LIST_CHANGE};
const Source kPrivateUnread{&store<ChatManager>, &ChatManager::LocalEvent::PRIVATE_UNREAD_CHANGE};

} // namespace

// A row's position is also the template argument of its onTipFeed handler, so rows may be
// reordered freely but the array size must follow their number. A row with fewer than three
// sources leaves the other slots empty, and listenTipFeeds skips those. Both friend rows listen to
// the same three events, because each row has a handler of its own and recomputes its own state.
const std::array<MainIconController::TipFeed, 12> MainIconController::kTipFeeds{{
    {Tip::CampAssist,
     [](AppContext& c) { return get<CampAssistManager>(c).getLetterInfo() != nullptr; },
     {Source{&store<CampAssistManager>, &CampAssistManager::LocalEvent::ASSIST_THANKS_LIST_CHANGE}}},
    {Tip::Auction,
     [](AppContext& c) { return get<AuctionManager>(c).getRemindParam().has_value(); },
     {Source{&store<AuctionManager>, &AuctionManager::LocalEvent::REMIND_PARAM_CHANGE}}},
    {Tip::CampMine,
     [](AppContext& c) { return get<CampMineManager>(c).getMainIsRemind(); },
     {Source{&store<CampMineManager>, &CampMineManager::LocalEvent::MAIN_REMIND_STATE_CHANGE}}},
    {Tip::CampMineLog,
     [](AppContext& c) { return get<CampMineManager>(c).getMainLogRemindParam() != nullptr; },
     {Source{&store<CampMineManager>, &CampMineManager::LocalEvent::MAIN_REMIND_LOG_PARAM_CHANGE}}},
    {Tip::FriendAdd,
     [](AppContext& c) { return !get<FriendManager>(c).getApplyList().empty(); },
     {kFriendList, kApplyList, kPrivateUnread}},
    {Tip::FriendChat,
     [](AppContext& c) { return get<ChatManager>(c).checkPrivateHasUnread(); },
     {kFriendList, kApplyList, kPrivateUnread}},
    {Tip::CampRedPocket,
     [](AppContext& c) { return get<CampRedPocketManager>(c).getHasNew(); },
     {Source{&store<CampRedPocketManager>, &CampRedPocketManager::LocalEvent::RED_POCKET_NEW}}},
    {Tip::CampLandComplete,
     [](AppContext& c) { return !get<CampLandManager>(c).getCompleteStationList().empty(); },
     {Source{&store<CampLandManager>, &CampLandManager::LocalEvent::STATION_COMPLETE_NUM_CHANAGE}}},
    {Tip::CampLandAward,
     [](AppContext& c) { return !get<CampLandManager>(c).getStationAwardInfo().empty(); },
     {Source{&store<CampLandManager>, &CampLandManager::LocalEvent::AWARD_STATION_CHANGE}}},
    {Tip::FashionExpire,
     [](AppContext& c) { return get<FashionManager>(c).getExpireRemindTid().has_value(); },
     {Source{&store<FashionManager>, &FashionManager::LocalEvent::EXPIRE_REMIND_TID_CHANGE}}},
    {Tip::Mail,
     [](AppContext& c) { return get<MailManager>(c).getUnReadNum() > 0; },
     {Source{&store<MailManager>, &MailManager::LocalEvent::UNREAD_NUM_CHANGE}}},
    {Tip::TitleExpire,
     [](AppContext& c) { return !get<TitleManager>(c).getExpiredIdList().empty(); },
     {Source{&store<TitleManager>, &TitleManager::LocalEvent::TITLE_EXPIRED}}},
}};

const char* MainIconController::viewOfLine(int line) {
    return line == MainUIManager::lineThree ? kRightTopMenuView : kLeftTopView;
}

// Packs a line without gaps. With shown entries at slot indices 2, 5 and 7, they take slots 1, 2
// and 3; when the entry at 5 is hidden, the one at 7 moves up to slot 2. The function works on its
// arguments alone, and the slot table comes in through the lookup.
std::vector<MainIconController::Placement> MainIconController::layoutLine(
    const std::vector<MainUIManager::IconEntry>& entries, const SlotLookup& slot) {
    std::vector<Placement> out;
    std::vector<const MainUIManager::IconEntry*> shown;
    for (const auto& e : entries) {
        if (!e.isOpen) {
            out.push_back({e.moduleId, Placement::Act::Hide, 0, false});
        } else if (e.initialIndex) {
            // An entry without a slot index has no place to be packed into.
            shown.push_back(&e);
        }
    }
    // The function id breaks ties, so two entries with the same slot index do not swap places
    // between layouts.
    std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
        return std::pair(*a->initialIndex, a->moduleId) < std::pair(*b->initialIndex, b->moduleId);
    });
    for (size_t k = 0; k < shown.size(); ++k) {
        const auto* e = shown[k];
        // Slots count from 1, hence k + 1. The counter also advances past a slot without an x, so
        // the next entry still gets its own slot and not the missing one.
        const auto record = slot(e->initialLine, static_cast<int>(k) + 1);
        if (record && record->X) {
            out.push_back({e->moduleId, Placement::Act::Show, *record->X, e->isPriorityFly});
        }
    }
    return out;
}

// Unlocked with either flag set gives true, unlocked with neither gives false, locked but stored
// as shown gives no answer, and locked and not shown gives false.
std::optional<bool> MainIconController::refreshState(bool unlocked, bool directShow, bool storedShow) {
    if (unlocked) {
        return directShow || storedShow;
    }
    // A locked function switched on by a feature stays on.
    if (storedShow) {
        return std::nullopt;
    }
    return false;
}

MainUIManager& MainIconController::hud() const { return ctx().modules().get<MainUIManager>(); }

// False also means that positions must wait: the model keeps the state until a later layout finds
// the view open.
bool MainIconController::lineViewOpen(int line) const {
    return ctx().game().ui().getOpenedUI(viewOfLine(line)) != nullptr;
}

// MAIN_UI_FINISH and the two group events are raised by MainUIController after it has opened its
// views, so the refreshes they start run when the lines' views can be found.
void MainIconController::listNotification() {
    addGlobalEventHandler<&MainIconController::onMainUiFinish>(Event::MAIN_UI_FINISH);
    addGlobalEventHandler<&MainIconController::onShowGroup>(Event::SHOW_MAIN_UI_LEFT_VIEW);
    addGlobalEventHandler<&MainIconController::onShowGroup>(Event::SHOW_MAIN_UI_RIGHT_VIEW);
    addGlobalEventHandler<&MainIconController::onAddIcon>(Event::ADD_MAIN_UI_ICON);
    addGlobalEventHandler<&MainIconController::onRemoveIcon>(Event::REMOVE_MAIN_UI_ICON);
    addGlobalEventHandler<&MainIconController::onFlyEnd>(Event::MODULE_ICON_FLY_END);
    addGlobalEventHandler<&MainIconController::onShowDownSubPackage>(Event::SHOW_DOWN_SUB_PACKAGE);
    addGlobalEventHandler<&MainIconController::onHideDownSubPackage>(Event::HIDE_DOWN_SUB_PACKAGE);
    auto& unlock = ctx().modules().get<ModuleOpenManager>();
    unlock.addEventListener<&MainIconController::onModuleOpenListUpdate>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    unlock.addEventListener<&MainIconController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    ctx().modules().get<WarOrderManager>().addEventListener<&MainIconController::onWarOrderUpdate>(
        WarOrderManager::LocalEvent::UPDATE_INFO, this);
    listenTipFeeds(std::make_index_sequence<kTipFeeds.size()>());
    hud().addEventListener<&MainIconController::onIconShowChange>(MainUIManager::LocalEvent::MAIN_ICON_SHOW_CHANGE,
                                                                  this);
}

// Recomputes each function that has a HUD record from its unlock state, its direct-show flag and
// the state already stored. It writes to the model alone; buttons move through onIconShowChange.
void MainIconController::fullRefresh() {
    auto& unlock = ctx().modules().get<ModuleOpenManager>();
    MainUIManager& model = hud();
    for (const ModuleOpenVo* record : unlock.getShowMainUIModuleList()) {
        const int64_t id = record->getTid();
        const auto state = refreshState(unlock.getIsModuleOpenByTid(id), record->getDirectShow(),
                                        model.getMainIconShowStateByModuleId(id));
        // No answer means the stored state must stay, so nothing is written.
        if (state) {
            model.setMainIconShowState(id, *state);
        }
    }
}

void MainIconController::onMainUiFinish(const std::optional<bool>&, const bool&) { fullRefresh(); }

// Handles newly opened functions without walking the whole record list. It can switch icons on but
// not off, and passes the record's fly flag to the model, which the full refresh does not do.
void MainIconController::onModuleOpenAdd(const std::vector<int64_t>& functionIds) {
    auto& unlock = ctx().modules().get<ModuleOpenManager>();
    MainUIManager& model = hud();
    for (int64_t id : functionIds) {
        const ModuleOpenVo* record = unlock.getShowMainUIModuleByModuleId(id);
        // Ids without a HUD record, or still locked, are passed over and the rest of the batch
        // goes on.
        if (!record || !unlock.getIsModuleOpenByTid(id)) {
            continue;
        }
        if (record->getDirectShow() || model.getMainIconShowStateByModuleId(id)) {
            model.setMainIconShowState(id, true, record->getOnFlyIcon());
        }
    }
}

void MainIconController::onAddIcon(const int64_t& functionId) { hud().setMainIconShowState(functionId, true); }

void MainIconController::onRemoveIcon(const int64_t& functionId) { hud().setMainIconShowState(functionId, false); }

// Ends the wait that applyLayout started by keeping the button hidden. The stored state comes
// first and the button, sound and effect follow only if there is something on screen to show them
// on.
void MainIconController::onFlyEnd(const int64_t& functionId) {
    const ModuleOpenVo* record = ctx().modules().get<ModuleOpenManager>().getModuleOpenTidCfgDic(functionId);
    // An area sort of 0 gives no line to place the icon in, so the function ends before any state
    // is written.
    if (!record || record->getAreaSort() == 0) {
        return;
    }
    MainUIManager& model = hud();
    // The state is kept whatever is open, so the icon lands when its line's view next opens.
    model.setMainIconShowState(functionId, true);
    const auto [line, index] = MainUIManager::splitAreaSort(record->getAreaSort());
    engine::Widget::Ptr button = model.getMainUIItemByModuleID(functionId);
    // The button may be unregistered, or its line's view closed; the state written above is then
    // all that remains of the fly-in.
    if (!button || !lineViewOpen(line)) {
        return;
    }
    button->setVisible(true);
    ctx().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kFlyEndSound)), 1, 1);
    if (record->getOnFlyIcon()) {
        auto effect = ctx().modules().get<UIEffectManager>().play(kFlyEndEffect, button);
        if (effect) {
            const auto size = button->getSize();
            // Half the button's size, with 2 added to y: on an 80 by 80 button the effect sits at
            // (40, 42).
            effect->setPosition(size.width / 2, size.height / 2 + 2);
        }
    }
}

// The lines are laid out one by one because they can lie in different views, and one view may be
// open while the other is closed.
void MainIconController::onIconShowChange(const MainUIManager::IconLines& lines) {
    for (const auto& entries : lines) {
        applyLayout(entries);
    }
}

void MainIconController::applyLayout(const std::vector<MainUIManager::IconEntry>& entries) {
    // The first entry's line stands for the whole vector, so the entries passed in must all belong
    // to one line.
    if (entries.empty() || !lineViewOpen(entries.front().initialLine)) {
        return;
    }
    MainUIManager& model = hud();
    const auto placements =
        layoutLine(entries, [&model](int line, int index) { return model.getMainIconPosByLineAndIndex(line, index); });
    for (const Placement& p : placements) {
        engine::Widget::Ptr button = model.getMainUIItemByModuleID(p.functionId);
        // A function can have an entry in the line before any button is registered for it.
        if (!button) {
            continue;
        }
        if (p.act == Placement::Act::Hide) {
            button->setVisible(false);
            continue;
        }
        // A button waiting for its fly-in is still moved and registered below, so the flying icon
        // has the right target; onFlyEnd makes it visible. Only x comes from the slot, y stays as
        // the view set it.
        button->setVisible(!p.waitsForFly);
        button->setPosition(p.x, button->getPositionY());
        // Registering again records the new screen point that flying icons aim at.
        model.registerMainUIItem(p.functionId, button);
    }
}

// The events carry no arguments, so a handler could not tell which row it serves. Each row
// therefore gets its own instance of onTipFeed, and since a template argument must be known at
// compile time, the rows are expanded from an index sequence and not walked with a loop counter.
template <size_t... Rows>
void MainIconController::listenTipFeeds(std::index_sequence<Rows...>) {
    const auto listen = [this]<size_t Row>(std::integral_constant<size_t, Row>) {
        for (const auto& source : kTipFeeds[Row].sources) {
            if (source) {
                source->store(ctx()).template addEventListener<&MainIconController::onTipFeed<Row>>(*source->event,
                                                                                                    this);
            }
        }
    };
    (listen(std::integral_constant<size_t, Rows>()), ...);
}

// Asks the store for the present state and takes nothing from the event, so repeated events or
// events in another order end in the same icon state.
template <size_t Row>
void MainIconController::onTipFeed() {
    const TipFeed& feed = kTipFeeds[Row];
    hud().setMainTipIconState(feed.type, feed.state(ctx()));
}

// Both conditions must hold: the war order is in state Open and its function is unlocked. The
// result goes to the model's visible state, which is set apart from the show state used by the
// refreshes above.
void MainIconController::onWarOrderUpdate() {
    const bool shown =
        ctx().modules().get<WarOrderManager>().getState() == WarOrderConst::State::Open &&
        ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::WarOrder);
    hud().setMainUiIconVisibleState(ModuleOpenConst::FunctionId::WarOrder, shown);
}

void MainIconController::onShowDownSubPackage() { hud().setDownSubPackageState(true); }

void MainIconController::onHideDownSubPackage() { hud().setDownSubPackageState(false); }
