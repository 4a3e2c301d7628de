/*
 * Drives the prison boss page: a scrolling list of floors, one card for each boss on the chosen
 * floor, its drop slots, and the enter, sweep and help buttons. The chosen floor and boss are
 * stored in SingleBossManager, so clicks write there and the page redraws from its events and from
 * direct refresh calls. Cards and their models are passed to the stage through BossManager events.
 * mIsShowBoss holds back redraws while a sweep or a gift purchase is pending. active resets the
 * state kept for one opening before it draws, and deactive stops the timers and lets go of slots,
 * cards and listeners.
 */
#include "game/singleBoss/view/SingleBossView.h"

#include <algorithm>
#include <charconv>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/audio/AudioConst.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/view/BossDropSlots.h"
#include "game/boss/view/View3DSingleBossModelComponent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/tip/Alert.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/vip/VipEvents.h"

namespace {

using BossConst::BossUnlockType;
using SingleBossE = SingleBossManager::LocalEvent;
using HubE = BossManager::LocalEvent;
namespace W = engine::WidgetEvents;

// The constants ending in Text are language ids, turned into words by lang or by
// LanguageUtil::getLanguage, which also fills in arguments such as a floor number.
constexpr int64_t kHelpText = 11100;
constexpr int64_t kSingleBossViewLevelText = 2031;
constexpr int64_t kNoFightsText = 11098;
constexpr int64_t kSweepNoBossText = 11112;
constexpr int64_t kFloorLockedText = 11114;
constexpr int64_t kNoDropAskText = 11117;
constexpr int64_t kSameFloorText = 11118;
constexpr int64_t kItemText = 70174;
constexpr int64_t kRecommendText = 70175;
constexpr int64_t kAssistNumText = 70176;
constexpr int64_t kFloorText = 70177;
constexpr int64_t kVipText = 70178;
constexpr int64_t kEnterText = 70179;
constexpr const char* kGainView = "SingleBossGainGiftView";
constexpr int kNewSingleBoss = NewOpenTipManager::NewKey::NewSingleBoss;

// The prison guides and the card each one points at.
struct GuideCard {
    int64_t guide;
    int card;
};
constexpr std::array<GuideCard, 6> kGuideCards{{
    {GuideConst::GuideType::SingleBoss, 1},
    {GuideConst::GuideType::SingleBossAgain, 1},
    {GuideConst::GuideType::SingleBoss2, 2},
    {GuideConst::GuideType::SingleBossAgain2, 2},
    {GuideConst::GuideType::SingleBoss3, 3},
    {GuideConst::GuideType::SingleBoss4, 4},
}};

BossManager& hub() { return app().modules().get<BossManager>(); }
NewOpenTipManager& newOpen() { return app().modules().get<NewOpenTipManager>(); }
const GuideManager& guides() { return app().modules().get<GuideManager>(); }
int64_t rebirth() { return app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel(); }
bool assistOpen() {
    return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForcesAssist);
}
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
// Falls back to plain digits when toChineseNumber gives no numeral, so the floor still gets a
// name.
std::string floorName(int floor) {
    const std::optional<std::string> numeral = ExtendMath::toChineseNumber(double(floor));
    return LanguageUtil::getLanguage(kFloorText, numeral.value_or(std::to_string(floor)));
}

// A null parent gives a null part. show, setText and setColour build on this, so a layout that
// lacks a named part is skipped without an error.
template <class T = engine::Widget>
std::shared_ptr<T> part(const std::shared_ptr<engine::Widget>& in, std::string_view name) {
    return in ? in->seek<T>(name) : nullptr;
}
void show(const std::shared_ptr<engine::Widget>& in, std::string_view name, bool visible) {
    if (auto w = part(in, name)) {
        w->setVisible(visible);
    }
}
void setText(const std::shared_ptr<engine::Widget>& in, std::string_view name, const std::string& text) {
    if (auto label = part<engine::Label>(in, name)) {
        label->setText(text);
    }
}
void setColour(const std::shared_ptr<engine::Widget>& in, std::string_view name, std::string_view colour) {
    if (auto label = part<engine::Label>(in, name)) {
        Color::setLabelColor(*label, colour);
    }
}

// A whole number from a number or from numeric text; anything else is none.
std::optional<int64_t> wholeNumber(const DynValue& v) {
    if (v.isInt()) {
        return v.intValue();
    }
    // The round trip through int64_t lets 3.0 through as 3 and turns 3.5 away.
    if (v.isReal() && double(int64_t(v.realValue())) == v.realValue()) {
        return int64_t(v.realValue());
    }
    if (v.isString()) {
        const std::string& s = v.stringValue();
        int64_t out = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole text must be used up: "12" gives 12, while "12a" stops at the letter and gives
        // none. Leading spaces and a plus sign fail too, because from_chars accepts neither.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) {
            return out;
        }
    }
    return std::nullopt;
}

} // namespace

SingleBossManager& SingleBossView::prison() const { return app().modules().get<SingleBossManager>(); }

int SingleBossView::selectFloor() const { return prison().getSelectFloor(); }

