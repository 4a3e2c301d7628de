/*
 * Runs the main page: a list of steps on one side, and the awards, experience, level, fight count
 * and boss model that go with them. active subscribes first, then draws each part from
 * DemonsManager; the refresh methods hold no copy of its numbers and can be called again whenever
 * they change. A tap on a step goes through selectStep into the model, and showSelectStep draws
 * the outcome and sends the boss's model to BossManager. Fighting is decided by decideFight, a
 * plain function of five values, and onFightClick acts on its answer. Steps count from 1 while
 * grid items count from 0.
 */
#include "game/singleBoss/demons/view/DemonsView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global/GlobalEventSet.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/model/BossManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/tip/AwardCells.h"
#include "game/duplicate/consts/FightNumColorTxt.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/PropsManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/singleBoss/demons/view/DemonsViewKit.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

using namespace DemonsViewKit;

namespace {

using DemonsE = DemonsManager::LocalEvent;
using GuideConst::GuideStep::Three;
using GuideConst::GuideStep::Two;
namespace G = GuideConst::GuideType;

// Uses lookups that may come back null at each stage, so closing the page still works when the
// context or its modules no longer exist.
BossManager* liveBoss() {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    return modules ? modules->find<BossManager>() : nullptr;
}

bool stepFunctionOpen() {
    return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::HeartBoss_Step);
}

std::string demonsViewLevelText(int level) { return std::to_string(level) + LanguageUtil::getLanguage(DemonsView::kLevelUnit); }

} // namespace

// The order of the tests is the rule. No fights left wins over all else: both cards held gives
// NoCardLeft, otherwise Panel. With a fight left, being in the scene gives InScene even if the
// steps differ. Outside it, current step 3 with step 2 selected gives Ask, and 3 with 3 gives
// Enter.
DemonsView::Fight DemonsView::decideFight(int timesLeft, bool bothCards, bool inScene, int currentStep,
                                          int selectedStep) {
    if (timesLeft <= 0) {
        return bothCards ? Fight::NoCardLeft : Fight::Panel;
    }
    if (inScene) {
        return Fight::InScene;
    }
    return currentStep != selectedStep ? Fight::Ask : Fight::Enter;
}

// Only the number left changes colour: 2 of 3 shows a green "2" and zero or less a red number,
// each followed by "/3" in its own fixed colour.
std::string DemonsView::timesText(int timesLeft, int maxTimes) {
    return HtmlUtil::color(std::to_string(timesLeft), timesLeft > 0 ? "#74fd54" : "#ff3334") +
           HtmlUtil::color("/" + std::to_string(maxTimes), "#fffcec");
}

DemonsView::DemonsView(const ViewInit& init)
    : View(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {G::Demons1},
                                                .step = Two,
                                                .target = [this] { return mBtnDevour; },
                                                .next = Three,
                                                .isContinue = true,
                                                .takeOverAtOne = true},
                         GuideParticipant::Step{.guides = {G::Demons, G::Demons2, G::Demons3, G::Demons4},
                                                .step = Two,
                                                .target = [this] { return mBtnFight; },
                                                .next = Three,
                                                .isContinue = false,
                                                .takeOverAtOne = true}}) {}

DemonsView::~DemonsView() = default;

void DemonsView::configUI() {
    View::configUI();
    mGridFloor = getWidget<engine::GridView>("gridFloor");
    auto floorTemplate = getWidget("floorTemplate");
    floorTemplate->setParam("scale_disabled", int64_t{1});
    floorTemplate->setVisible(true);
    mGridFloor->setItemModel(floorTemplate);
    mGvAward = getWidget<engine::GridView>("gvAward");
    auto awardTemplate = getWidget("awardTemplate");
    awardTemplate->setVisible(true);
    mGvAward->setItemModel(awardTemplate);
    mExpPanel = getWidget("expPanel");
    mLabExp = getWidget<engine::Label>("labExp");
    mLevPanel = getWidget("levPanel");
    mTxtLev = getWidget<engine::Label>("txtLev");
    mLevMaxPanel = getWidget("levMaxPanel");
    mTxtMaxLev = getWidget<engine::Label>("txtMaxLev");
    mTxtExp = getWidget<engine::RichLabel>("txtExp");
    mProBarLev = getWidget<engine::ProgressBar>("proBarLev");
    mProBarLev->setMaxValue(100);
    mBtnDevour = getWidget("btnDevour");
    mBtnLevUp = getWidget("btnLevUp");
    mBtnFight = getWidget("btnFight");
    mTxtTime = getWidget<engine::RichLabel>("txtTime");
    mBtnAddTime = getWidget("btnAddTime");
    mAddTimePanel = getWidget("addTimePanel");
    mBtnWeek = getWidget("btnWeek");
    mBtnMouth = getWidget("btnMouth");
    mBtnWeek->setParam("scale_disabled", int64_t{1});
    mBtnMouth->setParam("scale_disabled", int64_t{1});
    mBtnHide = getWidget("btnhidenAddTime");
    mLabStepLb = getWidget<engine::Label>("labStepLb");
    mTxtPower = getWidget("fightArea")->seek<engine::RichLabel>("txtTip");
}

