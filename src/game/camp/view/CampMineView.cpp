/*
 * Runs the mine window in two independent halves: the player's own dig on the left, drawn from the
 * dig state in CampMineManager, and the list of mines to rob, drawn from mLootList. An INFO_CHANGE
 * from the manager redraws the dig and the robs left, while the list arrives as a global event in
 * answer to the request active() sends and its timer repeats. Each new list is sorted, and the
 * grid is reloaded, which fills the rows through onItemEnter and picks a default entry on the way.
 * Presses end in global events that other code answers. The widgets found in configUI must exist
 * before any of the drawing methods runs.
 */
#include "game/camp/view/CampMineView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/StatePicture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/FightComColor.h"
#include "game/att/model/AttManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/view/CampMineViewUtil.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneConst.h"
#include "game/subpackage/SubPackageManager.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"

namespace {

namespace DigState = CampConst::MineDigState;
namespace MineSort = CampConst::MineSortType;

constexpr int64_t kOwnMineText = 70101;
constexpr int64_t kLootTimesText = 70102;
constexpr int64_t kDigText = 70103;
constexpr int64_t kCampMineViewDigTimesText = 70104;
constexpr int64_t kDiggingText = 14282;
constexpr int64_t kCampMineViewHelpText = 23100;
constexpr int64_t kCampMineViewNoDigText = 23104;
constexpr int64_t kNoLootText = 23105;
constexpr int64_t kNoSelectText = 23107;
constexpr int64_t kSameCampText = 23108;
constexpr int64_t kDigVipText = 23109;
constexpr int64_t kLootVipText = 23110;
constexpr int64_t kToVipText = 11447;
constexpr int64_t kNoResText = 191008;
constexpr const char* kSubPackageView = "SubPackageView";

// Also the base for the pickaxe effects: playPickaxEffect adds the mine type to it, so type 2
// plays 8802.
constexpr int64_t kDigEffect = 8800;
constexpr int64_t kAwardEffect1 = 8811;
constexpr int64_t kAwardEffect2 = 8813;
// The intervals, in seconds, of the three timers showLeft starts for a running dig.
constexpr double kDigEffectSeconds = 6.96;
constexpr double kPickaxEffectSeconds = 1;
constexpr double kDiggingSeconds = 1;
constexpr double kItemScale = 0.5;

constexpr const char* kOtherRow = "#c6c3ba";

using CampMineViewUtil::countText;
using CampMineViewUtil::kGreen;
using CampMineViewUtil::mine;
RoleBaseVo& ownRole() { return app().modules().get<RoleManager>().getRoleBaseVo(); }

// The dig and rob buttons' two looks; both stay pressable.
void setButtonLook(engine::Button& button, bool active) {
    // Texture, title colour and text style are all that change here, so onBtnDig and onBtnLoot
    // must test the remaining counts again on a press.
    button.loadTextures(active ? "component2.Btn_10.png" : "component2.Btn_52.png");
    button.setTitleColor(Color::convertToColor(active ? "#412400" : "#c6c4bb"));
    button.setParam("textStyle", std::string(active ? "t4" : "t3"));
}

// Offers a way to more tries: the VIP level is put into the text, and accepting opens the VIP
// function. Callers have already ruled out level 0.
void alertVip(int64_t textId, int vipLevel, const Lifetime* sender) {
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(textId, vipLevel);
    data.yesLabel = LanguageUtil::getLanguage(kToVipText);
    data.sender = sender;
    data.yesCallback = [] { app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Vip); };
    app().modules().get<Alert>().show(std::move(data));
}

// The key of an entry under a sort, and its second key.
int64_t primaryKey(int sortType, const CampMineLootVo& v) {
    // Both directions of a sort share a key, since lootBefore applies the direction. Everything
    // but level and fight falls to the mine type, which is the pickaxe sort's key.
    switch (sortType) {
    case MineSort::LvDown:
    case MineSort::LvUp: return v.getLv();
    case MineSort::FightDown:
    case MineSort::FightUp: return v.getFight();
    default: return v.getMineType();
    }
}
int64_t secondaryKey(int sortType, const CampMineLootVo& v) {
    // The pickaxe sort already uses the mine type as its first key, so its ties go to fight; the
    // level and fight sorts break theirs by mine type.
    switch (sortType) {
    case MineSort::PickaxDown:
    case MineSort::PickaxUp: return v.getFight();
    default: return v.getMineType();
    }
}

} // namespace

