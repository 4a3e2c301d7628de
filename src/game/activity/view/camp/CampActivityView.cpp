/*
 * Drives a page with a row of activity entries and the details of the chosen one beside them.
 * mCurTabIndex, counted from 1, is the shared state: selectTabIndex sets it, and refreshRightView
 * and onBtnJoinClicked read it. Events from the camp, boss, war and limited-activity managers
 * refresh just the part they concern, such as the red points or a running mark. The award grid
 * fills its cells from mAwardList on enter notices, so that list has to be complete before the
 * grid is reloaded.
 */
#include "game/activity/view/camp/CampActivityView.h"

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
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/camp/model/CampBossManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/vo/CampActivityCfgVo.h"
#include "game/camp/view/CampMainView.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/PropsGrid.h"

namespace {

namespace CampHallTab = CampHallConst::ActivityTab;
using Flag = CampConst::FlagKey;
namespace F = ModuleOpenConst::FunctionId;

CampManager& camp() { return app().modules().get<CampManager>(); }

// Gives null for a null parent as well as for a name that isn't found, so lookups on an absent
// entry can be chained.
template <class T = engine::Widget>
std::shared_ptr<T> part(const std::shared_ptr<engine::Widget>& in, std::string_view name) {
    return in ? in->seek<T>(name) : nullptr;
}

bool campfireRunning() {
    return app().modules().get<LimitActivityManager>().getStateById(ActivityConst::LimitActivityId::CampParty) ==
           ActivityConst::LimitActivityState::Star;
}

bool bossRunning() {
    return app().modules().get<CampBossManager>().getBossState() == CampBossManager::BossState::LIVING;
}

// Where each red point sits and the flags that light it.
struct RedPoint {
    int entry; // 0: the statistics button
    std::vector<Flag> flags;
    double rightInset;
};
const std::vector<RedPoint>& redPoints() {
    static const std::vector<RedPoint> kPoints = {
        {int(CampHallTab::Task), {Flag::TaskAward, Flag::TaskComplete, Flag::CardLimitTime, Flag::TaskAccept}, 10},
        {int(CampHallTab::Fire), {Flag::CampQuestion}, 10},
        {int(CampHallTab::Hole), {Flag::CampMine}, 10},
        {int(CampHallTab::Boss), {Flag::CampBoss}, 10},
        {int(CampHallTab::Battle), {Flag::CampWar}, 10},
        {0, {Flag::CampWarAward}, 15},
    };
    return kPoints;
}

} // namespace

// Up to four items, the strip is cut to their width and takes no touches: 3 cells of 80 give (80 +
// 9) * 3 + 13 = 280, and no items give 13. From the fifth item on the width is fixed at kWideStrip
// and the grid can be scrolled by touch.
CampActivityView::Strip CampActivityView::stripFor(size_t items, double cellWidth) {
    if (items > 4) {
        return {kWideStrip, true};
    }
    return {(cellWidth + 9) * double(items) + 13, false};
}

// The target is a lambda because mBtnJoin is still empty at construction and is set in configUI;
// reading it late gives the real button. The close button belongs to CampMainView, and is null
// when that view isn't open.
CampActivityView::CampActivityView(const ViewInit& init)
    : View(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::ForcesMine},
                                                .step = GuideConst::GuideStep::Two,
                                                .target = [this] { return mBtnJoin; },
                                                .direction = GuideConst::DirectionType::Right,
                                                .forceMask = true,
                                                .closeButton = []() -> std::shared_ptr<engine::Widget> {
                                                    View* main = app().game().ui().getOpenedUI(CampMainView::kModuleName);
                                                    return main ? main->getWidget("btnClose") : nullptr;
                                                }}}) {}

void CampActivityView::configUI() {
    // The widgets are named from 1 while the array starts at 0, so wt_activity1 lands in slot 0.
    for (int i = 0; i < kEntries; ++i) {
        mBtnTabList[size_t(i)] = getWidget("wt_activity" + std::to_string(i + 1));
    }
    mGvAward = getWidget<engine::GridView>("gv_award");
    mBtnJoin = getWidget("btn_join");
    mBtnStatistic = getWidget("btnStatistic");
    mBtnWarrule = getWidget("btnWarrule");
    auto cell = getWidget("awardCell");
    cell->setVisible(false);
    mAwardCellWidth = getWidget("img_award")->getSize().width;
    mGvAward->setItemModel(cell);
    // The cells are filled on the grid's own notices, which must not be dropped while input is off.
    mAwardEnter = mGvAward->connect(engine::WidgetEvents::ItemEnter,
                                    [this](const engine::WidgetEvent& e) { onAwardEnter(e); });
    mAwardLeave = mGvAward->connect(engine::WidgetEvents::ItemLeave,
                                    [this](const engine::WidgetEvent& e) { onAwardLeave(e); });
}

