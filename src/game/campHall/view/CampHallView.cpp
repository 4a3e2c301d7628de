/*
 * Runs the faction hall's main screen: a 3D stage of buildings on the background, with a header,
 * buttons and an activity notice around it. Touches on the background go to the stage, which
 * reports the building hit; a frame later the press passes the tutorial gate and opens a page.
 * Faction flags, the faction level and module unlocks decide each building's look. The stage is
 * built on the first opening and survives closing, while the faction callbacks last for one
 * opening. The tutorial state is shared by the press handlers, the camera callback and the close
 * button's order.
 */
#include "game/campHall/view/CampHallView.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/audio/AudioConst.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/CampHallTerritory.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"

namespace {
namespace F = ModuleOpenConst::FunctionId;
namespace G = GuideConst::GuideType;
namespace S = CampHallConst::BuildingState;
using CampHallConst::FlagKey::CampStep;
using CampHallConst::FlagKey::Hall;

// May be null, so callers test it; without it flags read as false and the faction level as 0.
CampHallFaction* faction() { return app().modules().find<CampHallFaction>(); }
bool isOpen(int64_t function) { return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(function); }
bool flag(int key) {
    CampHallFaction* f = faction();
    return f != nullptr && f->getFlagValue(key);
}
// An empty key list gives false, which is how the shop's rule never turns red.
bool anyFlag(std::span<const int> keys) {
    return std::any_of(keys.begin(), keys.end(), [](int k) { return flag(k); });
}
bool contains(std::span<const int> keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

constexpr int kStudyRole = 9;
constexpr int kStudyPet = 10;
constexpr int kArmor = 14;
constexpr std::array<int, 2> STUDY_KEY{kStudyRole, kStudyPet};
constexpr std::array<int, 3> TASK_KEY{3, 2, 4};
constexpr std::array<int, 3> LAND_FLAG_KEY{16, 17, 18};
// The lowest faction level that unlocks the study building. An unknown level counts as 0 and so
// stays locked.
constexpr int64_t CAMP_STUDY_OPEN_LEVEL = 1;
constexpr double kBadgeX = 68;
constexpr double kBadgeY = 10;
constexpr double kMarkerShift = 15;

// The building table: the red rule's flags (none: never red) and whether the faction's level
// must reach the study level.
struct Rule {
    std::string_view key;
    std::span<const int> red;
    bool needsLevel;
};
constexpr std::array<int, 1> HALL_KEY{Hall};
constexpr std::array<int, 1> STEP_KEY{CampStep};
constexpr std::array<int, 1> ARMOR_KEY{kArmor};
// The keys must match those in buildings(). A building without a rule here is shown as normal,
// with neither its unlock nor its flags looked at.
constexpr std::array<Rule, 6> kRules{{{"lobby", HALL_KEY, false},
                                      {"training", STUDY_KEY, true},
                                      {"manor", LAND_FLAG_KEY, false},
                                      {"shop", {}, false},
                                      {"challenge", STEP_KEY, false},
                                      {"shenmo", ARMOR_KEY, false}}};

const Rule* ruleOf(std::string_view key) {
    for (const Rule& r : kRules) {
        if (r.key == key) {
            return &r;
        }
    }
    return nullptr;
}
} // namespace

const std::vector<CampHallView::BuildingRow>& CampHallView::buildings() {
    // Each row gives the building key, its label widget, its tutorial and its function. A 0 as
    // tutorial means no guide points at the building; a 0 as function means no unlock check, and
    // the lobby is opened by an event instead of a link.
    static const std::vector<BuildingRow> kRows{
        {"lobby", "wtHall", 0, 0},
        {"training", "wtStudy", 0, F::ForeceStudyRole},
        {"manor", "wtLandOpt", G::CampLandMap, F::ForceLand},
        {"shop", "wtShop", 0, F::CampScoreShop},
        {"challenge", "wtPosition", G::CampPost, F::ForcesNoble},
        {"shenmo", "wtArmor", 0, F::GrowArmor},
    };
    return kRows;
}

const std::vector<ShopConst::CurrencyType>& CampHallView::getCurrencyTypeList() {
    static const std::vector<ShopConst::CurrencyType> kList{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::TavrinCoin,
                                                            ShopConst::CurrencyType::Reputation};
    return kList;
}

void CampHallView::configUI() {
    BaseFullScreenViewT::configUI();
    mImgViewTitle->setVisible(false);
    mBtnQs->setVisible(false);
    getWidget("wtEventTemplate")->setVisible(false);
    getWidget("wtSmallEventTemplate")->setVisible(false);
    mModelArea->setTouchEnabled(false);
    // The background carries the stage: it takes the touches it hands on to the pick and the
    // tilt, and covers the whole screen, since the stage draws centred on it and picks across
    // the screen.
    mFsBg->setTouchEnabled(true);
    mFsBg->setSize(getUI()->getSize());
    // These labels serve as templates: they stay hidden here, and initFuncTitle hands clones of
    // them to the stage.
    for (const BuildingRow& b : buildings()) {
        engine::Widget::Ptr w = getWidget(b.label);
        w->setVisible(false);
        w->setScale(0.9);
    }
    if (CampHallTerritory* land = app().modules().find<CampHallTerritory>()) {
        land->requestProgress();
    }
    getWidget("wtEvent")->setVisible(false);
    getWidget("wtEventSmall")->setVisible(false);
}

void CampHallView::dtor() {
    // The stage goes before the base is torn down, since it was built with this view's background
    // as its parent.
    mStage.reset();
    BaseFullScreenViewT::dtor();
}

void CampHallView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    mFsBg->setSwallowTouches(false);
    getUI()->setSwallowTouches(false);
    // Closing only deactivates the stage, so a later opening finds it here and skips the building
    // step.
    if (!mStage) {
        StageParams p;
        p.parent = mFsBg;
        p.scene = URLManager::getMapResURL(kScene);
        View3DCampHallComponent::Callbacks cb;
        // The stage callbacks capture this view by raw pointer, so each one checks the token
        // before touching it.
        const LifetimeToken life = lifetimeToken();
        cb.clickEvent = [this, life](const std::string& key) {
            if (life.expired()) {
                return;
            }
            // Counted for each report, whatever the key, so that the release handler can tell
            // whether its pick hit something.
            ++mReports;
            if (key != View3DCampHallComponent::kSaleArmor) {
                app().game().audio().playEffect(
                    URLManager::getAudioURL(std::string_view(AudioConst::UIAudioConst::Normal_Button)), 1, 1);
            }
            // The reaction waits a frame: the pick is still under way.
            app().game().timer().delayCallback(0, [this, key] { onFuncClickEventHandler(key); }, this);
        };
        cb.initEvent = [this, life](const std::string& key) {
            if (!life.expired()) {
                onUpdateModelState(key);
            }
        };
        // The tutorial check waits for the camera, because the marker is placed at a building's
        // screen position and presses are refused until the move state is set.
        cb.moveFinishEvent = [this, life] {
            if (!life.expired() && mStage && mStage->getMoveState()) {
                checkGuide();
            }
        };
        mStage = framework::make<View3DCampHallComponent>(app(), std::move(p), std::move(cb));
    }
    // The stage must exist before the calls below: initFuncTitle uses it untested, and
    // refreshBuilding does nothing without it.
    mStage->active();
    app().game().ui().open(kChatView, this);
    initFuncTitle();
    onUpdateCampInfoHandler();
    onActvityStateChangeHandler();
    initFlagValue();
}