// The guide step gets its target through a lambda because mBtnDig is still null here; configUI
// fills it in later.
CampMineView::CampMineView(const ViewInit& init)
    : BaseViewT101(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::ForcesMine},
                                                .step = GuideConst::GuideStep::Three,
                                                .target = [this] { return std::static_pointer_cast<engine::Widget>(mBtnDig); },
                                                .direction = GuideConst::DirectionType::Left}}) {}

void CampMineView::configUI() {
    BaseViewT101::configUI();
    setTitle("campMine");
    mLeftArea = getWidget("leftArea");
    mImgLeftBg2 = getWidget("imgLeftBg2");
    mDigOperateArea = getWidget("digOperateArea");
    mBtnDig = getWidget<engine::Button>("btnDig");
    mLabDigTimes = getWidget<engine::RichLabel>("labDigTimes");
    mDiggingArea = getWidget("diggingArea");
    mLabDiggingLastTime = getWidget<engine::Label>("labDiggingLastTime");
    mPbDigging = getWidget<engine::ProgressBar>("pbDigging");
    // onDiggingTick sets the value itself once a second, so the bar takes on each value directly.
    mPbDigging->setAnimationEnabled(false);
    mGetAwardArea = getWidget("getAwardArea");
    // This area is a plain widget, not a button, and bindAllEvents puts the collect click on it.
    mGetAwardArea->setTouchEnabled(true);
    mHasArea = getWidget("hasArea");
    mNoArea = getWidget("noArea");
    mLabLootTimes = getWidget<engine::RichLabel>("labLootTimes");
    mBtnLoot = getWidget<engine::Button>("btnLoot");
    auto templ = getWidget("lootItem");
    // The template stays hidden as a row of its own; onItemEnter turns each row it receives
    // visible.
    templ->setVisible(false);
    mGvLoot = getWidget<engine::GridView>("gvLoot");
    mGvLoot->setItemModel(templ);
    // Rows are drawn on the grid's own notice, which must not be dropped while input is off.
    mEnter = mGvLoot->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave = mGvLoot->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

// Draws at once from what is already known, then asks for a fresh list. As deactive empties
// mLootList, the list half normally shows its empty area until the reply reaches onLootListBack.
void CampMineView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    showLeft();
    showMiddle();
    showLootList();
    app().globalEvents().dispatchEvent(Event::CAMP_MINE_GET_LOOT_LIST);
    // A repeated activation keeps the running timer instead of starting the 30 seconds anew.
    // deactive resets the handle, so the next opening starts its own.
    if (!mRefreshTimer) {
        Timer& timer = app().game().timer();
        mRefreshTimer = TimerHandle(timer, timer.addTimer(
                                               REFRESH_TIME,
                                               [](CampMineView&) {
                                                   app().globalEvents().dispatchEvent(Event::CAMP_MINE_GET_LOOT_LIST);
                                               },
                                               this));
    }
    mGuidePart.onActive();
}

// When the base class declines, nothing is torn down and the timers keep running. Otherwise the
// timers go first, then the list and the selection, so that the redraw below finds both empty.
bool CampMineView::deactive() {
    if (!BaseViewT101::deactive()) {
        return false;
    }
    mGuidePart.onDeactive();
    stopDigging();
    mRefreshTimer.reset();
    mLootList.clear();
    mSelected.reset();
    // The manager and the role are reached through the modules, which may already be gone while
    // the program shuts down.
    if (liveModules()) {
        // Every opening starts with the pickaxe sort and an empty list.
        mine().setLootSortType(std::nullopt);
        // With the sort cleared, this call stores PickaxDown as the new one and leaves the grid
        // with blank rows.
        showLootList();
    }
    return true;
}

