/*
 * Runs the window of an activity with a reward list, buttons that follow the reward state and a
 * countdown. active asks for the data by event and sets the fixed texts; the rest waits for
 * DATA_UPDATE, when onDataUpdate applies the reward state, rebuilds the entries and starts the
 * one-second timer. The timer reads the end time afresh on each tick and closes the window once it
 * is reached. deactive stops the timer and gives the entries back.
 */
#include "game/activity/view/TowersActivityView.h"

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "game/activity/TowersActivityController.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/tip/PropsGrid.h"

void TowersActivityView::configUI() {
    mLblTime = getWidget<engine::Label>("lblTime");
    mTemplate = getWidget("itemTemplate");
    mTemplate->setVisible(false);
    mList = getWidget("conList");
}

void TowersActivityView::active(const ViewArgs& args) {
    View::active(args);
    const int64_t* type = args.find<int64_t>(0);
    mOpenType = type ? *type : kFromHud;
    service<TowersActivityManager>().dispatchEvent(TowersActivityManager::LocalEvent::REQ_EVENT_INFO);
    auto desc = getWidget<engine::Label>("lblDesc");
    desc->setText(LanguageUtil::getLanguage(kDescText));
    // The level text sits between its two pictures.
    auto before = getWidget("imgLevelBefore");
    auto level = getWidget<engine::Label>("lblLevel");
    auto after = getWidget("imgLevelAfter");
    level->setText(LanguageUtil::getLanguage(kLevelText));
    // Placed after the text is set, as the second picture depends on the measured width. With the
    // first picture at 10 and 40 wide, the text goes to 50; if the text is 80 wide, the second
    // picture goes to 130.
    level->setPosition(before->getPositionX() + before->getSize().width, level->getPositionY());
    after->setPosition(level->getPositionX() + level->getContentSize().width, after->getPositionY());
}

bool TowersActivityView::deactive() {
    stopTimer();
    clearEntries();
    return View::deactive();
}

void TowersActivityView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&TowersActivityView::onBtnCloseClick>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
    bindEvent<&TowersActivityView::onBtnGetClick>(getWidget("btnGetReward"), engine::WidgetEvents::Clicked);
    bindEvent<&TowersActivityView::onBtnGoClick>(getWidget("btnGo"), engine::WidgetEvents::Clicked);
}

// Heard only while shown: a panel for a closed window fills nothing.
void TowersActivityView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<TowersActivityManager>().addEventListener<&TowersActivityView::onDataUpdate>(TowersActivityManager::LocalEvent::DATA_UPDATE, this);
}

void TowersActivityView::removeAllGlobalEventHandler() {
    // Looked up step by step, since the view may be torn down after the context or the modules.
    AppContext* ctx = AppContext::currentOrNull();
    if (ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr) {
        if (auto* towers = m->find<TowersActivityManager>()) {
            towers->removeEventListener<&TowersActivityView::onDataUpdate>(
                TowersActivityManager::LocalEvent::DATA_UPDATE, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void TowersActivityView::onBtnCloseClick() { close(); }

void TowersActivityView::onBtnGetClick() { app().modules().get<TowersActivityController>().onReqGetReward(); }

void TowersActivityView::onBtnGoClick() { app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Dup); }

void TowersActivityView::clearEntries() {
    for (Entry& e : mEntries) {
        // The grid goes back to its cache before the widget that holds it is detached, and the raw
        // pointer is forgotten when mEntries is cleared.
        if (e.grid) {
            e.grid->cache();
        }
        e.ui->removeFromParent();
    }
    mEntries.clear();
}

void TowersActivityView::onDataUpdate() {
    const TowersActivityManager::Data data = service<TowersActivityManager>().getData();
    const bool claimed = data.rewardState == TowersActivityManager::kClaimed;
    getWidget("btnGetReward")->setVisible(data.rewardState == TowersActivityManager::kClaimable);
    // An opener other than kFromHud gets neither button while the reward can't be claimed.
    getWidget("btnGo")->setVisible(mOpenType == kFromHud && data.rewardState == TowersActivityManager::kNotClaimable);
    getWidget("imgGot")->setVisible(claimed);
    // An update can come again while the window is open, so the old entries go first or they would
    // pile up.
    clearEntries();
    double x = 0;
    for (const auto& item : data.awards) {
        Entry e;
        e.ui = mTemplate->clone();
        e.ui->setVisible(true);
        e.ui->setPosition(x, 0);
        // Entries sit at 0, 100, 200 and so on.
        x += kEntryGap;
        mList->addChild(e.ui);
        e.ui->seekByName("imgGot")->setVisible(claimed);
        PropsGrid& grid = PropsGrid::getItem(app(), e.ui->seekByName("conIcon"));
        grid.setDataByPropsVo(item, std::nullopt);
        grid.setScale(kGridScale);
        e.grid = &grid;
        mEntries.push_back(std::move(e));
    }
    onUpdateTime();
}

void TowersActivityView::stopTimer() {
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
}

void TowersActivityView::onUpdateTime() {
    stopTimer();
    // The timer is set before the first tick, because that tick may find the event over and has to
    // stop it. Ticking at once also spares the label a second without a fresh text.
    mTimer = setTimer(1, [this] { onTick(); });
    onTick();
}

void TowersActivityView::onTick() {
    const int64_t left = service<TowersActivityManager>().getEndTime() - app().gameManager().getClientTime();
    if (left <= 0) {
        stopTimer();
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kEndedText));
        close();
        return;
    }
    mLblTime->setText(TimeUtil::secondChineseTime2(left));
    // At 60 seconds left the text is already red; at 61 it is green.
    Color::setLabelColor(*mLblTime, left <= kShortTime ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
}
