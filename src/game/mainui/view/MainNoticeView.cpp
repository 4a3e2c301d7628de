/*
 * Runs system messages through a clipped strip, one at a time. New chat records are filtered into
 * a queue, and showNext() takes the front one, sizes the label to its text and starts the scroll.
 * The end of that scroll calls showNext() again, so the queue drains itself. The scrolling flag
 * keeps a message that arrives meanwhile from restarting the label.
 */
#include "game/mainui/view/MainNoticeView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"

// With a label 200 wide and a clip 400 wide, t is 100 + 400 + 30 = 530: the label goes from x =
// 100 to x = -530 in 530 / 90, about 5.9 seconds.
MainNoticeView::Scroll MainNoticeView::scrollOf(double labelWidth, double clipWidth) {
    const double t = labelWidth / 2 + clipWidth + kTail;
    return {labelWidth / 2, -t, t / kSpeed};
}

void MainNoticeView::configUI() {
    mNoticeArea = getWidget("noticeArea");
    getWidget("imgNoticeBg");
    mClipArea = getWidget("noticeClipArea");
    mLabel = getWidget<engine::Label>("labnoticeContent");
    mNoticeArea->setVisible(false);
}

void MainNoticeView::active(const ViewArgs& args) {
    View::active(args);
    AppContext::current().modules().get<ChatManager>().addEventListener<&MainNoticeView::onNewMessage>(
        ChatManager::LocalEvent::NEW_MESSAGE, this);
    showNext();
}

bool MainNoticeView::deactive() {
    if (auto* chat = AppContext::current().modules().find<ChatManager>()) {
        chat->removeEventListener<&MainNoticeView::onNewMessage>(ChatManager::LocalEvent::NEW_MESSAGE, this);
    }
    // The scroll stops with the view, so that its end does not show the strip of a closed view.
    mLabel->stopAllActions();
    // Cleared by hand because the stopped scroll no longer reaches its callback; left set, it
    // would block showNext() after reopening. Messages still queued are kept and go on then.
    mScrolling = false;
    return View::deactive();
}

void MainNoticeView::onNewMessage(const std::shared_ptr<const ChatVo>& record, const int64_t& channel) {
    if (!record || channel == 0) {
        return;
    }
    // System messages placed in the chat box alone are not queued.
    if (channel == ChatConsts::Channels::System && record->location != ChatConsts::ChatLocation::ChatBox) {
        mQueue.push_back(record);
    }
    showNext();
}

void MainNoticeView::showNext() {
    mNoticeArea->setVisible(!mQueue.empty());
    if (mQueue.empty() || mScrolling) {
        return;
    }
    mLabel->stopAllActions();
    mScrolling = true;
    const std::shared_ptr<const ChatVo> record = mQueue.front();
    mQueue.pop_front();
    auto label = std::static_pointer_cast<engine::Label>(mLabel);
    label->setText(record->getContent(true));
    const double width = label->getContentSize().width;
    // The label takes the full width of its text, the same width the scroll distance is worked out
    // from.
    label->setSize({width, label->getSize().height});
    const Scroll scroll = scrollOf(width, mClipArea->getSize().width);
    label->setPosition(scroll.startX, label->getPositionY());
    using namespace engine::act;
    const LifetimeToken token = lifetimeToken();
    label->runAction(sequence(moveTo(scroll.seconds, {scroll.endX, label->getPositionY()}), call([this, token] {
                                  if (token.expired()) {
                                      return;
                                  }
                                  // Must be cleared before the call, or showNext() would return
                                  // early and the queue would stall.
                                  mScrolling = false;
                                  showNext();
                              })));
}
