/*
 * Shows one message box at a time and routes the window's controls back to it. show stores the
 * data, opens the window and hands it the answers, which lead to the press methods, setChecked and
 * onViewClosed. A button press ends the box first and then calls the sender's callback, if the
 * sender still lives.
 */
#include "game/tip/Alert.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/ui/UI.h"
#include "game/tip/view/AlertView.h"

namespace {

// The window's controls, reported to the box while it lives.
AlertView::Answers answersOf(Alert& alert) {
    // The window holds these functions and may outlast the box, so each checks the token before it
    // touches alert.
    const LifetimeToken alive = alert.lifetimeToken();
    auto to = [&alert, alive](void (Alert::*press)()) {
        return [&alert, alive, press] {
            if (!alive.expired()) {
                (alert.*press)();
            }
        };
    };
    AlertView::Answers answers;
    answers.ok = to(&Alert::pressOk);
    answers.yes = to(&Alert::pressYes);
    answers.no = to(&Alert::pressNo);
    answers.close = to(&Alert::pressClose);
    answers.remind = [&alert, alive](bool checked) {
        if (!alive.expired()) {
            alert.setChecked(checked);
        }
    };
    answers.hidden = to(&Alert::onViewClosed);
    return answers;
}

} // namespace

void Alert::show(AlertData data) {
    mSender = data.sender ? data.sender->lifetimeToken() : LifetimeToken();
    mShown = std::move(data);
    mChecked = false;
    ++mShownCount;
    // A window shown already is answered as it is, without reading the arguments.
    UI& ui = ctx().game().ui();
    // Asked before open, because afterwards it would be true in both cases.
    const bool shown = ui.isOpened(AlertView::kModuleName);
    AlertView* view = ui.open<AlertView>(AlertView::Args{&*mShown});
    if (view) {
        view->setAnswers(answersOf(*this));
    }
    if (shown && view) {
        view->refresh(*mShown);
    }
}

void Alert::close() {
    mShown.reset();
    closeView();
}

void Alert::closeView() { ctx().game().ui().close(AlertView::kModuleName); }

// A box without a sender never counts as orphaned, so its callbacks run.
bool Alert::senderGone() const { return mShown && mShown->sender && mSender.expired(); }

void Alert::setChecked(bool checked) {
    if (checked == mChecked) {
        return;
    }
    mChecked = checked;
    if (!mShown || !mShown->showCheckbox || !mShown->checkBoxCallback || senderGone()) {
        return;
    }
    // From a copy: the callback may show the next box.
    std::function<void(bool)> record = mShown->checkBoxCallback;
    record(checked);
}

// The member pointer picks the callback. A press that does not fit the type is ignored: pressYes
// wants 2 and does nothing on a box of type 1.
void Alert::press(int wantedType, std::function<void()> AlertData::*callback) {
    if (!mShown || mShown->type != wantedType) {
        return;
    }
    // Must be asked while mShown still holds the data; after the reset it would answer false.
    const bool gone = senderGone();
    // The box closes before its callback runs, so the callback may show the next one.
    AlertData data = std::move(*mShown);
    mShown.reset();
    closeView();
    if (!gone && data.*callback) {
        (data.*callback)();
    }
}

void Alert::pressOk() { press(1, &AlertData::okCallback); }
void Alert::pressYes() { press(2, &AlertData::yesCallback); }
void Alert::pressNo() { press(2, &AlertData::noCallback); }

void Alert::pressClose() {
    if (mShown && !mShown->hideClose) {
        mShown.reset();
        closeView();
    }
}
