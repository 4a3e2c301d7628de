/*
 * Shows the scene's boss states and the anger gauge as a list for looking only: tapping a boss or
 * the hide button just brings up a message. The rows and their countdown belong to mBossList,
 * created in configUI, bound in bindAllEvents, filled in active and stopped in deactive. Later
 * changes reach the window through the model handlers that listenModel joins and leaves.
 */
#include "game/boss/devilSquare/view/DevilSquareStateListView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/BossConst.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareViewUtil.h"
#include "game/message/Message.h"

namespace {
using LE = DevilSquareManager::LocalEvent;
namespace U = DevilSquareViewUtil;
void toast(const char* text) { app().modules().get<Message>().show(text); }
} // namespace

DevilSquareStateListView::~DevilSquareStateListView() = default;

void DevilSquareStateListView::configUI() {
    View::configUI();
    // The tapped boss's id is ignored, since each row gives the same answer here. The list must
    // exist before bindAllEvents and active, which use it unchecked.
    mBossList = std::make_unique<DevilSquareBossList>(*this, DevilSquareBossList::Style::StateList,
                                                      [](int64_t) { toast(kNoPathText); });
    mBossList->configUI(getWidget<engine::GridView>("gridState"), getWidget("bossStateTemplate"));
    mTxtAnger = getWidget<engine::Label>("txtAnger");
    mBarAnger = getWidget<engine::ProgressBar>("barAnger");
    mTxtMyAnger = getWidget<engine::Label>("txtMyAnger");
    U::setBar(*mBarAnger, 0, false);
    mTxtAnger->setText("0/0");
    mTxtMyAnger->setText("我的怒气：0");
}

void DevilSquareStateListView::active(const ViewArgs& args) {
    View::active(args);
    // The handlers fire on changes only, so the current state is read once here, with the gauge
    // set without animation.
    mBossList->updateBossList();
    showAnger(false);
    onMyAngerChangeHandler();
}

bool DevilSquareStateListView::deactive() {
    const bool done = View::deactive();
    // Stopping the list ends its 1-second timer, which would otherwise go on ticking for a closed
    // window.
    mBossList->stop();
    return done;
}

void DevilSquareStateListView::dtor() {
    listenModel(false);
    View::dtor();
}

void DevilSquareStateListView::bindAllEvents() {
    View::bindAllEvents();
    mBossList->bindGrid();
    bindEvent<&DevilSquareStateListView::onClickHide>(getWidget("btnHide"), engine::WidgetEvents::Clicked);
}

void DevilSquareStateListView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    listenModel(true);
}

void DevilSquareStateListView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    listenModel(false);
}

void DevilSquareStateListView::listenModel(bool on) {
    // Both removeAllGlobalEventHandler and dtor switch off, and the flag lets only a real change
    // through to followBossStates.
    if (!mListening.turn(on)) {
        return;
    }
    U::followBossStates<&DevilSquareStateListView::onBossStateListChangeHandler,
                        &DevilSquareStateListView::onAngerChangeHandler,
                        &DevilSquareStateListView::onMyAngerChangeHandler>(on, this);
}

void DevilSquareStateListView::showAnger(bool animate) { U::showAnger(*mTxtAnger, *mBarAnger, animate); }

void DevilSquareStateListView::onMyAngerChangeHandler() {
    mTxtMyAnger->setText("我的怒气：" + std::to_string(service<DevilSquareManager>().getMyAnger()));
}

// The window stays open on this click; nothing but the text is shown.
void DevilSquareStateListView::onClickHide() { toast(kHideText); }