// A floor drops items while the role's rebirth level is below the floor's drop level. With a drop
// level of 5, a role at 4 still gets drops and a role at 5 gets none.
bool SingleBossView::hasDrops(int floor) const { return rebirth() < prison().getDropLevel(floor); }

// Cards are counted from 1 and stored from 0. An index out of range gives null, and so does a card
// that cardWidget has not fetched yet.
std::shared_ptr<engine::Widget> SingleBossView::getCard(int index) const {
    return index >= 1 && index <= kCards ? mCards[size_t(index - 1)] : nullptr;
}

// Hides the floor template, since buildFloorList uses it as the model for the grid's cells. The
// loop also fetches each card through cardWidget, which fills mCards early.
void SingleBossView::configUI() {
    View::configUI();
    getWidget("btnFloorTemplate")->setVisible(false);
    if (auto sixth = getUI()->seekByName("bossItem6")) {
        sixth->setVisible(false);
    }
    for (int i = 1; i <= kCards; ++i) {
        show(cardWidget(i), "btnHelp", false);
    }
}

// Expects an index from 1 to kCards and does not check it, unlike getCard; refreshBossList filters
// the index before it gets here.
std::shared_ptr<engine::Widget> SingleBossView::cardWidget(int index) {
    std::shared_ptr<engine::Widget>& card = mCards[size_t(index - 1)];
    if (!card) {
        // The stage moves the card into its scene, out of the layout: the page keeps it.
        card = getWidget("bossItem" + std::to_string(index));
    }
    return card;
}

// Fetches a card and does two one-time jobs for it: handing it to the stage and binding its
// clicks. Each job has its own record, and deactive clears both, so the next opening does them
// again.
std::shared_ptr<engine::Widget> SingleBossView::lookUpCard(int index) {
    const std::shared_ptr<engine::Widget> card = cardWidget(index);
    if (!mCardsOnStage.test(size_t(index - 1))) {
        // Marked before the event goes out, so a listener that leads back here does not add the
        // card twice.
        mCardsOnStage.set(size_t(index - 1));
        hub().dispatchEvent(HubE::SINGLE_BOSS_ADD_BOSS_ITEM, NamePlateRecord{card, index});
    }
    if (!mBoundCards.contains(card.get())) {
        mBoundCards.insert(card.get());
        card->setParam("audio_name", std::string(AudioConst::UIAudioConst::Normal_XuanZhong));
        // The handler carries the card index rather than a boss id, because the boss on a card
        // changes with the floor. onCardClick reads the current one from the card's bossTid
        // parameter.
        bindEvent(card, W::Clicked, [this, index](const engine::WidgetEvent&) { onCardClick(index); });
        if (auto acc = part(card, "btnAcc")) {
            bindEvent(acc, W::Clicked, [this, index](const engine::WidgetEvent&) { onAccClick(index); });
        }
    }
    return card;
}

// Drops the page's hold on the cards; the next cardWidget call fetches them from the layout again.
void SingleBossView::clearCache() {
    mCards = {};
    View::clearCache();
}

// --- life ---

void SingleBossView::active(const ViewArgs& args) {
    // Before the listeners: the floor events of the default choice are not this page's.
    prison().updateDefaultSelectFloor();
    View::active(args);
    hub().dispatchEvent(HubE::BOSS_CHANGE_BG);
    prison().resetAllActionState();
    // These three flags belong to one opening. They must be reset before buildFloorList and
    // floorChange, which read them: a leftover mHasInitFloor would skip the list, and a leftover
    // mHasInitAllBossModel would skip the guide check.
    mHasInitFloor = false;
    mIsShowBoss = true;
    mHasInitAllBossModel = false;
    hideAllAssistTips();
    buildFloorList();
    // Passing true keeps floorChange from bringing up a gift or VIP prompt by itself while the
    // page is opening.
    floorChange(true);
    prison().setSelectBossTid(prison().getMinIndexBoss(selectFloor()));
    colourFloor(selectFloor(), true);
    scrollToFloor(selectFloor());

    if (args.none()) {
        return;
    }
    Args read;
    // Arguments may come as a table with bossTid and floor, each a number or numeric text. A value
    // that wholeNumber rejects is left unset, and setParam treats it as not given.
    if (const DynValue* given = args.find<DynValue>(0)) {
        if (given->isTable() && given->tableValue()) {
            const DynTable& t = *given->tableValue();
            read.bossTid = wholeNumber(t.get("bossTid"));
            if (auto floor = wholeNumber(t.get("floor"))) {
                read.floor = int(*floor);
            }
        }
    } else if (args.empty()) {
        read = args.as<Args>();
    }
    setParam(read);
}

// Applies a requested boss and floor. A given floor wins; otherwise the boss's own floor is used,
// so a bare boss id on floor 3 selects floor 3 and then that boss. An unknown boss id is dropped
// with a warning and the floor still counts. With neither, the page is just redrawn.
void SingleBossView::setParam(const Args& args) {
    std::optional<int64_t> tid = args.bossTid;
    const SingleBossBaseVo* vo = tid ? prison().getSingleBossBaseVo(*tid) : nullptr;
    if (tid && vo == nullptr) {
        log_warn("SingleBossView: no prison boss ", *tid, "; only the floor is taken");
        tid.reset();
    }
    std::optional<int> floor = args.floor;
    if (tid && !floor) {
        // vo cannot be null here, since a boss id without a record was cleared above.
        floor = vo->getFloor();
    }
    if (floor) {
        // The floor goes first, so listeners to the boss change already find the boss's floor
        // selected.
        prison().setSelectFloor(*floor);
        scrollToFloor(*floor);
    }
    if (tid) {
        prison().setSelectBossTid(*tid);
    }
    fullListChange();
}

