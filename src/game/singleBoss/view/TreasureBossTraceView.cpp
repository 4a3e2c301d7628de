/*
 * Keeps the treasure scene's side panel up to date from three sources: the manager's trace data,
 * the monsters in the scene and the bag. showTraceInfo sets mBoss from the trace and paints what
 * depends on it; refreshTick, run by a timer while the panel is active, counts live monsters into
 * mAlive; onBagUpdate follows the call items. All three call updateCallButton, which joins mAlive
 * with the bag count, so the button agrees whichever source changed last. mBoss is a borrowed
 * record that stays null until a trace names a known boss, and the helpers test it for that.
 */
#include "game/singleBoss/view/TreasureBossTraceView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/boss/model/TreasureBossManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/props/BagUpdateRecord.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int64_t kTitleText = 25007;
constexpr int64_t kCallText = 25010;
constexpr int64_t kCountText = 25000;
constexpr int64_t kTreasureBossTraceViewAliveText = 25008;
constexpr int64_t kFullText = 25009;
constexpr int64_t kNormalItemText = 25011;
constexpr int64_t kSuperItemText = 25012;
constexpr int64_t kTreasureBossTraceViewHelpText = 25004;
constexpr int64_t kRebirthText = 60010;
constexpr int64_t kSuperText = 70172;

} // namespace

TreasureBossTraceView::~TreasureBossTraceView() = default;

void TreasureBossTraceView::configUI() {
    TeamAndAutoView::configUI();
    auto area = getWidget("traceArea");
    mLabTitle = area->seek<engine::Label>("labTitle");
    mImgTitle = getWidget<engine::Picture>("imgTitle");
    mPbBar = getWidget<engine::ProgressBar>("pbBar");
    mLabCount = getWidget<engine::Label>("labCount");
    mRichBossCont = getWidget<engine::RichLabel>("richBossCont");
    mRichItemCount = getWidget<engine::RichLabel>("richItemCount");
    mGvList = getWidget<engine::GridView>("gvList");
    mBtnHelp = getWidget<engine::Button>("btnHelp");
    mBtnCall = getWidget<engine::Button>("btnCall");
    auto cell = getWidget("dropTemplate");
    cell->setVisible(true);
    mGvList->setItemModel(cell);
    setAutoPanel(*area);
    mLabTitle->setText(LanguageUtil::getLanguage(kTitleText));
    mBtnCall->setTitleText(LanguageUtil::getLanguage(kCallText));
}

void TreasureBossTraceView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    // Forgetting the boss and what was last shown makes the calls below paint everything again.
    // refreshTick comes before showTraceInfo so that mAlive is fresh when the latter, which sets
    // mBoss, first updates the call button.
    mBoss = nullptr;
    mShownAlive.reset();
    mShownGrey.reset();
    stopRefresh();
    refreshTick();
    mRefreshTimer = app().game().timer().addTimer(
        kRefreshPeriod, [](TreasureBossTraceView& v) { v.refreshTick(); }, this);
    showTraceInfo();
}

bool TreasureBossTraceView::deactive() {
    const bool done = TeamAndAutoView::deactive();
    mBoss = nullptr;
    stopRefresh();
    AwardCells::releaseAll(mGvList.get());
    return done;
}

void TreasureBossTraceView::dtor() {
    stopRefresh();
    AwardCells::releaseAll(mGvList.get());
    TeamAndAutoView::dtor();
}

// Zeroing the id makes a second call do nothing, so active, deactive and dtor can each call it
// without knowing whether the timer runs.
void TreasureBossTraceView::stopRefresh() {
    if (mRefreshTimer != 0) {
        app().game().timer().killTimer(mRefreshTimer);
        mRefreshTimer = 0;
    }
}

void TreasureBossTraceView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent(mBtnCall, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickCall(); });
    bindEvent(mBtnHelp, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onClickHelp(); });
    bindEvent<&TreasureBossTraceView::onDropEnter>(mGvList, engine::WidgetEvents::ItemEnter);
    bindEvent<&TreasureBossTraceView::onDropLeave>(mGvList, engine::WidgetEvents::ItemLeave);
}

void TreasureBossTraceView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    BagManager& bag = app().modules().get<BagManager>();
    // The listener is added once; removeAllGlobalEventHandler only stops it and later calls start
    // it again, so a reopened panel does not hear each update twice.
    if (mBagListeners.empty()) {
        mBagListeners.addEvent<&TreasureBossTraceView::onBagUpdate>(bag, BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                     this);
    } else {
        mBagListeners.startAll(bag);
    }
}

void TreasureBossTraceView::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    mBagListeners.stopAll();
}

