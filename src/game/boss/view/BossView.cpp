/*
 * Runs the boss hub window: it offers the boss tabs, lights their red points and turns BossManager
 * events into changes of the 3D stage in the model area. A stage event goes through
 * applyStageEvent(), which looks up its row in stageRule(), takes down the stages listed there and
 * then puts up the one to show. Stages are created on first use and are only deactivated
 * afterwards, so the next event can reuse them. The prison stage also changes how touches travel:
 * while it is up, the background lets them through and onBgClick() passes clicks into the prison
 * scene.
 */
#include "game/boss/view/BossView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/boss/view/IBossPage.h"
#include "game/boss/view/View3DSingleBossModelComponent.h"
#include "game/common/view3D/View3DMonsterModelComponent.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/URLManager.h"

namespace {

using BossConst::BossType;
using E = BossManager::LocalEvent;
namespace FunctionId = ModuleOpenConst::FunctionId;

// The first two are fallbacks for a showcase record that names no scene; the prison stage has no
// such choice and uses its own.
constexpr const char* kShowcaseScene = "boss_empty";
constexpr const char* kDemonScene = "evilself_empty";
constexpr const char* kPrisonScene = "singleboss_empty";

// Null while the client shuts down.

// The tabs whose red point the hub sets, by the function that lights it.
struct RedPointTab {
    // Serves twice: to ask the main menu for the red point and to fetch the text of the tab's
    // badge.
    int64_t funId;
    BossType type;
};
// updateRedPoints() touches the tabs listed here and no others, so a new boss mode needs a row to
// get its red point from the hub.
constexpr RedPointTab kRedPointTabs[] = {
    {FunctionId::HeartBoss, BossType::DEMONS},
    {FunctionId::SingleBoss, BossType::SINGLEBOSS},
    {FunctionId::WorldBoss, BossType::WORLDBOSS},
    {FunctionId::TreasureBoss, BossType::TREASUREBOSS},
};

// Tells whether a tutorial is one of those for which checkGuide() points at the single boss tab.
bool isSingleBossGuide(int64_t tid) {
    using namespace GuideConst::GuideType;
    return tid == SingleBoss || tid == SingleBoss2 || tid == SingleBoss3 || tid == SingleBoss4 ||
           tid == SingleBossAgain || tid == SingleBossAgain2;
}

} // namespace

// Finds the row for an event. The search result is used without a test for the end, so a new
// StageEvent must get a row here. PrisonUpdate and PrisonItem remove nothing: a showcase or demon
// that is up stays until one of its own rows takes it down.
const BossView::StageRule& BossView::stageRule(StageEvent event) {
    static const std::vector<StageRule> kTable{
        {StageEvent::BossModel, {Stage::Prison, Stage::Demon}, Stage::Showcase},
        {StageEvent::BossDel, {Stage::Showcase}, std::nullopt},
        {StageEvent::DemonModel, {Stage::Showcase, Stage::Prison}, Stage::Demon},
        {StageEvent::DemonDel, {Stage::Demon}, std::nullopt},
        {StageEvent::PrisonUpdate, {}, Stage::Prison},
        {StageEvent::PrisonItem, {}, Stage::Prison},
        {StageEvent::PrisonClose, {Stage::Prison}, std::nullopt},
    };
    return *std::find_if(kTable.begin(), kTable.end(), [event](const StageRule& r) { return r.event == event; });
}

BossView::~BossView() = default;

// Built once, on the first call, in the order of BossConst's list. The reference stays valid for
// the whole run because the list is a function static.
const std::vector<TabEntry>& BossView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = [] {
        std::vector<TabEntry> out;
        for (const BossConst::TabDesc& d : BossConst::getTabShowList()) {
            TabEntry e;
            e.type = int64_t(d.type);
            e.viewName = std::string(d.viewName);
            out.push_back(std::move(e));
        }
        return out;
    }();
    return kTabs;
}

// A tab with no function id has no lock and is shown; any other follows the open state of its
// function.
bool BossView::checkTabBtnIsShow(int64_t type) {
    const std::optional<int64_t> funId = BossConst::tabOpenSignToType(BossType(type));
    return !funId || app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(*funId);
}

void BossView::configUI() {
    BaseFullScreenViewT::configUI();
    setBg(kBackground);
    setBgIsShow(true);
    // The background hears clicks, to hand them to the prison floor.
    if (mFsBg) {
        mFsBg->setTouchEnabled(true);
    }
    // Touches start switched off here; showTabShowView() turns them on again for the treasure
    // ground.
    if (mModelArea) {
        mModelArea->setTouchEnabled(false);
    }
}