bool SingleBossView::deactive() {
    BossDropSlots::release(*this, "norDrop", kNormalDrops);
    BossDropSlots::release(*this, "bestDrop", kBestDrops);
    for (int i = 1; i <= kCards; ++i) {
        stopCountdown(i);
    }
    // Closing the page on the newest open floor counts as having seen it. The floor may have been
    // chosen by default, without the click that would clear its mark in onFloorClick.
    if (selectFloor() == prison().getOpenFloor() && newOpen().getFlagValue(kNewSingleBoss)) {
        clearNewFloor();
    }
    hub().dispatchEvent(HubE::SINGLE_BOSS_MODEL_CLOSE);
    // The stage has just been told to close, so each card must be announced again at the next
    // opening.
    mCardsOnStage.reset();
    stopCheckTimer();
    // The gain window's listener points at this page and has to be taken off before the page goes
    // away.
    stopWatchingGainWindow();
    if (mGuideCheckTimer) {
        killTimer(*mGuideCheckTimer);
        mGuideCheckTimer.reset();
    }
    mIsShowBoss = true;
    // Forgetting which widgets were bound makes fillFloorCell and lookUpCard bind their clicks
    // again at the next opening.
    mBoundFloorCells.clear();
    mBoundCards.clear();
    return View::deactive();
}

void SingleBossView::bindAllEvents() {
    View::bindAllEvents();
    auto grid = getWidget("gridFloor");
    bindEvent<&SingleBossView::onFloorEnter>(grid, W::ItemEnter);
    bindEvent<&SingleBossView::onFloorLeave>(grid, W::ItemLeave);
    // Both enter buttons share one handler; refreshBossState shows either the plain one or the
    // sweep panel.
    bindEvent<&SingleBossView::onEnterClick>(getWidget("btnEnter"), W::Clicked);
    bindEvent<&SingleBossView::onEnterClick>(getWidget("btnQuickEnter"), W::Clicked);
    bindEvent<&SingleBossView::onQuickClick>(getWidget("btnQuick"), W::Clicked);
    bindEvent<&SingleBossView::onAllDropClick>(getWidget("btnAllDrop"), W::Clicked);
    bindEvent<&SingleBossView::onAllHelpClick>(getWidget("btnAllHelp"), W::Clicked);
    // wtHiddenTip is shown while an assist tip is open, and a click on it closes the tip.
    bindEvent<&SingleBossView::hideAllAssistTips>(getWidget("wtHiddenTip"), W::Clicked);
    // Bound with no action of its own.
    bindEvent(getWidget("wtshowDrop"), W::Clicked, [](const engine::WidgetEvent&) {});
}

void SingleBossView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&SingleBossView::onGuideUpdate>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    SingleBossManager& m = prison();
    m.addEventListener<&SingleBossView::onStateListChange>(SingleBossE::BOSS_STATE_LIST_CHANGE, this);
    m.addEventListener<&SingleBossView::onStateChange>(SingleBossE::BOSS_STATE_CHANGE, this);
    m.addEventListener<&SingleBossView::onSelectFloorChange>(SingleBossE::SELECT_FLOOR_CHANGE, this);
    m.addEventListener<&SingleBossView::onSelectBossChange>(SingleBossE::SELECT_BOSS_CHANGE, this);
    // A changed assist list is handled like a change of floor. Each listener added here needs its
    // match in removeAllGlobalEventHandler, with the same event and method.
    m.addEventListener<&SingleBossView::onSelectFloorChange>(SingleBossE::ASSIST_BOSS_LIST_CHANGE, this);
    m.addEventListener<&SingleBossView::onQuickFinish>(SingleBossE::QUICK_FINISH, this);
    hub().addEventListener<&SingleBossView::onGiftBuySuccess>(HubE::BOSS_GIFT_BUY_SUCCESS, this);
}

void SingleBossView::removeAllGlobalEventHandler() {
    // find with a null test skips a manager that is not there, where prison() would take its
    // presence for granted.
    if (auto* m = app().modules().find<SingleBossManager>()) {
        m->removeEventListener<&SingleBossView::onStateListChange>(SingleBossE::BOSS_STATE_LIST_CHANGE, this);
        m->removeEventListener<&SingleBossView::onStateChange>(SingleBossE::BOSS_STATE_CHANGE, this);
        m->removeEventListener<&SingleBossView::onSelectFloorChange>(SingleBossE::SELECT_FLOOR_CHANGE, this);
        m->removeEventListener<&SingleBossView::onSelectBossChange>(SingleBossE::SELECT_BOSS_CHANGE, this);
        m->removeEventListener<&SingleBossView::onSelectFloorChange>(SingleBossE::ASSIST_BOSS_LIST_CHANGE, this);
        m->removeEventListener<&SingleBossView::onQuickFinish>(SingleBossE::QUICK_FINISH, this);
    }
    if (auto* b = app().modules().find<BossManager>()) {
        b->removeEventListener<&SingleBossView::onGiftBuySuccess>(HubE::BOSS_GIFT_BUY_SUCCESS, this);
    }
    View::removeAllGlobalEventHandler();
}