void CampMineView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    bindEvent<&CampMineView::onBtnDig>(mBtnDig, engine::WidgetEvents::Clicked);
    bindEvent<&CampMineView::onGetAward>(mGetAwardArea, engine::WidgetEvents::Clicked);
    bindEvent<&CampMineView::onBtnLog>(getWidget("btnLogEnter"), engine::WidgetEvents::Clicked);
    bindEvent<&CampMineView::onBtnQs>(getWidget("btnQs"), engine::WidgetEvents::Clicked);
    bindEvent<&CampMineView::onBtnLoot>(mBtnLoot, engine::WidgetEvents::Clicked);
    // The three column titles pass their descending sort first, because sortBy takes that one when
    // the column was not sorted downwards before.
    bindEvent(getWidget("btnTitleLv"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { sortBy(MineSort::LvDown, MineSort::LvUp); });
    bindEvent(getWidget("btnTitleFight"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { sortBy(MineSort::FightDown, MineSort::FightUp); });
    bindEvent(getWidget("btnTitlePickaxLv"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { sortBy(MineSort::PickaxDown, MineSort::PickaxUp); });
}

void CampMineView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampMineView::onLootListBack>(Event::CAMP_MINE_LOOT_LIST_BACK);
    mine().addEventListener<&CampMineView::onInfoChange>(CampMineManager::LocalEvent::INFO_CHANGE, this);
}

void CampMineView::removeAllGlobalEventHandler() {
    // Looks the manager up without requiring it, unlike mine(), as this can run during teardown.
    // The listener must match the one added in addAllGlobalEventHandler.
    if (ModulesDefine* m = liveModules()) {
        if (CampMineManager* manager = m->find<CampMineManager>()) {
            manager->removeEventListener<&CampMineView::onInfoChange>(CampMineManager::LocalEvent::INFO_CHANGE, this);
        }
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

bool CampMineView::lootBefore(int sortType, int64_t ownId, const CampMineLootVo& a, const CampMineLootVo& b) {
    const bool aOwn = a.getPlayerId() == ownId;
    const bool bOwn = b.getPlayerId() == ownId;
    // Holds in both directions, so the own mine stays on top when the sort is reversed. Entries
    // that are both own or both foreign go on to the keys.
    if (aOwn != bOwn) {
        return aOwn;
    }
    const int64_t ka = primaryKey(sortType, a);
    const int64_t kb = primaryKey(sortType, b);
    // For LvDown, level 80 goes before 75; two entries of level 80 with mine types 2 and 3 put
    // type 2 first, and under LvUp they do the same. If both keys match, the result is false
    // either way round, as std::sort requires.
    if (ka == kb) {
        return secondaryKey(sortType, a) < secondaryKey(sortType, b);
    }
    const bool descending = sortType == MineSort::LvDown || sortType == MineSort::FightDown || sortType == MineSort::PickaxDown;
    return descending ? ka > kb : ka < kb;
}

std::optional<int64_t> CampMineView::getSelectedId() const {
    return mSelected ? std::optional<int64_t>(mSelected->getId()) : std::nullopt;
}

// Leaves the rob list alone, so a change in the dig or the counts costs the player neither his
// selection nor his scroll position.
void CampMineView::onInfoChange() {
    showLeft();
    showMiddle();
}

void CampMineView::onLootListBack(const std::vector<CampMineLootVo>& list) {
    // Copied because showLootList sorts it in place and the rows read from it long after the event
    // is over.
    mLootList = list;
    showLootList();
}

void CampMineView::showLeft() {
    // Without a state, none of the comparisons below holds: the three areas and the count are
    // hidden and no timer starts.
    const std::optional<int> state = mine().getNowDigState();
    const bool noops = state == DigState::Noops;
    const bool digging = state == DigState::Digging;
    // A finished dig and a robbed one are collected the same way.
    const bool collect = state == DigState::DigOut || state == DigState::BeLoot;
    mDiggingArea->setVisible(digging);
    mDigOperateArea->setVisible(noops);
    mLabDigTimes->setVisible(noops);
    mGetAwardArea->setVisible(collect);
    mBtnDig->setTitleText(LanguageUtil::getLanguage(noops ? kDigText : kDiggingText));
    // This method runs again on every INFO_CHANGE, so the timers and award effects of the previous
    // state must go before new ones start, or they would pile up.
    stopDigging();
    if (noops) {
        const int64_t left = mine().getLastDigTimes();
        mLabDigTimes->setText(countText(kCampMineViewDigTimesText, left, mine().getMaxDigTimes()));
        setButtonLook(*mBtnDig, left > 0);
    } else if (digging) {
        Timer& timer = app().game().timer();
        // Each of the three timers is paired with a direct call, since a timer first fires after
        // its interval; without it the countdown would show old text for a second and the dig
        // effect would be missing for almost seven.
        mDiggingTimer =
            TimerHandle(timer, timer.addTimer(kDiggingSeconds, [](CampMineView& v) { v.onDiggingTick(); }, this));
        onDiggingTick();
        mDigEffectTimer =
            TimerHandle(timer, timer.addTimer(kDigEffectSeconds, [](CampMineView& v) { v.playDigEffect(); }, this));
        playDigEffect();
        mPickaxEffectTimer =
            TimerHandle(timer, timer.addTimer(kPickaxEffectSeconds, [](CampMineView& v) { v.playPickaxEffect(); }, this));
        playPickaxEffect();
    } else if (collect) {
        // Both effects stay until the state changes, so their handles are kept for stopDigging.
        UIEffectManager& effects = app().modules().get<UIEffectManager>();
        mAwardEffect1 = effects.play(kAwardEffect1, mLeftArea);
        mAwardEffect2 = effects.play(kAwardEffect2, mLeftArea);
        // Above the rest of the left side, the sparkle over the glow.
        int top = 0;
        // With a highest child order of 5 the effects get 6 and 7. If all orders are negative, the
        // start value 0 counts and they get 1 and 2.
        for (const auto& child : mLeftArea->getChildren()) {
            top = std::max(top, child->getOrder());
        }
        mAwardEffect1->setOrder(top + 1);
        mAwardEffect2->setOrder(top + 2);
    }
}

// Clears whatever the last showLeft started, including the two award effects despite the name. Dig
// and pickaxe effects already playing are not held by the view, so for them just the repetition
// ends.
void CampMineView::stopDigging() {
    mDiggingTimer.reset();
    mDigEffectTimer.reset();
    mPickaxEffectTimer.reset();
    UIEffectManager::disposeIfLive(mAwardEffect1);
    UIEffectManager::disposeIfLive(mAwardEffect2);
}

void CampMineView::onDiggingTick() {
    // The manager's state may have moved on while the timer still runs; the end time would then no
    // longer belong to a running dig.
    if (mine().getNowDigState() != DigState::Digging) {
        return;
    }
    // Without a config row the total is 0, which forces the remaining time to 0 as well.
    const CampMineVo* row = mine().getNowDigConfigData();
    const int64_t total = row ? row->getTotalTime() : 0;
    // The end may pass before the server's next record: never a time below zero.
    const int64_t remaining =
        std::clamp<int64_t>(mine().getDigEndTime() - app().gameManager().getClientTime(), 0, std::max<int64_t>(total, 0));
    // With a total of 600 and the end at 1000, a clock of 850 leaves 150 and sets the bar to 450.
    // A clock of 1010 gives -10, held at 0, so the bar is full; a clock of 300 gives 700, held at
    // 600, so the bar starts at 0 and not below.
    mPbDigging->setMaxValue(static_cast<double>(total));
    mPbDigging->setValue(static_cast<double>(total - remaining));
    mLabDiggingLastTime->setText(TimeUtil::secondNormalTime(remaining));
}

void CampMineView::playDigEffect() {
    std::shared_ptr<engine::Widget> effect = app().modules().get<UIEffectManager>().play(kDigEffect, mLeftArea);
    // Just beneath the second background.
    effect->setOrder(mImgLeftBg2->getOrder() - 1);
}

void CampMineView::playPickaxEffect() {
    // One effect per pickaxe type: a type without a row plays none.
    const int type = mine().getNowType().value_or(0);
    // With no current type, type 0 is looked up, and the effect depends on whether that has a row.
    if (mine().getConfigDataByType(type)) {
        app().modules().get<UIEffectManager>().play(kDigEffect + type, mDiggingArea);
    }
}

void CampMineView::showMiddle() {
    mLabLootTimes->setText(countText(kLootTimesText, mine().getLastLootTimes(), mine().getMaxLootTimes()));
    // The rob button depends on the robs left, so it has to follow each change of the count.
    updateLootButton();
}

// Redraws the whole list half from mLootList and the stored sort. It is used for a new list, a new
// sort and the clearing on close, and it drops the selection each time.
void CampMineView::showLootList() {
    mHasArea->setVisible(!mLootList.empty());
    mNoArea->setVisible(mLootList.empty());
    // The sort is kept in the manager, not in the view; an unset one becomes the default here, so
    // the dereference below has a value.
    if (!mine().getLootSortType()) {
        mine().setLootSortType(MineSort::PickaxDown);
    }
    const int sort = *mine().getLootSortType();
    struct Header {
        const char* name;
        int up;
        int down;
    };
    for (const Header& h : {Header{"btnTitleLv", MineSort::LvUp, MineSort::LvDown},
                            Header{"btnTitleFight", MineSort::FightUp, MineSort::FightDown},
                            Header{"btnTitlePickaxLv", MineSort::PickaxUp, MineSort::PickaxDown}}) {
        // At most one arrow in the three headers is lit, the one whose sort is in force.
        const auto header = getWidget(h.name);
        header->seek<engine::StatePicture>("imgUpArrow")->setState(sort == h.up ? 1 : 0);
        header->seek<engine::StatePicture>("imgDownArrow")->setState(sort == h.down ? 1 : 0);
    }
    const int64_t ownId = ownRole().getID();
    // The sort and the own id are read once beforehand, so both stay the same for all comparisons
    // of one run.
    std::sort(mLootList.begin(), mLootList.end(), [sort, ownId](const CampMineLootVo& a, const CampMineLootVo& b) {
        return lootBefore(sort, ownId, a, b);
    });
    // Must come before the reload: onItemEnter picks a default entry only while nothing is
    // selected.
    mSelected.reset();
    // Short lists are padded to MIN_ITEM rows: 2 entries give 6 rows, of which indices 2 to 5 are
    // drawn blank, while 9 entries give 9 rows.
    mGvLoot->setItemCount(std::max(mLootList.size(), MIN_ITEM));
    mGvLoot->jumpToItem(0);
    mGvLoot->reloadData();
    // An empty list selects nothing, so selectEntry never runs and the button would keep the look
    // of the old selection.
    updateLootButton();
}

// Fills one row as the grid brings it in. Rows are reused, so each branch also has to undo what an
// earlier entry left: the click, the info area, the selection mark and the award cell.
void CampMineView::onItemEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item) {
        return;
    }
    const auto index = static_cast<size_t>(e.index);
    const engine::Widget::Ptr& row = e.item;
    row->setVisible(true);
    const engine::Widget::Ptr cellSlot = row->seekByName("propsItem");
    // Dropped before the padding check, so that a row turned blank does not keep the press of its
    // former entry.
    unbindEvent(row, engine::WidgetEvents::Clicked);
    if (index >= mLootList.size()) {
        row->seekByName("infoArea")->setVisible(false);
        row->seekByName("imgSelect")->setVisible(false);
        // Looks for an existing cell and creates none, as a blank row needs no award.
        if (PropsGrid* cell = PropsGrid::findItem(*cellSlot)) {
            cell->cache();
        }
        return;
    }
    const CampMineLootVo& entry = mLootList[index];
    row->seekByName("infoArea")->setVisible(true);
    const bool own = entry.getPlayerId() == ownRole().getID();
    auto setText = [&](const char* name, const std::string& text, std::string_view colour) {
        auto label = row->seek<engine::Label>(name);
        label->setText(text);
        Color::setLabelColor(*label, colour);
    };
    const std::string_view textColour = own ? kGreen : kOtherRow;
    setText("labCareer", std::string(LivethingConst::getCareerName(entry.getCareer())), textColour);
    setText("labName", entry.getName(), textColour);
    setText("labLv", std::to_string(entry.getLv()), textColour);
    // The comparison colour needs the factors of `recommed_fight_color`, which ships without rows.
    std::string_view fightColour = textColour;
    // The own row keeps its green, and without the comparison range a foreign row's fight keeps
    // the colour of its other labels.
    if (!own && app().modules().get<AttManager>().getFightComRange()) {
        fightColour =
            Color::getFightComColor(static_cast<double>(ownRole().getFight()), static_cast<double>(entry.getFight()));
    }
    setText("labFight", ExtendString::convertFightNumber(static_cast<double>(entry.getFight())), fightColour);
    row->seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(entry.getCamp()));
    row->seek<engine::Picture>("imgPickax")->loadTexture("campMine.Pickax" + std::to_string(entry.getMineType()) + ".png");

    // What robbing that mine gains; none for the own mine or a type or rebirth level without a row.
    const CampMineVo* config = mine().getConfigDataByType(entry.getMineType());
    const CampMineVo::AwardList* awards = config ? config->getLootAwardList(entry.getZsLv()) : nullptr;
    if (!own && awards && !awards->empty()) {
        // Asked before getItem, which supplies a cell where none was; the scale is set just on
        // such a new cell.
        const bool fresh = PropsGrid::findItem(*cellSlot) == nullptr;
        PropsGrid& cell = PropsGrid::getItem(cellSlot);
        if (fresh) {
            cell.setScale(kItemScale);
        }
        // One cell per row, so a longer award list shows its first entry alone.
        const KeyValueVo& first = awards->front();
        cell.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(first.getKey()),
                                  first.getValue());
    } else if (PropsGrid* cell = PropsGrid::findItem(*cellSlot)) {
        cell->cache();
    }

    // Index 0 is passed over because the sort puts the own mine there, which cannot be robbed.
    // With a single entry that one is taken, and if it is the own mine, updateLootButton gives the
    // button its inactive look.
    if (!mSelected && (mLootList.size() == 1 || index >= 1)) {
        selectEntry(entry);
    }
    // Comes after the default choice, so that a row which has just become the selected one is
    // marked too.
    markSelection(*row, index);
    // The grid also reports rows while the view is not active, such as during the redraw in
    // deactive; those are drawn but get no click.
    if (!isActived()) {
        return;
    }
    bindEvent(row, engine::WidgetEvents::Clicked, [this, index](const engine::WidgetEvent&) {
        // The index is looked up at the press, and the list may have become shorter since the row
        // was filled.
        if (index < mLootList.size()) {
            selectEntry(mLootList[index]);
        }
    });
}