// Undoes what an opening set up: the chat view is closed, the stage paused, the marker removed and
// the close button put back in its order. With the marker pointer cleared, checkGuide can place a
// new one next time.
bool CampHallView::deactive() {
    const bool done = BaseFullScreenViewT::deactive();
    app().game().ui().close(kChatView);
    if (mStage) {
        mStage->deactive();
    }
    if (mMarker) {
        mMarker->removeFromParent();
        mMarker.reset();
    }
    liftClose(false);
    return done;
}

void CampHallView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    namespace WE = engine::WidgetEvents;
    bindEvent(mFsBg, WE::TouchBegan, [this](const engine::WidgetEvent& e) {
        // A new touch forgets the last release, so an old touch id cannot swallow this touch's
        // click.
        mReleaseReported.reset();
        if (mStage) {
            mStage->onRayCastSingleAlliance(e.point.x, e.point.y, "start");
            mStage->onHandleTouchBegan(e.point);
        }
    });
    bindEvent(mFsBg, WE::TouchMoved, [this](const engine::WidgetEvent& e) {
        if (mStage) {
            mStage->onHandleTouchMoved(e.point);
        }
    });
    bindEvent(mFsBg, WE::TouchEnded, [this](const engine::WidgetEvent& e) {
        if (mStage) {
            // A hit is seen by comparing the counter around the pick. If it goes from 4 to 5, this
            // touch's id is stored and its click is dropped; if it stays at 4, the click does its
            // own pick.
            const int before = mReports;
            mStage->onRayCastSingleAlliance(e.point.x, e.point.y, "finish");
            if (mReports != before) {
                mReleaseReported = e.touchId;
            }
            mStage->onHandleTouchEnd(e.point);
        }
    });
    bindEvent(mFsBg, WE::Clicked, [this](const engine::WidgetEvent& e) {
        // The click follows the release of the same touch: when the release already reported
        // a building, the tap has had its press.
        if (std::exchange(mReleaseReported, std::nullopt) == e.touchId) {
            return;
        }
        if (mStage) {
            mStage->onRayCastSingleAlliance(e.point.x, e.point.y, "click");
        }
    });
    bindEvent<&CampHallView::onActivityHandler>(getWidget("btnActivity"), WE::Clicked);
    bindEvent<&CampHallView::onActivityNoticeHandler>(getWidget("btnNotice"), WE::Clicked);
    bindEvent<&CampHallView::onTaskHandler>(getWidget("btnTask"), WE::Clicked);
    bindEvent<&CampHallView::onEnterCampLandHandler>(getWidget("btnEnterCamp"), WE::Clicked);
    bindEvent<&CampHallView::onEventHandler>(getWidget("btnEvent"), WE::Clicked);
    bindEvent<&CampHallView::onHeadHandler>(getWidget("wtHead"), WE::Clicked);
}

void CampHallView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    // Each opening gets its own lifetime. The faction callbacks are tied to its token, and
    // removeAllGlobalEventHandler ends it, so they need no removal one by one.
    mOpening = std::make_unique<Lifetime>();
    const LifetimeToken opening = mOpening->lifetimeToken();
    if (CampHallFaction* f = faction()) {
        f->onCampInfoUpdate([this] { onUpdateCampInfoHandler(); }, opening);
        f->onFlagValueChange([this](int key) { onFlagValueChangeHandler(key); }, opening);
    }
    app().modules().get<CampHallManager>().addEventListener<&CampHallView::onActvityStateChangeHandler>(
        CampHallManager::LocalEvent::ACTIVITY_STATE_CHANGE, this);
}

void CampHallView::removeAllGlobalEventHandler() {
    mOpening.reset();
    if (CampHallManager* hall = app().modules().find<CampHallManager>()) {
        hall->removeEventListener<&CampHallView::onActvityStateChangeHandler>(
            CampHallManager::LocalEvent::ACTIVITY_STATE_CHANGE, this);
    }
    BaseFullScreenViewT::removeAllGlobalEventHandler();
}

void CampHallView::sceneOpenEffect() {
    if (mStage) {
        // Presses on buildings stay without effect until the stage reports the camera move as
        // done, since isPostGuide tests that state.
        mStage->moveCamera();
    }
}

void CampHallView::initFuncTitle() {
    for (const BuildingRow& b : buildings()) {
        // Cloning leaves the template label in the layout, ready for the next opening.
        engine::Widget::Ptr clone = getWidget(b.label)->clone();
        mStage->addWidght(std::string(b.key), clone);
    }
}

// --- states and red points ---