void BossView::active(const ViewArgs& args) {
    mTabBtnArea->setVisible(true);
    mBtnClose->setVisible(true);
    // The reselection of the last tab is no request: the tutorial waits for the one that comes.
    mActivating = true;
    BaseFullScreenViewT::active(args);
    mActivating = false;
    updateRedPoints();
}

// Taking down the prison reaches for the background and getUI() to restore their touch flags, so
// the stages go before the base class closes the window.
bool BossView::deactive() {
    for (Stage s : {Stage::Showcase, Stage::Demon, Stage::Prison}) {
        removeStage(s);
    }
    return BaseFullScreenViewT::deactive();
}

void BossView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    if (mFsBg) {
        bindEvent<&BossView::onBgClick>(mFsBg, engine::WidgetEvents::Clicked);
    }
}

void BossView::onBgClick(const engine::WidgetEvent& e) {
    // The floor's name plates and models lie under the background: the click goes on to them.
    if (!mPrison || !mPrison->isActived() || !mPrison->getScene() || !mPrison->getScene()->getScene()) {
        return;
    }
    // The click's own point is handed on unchanged, and the prison scene picks what lies under it
    // within the given distance.
    mPrison->getScene()->getScene()->injectTouch(e.point, kPrisonPickDistance, kPrisonTouchKind);
}

void BossView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    // Each listener added here has its counterpart in removeAllGlobalEventHandler(). A new event
    // must be entered in both, or the manager would keep calling a view that has stopped
    // listening.
    BossManager& b = service<BossManager>();
    b.addEventListener<&BossView::onChangeBg>(E::BOSS_CHANGE_BG, this);
    b.addEventListener<&BossView::onBossModel>(E::BOSS_MODEL_CHANGE, this);
    b.addEventListener<&BossView::onBossDel>(E::BOSS_DEL_MODEL, this);
    b.addEventListener<&BossView::onDemonModel>(E::DEMON_MODEL_CHANGE, this);
    b.addEventListener<&BossView::onDemonDel>(E::DEMON_DEL_MODEL, this);
    b.addEventListener<&BossView::onPrisonUpdate>(E::SINGLE_BOSS_MODEL_UPDATA, this);
    b.addEventListener<&BossView::onPrisonClose>(E::SINGLE_BOSS_MODEL_CLOSE, this);
    b.addEventListener<&BossView::onPrisonSelect>(E::SINGLE_BOSS_MODEL_SELECT, this);
    b.addEventListener<&BossView::onPrisonOpenEffect>(E::SINGLE_BOSS_OPEN_EFFECT, this);
    b.addEventListener<&BossView::onPrisonItem>(E::SINGLE_BOSS_ADD_BOSS_ITEM, this);
    b.addEventListener<&BossView::onRedPointChange>(E::RED_POINT_CHANGE, this);
}

void BossView::removeAllGlobalEventHandler() {
    // At shutdown the registry or the manager can already be gone; then there is nothing to
    // unsubscribe from and only the base class cleans up.
    if (ModulesDefine* m = liveModules(); m && m->find<BossManager>()) {
        BossManager& b = m->get<BossManager>();
        b.removeEventListener<&BossView::onChangeBg>(E::BOSS_CHANGE_BG, this);
        b.removeEventListener<&BossView::onBossModel>(E::BOSS_MODEL_CHANGE, this);
        b.removeEventListener<&BossView::onBossDel>(E::BOSS_DEL_MODEL, this);
        b.removeEventListener<&BossView::onDemonModel>(E::DEMON_MODEL_CHANGE, this);
        b.removeEventListener<&BossView::onDemonDel>(E::DEMON_DEL_MODEL, this);
        b.removeEventListener<&BossView::onPrisonUpdate>(E::SINGLE_BOSS_MODEL_UPDATA, this);
        b.removeEventListener<&BossView::onPrisonClose>(E::SINGLE_BOSS_MODEL_CLOSE, this);
        b.removeEventListener<&BossView::onPrisonSelect>(E::SINGLE_BOSS_MODEL_SELECT, this);
        b.removeEventListener<&BossView::onPrisonOpenEffect>(E::SINGLE_BOSS_OPEN_EFFECT, this);
        b.removeEventListener<&BossView::onPrisonItem>(E::SINGLE_BOSS_ADD_BOSS_ITEM, this);
        b.removeEventListener<&BossView::onRedPointChange>(E::RED_POINT_CHANGE, this);
    }
    BaseFullScreenViewT::removeAllGlobalEventHandler();
}