void CampMineView::onItemLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // Undoes the click and the award cell of onItemEnter; the remaining widgets are overwritten or
    // hidden when the row enters again.
    unbindEvent(e.item, engine::WidgetEvents::Clicked);
    if (PropsGrid* cell = PropsGrid::findItem(*e.item->seekByName("propsItem"))) {
        cell->cache();
    }
}

void CampMineView::selectEntry(const CampMineLootVo& entry) {
    if (mSelected && mSelected->getId() == entry.getId()) {
        return;
    }
    // Keeps a copy, so the selection does not point into mLootList, which sorting and new lists
    // rearrange.
    mSelected = entry;
    // Repaints the rows in view, which clears the old mark and sets the new one; other rows get
    // theirs in onItemEnter.
    for (size_t index : mGvLoot->getVisibleIndices()) {
        if (engine::Widget::Ptr row = mGvLoot->getCell(index)) {
            markSelection(*row, index);
        }
    }
    updateLootButton();
}

void CampMineView::markSelection(const engine::Widget& row, size_t index) {
    // Compares ids, not positions, and padded rows beyond the list are never marked.
    const bool selected = mSelected && index < mLootList.size() && mLootList[index].getId() == mSelected->getId();
    row.seekByName("imgSelect")->setVisible(selected);
}