// Takes the 1-based number used by CampHallTab and mCurTabIndex: 1 gives slot 0, and a number
// outside 1 to kEntries gives null.
std::shared_ptr<engine::Widget> CampActivityView::entry(int n) const {
    return n >= 1 && n <= kEntries ? mBtnTabList[size_t(n - 1)] : nullptr;
}

void CampActivityView::active(const ViewArgs& args) {
    View::active(args);
    // Read before the reset below, which would lose it; a page with no entry chosen yet starts on
    // Task.
    const int first = mCurTabIndex.value_or(int(CampHallTab::Task));
    // A reopened page selects its last entry again and always redraws the right side.
    mCurTabIndex.reset();
    selectTabIndex(first);
    // This comes before the campfire, boss and war refreshes because it hides the progress marks
    // and rewrites the entry texts, and would otherwise wipe out what they set.
    refreshLeftView();
    refreshRedPoints();
    mGuidePart.onActive();
    refreshCampfire();
    refreshBoss();
    refreshWar();
}

bool CampActivityView::deactive() {
    const bool done = View::deactive();
    mGuidePart.onDeactive();
    // The effect is started again by selectTabIndex on the next opening, so it needn't live while
    // the page is closed.
    UIEffectManager::disposeIfLive(mSelectEffect);
    return done;
}

void CampActivityView::clearCache() {
    mAwardList.clear();
    View::clearCache();
}

void CampActivityView::bindAllEvents() {
    View::bindAllEvents();
    for (int i = 1; i <= kEntries; ++i) {
        bindEvent(entry(i), engine::WidgetEvents::Clicked, [this, i](const engine::WidgetEvent&) { onEntryClick(i); });
    }
    bindEvent<&CampActivityView::onStatisticClick>(mBtnStatistic, engine::WidgetEvents::Clicked);
    bindEvent<&CampActivityView::onWarRuleClick>(mBtnWarrule, engine::WidgetEvents::Clicked);
    bindEvent<&CampActivityView::onBtnJoinClicked>(mBtnJoin, engine::WidgetEvents::Clicked);
}

void CampActivityView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    auto& m = app().modules();
    m.get<CampManager>().addEventListener<&CampActivityView::refreshRedPoints>(CampManager::LocalEvent::FLAG_VALUE_CHANGE,
                                                                               this);
    m.get<CampManager>().addEventListener<&CampActivityView::onDefaultActivity>(
        CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY, this);
    m.get<CampBossManager>().addEventListener<&CampActivityView::onBossStateChange>(
        CampBossManager::LocalEvent::BOSS_STATE_CHANGE, this);
    m.get<CampWarManager>().addEventListener<&CampActivityView::refreshWar>(CampWarManager::LocalEvent::StateChange, this);
    m.get<LimitActivityManager>().addEventListener<&CampActivityView::refreshCampfire>(
        LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, this);
}

void CampActivityView::removeAllGlobalEventHandler() {
    // Modules may be gone by the time a view is torn down, so each manager is looked up and
    // skipped when absent; the base class call runs either way.
    if (ModulesDefine* m = liveModules()) {
        if (auto* c = m->find<CampManager>()) {
            c->removeEventListener<&CampActivityView::refreshRedPoints>(CampManager::LocalEvent::FLAG_VALUE_CHANGE, this);
            c->removeEventListener<&CampActivityView::onDefaultActivity>(CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY,
                                                                         this);
        }
        if (auto* b = m->find<CampBossManager>()) {
            b->removeEventListener<&CampActivityView::onBossStateChange>(CampBossManager::LocalEvent::BOSS_STATE_CHANGE,
                                                                         this);
        }
        if (auto* w = m->find<CampWarManager>()) {
            w->removeEventListener<&CampActivityView::refreshWar>(CampWarManager::LocalEvent::StateChange, this);
        }
        if (auto* l = m->find<LimitActivityManager>()) {
            l->removeEventListener<&CampActivityView::refreshCampfire>(LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE,
                                                                       this);
        }
    }
    View::removeAllGlobalEventHandler();
}

// A default sent by the camp manager takes the same path as a click, but without the war request
// that onEntryClick sends for Battle.
void CampActivityView::onDefaultActivity(const int64_t& n) { selectTabIndex(int(n)); }

void CampActivityView::onBossStateChange() { refreshBoss(); }

// Updates the marks on each call, but redraws the right side only when the number changes, so
// choosing the current entry again keeps the award list where it was scrolled. active clears
// mCurTabIndex first to force that redraw. A number with no entry hides the marks and is still
// stored.
void CampActivityView::selectTabIndex(int n) {
    for (int i = 1; i <= kEntries; ++i) {
        auto mark = part(entry(i), "img_selected");
        if (!mark) {
            continue;
        }
        if (i != n) {
            mark->setVisible(false);
            continue;
        }
        mark->setVisible(true);
        UIEffectManager::disposeIfLive(mSelectEffect);
        mSelectEffect = app().modules().get<UIEffectManager>().play(kSelectEffect, mark);
        if (mSelectEffect) {
            const engine::Size size = mark->getSize();
            mSelectEffect->setPosition(size.width / 2, size.height / 2);
            if (i == int(CampHallTab::Hole) || i == int(CampHallTab::Boss) || i == int(CampHallTab::Battle)) {
                mSelectEffect->setScale(0.65, 1.5);
            }
        }
    }
    if (mCurTabIndex == n) {
        return;
    }
    mCurTabIndex = n;
    refreshRightView();
}

void CampActivityView::refreshLeftView() {
    const auto& rows = camp().getActivityCfgList();
    // Bounded by both the configured rows and the slots: with fewer rows the remaining entries are
    // left as they are, and surplus rows are ignored.
    for (size_t i = 0; i < rows.size() && i < size_t(kEntries); ++i) {
        const CampActivityCfgVo& vo = rows[i];
        const auto& item = mBtnTabList[i];
        part(item, "img_selected")->setVisible(mCurTabIndex == int(i) + 1);
        part(item, "img_progressing")->setVisible(false);
        part<engine::Label>(item, "lbl_desc")->setText(std::string(vo.getOpenTimeStr()));
        part<engine::Picture>(item, "img_icon")->loadTexture("camp.activityIcon" + std::to_string(vo.getId()) + ".png");
    }
}

void CampActivityView::refreshRightView() {
    const CampActivityCfgVo* vo = mCurTabIndex ? camp().getActivityCfgVo(*mCurTabIndex) : nullptr;
    // With nothing chosen or no configuration for the number, the right side keeps what it showed.
    if (!vo) {
        return;
    }
    auto title = getWidget<engine::Picture>("imgCurTitle");
    title->loadTexture("camp.activityTitle" + std::to_string(vo->getId()) + ".png");
    title->sizeToImage();
    getWidget<engine::RichLabel>("rlbl_introduce")->setText(std::string(vo->getIntroduce()));

    mGvAward->jumpToLeft();
    const int64_t rebirth = app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    // The award package depends on the role's rebirth level, so the same entry can show different
    // rewards as that level changes.
    mAwardId = vo->getAwardId(rebirth);
    mAwardList.clear();
    // An id of 0 or less means no package: the list stays empty, and the grid below is still given
    // one column because of the max.
    if (mAwardId > 0) {
        for (const auto& item : app().modules().get<RewardPackageManager>().getPropsVoListById(mAwardId)) {
            mAwardList.push_back(item);
        }
    }
    const Strip strip = stripFor(mAwardList.size(), mAwardCellWidth);
    mGvAward->setSize({strip.width, mGvAward->getSize().height});
    mGvAward->setTouchEnabled(strip.touchable);
    mGvAward->jumpToTop();
    // One row of cells across.
    mGvAward->setColumns(int(std::max<size_t>(mAwardList.size(), 1)));
    mGvAward->setItemCount(mAwardList.size());
    mGvAward->reloadData();
    mBtnWarrule->setVisible(mCurTabIndex == int(CampHallTab::Battle));
}

void CampActivityView::onAwardEnter(const engine::WidgetEvent& e) {
    // A notice with no cell, or with an index outside the current list, is ignored rather than
    // used to read out of range.
    if (!e.item || e.index < 0 || size_t(e.index) >= mAwardList.size()) {
        return;
    }
    e.item->setParam("scale_disabled", int64_t(1));
    e.item->setVisible(true);
    // Asked before getItem, which hands back a grid either way, so the scale and the hidden count
    // are set once per bound grid.
    const bool fresh = PropsGrid::findItem(*e.item) == nullptr;
    PropsGrid& grid = PropsGrid::getItem(e.item);
    if (fresh) {
        grid.setScale(0.8);
        grid.setIsShowNumLabel(false);
    }
    grid.setDataByPropsVo(mAwardList[size_t(e.index)], std::nullopt);
}