void DemonsView::active(const ViewArgs& args) {
    View::active(args);
    app().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_CHANGE_BG);
    // Subscribe before the first draw, so that a change sent while the page is being filled is not
    // missed.
    listen(true);
    DemonsManager& m = demons();
    checkRedPoint();
    mProBarLev->setAnimationSpeed(kBarSpeed);
    mProBarLev->setAnimationEnabled(true);
    refreshBar();
    // The preview starts at the step the player holds, and is set before the refreshes below read
    // the model.
    m.setPreviewStep(m.getStep());
    refreshTimes();
    refreshLevPanel();
    // True marks a first draw, which leaves out the bar effect meant for a real gain of
    // experience.
    refreshExp(true);
    refreshAwards();
    refreshStep();
    hidePanel();
    showSelectStep(true);
    mGuidePart.onActive();
    // Step 4 is item 3. The lower limit of 0 matters because a step of 0 would give -1, which
    // becomes a huge index as size_t. It comes last, once refreshStep has set the item count.
    mGridFloor->jumpToItem(size_t(std::max(m.getSelectStep() - 1, 0)));
}

bool DemonsView::deactive() {
    if (BossManager* boss = liveBoss()) {
        boss->dispatchEvent(BossManager::LocalEvent::DEMON_DEL_MODEL);
    }
    listen(false);
    releaseAll();
    const bool done = View::deactive();
    mGuidePart.onDeactive();
    return done;
}

// Repeats the clean-up of deactive, for a view destroyed without having been deactivated; both
// calls can therefore run twice.
void DemonsView::dtor() {
    listen(false);
    releaseAll();
    View::dtor();
}

void DemonsView::releaseAll() {
    UIEffectManager::disposeIfLive(mExpEffect);
    UIEffectManager::disposeIfLive(mBreakEffect);
    mExpGrid.giveBack();
    AwardCells::releaseAll(mGvAward.get());
}