void CampMineView::updateLootButton() {
    // Active means a foreign mine is selected and a rob is left. A mine of the same camp still
    // counts, as onBtnLoot merely asks for a confirmation there.
    setButtonLook(*mBtnLoot,
                  mSelected && mSelected->getPlayerId() != ownRole().getID() && mine().getLastLootTimes() > 0);
}

void CampMineView::sortBy(int down, int up) {
    // A second press on a column sorted downwards turns it upwards; an upward column, or a
    // different one, becomes downward. The entries at hand are sorted again without a new request.
    mine().setLootSortType(mine().getLootSortType() == down ? up : down);
    showLootList();
}

void CampMineView::onBtnDig() {
    // Reported before any test, so the guide hears of the tap even when the press leads nowhere.
    mGuidePart.onTap(mBtnDig.get());
    if (mine().getNowDigState() != DigState::Noops) {
        return;
    }
    if (mine().getLastDigTimes() > 0) {
        app().globalEvents().dispatchEvent(Event::OPEN_CAMP_MINE_PICKAX_VIEW);
        return;
    }
    // A result of 0 gets a plain notice; any other value is shown as the VIP level in the offer.
    const int vip = mine().checkTimesIsMaxByType(CampMineManager::MineTimesKind::Dig);
    if (vip == 0) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kCampMineViewNoDigText));
        return;
    }
    alertVip(kDigVipText, vip, this);
}

