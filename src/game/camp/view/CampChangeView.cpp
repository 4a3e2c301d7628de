/*
 * Holds a faction choice back until its rules have been read and agreed to. Opening the view takes
 * the faction from the arguments and clears the read flag and the tick; reaching the end of the
 * text, or text short enough to need no scrolling, sets the flag. A tick made before that is
 * undone, so the confirm button needs to look only at the tick. Confirming sends the choice out as
 * a global event and closes, while exit closes without sending anything.
 */
#include "game/camp/view/CampChangeView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/message/Message.h"

namespace {

constexpr int64_t kTitleText = 17055;
constexpr int64_t kAgreeText = 17056;
constexpr int64_t kAgreedText = 17057;
constexpr int64_t kRulesText = 17058;
constexpr int64_t kNotAgreedText = 17059;
constexpr int64_t kNotReadText = 17060;

void toast(int64_t langId) { app().modules().get<Message>().show(LanguageUtil::getLanguage(langId)); }

} // namespace

void CampChangeView::configUI() {
    mRichTitle = getWidget<engine::RichLabel>("richTitle");
    mSvContext = getWidget<engine::ScrollView>("svContext");
    mRichContext = getWidget<engine::RichLabel>("richContext");
    mRichAgree = getWidget<engine::RichLabel>("richAgree");
    mCbChange = getWidget<engine::CheckBox>("cbChange");
    mBtnSure = getWidget("btnSure");
    mBtnExit = getWidget("btnExit");
    mRichTitle->setText(LanguageUtil::getLanguage(kTitleText));
    // The text scrolls only as a child of the inner container, so it is moved there unless it
    // already is one.
    if (mRichContext->getParent() != mSvContext->getInnerContainer().get()) {
        mRichContext->removeFromParent();
        mSvContext->addChild(mRichContext);
    }
}

void CampChangeView::active(const ViewArgs& args) {
    View::active(args);
    mIsRead = false;
    mCamp = args.as<Args>().camp;
    mRichAgree->setText(LanguageUtil::getLanguage(kAgreeText));
    mCbChange->setSelected(false);
    mRichContext->setText(LanguageUtil::getLanguage(kRulesText));
    const engine::Size text = mRichContext->getContentSize();
    // The text must be set before it is measured. The label keeps its width and takes the height
    // of its content, and the inner container is never lower than the view: in a view 400 high,
    // text of 300 gives 400 and text of 900 gives 900.
    mRichContext->setSize({mRichContext->getSize().width, text.height});
    mRichContext->setPosition(0, 0);
    mSvContext->setInnerContainerSize(
        {mSvContext->getSize().width, std::max(text.height, mSvContext->getSize().height)});
    mSvContext->jumpToTop();
    // Rules that fit the view show their end at once; the view never reports a scroll then.
    if (mSvContext->getContentHeight() <= mSvContext->getVisibleHeight()) {
        mIsRead = true;
    }
}

bool CampChangeView::deactive() { return View::deactive(); }

void CampChangeView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampChangeView::onScrollToBottom>(mSvContext, engine::WidgetEvents::ScrollToBottom);
    bindEvent<&CampChangeView::onAgreeChanged>(mCbChange, engine::WidgetEvents::SelectedChanged);
    bindEvent<&CampChangeView::onSureClick>(mBtnSure, engine::WidgetEvents::Clicked);
    bindEvent<&CampChangeView::onExitClick>(mBtnExit, engine::WidgetEvents::Clicked);
}

void CampChangeView::onScrollToBottom() { mIsRead = true; }

// The box has already changed when this runs, so an early tick is refused by clearing it again.
void CampChangeView::onAgreeChanged() {
    if (!mIsRead) {
        mCbChange->setSelected(false);
        toast(kNotReadText);
        return;
    }
    mRichAgree->setText(LanguageUtil::getLanguage(mCbChange->isSelected() ? kAgreedText : kAgreeText));
}

void CampChangeView::onSureClick() {
    // Reading is not tested again here, since onAgreeChanged lets no tick by the player stand
    // while mIsRead is false.
    if (!mCbChange->isSelected()) {
        toast(kNotAgreedText);
        return;
    }
    GAME_ASSERT(CampConst::isCamp(mCamp), "no faction " + std::to_string(mCamp) + " to choose");
    const int camp = mCamp;
    app().globalEvents().dispatchEvent(Event::CAMP_REQ_CHOOSE, camp);
    close();
}

void CampChangeView::onExitClick() { close(); }