void TreasureBossTraceView::showTraceInfo() {
    const auto& trace = service<TreasureBossManager>().getTraceData();
    if (!trace) {
        return;
    }
    // The title, picture and drop list depend on the boss alone, so they are repainted only when
    // the trace names another one; the counter, button and item label follow on each call.
    if (mBoss == nullptr || mBoss->getBossTid() != trace->bossTid) {
        if (const TreasureBossBaseVo* vo = service<TreasureBossManager>().getBossData(trace->bossTid)) {
            // mBoss is set before the reload below because onDropEnter reads the drop list through
            // it.
            mBoss = vo;
            const bool normal = vo->getType() == TreasureBossBaseVo::Normal;
            mPbBar->setMaxValue(double(TreasureBossManager::GET_COUNT));
            mImgTitle->loadTexture(normal ? "treasureBoss.treasureBoss_normalAwardTitle.png"
                                          : "treasureBoss.treasureBoss_advanceAwardTitl.png");
            mImgTitle->sizeToImage();
            mLabTitle->setText(std::to_string(vo->getZsLevel()) +
                               LanguageUtil::getLanguage(normal ? kRebirthText : kSuperText) +
                               LanguageUtil::getLanguage(kTitleText));
            AwardCells::releaseAll(mGvList.get());
            mGvList->setItemCount(vo->getShowDropList().size());
            mGvList->reloadData();
        } else if (mWarned.insert(trace->bossTid).second) {
            // The boss's own parts keep what they showed; the count below still follows.
            log_warn("treasure trace names boss " + std::to_string(trace->bossTid) + ", which one_piece lacks");
        }
    }
    mLabCount->setText(LanguageUtil::getLanguage(kCountText, trace->count));
    // The label shows the whole count, while the bar stops at GET_COUNT.
    mPbBar->setValue(double(std::min(trace->count, TreasureBossManager::GET_COUNT)));
    updateCallButton();
    updateItemLabel();
}

// Null entries and dead monsters are not counted. The label turns red only when nothing is left
// alive and the trace is marked as ended; with no trace it stays green. The pair of count and
// colour is compared with the last one shown, so a change of isEnd alone, with the count still at
// 0, also redraws it.
void TreasureBossTraceView::refreshTick() {
    int alive = 0;
    for (const auto& [id, thing] : app().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::Monster)) {
        if (thing && !thing->isDead()) {
            ++alive;
        }
    }
    mAlive = alive;
    const auto& trace = service<TreasureBossManager>().getTraceData();
    const bool red = alive == 0 && trace && trace->isEnd;
    const std::pair<int, bool> shown{alive, red};
    if (mShownAlive != shown) {
        mShownAlive = shown;
        mRichBossCont->setText(LanguageUtil::getLanguage(kTreasureBossTraceViewAliveText, alive, red ? kRed : kGreen));
    }
    updateCallButton();
}

int64_t TreasureBossTraceView::callItemCount() const {
    return mBoss ? app().modules().get<BagManager>().getPropsNumByTid(mBoss->getItemTid()) : 0;
}

void TreasureBossTraceView::updateCallButton() {
    if (mBoss == nullptr) {
        return;
    }
    // With 10 alive the button is grey even if items are held; with 9 alive one item is enough to
    // light it. onClickCall makes both tests again for itself and answers each with its own
    // message or tips.
    const bool grey = mAlive >= kMaxAlive || callItemCount() <= 0;
    if (mShownGrey != grey) {
        mShownGrey = grey;
        mBtnCall->setGrey(grey);
    }
}

void TreasureBossTraceView::updateItemLabel() {
    // Without a boss there is no item to name, so the label is hidden rather than left to show the
    // 0 that callItemCount returns.
    if (mBoss == nullptr) {
        mRichItemCount->setVisible(false);
        return;
    }
    const int64_t n = callItemCount();
    const int64_t label = mBoss->getType() == TreasureBossBaseVo::Super ? kSuperItemText : kNormalItemText;
    mRichItemCount->setVisible(true);
    mRichItemCount->setText(HtmlUtil::color(LanguageUtil::getLanguage(label) + ":", "#d6c2a6") +
                            HtmlUtil::color(std::to_string(n), n <= 0 ? kRed : kGreen));
}

void TreasureBossTraceView::onBagUpdate(const BagUpdateRecord&) {
    updateItemLabel();
    updateCallButton();
}

void TreasureBossTraceView::onClickCall() {
    // The limit is tested first, so a full scene gives its message even when no item is held; the
    // item tips come next, and only then does one call go out as an event.
    if (mAlive >= kMaxAlive) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kFullText));
        return;
    }
    if (mBoss == nullptr) {
        return;
    }
    if (callItemCount() <= 0) {
        PropsConst::openPropsTipsAndAccess(mBoss->getItemTid(), 1, false);
        return;
    }
    service<TreasureBossManager>().dispatchEvent(TreasureBossManager::LocalEvent::ReqCallBoss, 1);
    if (auto effect = app().modules().get<UIEffectManager>().play(kCallEffect, mBtnCall)) {
        effect->setPosition({35, mBtnCall->getSize().height - 5});
    }
}

void TreasureBossTraceView::onClickHelp() {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, mBtnHelp,
                         std::vector<std::string>{LanguageUtil::getLanguage(kTreasureBossTraceViewHelpText)});
}

void TreasureBossTraceView::onDropEnter(const engine::WidgetEvent& e) {
    const auto& list = mBoss ? mBoss->getShowDropList() : TreasureBossBaseVo::PropsList{};
    // An index outside the drop list, as any index is while mBoss is null, gives the cell back
    // instead of filling it.
    if (!e.item || e.index < 0 || size_t(e.index) >= list.size()) {
        AwardCells::release(e.item);
        return;
    }
    const auto& item = list[size_t(e.index)];
    PropsGrid& cell = AwardCells::take(e.item, kCellScale);
    cell.setDataByPropsVo(item, std::nullopt);
    cell.setIsShowNumLabel(item->getCount() > 1);
}

void TreasureBossTraceView::onDropLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }
