/*
 * Builds the panel and keeps the toggle's look in step with the auto-battle state. configUI
 * creates the widgets; active then subscribes to AutoFightManager and paints the current state,
 * and deactive or dtor unsubscribes and disposes of the effect. A click starts or stops
 * auto-battle and ends, like a state event, in showAutoFightState. The listener's attachment is
 * tracked in mListening, which lets the teardown paths overlap.
 */
#include "game/base/view/TeamAndAutoView.h"

#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "game/base/view/HudPanelContent.h"
#include "engine/ui/StatePicture.h"
#include "game/base/view/SkillBarParts.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"

void TeamAndAutoView::configUI() {
    View::configUI();
    mFrame = engine::Widget::create(std::string(kFrameName));
    mFrame->setPosition(kFrameX, kFrameY);
    mTeamPanel = engine::Widget::create(std::string(kTeamPanelName));
    mTeamPanel->setSize({kTeamWidth, kAutoButtonSize});
    mAutoButton = engine::Button::create(std::string(kAutoButtonName));
    mAutoButton->setSize({kAutoButtonSize, kAutoButtonSize});
    // The team part spans x 0 to 60 and the toggle 60 to 116; the content holder starts at y 56,
    // just under this row.
    mAutoButton->setPosition(kTeamWidth, 0);
    mAutoPicture = engine::StatePicture::create(std::string(kAutoPictureName));
    mAutoPicture->setSize({kAutoButtonSize, kAutoButtonSize});
    // The picture covers the whole button, so it must not take touches itself: the click is bound
    // to mAutoButton.
    mAutoPicture->setTouchEnabled(false);
    mAutoButton->addChild(mAutoPicture);
    mContentHolder = engine::Widget::create(std::string(kContentHolderName));
    mContentHolder->setPosition(0, kAutoButtonSize);
    mFrame->addChild(mTeamPanel);
    mFrame->addChild(mAutoButton);
    mFrame->addChild(mContentHolder);
    getUI()->addChild(mFrame);
}

void TeamAndAutoView::setAutoPanel(engine::Widget& content) { HudPanelContent::moveInto(content, mContentHolder, mFrame); }

void TeamAndAutoView::setIsExtend(bool isExtend) {
    mIsExtend = isExtend;
    teamPanelChangeFinish();
}

void TeamAndAutoView::active(const ViewArgs& args) {
    View::active(args);
    listenAutoFight(true);
    showAutoFightState();
}

bool TeamAndAutoView::deactive() {
    const bool done = View::deactive();
    listenAutoFight(false);
    UIEffectManager::disposeIfLive(mAutoEffect);
    return done;
}

void TeamAndAutoView::dtor() {
    listenAutoFight(false);
    UIEffectManager::disposeIfLive(mAutoEffect);
    View::dtor();
}

// Repeated calls with the same value do nothing, so deactive followed by dtor detaches once.
// Removal looks the manager up with find and accepts null, so mListening is cleared even if the
// manager is gone.
void TeamAndAutoView::listenAutoFight(bool on) {
    if (on == mListening) {
        return;
    }
    if (on) {
        app().modules().get<AutoFightManager>().addEventListener<&TeamAndAutoView::onAutoFightChange>(
            AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    } else if (auto* autoFight = app().modules().find<AutoFightManager>()) {
        autoFight->removeEventListener<&TeamAndAutoView::onAutoFightChange>(
            AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, this);
    }
    mListening = on;
}

void TeamAndAutoView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&TeamAndAutoView::onClickAutoFight>(mAutoButton, engine::WidgetEvents::Clicked);
}

void TeamAndAutoView::unbindAllEvents() { View::unbindAllEvents(); }

void TeamAndAutoView::addAllGlobalEventHandler() { View::addAllGlobalEventHandler(); }

void TeamAndAutoView::removeAllGlobalEventHandler() { View::removeAllGlobalEventHandler(); }

void TeamAndAutoView::onClickAutoFight() {
    if (app().modules().get<AutoFightManager>().getIsAutoFight()) {
        app().globalEvents().dispatchEvent(Event::STOP_AUTO_FIGHT);
    } else {
        SkillBarParts::startAutoFight();
    }
    // Repaints at once after the click; a state event from the manager leads to the same repaint.
    showAutoFightState();
}

void TeamAndAutoView::showAutoFightState() { SkillBarParts::showAutoFight(mAutoPicture, mAutoButton, mAutoEffect); }
