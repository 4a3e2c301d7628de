/*
 * Draws the arena's main window from the manager's panel and turns clicks into global events.
 * configUI collects the widgets and builds the chests and the 3D stage once; active fills them,
 * and the listeners redraw parts when the manager, the bag or the limited activities report a
 * change. The window holds little data itself: copies of the opponents shown, the chests and two
 * one-second tickers. One ticker runs the refresh cooldown and outlives a closing of the window,
 * the other runs the weekly countdown and stops with it. Slots are numbered from 1 towards the
 * stage and from 0 in the arrays.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneEnterView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/asynOneVsOne/AsynOneVsOneController.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/asynOneVsOne/view/AsynOneVsOneEnterRules.h"
#include "game/base/view/BaseViewT102.h"
#include "game/att/FightComColor.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/model/CampConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/view3D/View3DAsynOneVsOneModelComponent.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/message/Message.h"
#include "game/model/ViewModelConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/PlayerDisplayVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

namespace R = AsynOneVsOneEnterRules;
using Flag = AsynOneVsOneManager::FlagKey;
using Event_ = AsynOneVsOneManager::LocalEvent;

constexpr int64_t kHelpText = 10601;
constexpr int64_t kTicketCaption = 10639;
constexpr int64_t kScoreLine = 10616;
constexpr int64_t kRankLine = 10617;
constexpr int64_t kRankBeyond = 10670;
constexpr int64_t kCountLine = 10637;
constexpr int64_t kFightLine = 10644;
constexpr int64_t kRefreshRefused = 10661;
constexpr int64_t kRefreshAccepted = 10646;
constexpr int64_t kRefreshLabel = 10620;
constexpr int64_t kSkipRefused = 10606;
constexpr int64_t kEndedLine = 10660;
constexpr int64_t kCountdownLine = 10643;
constexpr int64_t kChestCount = 45018;
constexpr int64_t kTodayFights = 10645;
// The last rank printed as a number: rank 100 shows as 100, rank 101 as the kRankBeyond text.
constexpr int64_t kRankShown = 100;
constexpr int64_t kDaySeconds = 86400;
constexpr const char* kOwnColour = "#ff8604";
constexpr const char* kOtherColour = "#c6c4bb";
constexpr const char* kChestLabel = "#fff295";
constexpr const char* kChestClaimed = "#a7a5a6";

Message& toast() { return app().modules().get<Message>(); }
// Counted in the bag at each call, so a challenge click and the ticket label both go by what the
// bag holds at that moment.
int64_t tickets() { return app().modules().get<BagManager>().getPropsNumByTid(AsynOneVeOneConst::ITEM_TID); }

} // namespace

// The guide step points at the fight button of the third slot. Its target is a lambda because
// mSlots is still empty here and is filled only in configUI.
AsynOneVsOneEnterView::AsynOneVsOneEnterView(const ViewInit& init)
    : BaseFullScreenViewT(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::AsynOneVsOne},
                                                .step = GuideConst::GuideStep::Three,
                                                .target = [this] { return mSlots[2].btnFight; },
                                                .direction = GuideConst::DirectionType::Right}}) {}

AsynOneVsOneEnterView::~AsynOneVsOneEnterView() {
    // The tickers go with the window; a cached window destroyed mid-count fires no more.
    mRefreshTicker.reset();
    mCountdown.reset();
    // The stage is made in configUI, so a window destroyed before that has none.
    if (mStage) {
        mStage->destroy();
    }
}

AsynOneVsOneManager& AsynOneVsOneEnterView::model() const { return app().modules().get<AsynOneVsOneManager>(); }

void AsynOneVsOneEnterView::configUI() {
    BaseFullScreenViewT::configUI();
    for (int i = 0; i < kSlotCount; ++i) {
        Slot& s = mSlots[size_t(i)];
        // The widgets are named from 1, the array runs from 0: playerItem_1 is mSlots[0].
        s.item = getWidget("playerItem_" + std::to_string(i + 1));
        s.labName = s.item->seek<engine::Label>("labName");
        s.imgCamp = s.item->seek<engine::Picture>("imgCamp");
        s.labFight = s.item->seek<engine::RichLabel>("labFight");
        s.labScore = s.item->seek<engine::Label>("labScore");
        s.btnFight = s.item->seek<engine::Button>("btnFight");
        s.labTxt = s.btnFight->seekByName("labTxt");
        s.imgItemFight = s.btnFight->seekByName("imgItemFight");
    }
    for (int i = 0; i < kRankRows; ++i) {
        engine::Widget::Ptr row = getWidget("rankItem" + std::to_string(i + 1));
        mRankRows[size_t(i)] = {row->seek<engine::Label>("labName"),
                                row->seek<engine::Picture>("imgCamp"),
                                row->seek<engine::Label>("labScore")};
    }
    getWidget<engine::Label>("labMoneyCaption")->setText(LanguageUtil::getLanguage(kTicketCaption));
    mBar = getWidget<engine::ProgressBar>("bar");
    mBtnRefresh = getWidget<engine::Button>("btnReFresh");
    mLabRefresh = mBtnRefresh->seek<engine::Label>("labTxt");
    mCbSkip = getWidget<engine::CheckBox>("cbSkip");
    mBtnRankAward = getWidget<engine::Button>("btnRankAward");
    mBtnReport = getWidget<engine::Button>("btnReport");
    mImgTxtIcon = getWidget<engine::Picture>("imgTxtIcon");
    mRichTime = getWidget<engine::RichLabel>("richTime");

    // The chests, once: clones of the hidden template along the bar.
    engine::Widget::Ptr tpl = getWidget("btnAwardItem");
    tpl->setVisible(false);
    // The chests are made from the list as it stands now, and later code finds their records by
    // position. The list must therefore be filled before configUI runs, and must neither shrink
    // nor change its order while the window lives.
    const auto& rows = model().getWeekAttendRankVoList();
    int64_t previous = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto button = std::dynamic_pointer_cast<engine::Button>(tpl->clone());
        // The template was hidden just above, so each clone is shown explicitly.
        button->setVisible(true);
        const double step = i == 0 ? R::kFirstStep : R::kStep;
        // The first chest stands at 41, the second at 136, the third at 231. These are the sums
        // attendFill reaches with one, two or three chests claimable, so the bar ends level with
        // the last claimable chest. A change to the spacing has to reach both places, which is why
        // they share the constants.
        const double at = R::kFirstStep + R::kStep * double(i);
        button->setPosition({tpl->getPosition().x, tpl->getPosition().y + at});
        tpl->getParent()->addChild(button);
        if (auto count = button->seek<engine::Label>("labCount")) {
            count->setText(std::to_string(rows[i].getAttendNum()) + LanguageUtil::getLanguage(kChestCount));
        }
        // A chest keeps two numbers that need not agree: its position in the list, used to look
        // the record up again, and the record's own index, which is what a claim sends.
        mChests.push_back({button, i, rows[i].getIndex(), previous, step, nullptr});
        previous = rows[i].getAttendNum();
    }
    mStage = framework::make<View3DAsynOneVsOneModelComponent>(
        app(), StageParams{.parent = getModelArea(), .scene = URLManager::getMapResURL(kStageScene)});
}

std::vector<std::string> AsynOneVsOneEnterView::getQsList() { return {LanguageUtil::getLanguage(kHelpText)}; }

void AsynOneVsOneEnterView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    // The stage is woken before fillPanel, which hands it the opponents' models.
    mStage->active();
    updateTicketCount();
    fillPanel(false);
    updateReportPoint();
    updateRankAwardEffect();
    // Brings the refresh button in line with the cooldown, which may have moved on or run out
    // while the window was closed.
    startRefreshTicker();
    mGuidePart.onActive();
}

// The refresh ticker is deliberately absent from this clean-up: the cooldown keeps counting while
// the window is closed, and refreshTick leaves the widgets alone meanwhile. The countdown can
// stop, since it is worked out from the clock and updateBanner starts it again at the next
// opening.
bool AsynOneVsOneEnterView::deactive() {
    const bool was = BaseFullScreenViewT::deactive();
    mGuidePart.onDeactive();
    mStage->deactive();
    for (AttendChest& c : mChests) {
        UIEffectManager::disposeIfLive(c.effect);
        ThingTipIcon::hide(c.button);
    }
    removeRankAwardEffect();
    mCountdown.reset();
    mTicketTip.reset();
    return was;
}

void AsynOneVsOneEnterView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    namespace W = engine::WidgetEvents;
    for (int i = 0; i < kSlotCount; ++i) {
        bindEvent(mSlots[size_t(i)].btnFight, W::Clicked, [this, i](const engine::WidgetEvent&) { onChallenge(i + 1); });
    }
    // Binds the chests made in configUI, so it has to run after that. The position is captured
    // rather than a reference into mChests.
    for (size_t i = 0; i < mChests.size(); ++i) {
        bindEvent(mChests[i].button, W::Clicked, [this, i](const engine::WidgetEvent&) { onChestClicked(i); });
    }
    bindEvent<&AsynOneVsOneEnterView::onRefresh>(mBtnRefresh, W::Clicked);
    bindEvent<&AsynOneVsOneEnterView::onSkipChanged>(mCbSkip, W::Clicked);
    bindEvent<&AsynOneVsOneEnterView::onRankAward>(mBtnRankAward, W::Clicked);
    bindEvent<&AsynOneVsOneEnterView::onReport>(mBtnReport, W::Clicked);
    bindEvent<&AsynOneVsOneEnterView::onTicketTip>(getWidget("imgMoney"), W::Clicked);
    // An empty opponent id asks for tickets alone; onChallenge sends the same event with an id
    // when the purchase is meant to lead to a fight.
    auto buy = [](const engine::WidgetEvent&) {
        app().globalEvents().dispatchEvent(Event::REQ_ASYN_ONEVSONE_BUY_ITEM, std::optional<int64_t>());
    };
    bindEvent(getWidget("btnAdd"), W::Clicked, buy);
    bindEvent(getWidget("moneyArea"), W::Clicked, buy);
    bindEvent(getWidget("btnShop"), W::Clicked, [](const engine::WidgetEvent&) {
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::OneVsOneShop);
    });
}

// Each listener added here needs its counterpart in removeAllGlobalEventHandler, with the same
// event and method, or the manager would go on calling a window that is gone.
void AsynOneVsOneEnterView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    AsynOneVsOneManager& m = model();
    m.addEventListener<&AsynOneVsOneEnterView::onPanelInfo>(Event_::PANEL_INFO, this);
    m.addEventListener<&AsynOneVsOneEnterView::onOpponentUpdate>(Event_::OPPONENT_LIST_UPDATE, this);
    m.addEventListener<&AsynOneVsOneEnterView::onAttendUpdate>(Event_::ATTEND_AWARD_UPDATE, this);
    m.addEventListener<&AsynOneVsOneEnterView::onFlagChange>(Event_::FLAG_VALUE_CHANGE, this);
    app().modules().get<BagManager>().addEventListener<&AsynOneVsOneEnterView::onBagUpdate>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    app().modules().get<LimitActivityManager>().addEventListener<&AsynOneVsOneEnterView::onActiveState>(
        LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, this);
}

void AsynOneVsOneEnterView::removeAllGlobalEventHandler() {
    BaseFullScreenViewT::removeAllGlobalEventHandler();
    // Adding takes the modules as given, but removal can come while the application is shutting
    // down. The context, its modules or a single manager may be gone by then, and a manager that
    // is gone has no listener left to remove.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (!modules) {
        return;
    }
    if (AsynOneVsOneManager* m = modules->find<AsynOneVsOneManager>()) {
        m->removeEventListener<&AsynOneVsOneEnterView::onPanelInfo>(Event_::PANEL_INFO, this);
        m->removeEventListener<&AsynOneVsOneEnterView::onOpponentUpdate>(Event_::OPPONENT_LIST_UPDATE, this);
        m->removeEventListener<&AsynOneVsOneEnterView::onAttendUpdate>(Event_::ATTEND_AWARD_UPDATE, this);
        m->removeEventListener<&AsynOneVsOneEnterView::onFlagChange>(Event_::FLAG_VALUE_CHANGE, this);
    }
    if (BagManager* bag = modules->find<BagManager>()) {
        bag->removeEventListener<&AsynOneVsOneEnterView::onBagUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    }
    if (LimitActivityManager* limits = modules->find<LimitActivityManager>()) {
        limits->removeEventListener<&AsynOneVsOneEnterView::onActiveState>(
            LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, this);
    }
}

// The lists of changed activities are not looked at: the banner asks for the state of the one
// activity it depends on.
void AsynOneVsOneEnterView::onActiveState(const std::vector<int64_t>&, const std::vector<int64_t>&) { updateBanner(); }

// Without a panel the widgets keep what they last showed. Missing numbers are drawn as 0, so a
// player without a rank sees rank 0, not the kRankBeyond text.
void AsynOneVsOneEnterView::fillPanel(bool refresh) {
    const auto& panel = model().getPanelVo();
    if (!panel) {
        return;
    }
    getWidget<engine::RichLabel>("richScore")
        ->setText(LanguageUtil::getLanguage(kScoreLine, std::to_string(panel->getScore().value_or(0))));
    const int64_t rank = panel->getRank().value_or(0);
    const std::string rankText =
        rank > kRankShown ? LanguageUtil::getLanguage(kRankBeyond) : std::to_string(rank);
    getWidget<engine::RichLabel>("richRank")->setText(LanguageUtil::getLanguage(kRankLine, rankText));
    getWidget<engine::RichLabel>("richCount")
        ->setText(LanguageUtil::getLanguage(kCountLine, std::to_string(panel->getRemainAttendNum().value_or(0)),
                                            std::to_string(panel->getRemainAttendTotalNum())));
    // Puts the box back to the panel's state, which also undoes a tick that never reached the
    // panel.
    mCbSkip->setSelected(panel->getIsSkip());
    showOpponents(refresh);
    showLeaders();
    drawChests();
    updateBanner();
}

void AsynOneVsOneEnterView::onOpponentUpdate() { showOpponents(true); }

// An empty list leaves the slots as they are, while a short one empties the slots past its end:
// with two opponents, the third slot loses its data and its model.
void AsynOneVsOneEnterView::showOpponents(bool refresh) {
    const auto& panel = model().getPanelVo();
    if (!panel || panel->getOpponentList().empty()) {
        return;
    }
    const auto& list = panel->getOpponentList();
    const bool attemptsLeft = panel->getRemainAttendNum().value_or(0) > 0;
    const int64_t ownFight = app().modules().get<RoleManager>().getRoleBaseVo().getFight();
    for (int i = 0; i < kSlotCount; ++i) {
        Slot& s = mSlots[size_t(i)];
        if (size_t(i) >= list.size()) {
            // The labels keep what they showed; the model and the button go.
            mSlotData[size_t(i)].reset();
            mStage->deactiveModel(i + 1);
            continue;
        }
        // A copy: the panel is rewritten in place by the next message.
        auto opponent = std::make_shared<const AsynOneVsOneOpponentVo>(list[size_t(i)]);
        mSlotData[size_t(i)] = opponent;
        s.labName->setText(opponent->getPlayerName().value_or(""));
        s.imgCamp->loadTexture(CampConst::CampIcon(opponent->getCampId().value_or(0)));
        const int64_t fight = opponent->getFight().value_or(0);
        // The opponent's strength is coloured by comparison with the player's own, which is why
        // ownFight is read before the loop.
        s.labFight->setText(LanguageUtil::getLanguage(kFightLine, ExtendString::convertFightNumber(double(fight)),
                                                      std::string(Color::getFightComColor(double(ownFight), double(fight)))));
        s.labScore->setText(std::to_string(opponent->getScore().value_or(0)));
        // The button shows its text while free attempts remain and the item picture once they are
        // used up; exactly one of the two is visible.
        s.labTxt->setVisible(attemptsLeft);
        s.imgItemFight->setVisible(!attemptsLeft);
        PlayerDisplayVo display;
        // An opponent without display data still gets a model, built from the default display and
        // the career.
        if (opponent->getPlayerDisplay()) {
            display.parseMsgData(*opponent->getPlayerDisplay());
        }
        ShowModelComponent::Appearance look =
            ViewModelConst::calcPlayerViewModel(display, int(opponent->getCareer().value_or(0)));
        // Set after calcPlayerViewModel, because that call returns the whole appearance and would
        // replace a sex set earlier.
        look.sex = int(opponent->getSex().value_or(0));
        mStage->showModel(i + 1, look, refresh);
    }
}

void AsynOneVsOneEnterView::showLeaders() {
    const auto& panel = model().getPanelVo();
    if (!panel || panel->getRankList().empty()) {
        return;
    }
    const auto& list = panel->getRankList();
    const int64_t own = app().modules().get<RoleManager>().getRoleBaseVo().getID();
    for (size_t i = 0; i < mRankRows.size(); ++i) {
        RankRow& r = mRankRows[i];
        // Unlike the opponent slots, rows past the end of the list are blanked, so a shorter
        // ranking leaves no old names behind.
        if (i >= list.size()) {
            r.imgCamp->loadTexture("");
            r.labName->setText("");
            r.labScore->setText("");
            continue;
        }
        const AsynOneVsOneRankPlayerVo& p = list[i];
        r.labName->setText(p.getPlayerName().value_or(""));
        r.imgCamp->loadTexture(CampConst::CampIcon(p.getCampId().value_or(0)));
        r.labScore->setText(std::to_string(p.getScore().value_or(0)));
        // The colour is set on each fill, in both cases, because a row may pass from the player to
        // someone else between two rankings.
        const char* colour = p.getPlayerID() == own ? kOwnColour : kOtherColour;
        Color::setLabelColor(*r.labName, colour);
        Color::setLabelColor(*r.labScore, colour);
    }
}

// A chest has three looks. Not yet claimable it is closed and plain; claimable and not yet claimed
// it is closed with the effect and the tip icon; claimed it is open, with a grey label and a
// disabled background.
void AsynOneVsOneEnterView::drawChests() {
    if (!model().getPanelVo()) {
        return;
    }
    const auto& rows = model().getWeekAttendRankVoList();
    const int64_t today = model().getDayAttendNum();
    std::vector<R::Chest> bar;
    for (AttendChest& c : mChests) {
        const AsynOneVsOneWeekAttendVo& row = rows[c.row];
        // A claimed chest still has getCanGet set, so it goes on counting as a full step of the
        // bar.
        bar.push_back({row.getAttendNum(), row.getCanGet()});
        auto close = c.button->seekByName("imgClose");
        auto open = c.button->seekByName("imgOpen");
        auto bg = c.button->seekByName("imgBg");
        auto count = c.button->seek<engine::Label>("labCount");
        // Every chest is first put back to the closed look, since the widgets keep their state
        // from the last drawing. The claimed case below then changes only what differs.
        close->setVisible(true);
        open->setVisible(false);
        setWidgetEnabled(bg, true);
        Color::setLabelColor(*count, kChestLabel);
        if (row.getCanGet() && !row.getHasGet()) {
            // The effect is started only if none is held, so that repeated updates do not stack
            // effects on one chest.
            if (!c.effect) {
                c.effect = app().modules().get<UIEffectManager>().play(kChestEffect, c.button);
                ThingTipIcon::show(c.button);
            }
        } else {
            UIEffectManager::disposeIfLive(c.effect);
            ThingTipIcon::hide(c.button);
            if (row.getCanGet()) {
                close->setVisible(false);
                open->setVisible(true);
                Color::setLabelColor(*count, kChestClaimed);
                setWidgetEnabled(bg, false);
            }
        }
    }
    // The bar takes a fraction: three claimable chests and no progress towards a fourth give 231 /
    // 427, about 0.54.
    mBar->setValue(R::attendFill(bar, today) / R::kBarHeight);
    getWidget("rightPanel")->seek<engine::RichLabel>("labCount")->setText(LanguageUtil::getLanguage(kTodayFights, std::to_string(today)));
}

// Chooses between the countdown and the ended text. While the event runs, 90000 seconds left shows
// the ended text, but 80000 is under a day and counts down. Without the event both count down, and
// at 0 or below the ended text shows in either case.
void AsynOneVsOneEnterView::updateBanner() {
    const auto& panel = model().getPanelVo();
    if (!panel) {
        return;
    }
    const int64_t t = panel->getWeekTime().value_or(0) - app().gameManager().getClientTime();
    // Past a day away while the one-versus-many event runs, the weekly awards are not counted down.
    const bool eventRuns = app().modules().get<LimitActivityManager>().getStateById(ActivityConst::LimitActivityId::OneVsN) ==
                           ActivityConst::LimitActivityState::Star;
    if (t <= 0 || (t >= kDaySeconds && eventRuns)) {
        // Stopped before the ended text is written, or the next tick would write the countdown
        // over it.
        mCountdown.reset();
        mImgTxtIcon->loadTexture(kBannerEnded);
        mRichTime->setText(LanguageUtil::getLanguage(kEndedLine));
    } else {
        mImgTxtIcon->loadTexture(kBannerCountdown);
        startCountdown();
    }
    // The two pictures may differ in size, so the widget is fitted after either one is loaded.
    mImgTxtIcon->sizeToImage();
}

// Needs a panel, which updateBanner has checked before calling. Only the end time is stored, and
// each tick takes the clock from it, so late or skipped ticks do not make the line drift.
void AsynOneVsOneEnterView::startCountdown() {
    mCountdown.reset();
    mCountdownEnd = model().getPanelVo()->getWeekTime().value_or(0);
    Timer& timer = app().game().timer();
    // The timer holds a bare pointer to this window, so the handle has to be reset before the
    // window goes. It is stored before the first tick because countdownTick may already find the
    // time used up, and can only stop a ticker that is in mCountdown.
    mCountdown = TimerHandle(timer, timer.addTimer(1.0, [](AsynOneVsOneEnterView& v) { v.countdownTick(); }, this));
    // Ticks at once, otherwise the line would keep its old text for the first second.
    countdownTick();
}

void AsynOneVsOneEnterView::countdownTick() {
    // A tick can come after the end time, and the difference is then negative; it is shown as 0.
    // The ticker stops itself there, and the line stays at 0 until updateBanner runs again.
    int64_t left = mCountdownEnd - app().gameManager().getClientTime();
    if (left < 0) {
        left = 0;
    }
    if (left == 0) {
        mCountdown.reset();
    }
    mRichTime->setText(LanguageUtil::getLanguage(kCountdownLine, TimeUtil::secondChineseTime2(left)));
}

void AsynOneVsOneEnterView::updateTicketCount() {
    // The fight buttons and the refresh button have a labTxt too, so the search starts from
    // moneyArea.
    getWidget("moneyArea")->seek<engine::Label>("labTxt")
        ->setText(std::to_string(tickets()));
}

void AsynOneVsOneEnterView::onFlagChange(const AsynOneVsOneManager::FlagKey& key) {
    if (key == Flag::Report) {
        updateReportPoint();
    }
    // Runs for every key, the report flag included. That costs a restart of the effect at most,
    // since the method reads the rank flag itself.
    updateRankAwardEffect();
}

void AsynOneVsOneEnterView::updateReportPoint() {
    if (model().getFlagValue(Flag::Report)) {
        ThingTipIcon::show(mBtnReport);
    } else {
        ThingTipIcon::hide(mBtnReport);
    }
}

void AsynOneVsOneEnterView::removeRankAwardEffect() {
    UIEffectManager::disposeIfLive(mRankAwardEffect);
    ThingTipIcon::hide(mBtnRankAward);
}

void AsynOneVsOneEnterView::updateRankAwardEffect() {
    // Clearing first lets this be called at any time: a flag that is still set gives one fresh
    // effect rather than a second on top, and a cleared flag leaves none.
    removeRankAwardEffect();
    if (model().getFlagValue(Flag::Rank)) {
        mRankAwardEffect = app().modules().get<UIEffectManager>().play(kChestEffect, mBtnRankAward);
        ThingTipIcon::show(mBtnRankAward);
    }
}

// The slot counts from 1. The guide is told of the tap first, whatever the click then leads to.
void AsynOneVsOneEnterView::onChallenge(int slot) {
    mGuidePart.onTap(mSlots[size_t(slot - 1)].btnFight.get());
    const auto& panel = model().getPanelVo();
    const auto& data = mSlotData[size_t(slot - 1)];
    // Without a panel the attempts are passed as 0, which has no effect because challengeOf
    // answers Nothing before it looks at them.
    const R::Challenge what =
        R::challengeOf(panel != nullptr, data.has_value(), panel ? panel->getRemainAttendNum().value_or(0) : 0,
                       tickets());
    if (what == R::Challenge::Fight) {
        // Fight and Buy are returned only for a filled slot, so the opponent can be read in both
        // branches without another check.
        app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_FIGHT, (*data)->getPlayerID().value_or(0));
    } else if (what == R::Challenge::Buy) {
        app().globalEvents().dispatchEvent(Event::REQ_ASYN_ONEVSONE_BUY_ITEM,
                                           std::optional<int64_t>((*data)->getPlayerID().value_or(0)));
    }
}

void AsynOneVsOneEnterView::onRefresh() {
    if (mRefreshCount > 0) {
        toast().show(LanguageUtil::getLanguage(kRefreshRefused));
        return;
    }
    // The count is set before the ticker starts, because startRefreshTicker ticks at once and
    // would end the cooldown straight away if it found 0.
    mRefreshCount = kRefreshCooldown;
    startRefreshTicker();
    app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_REFRESH);
    toast().show(LanguageUtil::getLanguage(kRefreshAccepted));
}

void AsynOneVsOneEnterView::startRefreshTicker() {
    mRefreshTicker.reset();
    // Grey but still clickable: a click during the cooldown is answered with a toast.
    mBtnRefresh->setGrey(true);
    Timer& timer = app().game().timer();
    mRefreshTicker = TimerHandle(timer, timer.addTimer(1.0, [](AsynOneVsOneEnterView& v) { v.refreshTick(); }, this));
    // Comes after the handle is stored: with no cooldown left, this first tick stops the new
    // ticker and takes the grey off again.
    refreshTick();
}

// Shows the count and then lowers it. A count of 3 shows 3s at once, then 2s and 1s on the next
// two ticks, and the third tick after that first one finds 0, stops the ticker and puts the normal
// label back.
void AsynOneVsOneEnterView::refreshTick() {
    if (mRefreshCount > 0) {
        // The ticker also runs while the window is closed. The count goes on falling then, but the
        // label and the grey wait for the next opening.
        if (isActived()) {
            mLabRefresh->setText(std::to_string(mRefreshCount) + "s");
        }
    } else {
        mRefreshTicker.reset();
        if (isActived()) {
            mBtnRefresh->setGrey(false);
            mLabRefresh->setText(LanguageUtil::getLanguage(kRefreshLabel));
        }
    }
    mRefreshCount = std::max(mRefreshCount - 1, 0);
}

void AsynOneVsOneEnterView::onSkipChanged() {
    const auto& panel = model().getPanelVo();
    if (!panel) {
        return;
    }
    // Only switching the skip on has a condition; switching it off is sent without one. With a
    // limit of 20 and 15 fights this week, ticking is refused with a toast naming the 5 still to
    // go, and the box is cleared again. At 20 it passes.
    const bool ticked = mCbSkip->isSelected();
    const int64_t week = model().getWeekAttendNum();
    if (ticked && week < panel->getSkipNumLimit()) {
        toast().show(LanguageUtil::getLanguage(kSkipRefused, std::to_string(panel->getSkipNumLimit() - week)));
        mCbSkip->setSelected(false);
        return;
    }
    app().globalEvents().dispatchEvent(Event::REQ_ASYN_CHANGE_SKIP_STATE, ticked ? 1 : 0);
}

void AsynOneVsOneEnterView::onChestClicked(size_t chest) {
    const AttendChest& c = mChests[chest];
    const AsynOneVsOneWeekAttendVo& row = model().getWeekAttendRankVoList()[c.row];
    if (row.getCanGet() && !row.getHasGet()) {
        // Sends the record's own index, not the chest's position. The look does not change here;
        // drawChests changes it once the manager's data says the chest is claimed.
        app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_GET_ATTEND_WEEK_AWARD, c.index);
        return;
    }
    // A chest that is out of reach or already claimed shows its contents instead. The awards
    // depend on the player's level, and only the first one for that level is shown; an empty list
    // shows no tip.
    const int64_t tier = app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    const std::vector<PropsVo>& awards = row.getAwardListByZsLv(tier);
    if (!awards.empty()) {
        TipsHelper::showTips(TipsConst::TipsType::PropsGiftBag, c.button,
                             TipsConst::PropsGiftBagData{std::make_shared<const PropsVo>(awards.front())});
    }
}

void AsynOneVsOneEnterView::onRankAward() {
    const auto& panel = model().getPanelVo();
    if (!panel) {
        return;
    }
    // Compares the two sizes only. With five first-rank rows and four entries in the panel's list
    // the window opens on the first-rank tab, with five on the weekly one.
    const bool allClaimed = model().getFirstRankVoList().size() == panel->getFirstAwards().size();
    View* view = app().game().ui().open(AsynOneVsOneController::kRankAwardView);
    // A view of another kind opens on whatever tab it chooses itself; only a view that did not
    // open at all is logged.
    if (auto* tabs = dynamic_cast<BaseViewT102*>(view)) {
        tabs->setTab(allClaimed ? AsynOneVeOneConst::AwardTab::Week : AsynOneVeOneConst::AwardTab::First);
    } else if (!view) {
        log_error("AsynOneVsOneEnterView: no view " + std::string(AsynOneVsOneController::kRankAwardView));
    }
}

void AsynOneVsOneEnterView::onReport() {
    app().globalEvents().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_REPORT_VIEW);
    // The tip icon on the button is not touched here: it follows the flag through onFlagChange.
    model().setFlagValue(Flag::Report, false);
}

void AsynOneVsOneEnterView::onTicketTip() {
    // The ticket's record is built at the first click and reused until deactive drops it. If the
    // item's base data is not found, nothing is stored and the next click tries again.
    if (!mTicketTip) {
        const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(AsynOneVeOneConst::ITEM_TID);
        if (!base) {
            return;
        }
        mTicketTip = std::make_shared<PropsVo>();
        mTicketTip->setBaseData(*base);
    }
    TipsHelper::showTips(TipsConst::TipsType::NormalProps, getWidget("imgMoney"),
                         TipsConst::NormalPropsData{.item = mTicketTip});
}

void AsynOneVsOneEnterView::onBtnCloseClicked() {
    // Leaving the arena is asked for only when the player is in its scene and the manager's
    // continue-fight flag is set. The window closes either way, after the event has gone out.
    if (app().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::AsynOneVsOne) &&
        model().getIsClickContinueFight()) {
        app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_EXIT);
    }
    close();
}