void SingleBossView::showQs(const std::shared_ptr<engine::Widget>& button) {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, button, {lang(kHelpText)});
}

// --- floors ---

std::shared_ptr<engine::Widget> SingleBossView::floorCell(int floor) const {
    return getWidget<engine::GridView>("gridFloor")->getCell(size_t(floor - 1));
}

// Builds the list once until mHasInitFloor is cleared; fullListChange clears it to force a
// rebuild. The cells get their content in onFloorEnter, as the grid reports each one entering.
void SingleBossView::buildFloorList() {
    if (mHasInitFloor) {
        return;
    }
    mHasInitFloor = true;
    auto grid = getWidget<engine::GridView>("gridFloor");
    if (!grid->getItemModel()) {
        grid->setItemModel(getWidget("btnFloorTemplate"));
    }
    grid->setItemCount(FLOOR_MAX_NUM);
    grid->reloadData();
}

void SingleBossView::onFloorEnter(const engine::WidgetEvent& e) {
    // Grid indexes start at 0 and floors at 1, so index 0 is floor 1.
    if (e.item && e.index >= 0) {
        fillFloorCell(e.index + 1, e.item);
    }
}

void SingleBossView::onFloorLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        // Either label may have been the coloured one, depending on whether the floor had drops,
        // so both are put back before the cell is used again.
        setColour(e.item, "btnLabel", kNotSelectedColour);
        setColour(e.item, "btnNoneLabel", kNotSelectedColour);
    }
}

// Draws one floor cell as open with drops, open without drops, or locked. A cell may have shown
// another floor before, so each branch sets the visibility of all the parts the others use.
void SingleBossView::fillFloorCell(int floor, const std::shared_ptr<engine::Widget>& cell) {
    cell->setVisible(true);
    // The floor is kept on the cell and read at click time, since the handler below is bound once.
    // A cell bound for floor 2 and later filled for floor 7 then reports 7.
    cell->setParam("floor", int64_t(floor));
    if (!mBoundFloorCells.contains(cell.get())) {
        mBoundFloorCells.insert(cell.get());
        // A raw pointer keeps the handler from owning the cell it is bound to.
        const engine::Widget* raw = cell.get();
        bindEvent(cell, W::Clicked,
                  [this, raw](const engine::WidgetEvent&) { onFloorClick(int(raw->getParamInt("floor"))); });
    }
    // Cleared first, as the tag and the fight icon are turned on again in some cases only.
    ThingTipIcon::hide(cell);
    show(cell, "imgIconFight", false);
    const SingleBossManager& m = prison();
    const int open = m.getOpenFloor();
    const std::string name = floorName(floor);
    if (floor <= open) {
        const bool drops = hasDrops(floor);
        show(cell, "wtNone", !drops);
        show(cell, "btnLabel", drops);
        show(cell, "iconLock", false);
        show(cell, "btnLockLabel", false);
        setText(cell, drops ? "btnLabel" : "btnNoneLabel", name);
        if (drops) {
            show(cell, "imgIconFight", m.isLivingBoss(floor));
        }
        if (floor == open && newOpen().getFlagValue(kNewSingleBoss)) {
            // Placed 10 units in from the right edge: on a cell 200 wide, x is 190.
            ThingTipIcon::show(cell, cell->getSize().width - 10, 15, newOpen().getNewStr(kNewSingleBoss));
        }
    } else {
        show(cell, "btnLockLabel", true);
        setText(cell, "btnLockLabel", name);
        show(cell, "iconLock", true);
        show(cell, "btnLabel", false);
        show(cell, "wtNone", false);
    }
    colourFloor(floor, floor == selectFloor());
}

// Colours the label that fillFloorCell shows for an open floor, chosen by the same hasDrops test.
// Floors outside the list are ignored, which also keeps floorCell from getting an index below
// zero.
void SingleBossView::colourFloor(int floor, bool selected) {
    auto cell = floor >= 1 && floor <= FLOOR_MAX_NUM ? floorCell(floor) : nullptr;
    if (!cell) {
        return;
    }
    setColour(cell, hasDrops(floor) ? "btnLabel" : "btnNoneLabel", selected ? kSelectedColour : kNotSelectedColour);
}

void SingleBossView::scrollToFloor(int floor) {
    if (floor < 1 || floor > FLOOR_MAX_NUM) {
        return;
    }
    auto grid = getWidget<engine::GridView>("gridFloor");
    grid->jumpToItem(size_t(floor - 1));
    // The list comes to rest at one of its ends: floors 1 to 4 at the top, floor 5 and above at
    // the bottom.
    if (floor >= 5) {
        grid->jumpToBottom();
    } else {
        grid->jumpToTop();
    }
}