void CampMineView::onGetAward() { app().globalEvents().dispatchEvent(Event::OPEN_CAMP_MINE_GET_AWARD_VIEW); }

void CampMineView::onBtnLog() { app().globalEvents().dispatchEvent(Event::OPEN_CAMP_MINE_LOG_VIEW); }

void CampMineView::onBtnQs() {
    CampMineViewUtil::showHelp(kCampMineViewHelpText, getWidget("btnQs"));
}

// Checks from the general to the particular: scene resources, a selection, not the own mine, robs
// left, and at last the camp. The first one that fails answers the press with its own message or
// window, so the order decides which the player sees.
void CampMineView::onBtnLoot() {
    if (!app().modules().get<SubPackageManager>().checkSceneResComplete(SceneConst::CampMineSceneTid)) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoResText));
        app().game().ui().open(kSubPackageView);
        return;
    }
    if (!mSelected) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoSelectText));
        return;
    }
    if (mSelected->getPlayerId() == ownRole().getID()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kOwnMineText));
        return;
    }
    if (mine().getLastLootTimes() <= 0) {
        const int vip = mine().checkTimesIsMaxByType(CampMineManager::MineTimesKind::Loot);
        if (vip == 0) {
            app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoLootText));
            return;
        }
        alertVip(kLootVipText, vip, this);
        return;
    }
    // Robbing someone of the own camp is allowed, but only after the player agrees.
    if (mSelected->getCamp() == ownRole().getCampId()) {
        AlertData data;
        data.type = 2;
        data.content = LanguageUtil::getLanguage(kSameCampText);
        data.sender = this;
        // The entry chosen at the press, whatever a refresh selects meanwhile.
        data.yesCallback = [this, entry = *mSelected] { loot(entry); };
        app().modules().get<Alert>().show(std::move(data));
        return;
    }
    loot(*mSelected);
}

void CampMineView::loot(const CampMineLootVo& entry) {
    // Reached directly or from the confirmation. The event carries just the entry's id.
    app().game().ui().clearJumpCache();
    app().globalEvents().dispatchEvent(Event::CAMP_MINE_LOOT, entry.getId());
}