int CampHallView::buildingState(std::string_view key) const {
    const Rule* rule = ruleOf(key);
    if (rule == nullptr) {
        return S::Normal;
    }
    for (const BuildingRow& b : buildings()) {
        if (b.key != key) {
            continue;
        }
        if (b.function != 0 && !isOpen(b.function)) {
            return S::Forbid;
        }
    }
    if (rule->needsLevel) {
        CampHallFaction* f = faction();
        const int64_t level = f ? f->campLevel().value_or(0) : 0;
        if (level < CAMP_STUDY_OPEN_LEVEL) {
            return S::Forbid;
        }
    }
    return anyFlag(rule->red) ? S::Red : S::Normal;
}

void CampHallView::refreshBuilding(std::string_view key) {
    // Before the stage is built there is nothing to paint; active() calls initFlagValue
    // afterwards, which catches up.
    if (!mStage) {
        return;
    }
    if (key == "shenmo") {
        mStage->updateGrowArmorState();
    }
    mStage->setBuildingState(std::string(key), buildingState(key));
}

void CampHallView::onUpdateModelState(const std::string& key) { refreshBuilding(key); }

void CampHallView::activityRedPointState() {
    engine::Widget::Ptr btn = getWidget("btnActivity");
    if (app().modules().get<CampHallManager>().isRedPointActivity()) {
        ThingTipIcon::show(btn, kBadgeX, kBadgeY);
    } else {
        ThingTipIcon::hide(btn);
    }
}

void CampHallView::taskRedPointState() {
    engine::Widget::Ptr btn = getWidget("btnTask");
    // Hidden first, so the badge is gone when none of the task flags is set any more.
    ThingTipIcon::hide(btn);
    if (anyFlag(TASK_KEY)) {
        ThingTipIcon::show(btn, kBadgeX, kBadgeY);
    }
}

// Paints all buildings and badges from the current flags. This is needed at each opening, because
// flag changes are not listened to while the view is closed.
void CampHallView::initFlagValue() {
    refreshBuilding("training");
    refreshBuilding("shenmo");
    refreshBuilding("challenge");
    activityRedPointState();
    refreshBuilding("manor");
    refreshBuilding("shop");
    taskRedPointState();
    refreshBuilding("lobby");
}

void CampHallView::onFlagValueChangeHandler(int key) {
    // The first matching line acts.
    if (contains(STUDY_KEY, key)) {
        refreshBuilding("training");
    } else if (key == CampStep) {
        refreshBuilding("challenge");
    } else if (contains(CampHallConst::ActivityFlagKey, key)) {
        activityRedPointState();
        // The task badge is tested inside this branch, because a key that matches the activity
        // list never reaches the lines below it.
        if (contains(TASK_KEY, key)) {
            taskRedPointState();
        }
    } else if (key == kArmor) {
        refreshBuilding("shenmo");
    } else if (key == Hall) {
        refreshBuilding("lobby");
    } else if (contains(LAND_FLAG_KEY, key)) {
        refreshBuilding("manor");
    }
}

// --- header and notice ---

void CampHallView::onUpdateCampInfoHandler() {
    CampHallFaction* f = faction();
    const std::optional<CampHallFaction::CampFigures> info = f ? f->campFigures() : std::nullopt;
    // Without figures the header keeps its last content. The training building is still refreshed,
    // as its lock depends on the faction level.
    if (!info) {
        refreshBuilding("training");
        return;
    }
    getWidget<engine::Label>("labLevel")->setText(std::to_string(info->level) + LanguageUtil::getLanguage(kLevelText));
    getWidget<engine::Picture>("imgCampName")->loadTexture(URLManager::getCampNameIcon(std::to_string(info->campId)));
    getWidget<engine::Picture>("imgCampIcon")->loadTexture(URLManager::getCampIcon(std::to_string(info->campId)));
    // The top level's row has no upgrade experience: the bar shows full.
    const int64_t need = info->upgradeExp.value_or(0);
    getWidget<engine::ProgressBar>("pbLevel")->setPercent(CampHallConst::expPercent(info->curExp, need));
    refreshBuilding("training");
}