void SingleBossView::clearNewFloor() {
    // The flag goes down first, so checkRedPoint runs with the floor already counted as seen.
    newOpen().setFlagValue(kNewSingleBoss, false);
    prison().checkRedPoint();
    if (auto cell = floorCell(prison().getOpenFloor())) {
        ThingTipIcon::hide(cell);
    }
}

void SingleBossView::onFloorClick(int floor) {
    SingleBossManager& m = prison();
    const int open = m.getOpenFloor();
    if (floor == open && newOpen().getFlagValue(kNewSingleBoss)) {
        clearNewFloor();
    }
    if (floor > open) {
        // A locked floor cannot be selected: the highlight stays on the current floor, and the
        // message names the rebirth level and level of the floor's first boss. A floor with no
        // bosses gives no message.
        colourFloor(floor, false);
        colourFloor(selectFloor(), true);
        const auto& list = m.getBossListByFloor(floor);
        if (!list.empty()) {
            const auto* first = static_cast<const SingleBossBaseVo*>(list.front());
            app().modules().get<Message>().show(LanguageUtil::getLanguage(
                kFloorLockedText, std::to_string(first->getZhuanShengLev()), std::to_string(first->getLev())));
        }
        return;
    }
    colourFloor(floor, true);
    if (floor == selectFloor()) {
        return;
    }
    // The old floor must lose its colour before setSelectFloor, because afterwards selectFloor()
    // no longer names it.
    colourFloor(selectFloor(), false);
    mIsShowBoss = true;
    m.setSelectFloor(floor);
}

// Redraws the page for the selected floor and ends a running wait for the gain window. Unless the
// page is just opening, it may then offer the gift for a locked item boss.
void SingleBossView::floorChange(bool initial) {
    stopCheckTimer();
    mIsShowBoss = true;
    for (int i = 1; i <= kCards; ++i) {
        lookUpCard(i);
    }
    refreshBossState();
    hideAllAssistTips();
    refreshBossList();
    // The offer is made when no boss on the floor is alive and the first mark is not yet set.
    if (initial || prison().getFisrtMark() || prison().isLivingBoss(selectFloor())) {
        return;
    }
    const std::optional<int64_t> item = prison().getItemBossTid(selectFloor());
    const SingleBossBaseVo* vo = item ? prison().getSingleBossBaseVo(*item) : nullptr;
    if (vo && prison().getBossIsLock(*item, true)) {
        // Set before the prompt opens, so a further floor change does not bring it up again while
        // the mark stands.
        prison().setFirstMark(true);
        superBoss(*vo);
    }
}

void SingleBossView::fullListChange() {
    mHasInitFloor = false;
    buildFloorList();
    refreshBossState();
}

// --- bosses ---

void SingleBossView::refreshBossState() {
    // While a sweep or a gift purchase is pending, state changes are not drawn. onQuickFinish and
    // onGainClose lift the hold and call this again to catch up.
    if (!mIsShowBoss) {
        return;
    }
    refreshBossList();
    SingleBossManager& m = prison();
    const int floor = selectFloor();
    const bool quick = m.isQuickMession(floor);
    // The plain enter button and the sweep panel take turns, so one of them is visible at a time.
    getWidget("btnEnter")->setVisible(!quick);
    getWidget("quickWt")->setVisible(quick);
    if (quick) {
        getWidget("btnQuickEnter")->setGrey(!m.isCanBuy(floor, true));
    }
    colourFloor(floor, true);
    const bool drops = hasDrops(floor);
    getWidget("wtNoneTip")->setVisible(!drops);
    // The last floor has no score description, even when it still has drops.
    getWidget("imgScoreDes")->setVisible(drops && floor < FLOOR_MAX_NUM);
}

void SingleBossView::refreshBossList() {
    SingleBossManager& m = prison();
    bool mayHelp = false;
    for (const BossBaseVo* base : m.getBossListByFloor(selectFloor())) {
        const auto* vo = static_cast<const SingleBossBaseVo*>(base);
        const int index = int(vo->getModelIndex());
        // The card number comes from the boss data. One outside 1 to kCards would reach past
        // mCards and mCountdown, so that boss gets no card.
        if (index < 1 || index > kCards) {
            continue;
        }
        auto card = lookUpCard(index);
        const int64_t tid = vo->getBossTid();
        // onCardClick and onAccClick read this to learn which boss the card stands for now.
        card->setParam("bossTid", tid);
        std::string action;
        // An action is reset as soon as it is read, so the model gets it with one update and not
        // again at each refresh. Reliving comes first; if both are set, the death stays for the
        // next refresh.
        if (m.isReliveAction(tid)) {
            action = View3DSingleBossModelComponent::RELIEVE;
            m.resetReliveAction(tid);
        } else if (m.isDeadAction(tid)) {
            action = View3DSingleBossModelComponent::DEAD;
            m.resetDeadAction(tid);
        }
        hub().dispatchEvent(HubE::SINGLE_BOSS_MODEL_UPDATA, PrisonModelRecord{index, vo, action});
        // updateCard stands on the left of the || on purpose: the other way round, once one boss
        // could be helped, the remaining cards would not be updated.
        mayHelp = updateCard(*vo, index) || mayHelp;
    }
    getWidget("btnAllHelp")->setVisible(assistOpen() && mayHelp);
    if (!mHasInitAllBossModel) {
        mHasInitAllBossModel = true;
        // Put off by a timer, so the guide is checked after the current refresh has finished. The
        // callback kills its own timer to run once, and deactive kills it if the page closes
        // first.
        mGuideCheckTimer = setTimer(0, [this] {
            if (mGuideCheckTimer) {
                killTimer(*mGuideCheckTimer);
                mGuideCheckTimer.reset();
            }
            checkGuide();
        });
    }
}