// Runs on a tab change. The window title comes from the boss type and falls back to kTitle when no
// tab is selected or the type has no title of its own.
void BossView::showTabShowView(const ViewArgs& args) {
    BaseFullScreenViewT::showTabShowView(args);
    const std::optional<int64_t> type = getNowTabType();
    const std::string_view title = type ? BossConst::viewTitle(BossType(*type)) : std::string_view{};
    setTitle(title.empty() ? std::string(kTitle) : std::string(title));
    // Only the treasure ground's page takes touches on the model area; the prison floor gets
    // its touches from the background instead.
    if (mModelArea) {
        // An empty optional compares unequal to any value, so with no tab selected the model area
        // takes no touches.
        mModelArea->setTouchEnabled(type == int64_t(BossType::TREASUREBOSS));
    }
    checkGuide();
}

void BossView::onBtnQsClicked() {
    // The page is asked for its IBossPage side at run time; with no page, a page without that
    // interface or no help button, the click does nothing.
    if (auto* page = dynamic_cast<IBossPage*>(getNowTabShowView()); page && mBtnQs) {
        page->showQs(mBtnQs);
    }
}

// Tab visibility is worked out again only when at least one of the opened functions belongs to a
// boss tab.
void BossView::onFunctionOpenHandler(const std::vector<int64_t>& ids) {
    const bool bossFunction =
        std::any_of(ids.begin(), ids.end(), [](int64_t id) { return BossConst::tabOpenSignToFunId(id).has_value(); });
    if (bossFunction) {
        updateTabBtnShowState();
    }
}

void BossView::updateRedPoints() {
    const MainMenuManager& menu = app().modules().get<MainMenuManager>();
    // The tip manager may be absent; a lit tab then gets an empty badge instead of its text.
    const auto* tips = app().modules().find<NewOpenTipManager>();
    for (const RedPointTab& tab : kRedPointTabs) {
        bool lit = menu.getMainMenuRedPointState(tab.funId);
        // The treasure ground has a second source: when the main menu reports no red point for it,
        // its own manager is asked as well.
        if (!lit && tab.type == BossType::TREASUREBOSS) {
            lit = app().modules().get<TreasureBossManager>().getHasRedPoint();
        }
        if (lit) {
            showTabThingTip(int64_t(tab.type), 0, 0, tips ? BadgeValue(tips->getNewStr(int(tab.funId))) : BadgeValue());
        } else {
            hideTabThingTip(int64_t(tab.type));
        }
    }
}

void BossView::onRedPointChange() { updateRedPoints(); }

// Shows the tutorial's pointer on the single boss tab. It stays away while the hub is opening,
// when that tab is already selected, and unless a single boss tutorial stands at step two. Since
// showTabShowView() calls it, choosing another wrong tab brings the pointer up again.
void BossView::checkGuide() {
    if (mActivating || getNowTabType() == int64_t(BossType::SINGLEBOSS)) {
        return;
    }
    const GuideManager& guide = app().modules().get<GuideManager>();
    if (!isSingleBossGuide(guide.getCurrentGuideTid()) || guide.getCurrentGuideStepId() != GuideConst::GuideStep::Two) {
        return;
    }
    auto it = mTabBtnDic.find(int64_t(BossType::SINGLEBOSS));
    // The tab may have no button, in which case there is nothing to point at.
    if (it == mTabBtnDic.end()) {
        return;
    }
    app().modules().get<Guide>().showGuideView(it->second, GuideConst::DirectionType::Right, false, std::nullopt, false,
                                               std::nullopt, kGuideText);
}

// The stages.

int BossView::liveStageCount() const {
    int n = 0;
    // Each test yields 0 or 1, and the null check comes first, so a stage that was not created yet
    // counts as 0.
    n += mShowcase && mShowcase->isActived();
    n += mDemon && mDemon->isActived();
    n += mPrison && mPrison->isActived();
    return n;
}

// Removal comes before showing, so the outgoing stage has given up its touch settings when the
// next one starts. For example, DemonModel during the prison takes the prison down, restores the
// swallowing of touches and then shows the demon. A showcase row without a record ends after the
// removal; the prison needs none, as its handlers fill it afterwards.
void BossView::applyStageEvent(StageEvent event, const ShowcaseRecord* record) {
    const StageRule& rule = stageRule(event);
    for (Stage s : rule.removed) {
        removeStage(s);
    }
    if (!rule.shown) {
        return;
    }
    if (*rule.shown == Stage::Prison) {
        preparePrison();
    } else if (record) {
        showShowcase(*rule.shown, *record);
    }
}