void CampHallView::onActvityStateChangeHandler() {
    const auto& state = app().modules().get<CampHallManager>().getActivityState();
    engine::Widget::Ptr notice = getWidget("wtNotice");
    // No state and an activity id of 0 both mean that there is nothing to announce.
    if (!state || state->activityId == 0) {
        notice->setVisible(false);
        return;
    }
    notice->setVisible(true);
    const std::string_view icon = CampHallConst::Activity_Icon(state->activityId);
    // An activity without an icon leaves the picture as it was.
    if (!icon.empty()) {
        getWidget<engine::Picture>("imgPlayIcon")->loadTexture(std::string(icon));
    }
    // A positive time stamp announces a start and shows it as hours and minutes in UTC; 0 or less
    // reads as running.
    getWidget<engine::Label>("labState")->setText(
        state->timeStamp > 0
            ? LanguageUtil::getLanguage(kComingText, TimeUtil::timeConversion(state->timeStamp, "hh:MM", TimeUtil::Zone::Utc))
            : LanguageUtil::getLanguage(kRunningText));
}

// --- presses ---

void CampHallView::onFuncClickEventHandler(const std::string& key) {
    OpenLinkUtil& links = app().modules().get<OpenLinkUtil>();
    UI& ui = app().game().ui();
    if (key == View3DCampHallComponent::kSaleArmor) {
        if (!ui.isOpened("ShopView")) {
            if (CampHallFaction* f = faction()) {
                f->openArmorPreSale();
            }
        }
        return;
    }
    const BuildingRow* row = nullptr;
    for (const BuildingRow& b : buildings()) {
        row = b.key == key ? &b : row;
    }
    // An unknown key does nothing. The row's tutorial number lets the gate pass the building that
    // the current guide points at and refuse the others.
    if (row == nullptr || !isPostGuide(row->guide)) {
        return;
    }
    if (row->guide != 0) {
        updateGuide();
    }
    if (key == "lobby") {
        app().modules().get<CampHallManager>().dispatchEvent(CampHallManager::LocalEvent::OPEN_SELF_CAMP_VIEW);
        return;
    }
    // The pre-sale view is closed before the shop is opened through its link.
    if (key == "shop" && ui.isOpened("CampArmorPreSaleView")) {
        ui.close("CampArmorPreSaleView");
    }
    links.open(row->function);
}

void CampHallView::onHeadHandler() { onFuncClickEventHandler("lobby"); }

void CampHallView::onActivityHandler() {
    // A tutorial number of 0 matches no guide, so this button is refused while a building guide is
    // in its second step.
    if (isPostGuide(0)) {
        app().modules().get<OpenLinkUtil>().open(F::ForcesActivity);
    }
}

void CampHallView::onActivityNoticeHandler() {
    if (!isPostGuide(0)) {
        return;
    }
    const auto& state = app().modules().get<CampHallManager>().getActivityState();
    if (!state || state->activityId == 0) {
        return;
    }
    app().modules().get<OpenLinkUtil>().open(F::ForcesActivity);
    // The tab is chosen after the page has been asked to open. An activity without a tab of its
    // own leaves the page's selection alone.
    if (const std::optional<int64_t> tab = CampHallConst::Activity_tab(state->activityId)) {
        if (CampHallFaction* f = faction()) {
            f->selectDefaultActivity(*tab);
        }
    }
}

void CampHallView::onTaskHandler() { app().modules().get<OpenLinkUtil>().open(F::ForcesTask); }

void CampHallView::onEventHandler() {
    if (!isPostGuide(0)) {
        return;
    }
    if (CampHallFaction* f = faction()) {
        f->openEventView();
    }
}

void CampHallView::onEnterCampLandHandler() {
    Guide& guide = app().modules().get<Guide>();
    // The forced guide and the raised close button are dropped before the checks below, so they do
    // not linger when the press ends in a message.
    if (mGuide) {
        guide.exitForceGuide();
        liftClose(false);
    }
    if (app().modules().get<SceneTypeManager>().isInSelfCampScene()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kInBaseText));
        return;
    }
    const GuideManager& gm = app().modules().get<GuideManager>();
    // With a guide under way, the button works only in step two of the CampLand guide. In other
    // cases the press is reported as a click on the guide's mask.
    if (mGuide && !(gm.getCurrentGuideTid() == G::CampLand && gm.getCurrentGuideStepId() == GuideConst::GuideStep::Two)) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    app().modules().get<OpenLinkUtil>().open(F::ForcesStation);
}