// Fills one card with name, level or unlock text, lock state and relive time. The result says
// whether help can still be asked for this boss, which refreshBossList gathers for the btnAllHelp
// button.
bool SingleBossView::updateCard(const SingleBossBaseVo& boss, int index) {
    SingleBossManager& m = prison();
    auto card = getCard(index);
    const int64_t tid = boss.getBossTid();
    const MonsterBaseVo* monster = app().modules().get<SceneManager>().getMonsterBaseDataByTid(tid);
    setText(card, "labName", monster ? monster->getName() : std::string());
    card->setParam("_index", int64_t(index));
    const BossUnlockType type = boss.getUnlockType();
    // VIP and item bosses show how they are unlocked instead of a level. For others the level is
    // followed by the level text; without monster data the number is left out.
    setText(card, "labLev",
            type == BossUnlockType::Vip    ? lang(kVipText)
            : type == BossUnlockType::Item ? lang(kItemText)
                                           : (monster ? std::to_string(monster->getLevel()) : std::string()) +
                                                 lang(kSingleBossViewLevelText));
    show(card, "imgNewIcon", false);
    if (m.getBossIsLock(tid, true)) {
        for (const char* name : {"labName", "labLev"}) {
            if (auto label = part<engine::Label>(card, name)) {
                label->setTextColor(Color::RED);
            }
        }
        show(card, "wtCenter", false);
        if (type == BossUnlockType::Vip) {
            show(card, "lockPanel", true);
            // A VIP limit of 4 reads "V4".
            setText(card, "labVip", "V" + std::to_string(boss.getLimitVip()));
        } else if (type == BossUnlockType::Item) {
            show(card, "lockPanel", true);
        }
    } else {
        const std::string_view colour = BossConst::singleBossNameColor(boss.getColor());
        setColour(card, "labName", colour);
        setColour(card, "labLev", colour);
        show(card, "imgNewIcon", m.isKilled(tid));
        show(card, "lockPanel", false);
        hub().dispatchEvent(HubE::SINGLE_BOSS_OPEN_EFFECT, index);
    }
    // Time left is the end time minus the client time: an end at 1000 with the clock at 940 leaves
    // 60. At zero or below there is nothing to wait for, so the relive and assist parts are hidden
    // and no help is offered.
    const int64_t left = m.getBossStateCd(tid, true) - app().gameManager().getClientTime();
    if (left <= 0) {
        show(card, "wtAssist", false);
        show(card, "wtCenter", false);
        stopCountdown(index);
        return false;
    }
    show(card, "wtCenter", true);
    show(card, "wtAssist", assistOpen());
    if (m.getBossLastTime(tid) > 0) {
        show(card, "wtRelive", true);
        show(card, "labUpdate", false);
        startCountdown(index, left);
    } else {
        show(card, "wtRelive", false);
        show(card, "labUpdate", true);
        setText(card, "labUpdate", lang(kNoFightsText));
    }
    const CampAssistBossCDVo* cd = m.getAssistBossCDInfo(tid);
    const std::optional<int> state = cd ? cd->getState() : std::nullopt;
    // An empty state never equals START, so the button stays hidden when there is no assist
    // record.
    show(card, "btnAcc", state == CampConst::SingleBossCDType::START);
    show(card, "btnHelp", false);
    // Help can be asked while no assist has begun: no record, no state, or the state NONE.
    return cd == nullptr || !state || *state == CampConst::SingleBossCDType::NONE;
}

// Replaces any countdown already running on the card, so repeated refreshes do not pile up timers.
// The first tick runs at once: with 60 left the label starts at 59, and with 1 left it shows zero
// and no timer is made.
void SingleBossView::startCountdown(int index, int64_t left) {
    stopCountdown(index);
    Countdown& c = mCountdown[size_t(index - 1)];
    c.left = left;
    tickCountdown(index);
    if (c.left > 0) {
        c.timer = setTimer(1, [this, index] { tickCountdown(index); });
    }
}

void SingleBossView::tickCountdown(int index) {
    Countdown& c = mCountdown[size_t(index - 1)];
    c.left -= 1;
    // getCard may give null here, in which case setText does nothing.
    setText(getCard(index), "labCDTime", TimeUtil::secondNormalTime(std::max<int64_t>(c.left, 0)));
    if (c.left <= 0) {
        stopCountdown(index);
    }
}

void SingleBossView::stopCountdown(int index) {
    Countdown& c = mCountdown[size_t(index - 1)];
    // Harmless without a running timer, as in the first tick from startCountdown or for a card
    // that had no countdown.
    if (c.timer) {
        killTimer(*c.timer);
        c.timer.reset();
    }
}

