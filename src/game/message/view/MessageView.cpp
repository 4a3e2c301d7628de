#include "game/message/view/MessageView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/ui/RichLabel.h"

void MessageView::configUI() {
    mShowArea = getWidget("showArea");
    getWidget("svPg")->setVisible(false);
}

void MessageView::active(const ViewArgs& args) {
    View::active(args);
    init();
}

bool MessageView::deactive() { return View::deactive(); }

// The toasts' sequences call back into the window: they stop with it.
void MessageView::dtor() {
    for (const engine::Widget::Ptr& item : mMade) {
        item->stopAllActions();
    }
    View::dtor();
}

void MessageView::init() {
    mOrder = -1;
    mAreaY = mShowArea->getPositionY();
    mShowArea->setVisible(false);
}

engine::Widget::Ptr MessageView::getEffectArea() const { return getWidget("effectArea"); }

void MessageView::showMessage(const std::string& text, const std::string& colour) {
    ++mShownCount;
    ++mOrder;
    engine::Widget::Ptr item;
    if (!mCacheLabel.empty()) {
        item = mCacheLabel.front();
        mCacheLabel.pop_front();
    } else {
        item = mShowArea->clone();
        mMade.push_back(item);
        mShowArea->getParentPtr()->addChild(item);
    }
    item->setVisible(true);
    item->setOpacity(1);
    item->setPosition(mShowArea->getPositionX(), mAreaY);
    item->setVisible(false);
    item->setOrder(mOrder);

    auto label = item->seek<engine::RichLabel>("labContent");
    engine::Size area = mShowArea->getSize();
    label->setSize(area);
    std::string markup = "<font color='";
    markup += colour;
    markup += "'><text align = center>";
    markup += text;
    markup += "</text></font>";
    label->setText(std::move(markup));
    label->setSize(label->getContentSize());
    flyMessage(item);
}

void MessageView::flyMessage(const engine::Widget::Ptr& item) {
    using namespace engine::act;
    item->stopAllActions();
    std::weak_ptr<engine::Widget> weak = item;
    item->runAction(sequence(call([weak] {
                                 if (auto w = weak.lock()) {
                                     w->setVisible(true);
                                 }
                             }),
                             spawn(fadeTo(kFadeTime, 1), moveBy(kFadeTime, {0, -kRise})), delay(kHoldTime),
                             fadeTo(kFadeTime, 0), call([this, weak] {
                                 if (auto w = weak.lock()) {
                                     finish(w);
                                 }
                             })));
    mCacheItem.push_back(item);
    const size_t n = mCacheItem.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const engine::Widget::Ptr& older = mCacheItem[i];
        const double y = mAreaY - kRise - static_cast<double>(n - 1 - i) * kGap;
        older->runAction(moveTo(kSlideTime, {older->getPositionX(), y}));
    }
}

void MessageView::finish(const engine::Widget::Ptr& item) {
    if (item->getOrder() == mOrder) {
        mOrder = 0;
    }
    std::erase(mCacheItem, item);
    item->setVisible(false);
    mCacheLabel.push_back(item);
}
