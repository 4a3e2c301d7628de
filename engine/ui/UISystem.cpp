#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/InputNotice.h"
#include "engine/ui/EditBox.h"

namespace engine {

// Counts nested deliveries; releases asked for inside go when the outermost one ends.
class UISystem::DispatchScope {
public:
    explicit DispatchScope(UISystem& ui) : mUI(ui) { ++mUI.mDispatchDepth; }
    ~DispatchScope() {
        if (--mUI.mDispatchDepth == 0) {
            mUI.flushReleases();
        }
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    UISystem& mUI;
};

UISystem::UISystem(App& app, ActionManager& actions, const FileSystem& files)
    : mApp(app), mActions(actions), mLayouts(files), mRoot(Widget::create("UIRoot")) {
    mRoot->joinSystem(this, &mActions);
    mRoot->setSize(getScreenSize());
}

UISystem::~UISystem() {
    mPendingRelease.clear();
    mRoot->removeAllChildren();
}

double UISystem::getUIScale() const {
    Size screen = getScreenSize();
    if (mDesign.width <= 0 || mDesign.height <= 0) {
        return 1;
    }
    return std::min(screen.width / mDesign.width, screen.height / mDesign.height);
}

const Widget::Ptr& UISystem::getRoot() {
    mRoot->setSize(getScreenSize());
    return mRoot;
}

void UISystem::fitToScreen(Widget& root) {
    double s = getUIScale();
    if (s <= 0) {
        return;
    }
    Size screen = getScreenSize();
    root.setAnchorPoint({0, 0});
    root.setScreenScale({s, s});
    root.setSize({screen.width / s - mLeftMargin - mRightMargin, screen.height / s});
    root.setScreenPosition({mLeftMargin * s, 0});
    if (const Widget::Ptr& m = root.masterUI()) {
        m->setSize(root.getSize());
    }
}

bool UISystem::isInTree(const Widget& w) const {
    const Widget* top = &w;
    while (top->getParent()) {
        top = top->getParent();
    }
    return top == mRoot.get();
}

uint64_t UISystem::registerOnTop(const Widget::Ptr& w) {
    std::erase_if(mOnTop, [&](const std::weak_ptr<Widget>& o) {
        auto p = o.lock();
        return !p || p == w || !p->isAlwaysOnTop();
    });
    mOnTop.push_back(w);
    return ++mOnTopCounter;
}

// --- hit testing ------------------------------------------------------------------------

// Reverse drawing order: the children from the last drawn, the master layout where order 0
// stands among them, then the widget itself. Keep-on-top widgets are left to their own pass,
// except the one that pass starts from. Answers false once `take` asked to stop.
template <class F>
bool UISystem::walk(Widget* w, Vector2 point, bool topRoot, F& take) {
    if (!w->isVisible() || (w->isAlwaysOnTop() && !topRoot)) {
        return true;
    }
    // Nothing in the subtree can be found away from its box.
    if (!w->hitBox().holds(point)) {
        return true;
    }
    return walkInside(w, w->mHit, false, point, take);
}

// `w` is shown, not left to the keep-on-top pass, and its boxes (made) may hold the point;
// `hit` is what was made with them (for a child, the copy its parent keeps). A hidden child
// or one that keeps on top has empty boxes.
template <class F>
bool UISystem::walkInside(Widget* w, const Widget::HitData& hit, bool leaf, Vector2 point, F& take) {
    // The rectangle is asked only where the widget clips or can be touched (its box is
    // empty otherwise), and only when its box holds the point.
    bool inside = hit.own.holds(point) && hit.contains(point);
    if (!leaf && (inside || !hit.clips) && hit.below.holds(point)) {
        // The master layout stands among the children at order 0: below those of order 0
        // and up, above those of a negative order.
        Widget* master = w->mMaster.get();
        const auto& kids = w->mChildHits;
        for (size_t i = kids.size(); i-- > 0;) {
            const Widget::ChildHit& k = kids[i];
            if (master && k.widget->getOrder() < 0) {
                if (!walk(master, point, false, take)) {
                    return false;
                }
                master = nullptr;
            }
            if ((k.hit.own.holds(point) || k.hit.below.holds(point)) &&
                !walkInside(k.widget, k.hit, k.leaf, point, take)) {
                return false;
            }
        }
        if (master && !walk(master, point, false, take)) {
            return false;
        }
    }
    return !(inside && hit.touchable) || take(w);
}

template <class F>
void UISystem::forEachCandidate(Vector2 point, F&& take) {
    getRoot();
    std::vector<Widget*>& tops = mOnTopScratch;
    tops.clear();
    std::erase_if(mOnTop, [](const std::weak_ptr<Widget>& o) { return o.expired(); });
    for (const auto& o : mOnTop) {
        Widget* w = o.lock().get(); // alive: held by its parent or its owner
        if (w->isAlwaysOnTop() && isInTree(*w) && w->isShownOnScreen()) {
            tops.push_back(w);
        }
    }
    std::sort(tops.begin(), tops.end(), [](const Widget* a, const Widget* b) {
        if (a->getOrder() != b->getOrder()) {
            return a->getOrder() > b->getOrder();
        }
        return a->onTopStamp() > b->onTopStamp();
    });
    for (Widget* w : tops) {
        if (!walk(w, point, true, take)) {
            return;
        }
    }
    walk(mRoot.get(), point, false, take);
}

std::vector<Widget::Ptr> UISystem::hitTest(Vector2 point) {
    std::vector<Widget::Ptr> out;
    auto take = [&](Widget* w) {
        out.push_back(std::static_pointer_cast<Widget>(w->shared_from_this()));
        return true;
    };
    forEachCandidate(point, take);
    return out;
}

Widget* UISystem::topWidgetAt(Vector2 point) {
    Widget* found = nullptr;
    auto take = [&](Widget* w) {
        found = w;
        return false;
    };
    forEachCandidate(point, take);
    return found;
}

// --- touches ----------------------------------------------------------------------------

void UISystem::touchBegan(int id, Vector2 point) {
    if (mTouches.count(id)) {
        touchCancelled(id, point); // the platform lost the end of the former touch
    }
    DispatchScope scope(*this);
    std::vector<Widget::Ptr> candidates = hitTest(point);
    TouchState& state = mTouches[id];
    state.last = point;
    mLastTouchTaken = !candidates.empty();
    TouchInfo info{id, point, point};
    for (const Widget::Ptr& w : candidates) {
        mTouches[id].captures.push_back({w, true});
        w->onTouchBegan(info);
        sendGlobal(GlobalTouchEvent::TouchBegan,
                   {.name = WidgetEvents::TouchBegan, .sender = w, .point = point, .touchId = id});
        if (w->isSwallowTouches()) {
            break;
        }
    }
    auto it = mTouches.find(id);
    if (it != mTouches.end() && it->second.captures.empty()) {
        mTouches.erase(it);
    }
}

void UISystem::touchMoved(int id, Vector2 point) {
    auto it = mTouches.find(id);
    if (it == mTouches.end()) {
        return;
    }
    DispatchScope scope(*this);
    TouchInfo info{id, point, it->second.last};
    it->second.last = point;
    std::vector<Capture> captures = it->second.captures;
    for (size_t i = 0; i < captures.size(); ++i) {
        Widget::Ptr w = captures[i].widget.lock();
        if (!w) {
            continue;
        }
        bool inside = isInTree(*w) && w->isShownOnScreen() && w->containsScreenPoint(point);
        w->onTouchMoved(info, inside);
        bool left = captures[i].inside && !inside;
        // Record the passage before the handlers of the leave run, which may end the touch.
        if (auto again = mTouches.find(id); again != mTouches.end()) {
            for (Capture& c : again->second.captures) {
                if (c.widget.lock() == w) {
                    c.inside = inside;
                }
            }
        }
        if (left) {
            w->onTouchLeft(info);
            sendGlobal(GlobalTouchEvent::TouchLeaved,
                       {.name = WidgetEvents::TouchLeaved, .sender = w, .point = point, .touchId = id});
        }
    }
}

std::vector<UISystem::Capture> UISystem::takeCaptures(int id, TouchInfo& info) {
    auto it = mTouches.find(id);
    if (it == mTouches.end()) {
        return {};
    }
    info.previous = it->second.last;
    std::vector<Capture> captures = std::move(it->second.captures);
    mTouches.erase(it);
    return captures;
}

void UISystem::touchEnded(int id, Vector2 point) {
    DispatchScope scope(*this);
    TouchInfo info{id, point, point};
    std::vector<Capture> captures = takeCaptures(id, info);
    for (const Capture& c : captures) {
        Widget::Ptr w = c.widget.lock();
        if (!w) {
            continue;
        }
        bool inside = isInTree(*w) && w->isShownOnScreen() && w->containsScreenPoint(point);
        bool click = inside && w->isEnabled();
        w->onTouchEnded(info, inside);
        if (click) {
            sendGlobal(GlobalTouchEvent::Clicked,
                       {.name = WidgetEvents::Clicked, .sender = w, .point = point, .touchId = id});
        }
        sendGlobal(GlobalTouchEvent::TouchEnded,
                   {.name = WidgetEvents::TouchEnded, .sender = w, .point = point, .touchId = id});
    }
}

void UISystem::touchCancelled(int id, Vector2 point) {
    DispatchScope scope(*this);
    TouchInfo info{id, point, point};
    std::vector<Capture> captures = takeCaptures(id, info);
    for (const Capture& c : captures) {
        if (Widget::Ptr w = c.widget.lock()) {
            w->onTouchCancelled(info);
            sendGlobal(GlobalTouchEvent::TouchEnded,
                       {.name = WidgetEvents::TouchEnded, .sender = w, .point = point, .touchId = id});
        }
    }
}

Connection UISystem::connectGlobal(GlobalTouchEvent kind, std::function<void(const WidgetEvent&)> handler) {
    return mGlobal[static_cast<int>(kind)].connect(std::move(handler));
}

void UISystem::sendGlobal(GlobalTouchEvent kind, const WidgetEvent& e) { mGlobal[static_cast<int>(kind)].emit(e); }

// --- release and focus ------------------------------------------------------------------

void UISystem::releaseLater(const Widget::Ptr& w) { mPendingRelease.push(w); }

void UISystem::flushReleases() { mPendingRelease.flush(); }

void UISystem::setFocus(const std::shared_ptr<EditBox>& box) {
    std::shared_ptr<EditBox> old = mFocus.lock();
    if (old == box) {
        return;
    }
    mFocus = box;
    if (old) {
        old->loseFocus();
    }
    if (mKeyboardHook) {
        mKeyboardHook(box != nullptr);
    }
}

void UISystem::clearFocus() { setFocus(nullptr); }

void UISystem::pressKey(int key) {
    auto box = mFocus.lock();
    if (!box) {
        return;
    }
    if (key == Key::Backspace) {
        box->deleteBackward();
    } else if (key == Key::Enter) {
        box->endInput();
    }
}

void UISystem::typeText(std::string_view text) {
    if (auto box = mFocus.lock()) {
        box->insertText(text);
    }
}

} // namespace engine