void SingleBossView::onCardClick(int index) {
    const auto card = getCard(index);
    const SingleBossBaseVo* vo = card ? prison().getSingleBossBaseVo(card->getParamInt("bossTid")) : nullptr;
    if (vo == nullptr) {
        return;
    }
    // During a guide a click on the wrong card selects nothing and is reported as a click on the
    // guide's mask.
    if (!guideAllowsCard(index)) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    prison().setSelectBossTid(vo->getBossTid());
    advanceGuide();
    superBoss(*vo);
}

// The drop slots are refilled even when the selected id is unknown, which empties them; a model is
// selected just for a known boss.
void SingleBossView::onSelectBossChange() {
    refreshDrops();
    if (const SingleBossBaseVo* vo = prison().getSingleBossBaseVo(prison().getSelectBossTid())) {
        hub().dispatchEvent(HubE::SINGLE_BOSS_MODEL_SELECT, int(vo->getModelIndex()));
    }
}

// Offers the way to unlock a locked boss: a VIP request or the gift view. An unlocked boss, or one
// with no special unlock type, brings up nothing.
void SingleBossView::superBoss(const SingleBossBaseVo& boss) {
    if (!prison().getBossIsLock(boss.getBossTid(), true)) {
        return;
    }
    switch (boss.getUnlockType()) {
    case BossUnlockType::Vip:
        app().globalEvents().dispatchEvent(Event::REQUEST_BOSS_VIP,
                                           BossVipRecord{selectFloor() - 1, boss.getLimitVip()});
        break;
    case BossUnlockType::Item:
        prison().dispatchEvent(SingleBossE::OPEN_GIFT_VIEW);
        break;
    case BossUnlockType::None:
        break;
    }
}

void SingleBossView::refreshDrops() {
    const SingleBossBaseVo* vo = prison().getSingleBossBaseVo(prison().getSelectBossTid());
    // An empty list stands in when no boss is selected, so the slots of the previous boss are
    // cleared rather than left showing.
    static const BossBaseVo::PropsList kNone;
    BossDropSlots::fill(*this, vo ? vo->getSelfCareerAllDropList() : kNone, "norDrop", kNormalDrops, false);
    BossDropSlots::fill(*this, vo ? vo->getSelfCareerAllBestDropList() : kNone, "bestDrop", kBestDrops, true);
}

// --- enter, sweep, help ---

void SingleBossView::onEnterClick() {
    // In step Two the guide is asking for a card, so entering is refused until the player has
    // picked it.
    if (mGuide && guides().getCurrentGuideStepId() == GuideConst::GuideStep::Two) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    // On a floor without drops the player is asked first: yes moves to a recommended floor, no
    // enters anyway.
    if (!hasDrops(selectFloor())) {
        AlertData data;
        data.type = 2;
        data.content = lang(kNoDropAskText);
        data.yesLabel = lang(kRecommendText);
        data.noLabel = lang(kEnterText);
        data.sender = this;
        data.yesCallback = [this] { goRecommendFloor(); };
        data.noCallback = [this] { prison().dispatchEvent(SingleBossE::REQUEST_ENTER_BOSS_HOME_MAP, std::nullopt); };
        app().modules().get<Alert>().show(std::move(data));
        return;
    }
    requestEnter();
}

void SingleBossView::requestEnter() {
    prison().dispatchEvent(SingleBossE::REQUEST_ENTER_BOSS_HOME_MAP, std::nullopt);
    advanceGuide();
}

void SingleBossView::goRecommendFloor() {
    SingleBossManager& m = prison();
    int floor = m.getOpenFloor();
    // Searches down from the highest open floor for one with a living boss. With floor 4 open and
    // bosses alive on 1 and 3, it picks 3; with none alive it stays with the open floor.
    for (int f = m.getOpenFloor(); f >= 1; --f) {
        if (m.isLivingBoss(f)) {
            floor = f;
            break;
        }
    }
    scrollToFloor(floor);
    // Compared before setSelectFloor, which would make the two equal in any case.
    if (floor == selectFloor()) {
        app().modules().get<Message>().show(lang(kSameFloorText));
    }
    m.setSelectFloor(floor);
    fullListChange();
}

void SingleBossView::onQuickClick() {
    const SingleBossBaseVo* vo = prison().getSingleBossBaseVo(prison().getSelectBossTid());
    // The sweep check uses the selected boss's own floor, and the selected floor when no boss is
    // known.
    const int floor = vo ? vo->getFloor() : selectFloor();
    if (!prison().isLivingBoss(floor)) {
        app().modules().get<Message>().show(lang(kSweepNoBossText));
        return;
    }
    prison().dispatchEvent(SingleBossE::REQUEST_QUICK_MESSION);
    // Holds back redraws until onQuickFinish, or until another floor is chosen.
    mIsShowBoss = false;
}

void SingleBossView::onQuickFinish() {
    mIsShowBoss = true;
    refreshBossState();
}

void SingleBossView::onAllDropClick() {
    if (const SingleBossBaseVo* vo = prison().getSingleBossBaseVo(prison().getSelectBossTid())) {
        hub().dispatchEvent(HubE::OPEN_ALL_DROP_VIEW,
                            OpenAllDropArgs{static_cast<const BossBaseVo*>(vo), BossConst::BossType::SINGLEBOSS, {}});
    }
}

