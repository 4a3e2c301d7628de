/*
 * Fills the message box window from an AlertData record and passes control events on to whoever
 * installed the answers. The widgets are looked up in configUI, active hands the record to
 * refresh, and the click handlers forward to the stored callbacks through report. The handlers
 * decide nothing themselves and do not close the window, so what a button does rests with the
 * installed answer.
 */
#include "game/tip/view/AlertView.h"

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/tip/AlertData.h"

namespace {
// A control reports only where the box installed an answer. The answer runs from a copy: it
// may close the window, and the window's answers with it.
template <class... A>
void report(const std::function<void(A...)>& answer, A... args) {
    // Calling an empty std::function would throw, so a control without an answer is skipped here.
    if (std::function<void(A...)> call = answer) {
        call(args...);
    }
}
} // namespace

void AlertView::configUI() {
    mContent = getWidget<engine::RichLabel>("rlblContent");
    mTitle = getWidget<engine::Label>("lblTitle");
    mOk = getWidget<engine::Button>("btnOk");
    mYes = getWidget<engine::Button>("btnYes");
    mNo = getWidget<engine::Button>("btnNo");
    mClose = getWidget<engine::Button>("btnClose");
    mRemind = getWidget<engine::CheckBox>("chkRemind");
}

void AlertView::active(const ViewArgs& args) {
    View::active(args);
    if (const AlertData* data = args.as<Args>().data) {
        refresh(*data);
    }
}

bool AlertView::deactive() { return View::deactive(); }

void AlertView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&AlertView::onOkClick>(mOk, engine::WidgetEvents::Clicked);
    bindEvent<&AlertView::onYesClick>(mYes, engine::WidgetEvents::Clicked);
    bindEvent<&AlertView::onNoClick>(mNo, engine::WidgetEvents::Clicked);
    bindEvent<&AlertView::onCloseClick>(mClose, engine::WidgetEvents::Clicked);
    bindEvent<&AlertView::onRemindChanged>(mRemind, engine::WidgetEvents::SelectedChanged);
}

// A window closed by anyone takes the box with it.
void AlertView::onHide() {
    View::onHide();
    report(mAnswers.hidden);
}

void AlertView::refresh(const AlertData& data) {
    mContent->setText(data.content);
    mTitle->setText(data.title);
    mTitle->setVisible(!data.title.empty());
    // Type 2 shows the yes and no buttons; any other value shows the single OK button.
    const bool two = data.type == 2;
    mOk->setVisible(!two);
    mYes->setVisible(two);
    mNo->setVisible(two);
    // An empty label leaves whatever text the button already has.
    if (!data.yesLabel.empty()) {
        mYes->setTitleText(data.yesLabel);
    }
    if (!data.noLabel.empty()) {
        mNo->setTitleText(data.noLabel);
    }
    mClose->setVisible(!data.hideClose);
    mRemind->setVisible(data.showCheckbox);
    // Unticked on each refresh, so a tick made for an earlier box does not carry over.
    mRemind->setSelected(false);
    // The caption is a child of the check box; without a rich label of that name it is simply not
    // set.
    if (auto label = mRemind->getChildByName("lblRemind")) {
        if (auto* text = dynamic_cast<engine::RichLabel*>(label.get())) {
            text->setText(data.checkBoxLabel);
        }
    }
}

void AlertView::onOkClick() { report(mAnswers.ok); }
void AlertView::onYesClick() { report(mAnswers.yes); }
void AlertView::onNoClick() { report(mAnswers.no); }
void AlertView::onCloseClick() { report(mAnswers.close); }
void AlertView::onRemindChanged() { report(mAnswers.remind, mRemind->isSelected()); }
