/*
 * Builds its widgets in code: a frame with two buttons in a row and, below them, two sides at the
 * same spot. Clicks and activation go through one switch that shows one side and hides the other,
 * so the two do not overlap. `configUI` must run first, since the other methods use the widgets it
 * makes.
 */
#include "game/base/view/TaskHudView.h"

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "game/base/view/HudPanelContent.h"
#include "engine/ui/WidgetEvent.h"

void TaskHudView::configUI() {
    View::configUI();
    mFrame = engine::Widget::create(std::string(kFrameName));
    mFrame->setPosition(kFrameX, kFrameY);
    mAutoButton = engine::Button::create(std::string(kAutoButtonName));
    mAutoButton->setSize({kButtonWidth, kButtonHeight});
    mTaskButton = engine::Button::create(std::string(kTaskButtonName));
    mTaskButton->setSize({kButtonWidth, kButtonHeight});
    // The activity button keeps the default position, so this one starts where that one's width of
    // 100 ends.
    mTaskButton->setPosition(kButtonWidth, 0);
    mTaskButton->setVisible(false);
    mAutoSide = engine::Widget::create(std::string(kAutoSideName));
    mAutoSide->setPosition(0, kButtonHeight);
    mTaskSide = engine::Widget::create(std::string(kTaskSideName));
    mTaskSide->setPosition(0, kButtonHeight);
    mFrame->addChild(mAutoButton);
    mFrame->addChild(mTaskButton);
    mFrame->addChild(mAutoSide);
    mFrame->addChild(mTaskSide);
    getUI()->addChild(mFrame);
}

// The frame is passed along so that content which itself contains this panel is not moved into its
// own descendant.
void TaskHudView::setAutoPanel(engine::Widget& content) { HudPanelContent::moveInto(content, mAutoSide, mFrame); }

// Changes the button alone; the side on show stays as it is.
void TaskHudView::setTaskBtnShow(bool show) { mTaskButton->setVisible(show); }

void TaskHudView::showAutoView() { showSide(TeamConsts::AutoState::AUTO); }

void TaskHudView::showTaskView() { showSide(TeamConsts::AutoState::TASK); }

void TaskHudView::showSide(TeamConsts::AutoState state) {
    mAutoState = state;
    mAutoSide->setVisible(state == TeamConsts::AutoState::AUTO);
    mTaskSide->setVisible(state == TeamConsts::AutoState::TASK);
}

void TaskHudView::setIsExtend(bool isExtend) {
    mIsExtend = isExtend;
    // The flag is set first, so an override reads the new state. The hook also runs when the value
    // did not change.
    teamPanelChangeFinish();
}

void TaskHudView::active(const ViewArgs& args) {
    View::active(args);
    // Each activation starts on the activity side, whichever side was shown before.
    showAutoView();
}

bool TaskHudView::deactive() { return View::deactive(); }

void TaskHudView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&TaskHudView::showAutoView>(mAutoButton, engine::WidgetEvents::Clicked);
    bindEvent<&TaskHudView::showTaskView>(mTaskButton, engine::WidgetEvents::Clicked);
}

void TaskHudView::unbindAllEvents() { View::unbindAllEvents(); }

void TaskHudView::addAllGlobalEventHandler() { View::addAllGlobalEventHandler(); }

void TaskHudView::removeAllGlobalEventHandler() { View::removeAllGlobalEventHandler(); }