// --- tutorial ---

bool CampHallView::isPostGuide(int64_t guideType) {
    if (!mStage || !mStage->getMoveState()) {
        return false;
    }
    const GuideManager& gm = app().modules().get<GuideManager>();
    const int64_t current = gm.getCurrentGuideTid();
    if (mGuide && gm.getCurrentGuideStepId() == GuideConst::GuideStep::Two &&
        (current == G::CampPost || current == G::CampLandMap)) {
        if (guideType == current) {
            return true;
        }
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return false;
    }
    return true;
}

// Moves a building guide from step two to step three once its target was pressed. It does nothing
// unless checkGuide started the guide here. Clearing mGuide opens the gate for the other buildings
// again.
void CampHallView::updateGuide() {
    const GuideManager& gm = app().modules().get<GuideManager>();
    const int64_t current = gm.getCurrentGuideTid();
    if (!mGuide || gm.getCurrentGuideStepId() != GuideConst::GuideStep::Two ||
        (current != G::CampLandMap && current != G::CampPost)) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, int64_t(GuideConst::GuideStep::Three),
                                       std::optional<bool>(true), std::optional<bool>(true), std::optional<bool>());
    mGuide = false;
    if (mMarker) {
        mMarker->removeFromParent();
        mMarker.reset();
    }
}

// Starts the hint for a guide in step two, called when the camera move ends. CampLand points at
// the enter button under a forced mask; the two building guides set a marker effect on the stage
// instead.
void CampHallView::checkGuide() {
    const GuideManager& gm = app().modules().get<GuideManager>();
    if (gm.getCurrentGuideStepId() != GuideConst::GuideStep::Two || !mStage) {
        return;
    }
    const int64_t current = gm.getCurrentGuideTid();
    if (current == G::CampLand) {
        mGuide = true;
        startForceGuide();
        app().modules().get<Guide>().showGuideView(getWidget("btnEnterCamp"), GuideConst::DirectionType::Right, false,
                                                   true);
        return;
    }
    const char* building = current == G::CampPost ? "challenge" : current == G::CampLandMap ? "manor" : nullptr;
    if (building == nullptr) {
        return;
    }
    // Set before the marker is placed, so presses are limited to the target even if its screen
    // position is not available.
    mGuide = true;
    if (mMarker) {
        return;
    }
    const auto at = mStage->getBuildingScreenPosition(building);
    if (!at) {
        return;
    }
    mMarker = app().modules().get<UIEffectManager>().play(kMarkerEffect, getUI());
    if (mMarker) {
        // The marker is shifted 15 to the right, and for CampPost by half of the second value as
        // well. A building at x 300 with a second value of 80 gets x 315 and a y offset of -40;
        // for CampLandMap the y offset is 0.
        const double dy = current == G::CampPost ? -at->second / 2 : 0;
        mMarker->setPosition(at->first.x + kMarkerShift, at->first.y + dy);
    }
}

void CampHallView::startForceGuide() {
    engine::Widget::Ptr btn = getWidget("btnEnterCamp");
    const engine::Vector2 p = btn->getScreenPosition();
    const engine::Size s = btn->getSize();
    // The forced guide gets the button's screen rectangle, read at this moment. The close button
    // is then raised, so it can still be reached above the mask.
    app().modules().get<Guide>().showForceGuide(this, {p.x, p.y, s.width, s.height}, {}, false);
    liftClose(true);
}

// Above the forced guide's mask while it shows, back in its place after.
void CampHallView::liftClose(bool top) {
    // The stored order doubles as the mark that the button is raised. Starting from order 5, the
    // first lift stores 5, a second one is ignored so that the top order is not stored over it,
    // and lowering restores 5 and clears the mark. Lowering a button that was not raised does
    // nothing.
    if (top && !mCloseOrder) {
        mCloseOrder = mBtnClose->getOrder();
        mBtnClose->setOrder(kTopOrder);
    } else if (!top && mCloseOrder) {
        mBtnClose->setOrder(*std::exchange(mCloseOrder, std::nullopt));
    }
}
