/*
 * Shows toasts from a pool of cloned widgets and fills a panel with item-cell statistics.
 * showMessage takes or clones a widget, sets its text and passes it to flyMessage, whose sequence
 * ends in finish, which puts the widget back in the pool. mOrder, mAreaY and the two toast lists
 * tie these steps together, and init must run before the first toast to set the start y. The panel
 * runs apart from the toasts, on its own repeating timer.
 */
#include "game/message/view/MessageView.h"

#include <algorithm>
#include <map>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/NumberText.h"
#include "engine/actions/Actions.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr std::string_view kNameColour = "#64c8ff";
constexpr std::string_view kShortColour = "#ffff00";

// How a window's takings from the pool compare with what it gave back.
std::string verdict(int64_t get, int64_t cache) {
    if (get < cache) {
        return HtmlUtil::color("（超出!!!）", Color::getNotEnoughRedStr());
    }
    // Also covers a window with no takings and no returns, 0 against 0.
    if (get == cache) {
        return HtmlUtil::color("（完美）", Color::getEnoughGreenStr());
    }
    // From here get is greater than cache, so the difference below is positive: 10 taken and 7
    // given back reports 3 missing.
    if (cache == 0) {
        return HtmlUtil::color("（一个都没还）", kShortColour);
    }
    return HtmlUtil::color("（还差" + numberToText(get - cache) + "）", kShortColour);
}

} // namespace

void MessageView::configUI() {
    mShowArea = getWidget("showArea");
    mSvPg = getWidget<engine::ScrollView>("svPg");
    mSvPg->setVisible(false);
    mLabPropsGrid = getWidget<engine::RichLabel>("labPropsGrid");
}

void MessageView::active(const ViewArgs& args) {
    View::active(args);
    // A virtual call, so a derived window can move the template before its y is read.
    init();
}

bool MessageView::deactive() {
    mTimer.reset();
    return View::deactive();
}

// The toasts' sequences call back into the window: they stop with it.
void MessageView::dtor() {
    for (const engine::Widget::Ptr& item : mMade) {
        item->stopAllActions();
    }
    View::dtor();
}

void MessageView::init() {
    mOrder = -1;
    // Toasts start at this y and slide targets are worked out from it, so moving the template
    // later has no effect on height until the next activation.
    mAreaY = mShowArea->getPositionY();
    mShowArea->setVisible(false);
}

engine::Widget::Ptr MessageView::getEffectArea() const { return getWidget("effectArea"); }

void MessageView::setIsShowPropsLab(bool on) {
    mIsShowPropsLab = on;
    mSvPg->setVisible(on);
    if (!on) {
        mTimer.reset();
        return;
    }
    // Turning the panel on twice keeps the running timer instead of adding a second one. The
    // direct refresh fills the panel at once rather than after the first second.
    if (!mTimer) {
        Timer& timer = AppContext::current().game().timer();
        mTimer = TimerHandle(timer, timer.addTimer(kPropsLabRefresh, &MessageView::refreshPropsLab, this));
        refreshPropsLab();
    }
}

void MessageView::showMessage(const std::string& text, const std::string& colour) {
    ++mShownCount;
    ++mOrder;
    engine::Widget::Ptr item;
    // Widgets leave at the front and return at the back, so the one idle longest is reused first.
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
    // A reused label still has the size of its previous text. It gets the template's full area
    // back before the new text is set, and is then fitted to that text's content.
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
    // finish does not stop a slide that is still running, so leftovers are cleared here before
    // they can move the reused toast.
    item->stopAllActions();
    // A weak pointer, because the widget owns the action and a strong one would form a cycle.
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
        // With mAreaY 300 and three live toasts, the oldest goes to 300 - 80 - 2 * 48 = 124 and
        // the middle one to 172, leaving 220 for the newest.
        const double y = mAreaY - kRise - static_cast<double>(n - 1 - i) * kGap;
        older->runAction(moveTo(kSlideTime, {older->getPositionX(), y}));
    }
}

void MessageView::finish(const engine::Widget::Ptr& item) {
    // Only the newest toast resets the counter. While orders 0, 1 and 2 are live, the end of 0 or
    // 1 leaves it at 2; the end of 2 sets it to 0, and the next toast gets 1.
    if (item->getOrder() == mOrder) {
        mOrder = 0;
    }
    std::erase(mCacheItem, item);
    item->setVisible(false);
    mCacheLabel.push_back(item);
}

void MessageView::refreshPropsLab() {
    mLabPropsGrid->setText(getPropsLabText(PropsGrid::getList(AppContext::current())));
    // The width stays and the height follows the new text, so this must come after setText. The
    // scroll area then takes the label's size.
    mLabPropsGrid->setSize({mLabPropsGrid->getSize().width, mLabPropsGrid->getContentSize().height});
    mSvPg->setInnerContainerSize(mLabPropsGrid->getSize());
}

std::string MessageView::getPropsLabText(const PropsGrid::List& pool) {
    const std::string_view green = Color::getEnoughGreenStr();
    std::string text = HtmlUtil::color("缓存列表数量 ", green) + numberToText(pool.idle.size());
    text += "<br/>" + HtmlUtil::color("正在使用列表：", green);
    // An ordered map lists the windows by name, so rows keep their relative order between
    // refreshes.
    std::map<std::string, int64_t> inUse;
    for (const PropsGrid* grid : pool.inUse) {
        const engine::Widget::Ptr& icon = grid->getIconArea();
        // Cells without this parameter are left out, so the counts can add up to less than the
        // cells in use.
        if (icon->hasParam("parentUIName")) {
            ++inUse[icon->getParamString("parentUIName")];
        }
    }
    for (const auto& [window, count] : inUse) {
        text += "<br/>" + HtmlUtil::color(window, kNameColour) + " " + numberToText(count);
    }
    text += "<br/><br/>" + HtmlUtil::color("模块使用记录：", green) + "<br/>";
    for (const auto& [module, counts] : pool.modules) {
        // A missing counter reads as 0. The automatic returns are printed but do not enter the
        // verdict.
        const int64_t get = counts.get.value_or(0);
        const int64_t cache = counts.cache.value_or(0);
        text += HtmlUtil::color(module, kNameColour) + " <br/>getTimes " + numberToText(get) + "   cacheTimes " +
                numberToText(cache) + "(auto " + numberToText(counts.autoCache.value_or(0)) + ")" +
                verdict(get, cache) + "<br/>";
    }
    return text;
}
