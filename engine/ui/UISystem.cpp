/*
 * Turns screen touches into calls on widgets: a point is tested against the keep-on-top widgets,
 * the widget tree and the 3D canvases, and the takers are recorded by touch id in mTouches. Later
 * moves and ends go to those recorded captures, not to a fresh hit test. Handlers run in the
 * middle of this and may end the touch or change the tree, so the code works on copies and shares
 * and looks the touch up again after calling out. Widgets to be released wait in a queue that the
 * outermost delivery flushes. Text field focus and typed keys pass through here too.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputNotice.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/View3D.h"

namespace engine {

// Counts nested deliveries; releases asked for inside go when the outermost one ends.
class UISystem::DispatchScope {
public:
    explicit DispatchScope(UISystem& ui) : mUI(ui) { ++mUI.mDispatchDepth; }
    ~DispatchScope() {
        // A handler that starts another delivery nests a scope: the depth goes 1, 2, 1, 0, and
        // only the 0 flushes, so the outer loop's widgets are not let go early.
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
    // Done in the body, while the members still exist, since the widgets were given this system's
    // address through joinSystem.
    mPendingRelease.clear();
    mRoot->removeAllChildren();
}

double UISystem::getUIScale() const {
    Size screen = getScreenSize();
    if (mDesign.width <= 0 || mDesign.height <= 0) {
        return 1;
    }
    // The smaller ratio keeps the whole design area on the screen: 1920 by 1200 for a design of
    // 1280 by 720 gives min(1.5, 1.67) = 1.5.
    return std::min(screen.width / mDesign.width, screen.height / mDesign.height);
}

const Widget::Ptr& UISystem::getRoot() {
    // Sized again at each call, so a changed screen size reaches the root without a notice; hit
    // tests come through here as well.
    mRoot->setSize(getScreenSize());
    return mRoot;
}

void UISystem::fitToScreen(Widget& root) {
    double s = getUIScale();
    // A screen with no width or height gives 0, and the sizes below divide by the scale.
    if (s <= 0) {
        return;
    }
    Size screen = getScreenSize();
    root.setAnchorPoint({0, 0});
    root.setScreenScale({s, s});
    // At scale 1.5, with a screen 1920 wide and margins of 40 and 20, the width is 1280 - 60 =
    // 1220 and the left edge lands at pixel 60.
    root.setSize({screen.width / s - mLeftMargin - mRightMargin, screen.height / s});
    root.setScreenPosition({mLeftMargin * s, 0});
    if (const Widget::Ptr& m = root.masterUI()) {
        m->setSize(root.getSize());
    }
}

bool UISystem::isInTree(const Widget& w) const {
    // Climbs to the topmost parent. A detached subtree ends at its own top and a canvas's widgets
    // at their widget root, so both answer false.
    const Widget* top = &w;
    while (top->getParent()) {
        top = top->getParent();
    }
    return top == mRoot.get();
}

uint64_t UISystem::registerOnTop(const Widget::Ptr& w) {
    // The widget's former entry goes along with the stale ones, so it stands in the list once. Its
    // new, higher stamp puts it before widgets of the same order in forEachCandidate.
    std::erase_if(mOnTop, [&](const std::weak_ptr<Widget>& o) {
        auto p = o.lock();
        return !p || p == w || !p->isAlwaysOnTop();
    });
    mOnTop.push_back(w);
    return ++mOnTopCounter;
}

// --- hit testing ------------------------------------------------------------------------

template <class F>
bool UISystem::walkCanvases(const Widget* window, F& take) {
    // mCanvasHits is already in touch order, so picking out one window's hits keeps that order.
    // Each canvas is walked with its own point, not the screen point.
    for (const CanvasHit& h : mCanvasHits) {
        if (h.window == window && !walk(h.canvas->getWidgetRoot().get(), h.at, false, take)) {
            return false;
        }
    }
    return true;
}

// Reverse drawing order: the children from the last drawn, the master layout where order 0
// stands among them, then the widget itself. Keep-on-top widgets are left to their own pass,
// except the one that pass starts from. Answers false once `take` asked to stop.
template <class F>
bool UISystem::walk(Widget* w, Vector2 point, bool topRoot, F& take) {
    // A keep-on-top widget nested in the tree is skipped here because it gets its own turn in
    // forEachCandidate; without this it would be taken twice.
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
    // Children may reach beyond a widget that doesn't clip, so a point outside it still goes down
    // to them. A clipping widget passes on only the points it holds itself.
    if (!leaf && (inside || !hit.clips) && hit.below.holds(point)) {
        // The master layout stands among the children at order 0: below those of order 0
        // and up, above those of a negative order.
        Widget* master = w->mMaster.get();
        const auto& kids = w->mChildHits;
        // The test reads i before lowering it, so the body sees size - 1 down to 0 and an empty
        // list is skipped.
        for (size_t i = kids.size(); i-- > 0;) {
            const Widget::ChildHit& k = kids[i];
            // Relies on the children being sorted by order. With orders 2, 0 and -1 the walk goes
            // 2, 0, master, -1; the pointer is then cleared so that the master is not walked
            // again.
            if (master && k.widget->getOrder() < 0) {
                if (!walk(master, point, false, take)) {
                    return false;
                }
                master = nullptr;
            }
            // A window's canvases stand above its own widgets.
            if (!mCanvasWindows.empty() && w == mRoot.get() &&
                std::find(mCanvasWindows.begin(), mCanvasWindows.end(), k.widget) != mCanvasWindows.end() &&
                !walkCanvases(k.widget, take)) {
                return false;
            }
            if ((k.hit.own.holds(point) || k.hit.below.holds(point)) &&
                !walkInside(k.widget, k.hit, k.leaf, point, take)) {
                return false;
            }
        }
        // No child had a negative order, so the master comes after all of them.
        if (master && !walk(master, point, false, take)) {
            return false;
        }
    }
    // A widget that is untouchable or doesn't hold the point answers true, which lets the walk go
    // on to what lies below.
    return !(inside && hit.touchable) || take(w);
}

template <class F>
void UISystem::forEachCandidate(Vector2 point, F&& take) {
    getRoot();
    // A shared list: `take` must not start another hit test, or this list and mCanvasHits would
    // change under the loops. Both callers only record the widget, and handlers run afterwards.
    std::vector<Widget*>& tops = mOnTopScratch;
    tops.clear();
    std::erase_if(mOnTop, [](const std::weak_ptr<Widget>& o) { return o.expired(); });
    for (const auto& o : mOnTop) {
        Widget* w = o.lock().get(); // alive: held by its parent or its owner
        if (w->isAlwaysOnTop() && isInTree(*w) && w->isShownOnScreen()) {
            tops.push_back(w);
        }
    }
    // Widgets of order 5 stamp 1, order 5 stamp 3 and order 7 stamp 2 come out as order 7, then
    // stamp 3, then stamp 1.
    std::sort(tops.begin(), tops.end(), [](const Widget* a, const Widget* b) {
        if (a->getOrder() != b->getOrder()) {
            return a->getOrder() > b->getOrder();
        }
        return a->onTopStamp() > b->onTopStamp();
    });
    // Must come before the walk of the tree, which reads the hits when it reaches the root's
    // children.
    collectCanvasHits(point);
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
        // The list holds shares, so the widgets outlive handlers that take them out of the tree.
        out.push_back(std::static_pointer_cast<Widget>(w->shared_from_this()));
        return true;
    };
    forEachCandidate(point, take);
    return out;
}

// The caller gets no share: the pointer is good only while something else keeps the widget.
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
    // Where the touch found the canvases' widgets, before a handler moves anything.
    std::vector<Capture> takers;
    for (const Widget::Ptr& w : candidates) {
        Capture c{w, true, {}, {}, point, false};
        // A widget off the tree was found through a canvas. The canvas is looked up by its widget
        // root and kept with its stage, so that later moves can be carried into the same space.
        if (!isInTree(*w)) {
            const Widget* root = w.get();
            while (root->getParent()) {
                root = root->getParent();
            }
            for (const CanvasHit& h : mCanvasHits) {
                if (h.canvas->getWidgetRoot().get() == root) {
                    c.canvas = std::static_pointer_cast<FaceCameraCanvas>(h.canvas->shared_from_this());
                    c.stage = std::static_pointer_cast<View3D>(h.stage->shared_from_this());
                    c.local = h.at;
                    c.onCanvas = true;
                    break;
                }
            }
        }
        takers.push_back(std::move(c));
    }
    TouchState& state = mTouches[id];
    state.last = point;
    state.start = point;
    // Set before the first handler, so lastTouchTaken already answers for this touch inside them.
    mLastTouchTaken = !candidates.empty();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Widget::Ptr& w = candidates[i];
        // Recorded before the handler runs, so a handler that ends the touch finds this widget
        // among its captures.
        mTouches[id].captures.push_back(takers[i]);
        w->onTouchBegan({id, takers[i].local, takers[i].local});
        sendGlobal(GlobalTouchEvent::TouchBegan,
                   {.name = WidgetEvents::TouchBegan, .sender = w, .point = point, .touchId = id});
        // Of candidates A, B and C where only B swallows, A and B get the touch and C doesn't.
        if (w->isSwallowTouches()) {
            break;
        }
    }
    auto it = mTouches.find(id);
    if (it == mTouches.end()) {
        return;
    }
    // Nobody took the touch; the entry is dropped so that isTouchCaptured answers false.
    if (it->second.captures.empty()) {
        mTouches.erase(it);
        return;
    }
    // Collects the clipping widgets from the top taker upwards, which puts the innermost first.
    // The taker itself counts if it clips.
    if (Widget::Ptr top = it->second.captures.front().widget.lock()) {
        for (Widget* w = top.get(); w; w = w->getParent()) {
            if (w->clipsChildren()) {
                it->second.scrollers.push_back(std::static_pointer_cast<Widget>(w->shared_from_this()));
            }
        }
    }
}

void UISystem::cancelCapture(const Widget::Ptr& w, const TouchInfo& info) {
    w->onTouchCancelled(info);
    sendGlobal(GlobalTouchEvent::TouchEnded,
               {.name = WidgetEvents::TouchEnded, .sender = w, .point = info.point, .touchId = info.id});
}

Widget::Ptr UISystem::handOverDrag(int id, Vector2 point) {
    // The entry must exist, which touchMoved checks. `state` is not used after the cancels below,
    // whose handlers may erase it; `start` is a copy for the same reason.
    TouchState& state = mTouches.at(id);
    const Vector2 start = state.start;
    const Vector2 d{point.x - start.x, point.y - start.y};
    // At UI scale 1.5 the limit is 15 pixels: a move of (9, 12) is exactly 15 and not yet a drag,
    // while (12, 12), about 17, is one.
    if (std::hypot(d.x, d.y) <= kDragStartDistance * getUIScale()) {
        return nullptr;
    }
    // Emptied at the first move past the distance, whether or not a view takes over, so the choice
    // is made once per touch.
    const std::vector<std::weak_ptr<Widget>> scrollers = std::move(state.scrollers);
    state.scrollers.clear();
    // A drag as wide as it is high counts as horizontal.
    const bool horizontal = std::abs(d.x) >= std::abs(d.y);
    Widget::Ptr taker;
    for (const std::weak_ptr<Widget>& weak : scrollers) {
        Widget::Ptr v = weak.lock();
        if (v && v->isTouchEnabled() && isInTree(*v) && v->isShownOnScreen() && v->scrollsAlong(horizontal)) {
            taker = v;
            break;
        }
    }
    if (!taker) {
        return nullptr;
    }
    bool held = false;
    std::vector<Widget::Ptr> dropped;
    std::vector<Capture> kept;
    for (const Capture& c : state.captures) {
        Widget::Ptr w = c.widget.lock();
        // A view that already had the touch keeps its capture and is not begun a second time.
        held = held || w == taker;
        // Only widgets inside the view lose the touch. Others that took it stay, and so do expired
        // captures, which the delivery loops skip.
        if (w && w != taker && taker->isAncestorOf(w.get())) {
            dropped.push_back(w);
        } else {
            kept.push_back(c);
        }
    }
    if (!held) {
        Capture c;
        c.widget = taker;
        kept.insert(kept.begin(), std::move(c));
    }
    // Stored before the cancels go out, so a handler that ends the touch reaches the view and not
    // the widgets being dropped.
    state.captures = std::move(kept);
    const TouchInfo cancel{id, point, state.last};
    for (const Widget::Ptr& w : dropped) {
        cancelCapture(w, cancel);
    }
    // A handler of the cancel may have ended the touch.
    if (held || !mTouches.count(id)) {
        return nullptr;
    }
    // Begins where the touch began, not at the present point; the returned view tells touchMoved
    // to report its first move from there.
    taker->onTouchBegan({id, start, start});
    sendGlobal(GlobalTouchEvent::TouchBegan,
               {.name = WidgetEvents::TouchBegan, .sender = taker, .point = start, .touchId = id});
    return taker;
}

bool UISystem::captureInside(Capture& c, const Widget& w, Vector2 point, Vector2& at) {
    if (!c.onCanvas) {
        at = point;
        return isInTree(w) && w.isShownOnScreen() && w.containsScreenPoint(point);
    }
    std::shared_ptr<FaceCameraCanvas> canvas = c.canvas.lock();
    std::shared_ptr<View3D> stage = c.stage.lock();
    std::optional<Vector2> q;
    if (canvas && stage && canvas->takesTouches() && isInTree(*stage) && stage->isShownOnScreen()) {
        q = stage->screenToCanvas(*canvas, point);
    }
    // If the canvas or stage is gone or hidden, or the point can't be carried onto the canvas, the
    // last known point is used, so the handlers still get a position while the answer is false.
    at = q ? *q : c.local;
    return q && canvas->getWidgetRoot()->isAncestorOf(&w) && w.isShownOnScreen() && w.containsScreenPoint(*q);
}

void UISystem::touchMoved(int id, Vector2 point) {
    auto it = mTouches.find(id);
    if (it == mTouches.end()) {
        return;
    }
    DispatchScope scope(*this);
    const Vector2 previous = it->second.last;
    const Vector2 start = it->second.start;
    Widget::Ptr taker;
    if (!it->second.scrollers.empty()) {
        taker = handOverDrag(id, point);
        // Handlers run by the hand-over may have erased the entry, so the old iterator can't be
        // used.
        it = mTouches.find(id);
        if (it == mTouches.end()) {
            return;
        }
    }
    it->second.last = point;
    // A copy, since handlers may change or erase the entry's own list during the loop.
    std::vector<Capture> captures = it->second.captures;
    for (size_t i = 0; i < captures.size(); ++i) {
        Widget::Ptr w = captures[i].widget.lock();
        if (!w) {
            continue;
        }
        Vector2 at;
        bool inside = captureInside(captures[i], *w, point, at);
        // At UI scale 1, with a start at x 100, a last point at 108 and a move to 120, the view
        // that took over hears 100 to 120 and the other widgets of the tree 108 to 120.
        const Vector2 from = w == taker ? start : captures[i].onCanvas ? captures[i].local : previous;
        w->onTouchMoved({id, at, from}, inside);
        // Only the step from inside to outside counts, so a further move outside sends nothing.
        bool left = captures[i].inside && !inside;
        // Record the passage before the handlers of the leave run, which may end the touch.
        if (auto again = mTouches.find(id); again != mTouches.end()) {
            for (Capture& c : again->second.captures) {
                if (c.widget.lock() == w) {
                    c.inside = inside;
                    c.local = at;
                }
            }
        }
        if (left) {
            w->onTouchLeft({id, at, from});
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
    // Erased before a handler is called: one that ends or cancels the same id finds nothing, and
    // no widget gets its end twice. An unknown id gives an empty list and leaves `info` as it was.
    mTouches.erase(it);
    return captures;
}

void UISystem::touchEnded(int id, Vector2 point) {
    DispatchScope scope(*this);
    TouchInfo info{id, point, point};
    std::vector<Capture> captures = takeCaptures(id, info);
    for (Capture& c : captures) {
        Widget::Ptr w = c.widget.lock();
        if (!w) {
            continue;
        }
        Vector2 at;
        bool inside = captureInside(c, *w, point, at);
        // Decided before onTouchEnded, whose handlers may disable or move the widget.
        bool click = inside && w->isEnabled();
        // A canvas's widget hears points in its widget root's space, while the global events below
        // carry the screen point.
        w->onTouchEnded(c.onCanvas ? TouchInfo{id, at, c.local} : info, inside);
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
            // A cancel works out no new point on the canvas; the last known one serves as both
            // point and previous.
            cancelCapture(w, c.onCanvas ? TouchInfo{id, c.local, c.local} : info);
        }
    }
}

// --- 3D canvases --------------------------------------------------------------------------

namespace {

const Node* sceneRootOf(const Node& n) {
    const Node* top = &n;
    while (top->getParent()) {
        top = top->getParent();
    }
    return top;
}

// The child of the root that holds the widget; null off the tree.
const Widget* windowOf(const Widget& w, const Widget* root) {
    // Stops one step below the root, so a direct child of the root is its own window. The root
    // itself has no parent and gives null.
    const Widget* at = &w;
    while (at->getParent() && at->getParent() != root) {
        at = at->getParent();
    }
    return at->getParent() == root ? at : nullptr;
}

} // namespace

void UISystem::joinCanvas(FaceCameraCanvas& canvas) {
    canvas.getWidgetRoot()->joinSystem(this, &mActions);
    auto self = std::static_pointer_cast<FaceCameraCanvas>(canvas.shared_from_this());
    // Joining again replaces the former entry. Expired entries go too, as their stored address may
    // now belong to another canvas.
    std::erase_if(mCanvases, [&](const auto& c) { return c.first.expired() || c.second == self.get(); });
    mCanvases.emplace_back(self, self.get());
}

void UISystem::registerStage(const std::shared_ptr<View3D>& stage) {
    // A stage may be recorded more than once; its former entry goes, so it is not tested twice per
    // touch.
    std::erase_if(mStages, [&](const std::weak_ptr<View3D>& s) {
        auto p = s.lock();
        return !p || p == stage;
    });
    mStages.push_back(stage);
}

const Widget* UISystem::showingWindowOf(const View3D& stage) const {
    return stage.isShowing() && stage.isShownOnScreen() ? windowOf(stage, mRoot.get()) : nullptr;
}

void UISystem::collectCanvasHits(Vector2 point) {
    mCanvasHits.clear();
    mCanvasWindows.clear();
    if (mCanvases.empty() || mStages.empty()) {
        return;
    }
    // What has not expired stays alive while the hit test runs (held by the trees and scenes it
    // hangs in), so it is read without taking a share of it.
    for (const std::weak_ptr<View3D>& s : mStages) {
        if (s.expired()) {
            continue;
        }
        std::shared_ptr<View3D> held = s.lock();
        View3D* stage = held.get();
        const Widget* window = showingWindowOf(*stage);
        if (!window) {
            continue;
        }
        // Used without a null check: relies on isShowing, asked in showingWindowOf, to hold only
        // for a stage with a scene.
        const Scene::Ptr scene = stage->getScene();
        // The camera's ray is made only for a stage with a canvas that takes touches.
        std::optional<Ray> ray;
        bool rayMade = false;
        for (const auto& [weak, canvas] : mCanvases) {
            if (weak.expired() || !canvas->takesTouches() ||
                sceneRootOf(*canvas) != scene->getRoot().get()) {
                continue;
            }
            // The flag, not the ray, tells that it was asked for, so an empty ray is not tried
            // again for each canvas. A stage with only fixedScreenSize canvases makes none.
            if (!rayMade && !canvas->fixedScreenSize) {
                ray = stage->rayAt(point);
                rayMade = true;
            }
            // How far off it lies orders the canvases.
            double depth = 0;
            if (std::optional<Vector2> at = stage->screenToCanvas(*canvas, point, ray ? &*ray : nullptr, &depth)) {
                mCanvasHits.push_back({window, canvas, stage, *at, canvas->renderOrder, depth});
            }
        }
    }
    for (const CanvasHit& h : mCanvasHits) {
        // Lists each window once, so walkInside can pass over windows without canvases before it
        // looks through the hits.
        if (std::find(mCanvasWindows.begin(), mCanvasWindows.end(), h.window) == mCanvasWindows.end()) {
            mCanvasWindows.push_back(h.window);
        }
    }
    // A few at most: sorted in place, the first met first among equals.
    for (size_t i = 1; i < mCanvasHits.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            const CanvasHit& a = mCanvasHits[j - 1];
            const CanvasHit& b = mCanvasHits[j];
            // Order 0 depth 5, order 1 depth 9 and order 0 depth 3 end as order 1, then depth 3,
            // then depth 5. The `<=` keeps equals in the order they were met.
            if (a.renderOrder > b.renderOrder || (a.renderOrder == b.renderOrder && a.depth <= b.depth)) {
                break;
            }
            std::swap(mCanvasHits[j - 1], mCanvasHits[j]);
        }
    }
}

std::optional<UISystem::CanvasPlace> UISystem::canvasPlaceOf(const Widget& w) {
    const Widget* root = &w;
    while (root->getParent()) {
        root = root->getParent();
    }
    if (root == mRoot.get()) {
        return std::nullopt;
    }
    for (const auto& c : mCanvases) {
        std::shared_ptr<FaceCameraCanvas> canvas = c.first.lock();
        // A canvas that takes no touches is passed over, so its widgets have no place and
        // isInTouchOrder answers false for them.
        if (!canvas || canvas->getWidgetRoot().get() != root || !canvas->takesTouches()) {
            continue;
        }
        for (const std::weak_ptr<View3D>& s : mStages) {
            std::shared_ptr<View3D> stage = s.lock();
            // The first match in mStages answers, so for a scene shown by several stages the one
            // recorded earliest is used.
            if (stage && showingWindowOf(*stage) && stage->getScene()->getRoot().get() == sceneRootOf(*canvas)) {
                return CanvasPlace{canvas, stage};
            }
        }
    }
    return std::nullopt;
}

bool UISystem::isInTouchOrder(const Widget& w) { return isInTree(w) || canvasPlaceOf(w).has_value(); }

std::optional<Vector2> UISystem::screenPointOf(const Widget& w, Vector2 local) {
    if (isInTree(w)) {
        return w.convertToScreen(local);
    }
    std::optional<CanvasPlace> place = canvasPlaceOf(w);
    if (!place) {
        return std::nullopt;
    }
    // For a canvas's widget convertToScreen stops at the widget root's space; the stage carries
    // that point on to the screen.
    return place->stage->canvasToScreen(*place->canvas, w.convertToScreen(local));
}

Connection UISystem::connectGlobal(GlobalTouchEvent kind, std::function<void(const WidgetEvent&)> handler) {
    // The enum value is the index into mGlobal, which has four entries for the four kinds; a new
    // kind needs a longer array.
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
    // Set before the old box is told, so code run by loseFocus already sees the new focus.
    mFocus = box;
    if (old) {
        old->loseFocus();
    }
    // Passing the focus from one box to another tells the hook true again; it hears false only
    // when the focus is cleared.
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
    // Other keys do nothing here, and without a focused box neither keys nor typed text have an
    // effect.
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