void BossView::removeStage(Stage stage) {
    switch (stage) {
    case Stage::Showcase:
        if (mShowcase) {
            mShowcase->deactive();
        }
        break;
    case Stage::Demon:
        if (mDemon) {
            mDemon->deactive();
        }
        break;
    case Stage::Prison:
        // The touch flags are restored only if the prison was really up, matching preparePrison(),
        // which clears them only when it is not yet active.
        if (mPrison && mPrison->isActived()) {
            mPrison->deactive();
            if (mFsBg) {
                mFsBg->setSwallowTouches(true);
            }
            if (getUI()) {
                getUI()->setSwallowTouches(true);
            }
        }
        break;
    }
}

void BossView::showShowcase(Stage stage, const ShowcaseRecord& record) {
    const bool isBoss = stage == Stage::Showcase;
    // A reference to the member itself, so the component created below is stored in mShowcase or
    // mDemon.
    std::unique_ptr<View3DMonsterModelComponent>& slot = isBoss ? mShowcase : mDemon;
    // The scene is picked when the component is created. Later records reuse that component and
    // change the model, the weapons and, for a boss, the position.
    if (!slot) {
        View3DMonsterModelComponent::Param param;
        param.parent = getModelArea();
        param.scene = URLManager::getMapResURL(record.scene.value_or(isBoss ? kShowcaseScene : kDemonScene));
        param.showRP = false;
        slot = std::make_unique<View3DMonsterModelComponent>(app(), std::move(param));
    }
    slot->active();
    slot->update({.body = record.modelId, .leftWeapon = record.leftWeaponId, .rightWeapon = record.rightWeaponId});
    slot->dirRevert();
    slot->setScale(kShowcaseScale);
    // A position in the record counts for the boss showcase; the demon ignores it.
    if (isBoss && record.pos) {
        slot->setModelPosition(*record.pos);
    }
}

void BossView::preparePrison() {
    // Must run before the activation below, which would make this test false. With swallowing off,
    // touches are no longer held back by the background and the window's root.
    if (!mPrison || !mPrison->isActived()) {
        if (mFsBg) {
            mFsBg->setSwallowTouches(false);
        }
        if (getUI()) {
            getUI()->setSwallowTouches(false);
        }
    }
    if (!mPrison) {
        // The floor spans the whole window, so that every slot and plate fits.
        if (mModelArea && mModelArea->getParent()) {
            // The area is centred on its parent: for a parent of 1280 by 720 it gets that size and
            // the position 640, 360. This happens once, as the stage object is kept.
            const engine::Size full = mModelArea->getParent()->getSize();
            mModelArea->setAnchorPoint({0.5, 0.5});
            mModelArea->setSize(full);
            mModelArea->setPosition({full.width / 2, full.height / 2});
        }
        StageParams params;
        params.parent = getModelArea();
        params.scene = URLManager::getMapResURL(kPrisonScene);
        params.showRP = false;
        mPrison = framework::make<View3DSingleBossModelComponent>(app(), params);
    }
    if (!mPrison->isActived()) {
        mPrison->active();
    }
}

// Without an active prison there is no plate to locate, and the caller gets nullopt.
std::optional<engine::Vector2> BossView::getSingblBossItemScreenPosition(int64_t index) const {
    if (!mPrison || !mPrison->isActived()) {
        return std::nullopt;
    }
    return mPrison->getBossItemScreenPosition(int(index));
}

void BossView::onChangeBg() { setBg(kBackground); }

void BossView::onBossModel(const ShowcaseRecord& record) { applyStageEvent(StageEvent::BossModel, &record); }

void BossView::onBossDel() { applyStageEvent(StageEvent::BossDel); }

void BossView::onDemonModel(const ShowcaseRecord& record) { applyStageEvent(StageEvent::DemonModel, &record); }

void BossView::onDemonDel() { applyStageEvent(StageEvent::DemonDel); }

void BossView::onPrisonUpdate(const PrisonModelRecord& record) {
    // The rule for this event shows the prison, which creates mPrison if need be. That is why the
    // pointer is used below without a test, and why the order matters.
    applyStageEvent(StageEvent::PrisonUpdate);
    mPrison->updateSigleModel(record.index, record.bossVo, record.actionName);
}

void BossView::onPrisonClose() { applyStageEvent(StageEvent::PrisonClose); }

void BossView::onPrisonSelect(const int& index) {
    // Unlike an update or a plate, a selection does not bring the prison up; one that arrives
    // before the stage exists is dropped.
    if (mPrison) {
        mPrison->setSelect(index);
    }
}

void BossView::onPrisonOpenEffect(const int& index) {
    if (mPrison) {
        mPrison->playOpenEffect(index);
    }
}

void BossView::onPrisonItem(const NamePlateRecord& record) {
    // A plate may arrive before the first model, so this event too puts the stage up before
    // mPrison is used.
    applyStageEvent(StageEvent::PrisonItem);
    mPrison->addBossItem(record);
}