void SingleBossView::onAllHelpClick() {
    app().globalEvents().dispatchEvent(Event::CAMP_ASSIST_REQUEST, CampConst::AssistPlayType::SingleBoss_CD,
                                       prison().getSelectBossTid());
}

void SingleBossView::onAccClick(int index) {
    auto card = getCard(index);
    const CampAssistBossCDVo* cd = card ? prison().getAssistBossCDInfo(card->getParamInt("bossTid")) : nullptr;
    // Closing all tips first leaves one open at most. It also hides wtHiddenTip, so that has to be
    // shown after this call and not before.
    hideAllAssistTips();
    getWidget("wtHiddenTip")->setVisible(true);
    auto tip = part(card, "wtAssitTip");
    if (!tip) {
        return;
    }
    tip->setVisible(true);
    setText(tip, "labPlayerNum",
            LanguageUtil::getLanguage(kAssistNumText, std::to_string(cd ? cd->getNum() : 0),
                                      std::to_string(cd ? cd->getMaxNum() : 0)));
    setText(tip, "labAssistTime", TimeUtil::secondNormalTime(cd ? cd->getSubTime() : 0));
}

void SingleBossView::hideAllAssistTips() {
    getWidget("wtHiddenTip")->setVisible(false);
    for (int i = 1; i <= kCards; ++i) {
        show(cardWidget(i), "wtAssitTip", false);
    }
}

// --- gift purchase ---

void SingleBossView::onGiftBuySuccess() {
    mIsShowBoss = false;
    stopCheckTimer();
    mCheckTimer = setTimer(kGainPoll, [this] {
        if (View* gain = app().game().ui().getOpenedUI(kGainView)) {
            stopCheckTimer();
            mIsShowBoss = true;
            // Lets go of a window watched earlier before mGainView is overwritten; its listener
            // could not be removed afterwards.
            stopWatchingGainWindow();
            mGainView = gain;
            // The window is held by a plain pointer and may be destroyed before this page; the
            // token tells whether the pointer may still be used.
            mGainToken = gain->lifetimeToken();
            gain->addEventListener<&SingleBossView::onGainClose>(Event::UI_CLOSE, this);
        }
    });
}

void SingleBossView::onGainClose(const ViewTargetRecord&) {
    stopWatchingGainWindow();
    mIsShowBoss = true;
    refreshBossState();
}

void SingleBossView::stopCheckTimer() {
    if (mCheckTimer) {
        killTimer(*mCheckTimer);
        mCheckTimer.reset();
    }
}

void SingleBossView::stopWatchingGainWindow() {
    // The token is tested before the pointer is followed, because the window may be gone by now.
    if (mGainView && !mGainToken.expired()) {
        mGainView->removeEventListener<&SingleBossView::onGainClose>(Event::UI_CLOSE, this);
    }
    mGainView = nullptr;
    mGainToken = {};
}

// --- guide ---

std::optional<int> SingleBossView::guideCard() const {
    const int64_t guide = guides().getCurrentGuideTid();
    for (const GuideCard& g : kGuideCards) {
        if (g.guide == guide) {
            return g.card;
        }
    }
    return std::nullopt;
}

void SingleBossView::checkGuide() {
    // This is called from a timer, so the page may no longer be active.
    if (!isActived()) {
        return;
    }
    const std::optional<int> card = guideCard();
    if (!card) {
        mGuide = false;
        return;
    }
    mGuide = true;
    Guide& guide = app().modules().get<Guide>();
    // Step Two points at the boss card; in other steps the guide points at the enter button.
    if (guides().getCurrentGuideStepId() == GuideConst::GuideStep::Two) {
        mNoClose = true;
        guide.showGuideView(cardWidget(*card), GuideConst::DirectionType::SingleBoss, false, std::nullopt, false, false);
    } else {
        guide.showGuideView(getWidget("btnEnter"), GuideConst::DirectionType::Right, false, std::nullopt, false, true);
    }
}

// Without a running guide each card may be clicked. With one, the click must come in step Two and
// on the guide's card: for SingleBoss2 that is card 2.
bool SingleBossView::guideAllowsCard(int index) const {
    const std::optional<int> card = guideCard();
    if (!mGuide || !card) {
        return true;
    }
    return guides().getCurrentGuideStepId() == GuideConst::GuideStep::Two && index == *card;
}

// Moves the guide on after a card is picked or the boss map is requested. The next step is Three,
// except that SingleBossAgain already at Three goes to Four.
void SingleBossView::advanceGuide() {
    if (!mGuide) {
        return;
    }
    const bool again = guides().getCurrentGuideTid() == GuideConst::GuideType::SingleBossAgain &&
                       guides().getCurrentGuideStepId() == GuideConst::GuideStep::Three;
    // Cleared before the event, so the guide moves one step for each time checkGuide turns it on;
    // the current step was read above, before listeners can change it.
    mGuide = false;
    app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE,
                                       again ? GuideConst::GuideStep::Four : GuideConst::GuideStep::Three,
                                       std::optional<bool>(true), std::optional<bool>(mNoClose), std::nullopt);
}