void CampActivityView::onAwardLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // Undoes onAwardEnter: the grid goes back to its cache, and the cell's parameter is dropped
    // even when no grid was found.
    if (PropsGrid* grid = PropsGrid::findItem(*e.item)) {
        grid->cache();
    }
    e.item->removeParam(PropsGrid::kCellParam);
}

void CampActivityView::refreshRedPoints() {
    for (const RedPoint& point : redPoints()) {
        const auto at = point.entry == 0 ? mBtnStatistic : entry(point.entry);
        if (!at) {
            continue;
        }
        bool on = false;
        for (Flag flag : point.flags) {
            on = on || camp().getFlagValue(flag);
        }
        if (on) {
            // The inset is taken from the right edge: on an entry 200 wide with an inset of 10 the
            // point sits at x 190.
            ThingTipIcon::show(at, at->getSize().width - point.rightInset, 10);
        } else {
            ThingTipIcon::hide(at);
        }
    }
}

// Sets the mark and the text colour together for one entry; the text itself stays as
// refreshLeftView or refreshWar last wrote it.
void CampActivityView::showRunning(int n, bool running) {
    const auto item = entry(n);
    part(item, "img_progressing")->setVisible(running);
    if (auto label = part<engine::Label>(item, "lbl_desc")) {
        Color::setLabelColor(*label, running ? kRunningColour : kIdleColour);
    }
}

void CampActivityView::refreshCampfire() { showRunning(int(CampHallTab::Fire), campfireRunning()); }

void CampActivityView::refreshBoss() { showRunning(int(CampHallTab::Boss), bossRunning()); }

void CampActivityView::refreshWar() {
    const CampWarManager& war = app().modules().get<CampWarManager>();
    const std::optional<int64_t> first = war.getFirstOpenTime();
    // Before the war's first information there is no opening time: the row's text stays.
    mBtnStatistic->setVisible(first && *first <= 0);
    // While the opening is still ahead, the countdown replaces the row's text and the return
    // leaves the mark and colour as they were. With 50 seconds left it uses the soon text, from 61
    // up a formatted time. An opening time of 0 or less, or one already past, goes on to the
    // running state, where anything but End counts as running.
    if (first) {
        const int64_t left = *first - app().gameManager().getClientTime();
        if (left > 0) {
            const std::string when =
                left <= 60 ? LanguageUtil::getLanguage(kWarSoonText) : TimeUtil::secondChineseTime1(left);
            part<engine::Label>(entry(int(CampHallTab::Battle)), "lbl_desc")->setText(LanguageUtil::getLanguage(kWarOpensInText, when));
            return;
        }
    }
    showRunning(int(CampHallTab::Battle), war.getState() != CampWarConst::State::End);
}

void CampActivityView::onEntryClick(int n) {
    // The request goes out before the selection, and the page is drawn from what is known now
    // without waiting for a reply.
    if (n == int(CampHallTab::Battle)) {
        app().globalEvents().dispatchEvent(Event::REQ_CAMP_WAR_INFO);
    }
    selectTabIndex(n);
}

void CampActivityView::onStatisticClick() {
    app().globalEvents().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW, std::optional<int>(CampWarConst::StatisticViewTab::Statistic));
}

void CampActivityView::onWarRuleClick() { camp().dispatchEvent(CampManager::LocalEvent::OPEN_WAR_RULE_VIEW); }

void CampActivityView::onBtnJoinClicked() {
    mGuidePart.onTap(mBtnJoin.get());
    OpenLinkUtil& links = app().modules().get<OpenLinkUtil>();
    Message& message = app().modules().get<Message>();
    // No selection becomes 0, which matches no entry and ends in the default message.
    switch (mCurTabIndex.value_or(0)) {
    case int(CampHallTab::Task):
        camp().goToNextGuide(GuideConst::GuideStep::Two, GuideConst::GuideStep::Three, GuideConst::GuideType::CampTask);
        links.open(F::ForcesTask);
        mGuide = false;
        break;
    case int(CampHallTab::Fire):
        // Campfire and boss share one destination, so the state is checked first and an idle
        // activity gets a message instead of the link.
        if (campfireRunning()) {
            links.open(F::ForcesStation);
        } else {
            message.show(LanguageUtil::getLanguage(kCampfireIdleText));
        }
        break;
    case int(CampHallTab::Hole): links.open(F::ForcesMine); break;
    case int(CampHallTab::Boss):
        if (bossRunning()) {
            links.open(F::ForcesStation);
        } else {
            message.show(LanguageUtil::getLanguage(kBossIdleText));
        }
        break;
    case int(CampHallTab::Battle): links.open(F::ForcesWar); break;
    default: message.show(LanguageUtil::getLanguage(kNoEntryText)); break;
    }
}