// Switches all subscriptions together. There are three lists because there are three senders, and
// startAll takes one sender for a whole list.
void DemonsView::listen(bool on) {
    if (!on) {
        mModelListeners.stopAll();
        mHubListeners.stopAll();
        mOpenListeners.stopAll();
        return;
    }
    DemonsManager& m = demons();
    // The three lists are filled in the same branch, so this one being empty stands for all of
    // them. A new listener must be added in this branch too, or it would be added again at each
    // activation.
    if (mModelListeners.empty()) {
        mModelListeners.addEvent<&DemonsView::onLevChange>(m, DemonsE::LEV_CHANGE, this);
        mModelListeners.addEvent<&DemonsView::onExpChange>(m, DemonsE::EXP_CHANGE, this);
        mModelListeners.addEvent<&DemonsView::onAwardChange>(m, DemonsE::AWARD_CHANGE, this);
        mModelListeners.addEvent<&DemonsView::onTimeChange>(m, DemonsE::TIME_CHANGE, this);
        mModelListeners.addEvent<&DemonsView::onStepChange>(m, DemonsE::STEP_CHANGE, this);
        mModelListeners.addEvent<&DemonsView::onSelStepChange>(m, DemonsE::SEL_STEP_CHANGE, this);
        mHubListeners.addEvent<&DemonsView::onRedPoint>(app().modules().get<BossManager>(),
                                                        BossManager::LocalEvent::RED_POINT_CHANGE, this);
        mOpenListeners.addEvent<&DemonsView::onModuleOpen>(app().modules().get<ModuleOpenManager>(),
                                                           ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    } else {
        mModelListeners.startAll(m);
        mHubListeners.startAll(app().modules().get<BossManager>());
        mOpenListeners.startAll(app().modules().get<ModuleOpenManager>());
    }
}

void DemonsView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&DemonsView::onFloorEnter>(mGridFloor, engine::WidgetEvents::ItemEnter);
    bindEvent<&DemonsView::onAwardEnter>(mGvAward, engine::WidgetEvents::ItemEnter);
    bindEvent<&DemonsView::onAwardLeave>(mGvAward, engine::WidgetEvents::ItemLeave);
    bindEvent<&DemonsView::onDevourClick>(mBtnDevour, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsView::onLevUpClick>(mBtnLevUp, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsView::onFightClick>(mBtnFight, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsView::onAddTimeClick>(mBtnAddTime, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsView::hidePanel>(mBtnHide, engine::WidgetEvents::Clicked);
    // Both card buttons share one handler, which opens the same page for either.
    bindEvent<&DemonsView::onCardClick>(mBtnWeek, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsView::onCardClick>(mBtnMouth, engine::WidgetEvents::Clicked);
}

void DemonsView::showQs(const std::shared_ptr<engine::Widget>& button) {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, button, {LanguageUtil::getLanguage(kHelpText)});
}

void DemonsView::onLevChange() { refreshLevPanel(); }

// Shows or removes the mark on the devour button; it sits 10 in from the right edge, so a button
// 120 wide has it at x 110.
void DemonsView::checkRedPoint() {
    if (demons().isLevUpRedPoint()) {
        ThingTipIcon::show(mBtnDevour, mBtnDevour->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(mBtnDevour);
    }
}

void DemonsView::refreshLevPanel() {
    DemonsManager& m = demons();
    const int level = m.getLev();
    // The closing panel needs the last level and the last step together. The top level of an
    // earlier step still shows the normal panel, as a break-through can follow.
    const bool top = m.isMaxLevel(level) && m.isMaxStep(m.getStep());
    mLevPanel->setVisible(!top);
    mLevMaxPanel->setVisible(top);
    (top ? mTxtMaxLev : mTxtLev)->setText(demonsViewLevelText(level));
    // The mark is checked with every level redraw, so callers of this method need not do it
    // themselves.
    checkRedPoint();
}

// Redraws the experience text, the choice between the two buttons and, through refreshBar, the
// level panel and red mark. Pass true when nothing was gained, so that the bar effect stays out.
void DemonsView::refreshExp(bool initial) {
    DemonsManager& m = demons();
    mTxtExp->setText(expText(m.getCurExp(), m.getMaxExp()));
    if (!initial) {
        playCentred(kBarEffect, mProBarLev);
    }
    // Exactly one of the two buttons is visible afterwards. Breaking through needs both the
    // model's consent and the step function to be open; if either is lacking, the devour button
    // stays.
    if (m.isCanBreakUp() && stepFunctionOpen()) {
        mBtnLevUp->setVisible(true);
        mBtnDevour->setVisible(false);
        ThingTipIcon::show(mBtnLevUp, mBtnLevUp->getSize().width - 10, 10);
        // The effect keeps running across refreshes; without this test each gain of experience
        // would start another on top of it.
        if (!mBreakEffect) {
            mBreakEffect = playCentred(kBreakEffect, mBtnLevUp);
        }
    } else {
        mBtnDevour->setVisible(true);
        mBtnLevUp->setVisible(false);
        UIEffectManager::disposeIfLive(mBreakEffect);
    }
    refreshBar();
}

// The level panel comes along because a change of experience can also be a change of level.
void DemonsView::refreshBar() {
    refreshLevPanel();
    followExp(*mProBarLev);
}

void DemonsView::refreshAwards() {
    DemonsManager& m = demons();
    // The count comes from the same model list that onAwardEnter indexes, so the grid must be
    // reloaded whenever that list changes.
    mGvAward->setItemCount(m.getAwardList().size());
    mGvAward->reloadData();
    const DemonsStepVo* record = m.getStepInfo(m.getSelectStep());
    bool fresh = false;
    PropsGrid& grid = mExpGrid.take(app(), mExpPanel, fresh);
    // The grid is kept between refreshes and set up only when newly taken. The effect belongs to
    // the icon area of that grid, so the one tied to an earlier grid is ended first.
    if (fresh) {
        grid.setIsShowNumLabel(false);
        UIEffectManager::disposeIfLive(mExpEffect);
        mExpEffect = playCentred(kExpEffect, grid.getIconArea());
    }
    const PropsBaseVo* base =
        record ? app().modules().get<PropsManager>().getPropsBaseVoByTid(record->getExpItemId()) : nullptr;
    grid.setDataByPropsBaseVo(base);
    mLabExp->setText(record ? std::to_string(record->getExpNum()) : std::string());
}

void DemonsView::onAwardEnter(const engine::WidgetEvent& e) {
    const auto& list = demons().getAwardList();
    // An item beyond the list is released rather than left as it was. The list is read anew from
    // the model, so it may be shorter than when the grid was counted.
    if (!e.item || e.index < 0 || size_t(e.index) >= list.size()) {
        AwardCells::release(e.item);
        return;
    }
    AwardCells::take(e.item, kAwardScale).setDataByPropsVo(list[size_t(e.index)], std::nullopt);
}

void DemonsView::onAwardLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }

void DemonsView::refreshTimes() {
    DemonsManager& m = demons();
    mTxtTime->setText(timesText(m.getTime(), m.getMaxFightCount()));
}

void DemonsView::refreshStep() {
    // The held step decides whether the break-through button shows, so the experience part is
    // redrawn with the list, without the gain effect.
    refreshExp(true);
    mGridFloor->setItemCount(demons().getStetList().size());
    mGridFloor->reloadData();
}

// Redraws one step without reloading the list, by passing a hand-made enter event to onFloorEnter
// so that both ways draw alike. Step 3 becomes index 2. Steps below 1 and steps for which the grid
// has no cell are skipped. This relies on the list being ordered from step 1 without gaps.
void DemonsView::redrawCell(int step) {
    if (step < 1) {
        return;
    }
    if (auto cell = mGridFloor->getCell(size_t(step - 1))) {
        engine::WidgetEvent e;
        e.index = step - 1;
        e.item = cell;
        onFloorEnter(e);
    }
}

void DemonsView::onFloorEnter(const engine::WidgetEvent& e) {
    const auto& steps = demons().getStetList();
    if (!e.item || e.index < 0 || size_t(e.index) >= steps.size()) {
        return;
    }
    const int step = steps[size_t(e.index)]->getStep();
    DemonsManager& m = demons();
    const std::string name = LanguageUtil::getLanguage(kStepNameText, step);
    auto txtName = e.item->seek<engine::Label>("txtName");
    auto lockArea = e.item->seekByName("lockArea");
    auto txtLock = e.item->seek<engine::Label>("txtLock");
    auto select = e.item->seekByName("imgSelect");
    auto line = e.item->seekByName("imgLine");
    // With step 3 held, steps 1 to 3 are open and show their name, while step 4 shows the lock
    // area instead.
    const bool open = m.getStep() >= step;
    const bool selected = m.getSelectStep() == step;
    if (txtName) {
        txtName->setText(name);
        txtName->setVisible(open);
        txtName->setTextColor(Color::convertToColor(selected ? kSelectedColor : kNameColor));
    }
    if (txtLock) {
        txtLock->setText(name);
    }
    if (lockArea) {
        lockArea->setVisible(!open);
    }
    if (select) {
        select->setVisible(selected);
    }
    if (line) {
        line->setVisible(!selected);
    }
    // The same cell is drawn again on redraws, so the former click handler must go first;
    // otherwise one tap would run several handlers, some perhaps for another step.
    unbindEvent(e.item, engine::WidgetEvents::Clicked);
    bindEvent(e.item, engine::WidgetEvents::Clicked, [this, step](const engine::WidgetEvent&) { selectStep(step); });
}

// Takes a tap on a step. The selected step is ignored, a step above the held one only explains
// when it opens, and any other becomes the selection.
void DemonsView::selectStep(int step) {
    DemonsManager& m = demons();
    if (step == m.getSelectStep()) {
        return;
    }
    if (m.getStep() < step) {
        // A step whose previous step has no levels reads no opening level.
        const std::optional<int> top = m.getMaxLevForStop(step - 1);
        // A step opens one level after the top of the step before it: a top level of 30 puts 31 in
        // the message.
        toast(top ? LanguageUtil::getLanguage(kLockedText, *top + 1) : LanguageUtil::getLanguage(kLockedText, ""));
        return;
    }
    // Remember the old step before the model changes, since afterwards it can no longer be asked
    // for. Only the old cell is redrawn here; showSelectStep redraws the new one.
    const int old = m.getSelectStep();
    m.setSelectStep(step);
    redrawCell(old);
}

// Draws what belongs to the selected step. Without a record the model shown is left alone and the
// power text is emptied, but the number and the list cell are still updated.
void DemonsView::showSelectStep(bool atActivation) {
    DemonsManager& m = demons();
    const int step = m.getSelectStep();
    const DemonsStepVo* record = m.getStepInfo(step);
    if (record) {
        if (const MonsterBaseVo* monster =
                app().modules().get<SceneManager>().getMonsterBaseDataByTid(record->getBossTid())) {
            ShowcaseRecord showcase;
            showcase.modelId = monster->getModelId();
            showcase.leftWeaponId = monster->getLeftWeapon();
            showcase.rightWeaponId = monster->getRightWeapon();
            app().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::DEMON_MODEL_CHANGE, showcase);
        }
    }
    mLabStepLb->setText(std::to_string(step));
    redrawCell(step);
    mTxtPower->setText(record ? ExtendString::formatFightNumColorTxt(double(record->getFight()), 0.1, kPowerText)
                              : std::string());
    // On activation the scrolling is left to active, which jumps at its end. Step 0 is excluded
    // because step - 1 would wrap as size_t.
    if (!atActivation && step >= 1) {
        mGridFloor->jumpToItem(size_t(step - 1));
    }
}

// The panel and its hide button are shown and hidden as a pair; a button left visible alone would
// still take taps.
void DemonsView::hidePanel() {
    mAddTimePanel->setVisible(false);
    mBtnHide->setVisible(false);
}

// Opens or closes the card panel, and also serves the fight button when decideFight answers Panel.
// That answer means at least one card is not held, so the first test does not stop it there.
void DemonsView::onAddTimeClick() {
    if (demons().getTime() <= 0 && bothCardsHeld()) {
        toast(LanguageUtil::getLanguage(kNoTimesText));
        return;
    }
    if (mAddTimePanel->isVisible()) {
        hidePanel();
        return;
    }
    // The bought marks are set at each opening, so a card gained since the last time shows up;
    // false asks for the week button's card and true for the other.
    if (auto mark = mBtnWeek->seekByName("hasBuy")) {
        mark->setVisible(cardHeld(false));
    }
    if (auto mark = mBtnMouth->seekByName("hasBuy")) {
        mark->setVisible(cardHeld(true));
    }
    mBtnHide->setVisible(true);
    mAddTimePanel->setVisible(true);
}

void DemonsView::onCardClick() { app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::MoonCardTab); }

void DemonsView::onDevourClick() {
    // The guide is told before the event goes out, so that it handles the tap while this page is
    // still as the player saw it.
    mGuidePart.onTap(mBtnDevour.get());
    app().globalEvents().dispatchEvent(Event::HEART_BOSS_LEVUP_VIEW);
}

void DemonsView::onLevUpClick() { demons().dispatchEvent(DemonsE::OPEN_STEP_VIEW); }

void DemonsView::onFightClick() {
    DemonsManager& m = demons();
    const bool inScene = app().modules().get<SceneTypeManager>().isInDemonsScene();
    // Cases that return leave the guide where it is; those that break reach onTap at the end. Ask
    // is among the latter, so the guide moves on when the question appears, not when it is
    // answered.
    switch (decideFight(m.getTime(), bothCardsHeld(), inScene, m.getStep(), m.getSelectStep())) {
    case Fight::NoCardLeft:
        toast(LanguageUtil::getLanguage(kNoTimesText));
        return;
    case Fight::Panel:
        onAddTimeClick();
        return;
    case Fight::InScene:
        toast(LanguageUtil::getLanguage(kInSceneText));
        return;
    case Fight::Ask: {
        AlertData data;
        data.type = 2;
        data.content = LanguageUtil::getLanguage(kAskText, m.getStepName(m.getStep()));
        data.yesLabel = LanguageUtil::getLanguage(kYesText);
        data.noLabel = LanguageUtil::getLanguage(kNoText);
        data.sender = this;
        // Yes does not start a fight: it moves the selection back to the held step, and the player
        // has to press the fight button again. The old selection is read first so that its cell
        // can be redrawn.
        data.yesCallback = [this] {
            DemonsManager& model = demons();
            const int old = model.getSelectStep();
            model.setSelectStep(model.getStep());
            redrawCell(old);
        };
        // No enters with the selected step as it is. The selection is read when the answer comes,
        // not when the question was asked.
        data.noCallback = [] { demons().dispatchEvent(DemonsE::REQUEST_ENTER, std::optional<int>(demons().getSelectStep())); };
        app().modules().get<Alert>().show(std::move(data));
        break;
    }
    case Fight::Enter:
        m.dispatchEvent(DemonsE::REQUEST_ENTER, std::optional<int>(m.getSelectStep()));
        break;
    }
    mGuidePart.onTap(mBtnFight.get());
}
