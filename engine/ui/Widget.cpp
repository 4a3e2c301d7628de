/*
 * Keeps the widget tree and what is derived from it. Parents own their children and master through
 * shared pointers while these point back with a raw mParent, so whatever links or unlinks a widget
 * must keep both sides in step. Changes to geometry or to the tree only mark caches dirty; the
 * world transform, its inverse and the hit boxes are rebuilt when next asked for. Joining a UI
 * system passes down the whole subtree, and events go by name through signals that exist once a
 * handler has been connected.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "engine/actions/FadeTo.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Maps the widget's own space, with its origin at the top left corner, into its parent's: the
// anchor is moved to the origin first, then scale, rotation and position apply. For a size of 100
// by 50, anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the corner (0, 0) goes
// to (-50, -25), then (-100, -50), and ends at (100, 50).
Affine2 localTransform(Vector2 pos, Vector3 scale, double rotationDeg, Vector2 anchor, Size size) {
    double rad = rotationDeg * std::numbers::pi / 180;
    double cs = std::cos(rad), sn = std::sin(rad);
    Affine2 m{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
    Affine2 offset{1, 0, 0, 1, -anchor.x * size.width, -anchor.y * size.height};
    return m * offset;
}

// The parent's map without its scale, for children that keep their own scale on screen.
Affine2 withoutScale(const Affine2& m) {
    Affine2 r = m;
    // The lengths of the two mapped axes are the scale. Dividing by them keeps rotation, mirroring
    // and translation; an axis scaled to zero has no direction left and stays as it is.
    double c1 = std::hypot(m.a, m.b), c2 = std::hypot(m.c, m.d);
    if (c1 > 0) {
        r.a /= c1;
        r.b /= c1;
    }
    if (c2 > 0) {
        r.c /= c2;
        r.d /= c2;
    }
    return r;
}

} // namespace

Widget::Ptr Widget::create(std::string name) { return Ptr(new Widget(std::move(name))); }

Widget::Widget(std::string name) : mName(std::move(name)) {}

// The parent, children, master and signals are left out, so a copy starts unlinked and without
// handlers; clone() adds copies of the children and master. The system pointer is taken over
// without joinSystem being run, so onJoinedSystem has not been called for the copy.
Widget::Widget(const Widget& o)
    : ActionTarget(o), mName(o.mName), mMasterEnabled(o.mMasterEnabled), mPosition(o.mPosition),
      mPositionZ(o.mPositionZ), mSize(o.mSize), mAnchor(o.mAnchor), mHAlign(o.mHAlign), mVAlign(o.mVAlign),
      mScale(o.mScale), mRotation(o.mRotation), mInheritScale(o.mInheritScale), mColor(o.mColor), mVisible(o.mVisible),
      mGrey(o.mGrey), mEnabled(o.mEnabled), mTouchable(o.mTouchable), mSwallow(o.mSwallow), mOrder(o.mOrder),
      mOnTop(o.mOnTop), mParams(o.mParams), mSystem(o.mSystem) {
    setActionManager(o.actionManager());
}

Widget::~Widget() {
    // Children and master may outlive this widget when others hold them, and their raw parent
    // pointers must not be left dangling.
    for (const Ptr& c : mChildren) {
        c->mParent = nullptr;
    }
    if (mMaster) {
        mMaster->mParent = nullptr;
    }
}

Widget::Ptr Widget::getParentPtr() const {
    return mParent ? std::static_pointer_cast<Widget>(mParent->shared_from_this()) : nullptr;
}

void Widget::addChild(const Ptr& child) { addOwnChild(child, std::nullopt); }

void Widget::addChildren(const std::vector<Ptr>& children) {
    for (const Ptr& c : children) {
        addChild(c);
    }
}

void Widget::addChild(const Ptr& child, int order) {
    if (child) {
        child->mOrder = order;
    }
    addChild(child);
}

void Widget::insertChild(const Ptr& c, size_t index) {
    if (!c) {
        return;
    }
    // The argument may refer to an element of mChildren that the detach erases, so a pointer of
    // our own keeps the widget alive. Detaching comes before the index is clamped, as a child
    // moved within the same parent shortens the list.
    Ptr child = c;
    child->detachFromParentOnly();
    index = std::min(index, mChildren.size());
    // The child takes the order of the one now at the index, or of the last one when the index is
    // at the end; any other order would let the sort move it away. With orders 0, 5, 5 and index 1
    // it gets 5.
    int order = mChildren.empty() ? child->mOrder : mChildren[std::min(index, mChildren.size() - 1)]->mOrder;
    addOwnChild(child, order);
    // Number the arrivals again so that the new child stands at the index.
    std::vector<Ptr> kids = mChildren;
    std::erase(kids, child);
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(index), child);
    for (const Ptr& k : kids) {
        k->mArrival = mNextArrival++;
    }
    // addOwnChild placed the child after its equals; with the new arrival numbers the sort brings
    // it to the index.
    sortChildren();
}

void Widget::addOwnChild(const Ptr& c, std::optional<int> order) {
    if (!c) {
        return;
    }
    // isAncestorOf counts the widget itself, so adding a widget to itself is refused too. A cycle
    // would keep the walks up mParent from ending.
    if (c->isAncestorOf(this)) {
        throw std::logic_error("a widget cannot be added under itself: " + c->mName);
    }
    Ptr child = c;
    child->detachFromParentOnly();
    if (order) {
        child->mOrder = *order;
    }
    child->mParent = this;
    child->mArrival = mNextArrival++;
    // The children stay sorted by order, then arrival; the newest goes after its equals, which
    // for children arriving in order is the end.
    auto at = std::upper_bound(mChildren.begin(), mChildren.end(), child->mOrder,
                               [](int order, const Ptr& c) { return order < c->mOrder; });
    mChildren.insert(at, child);
    // A subtree built before its root is in a system is joined as a whole when the root is added.
    if (mSystem) {
        child->joinSystem(mSystem, actionManager());
    }
    child->markTransformDirty();
}

void Widget::removeChild(const Ptr& child) { removeOwnChild(child); }

void Widget::removeOwnChild(const Ptr& c) {
    if (!c || c->mParent != this) {
        return;
    }
    Ptr child = c; // the argument may be the very element erased below
    // The master also has this widget as its mParent but is not in mChildren, so it is released
    // separately.
    if (mMaster == child) {
        mMaster.reset();
    } else {
        std::erase(mChildren, child);
    }
    child->mParent = nullptr;
    child->markTransformDirty();
    // The child no longer points here, so its own marking does not reach this box.
    markHitBoxDirty();
}

void Widget::removeAllChildren() {
    markHitBoxDirty();
    std::vector<Ptr> gone;
    // The list is emptied before any child is unlinked, and `gone` keeps the children alive
    // through the loop. The master stays.
    gone.swap(mChildren);
    for (const Ptr& c : gone) {
        c->mParent = nullptr;
        c->markTransformDirty();
    }
}

void Widget::removeFromParent() {
    if (mParent) {
        Ptr self = std::static_pointer_cast<Widget>(shared_from_this());
        mParent->removeOwnChild(self);
    }
}

void Widget::detachFromParentOnly() {
    if (mParent) {
        mParent->removeOwnChild(std::static_pointer_cast<Widget>(shared_from_this()));
    }
}

Widget::Ptr Widget::getChildByName(std::string_view name) const {
    for (const Ptr& c : getChildren()) {
        if (c->mName == name) {
            return c;
        }
    }
    return nullptr;
}

// Searches depth first, the master's subtree before the children, and does not test this widget's
// own name. The first match wins, so a name deep inside the first child is found before a direct
// second child of the same name.
Widget::Ptr Widget::seekByName(std::string_view name) const {
    if (mMaster) {
        if (mMaster->mName == name) {
            return mMaster;
        }
        if (Ptr w = mMaster->seekByName(name)) {
            return w;
        }
    }
    for (const Ptr& c : mChildren) {
        if (c->mName == name) {
            return c;
        }
        if (Ptr w = c->seekByName(name)) {
            return w;
        }
    }
    return nullptr;
}

bool Widget::isAncestorOf(const Widget* w) const {
    for (; w; w = w->mParent) {
        if (w == this) {
            return true;
        }
    }
    return false;
}

void Widget::setMasterUI(const Ptr& master) {
    markHitBoxDirty();
    // Unlinking the old master first also lets the same master be set again: detachFromParentOnly
    // then finds no parent, where otherwise it would reset mMaster just before it is used.
    if (mMaster) {
        mMaster->mParent = nullptr;
        mMaster->markTransformDirty();
    }
    mMaster = master;
    if (mMaster) {
        mMaster->detachFromParentOnly();
        mMaster->mParent = this;
        if (mSystem) {
            mMaster->joinSystem(mSystem, actionManager());
        }
        mMaster->markTransformDirty();
    }
}

void Widget::sortChildren() {
    markHitBoxDirty(); // the touch order follows the drawing order
    std::stable_sort(mChildren.begin(), mChildren.end(), [](const Ptr& a, const Ptr& b) {
        return a->mOrder != b->mOrder ? a->mOrder < b->mOrder : a->mArrival < b->mArrival;
    });
}

void Widget::joinSystem(UISystem* system, ActionManager* actions) {
    mSystem = system;
    setActionManager(actions);
    // A stamp of 0 means not registered yet, so joining again does not register the widget twice.
    if (mOnTop && mOnTopStamp == 0) {
        mOnTopStamp = system->registerOnTop(std::static_pointer_cast<Widget>(shared_from_this()));
    }
    for (const Ptr& c : mChildren) {
        c->joinSystem(system, actions);
    }
    if (mMaster) {
        mMaster->joinSystem(system, actions);
    }
    // Called last, so the hook finds the children and master already joined.
    onJoinedSystem();
}

void Widget::setOrder(int order) {
    if (mOrder == order) {
        return;
    }
    mOrder = order;
    // Arrival numbers are kept, so among children of equal order the widget stands where its
    // arrival puts it, not at the end.
    if (mParent) {
        mParent->sortChildren();
    }
}

void Widget::setAlwaysOnTop(bool on) {
    // Keep-on-top widgets are left out of their parent's box.
    if (mParent) {
        mParent->markHitBoxDirty();
    }
    mOnTop = on;
    // With no system yet, the zero stamp leaves the registration to joinSystem. Turning it on
    // again within a system takes a new stamp.
    mOnTopStamp = 0;
    if (on && mSystem) {
        mOnTopStamp = mSystem->registerOnTop(std::static_pointer_cast<Widget>(shared_from_this()));
    }
}

// --- geometry ---------------------------------------------------------------------------

void Widget::markTransformDirty() {
    // Done before the early return below: a widget that is already dirty may have just been added
    // here, and this box must still learn of it.
    if (mParent) {
        mParent->markHitBoxDirty();
    }
    if (mWorldDirty) {
        return; // a dirty widget has only dirty descendants, and dirty boxes
    }
    mWorldDirty = true;
    mHitBoxDirty = true;
    for (const Ptr& c : mChildren) {
        c->markTransformDirty();
    }
    if (mMaster) {
        mMaster->markTransformDirty();
    }
}

void Widget::setPosition(Vector2 p) {
    if (mPosition != p) {
        mPosition = p;
        markTransformDirty();
    }
}

void Widget::setPosition3D(Vector3 p) {
    // The depth is no part of the 2D transform, so a change of z alone marks nothing dirty.
    mPositionZ = p.z;
    setPosition({p.x, p.y});
}

void Widget::setSize(Size s) {
    if (mSize != s) {
        mSize = s;
        // The children are marked along with the widget, which they need even where they did not
        // move, since alignOrigin places them by this size. The hook comes after, so it sees
        // transforms of the new size.
        markTransformDirty();
        onSizeChanged();
    }
}

void Widget::setAnchorPoint(Vector2 a) {
    if (mAnchor != a) {
        mAnchor = a;
        markTransformDirty();
    }
}

void Widget::setAlignment(HAlign h, VAlign v) {
    if (mHAlign != h || mVAlign != v) {
        mHAlign = h;
        mVAlign = v;
        markTransformDirty();
    }
}

// The point of the parent that mPosition is counted from. In a parent of 400 by 300, a right and
// bottom aligned child counts from (400, 300), so position (-10, -10) puts its anchor 10 units
// inside both edges.
Vector2 Widget::alignOrigin() const {
    if (!mParent || (mHAlign == HAlign::Left && mVAlign == VAlign::Top)) {
        return {0, 0};
    }
    const Size parent = mParent->mSize;
    const double x = mHAlign == HAlign::Left ? 0 : mHAlign == HAlign::Right ? parent.width : parent.width / 2;
    const double y = mVAlign == VAlign::Top ? 0 : mVAlign == VAlign::Bottom ? parent.height : parent.height / 2;
    return {x, y};
}

void Widget::setScale(Vector3 s) {
    if (mScale != s) {
        mScale = s;
        markTransformDirty();
    }
}

void Widget::setRotation(double degrees) { setRotation3D({mRotation.x, mRotation.y, degrees}); }

void Widget::setRotation3D(Vector3 degrees) {
    if (mRotation != degrees) {
        mRotation = degrees;
        markTransformDirty();
    }
}

void Widget::setInheritScale(bool inherit) {
    if (mInheritScale != inherit) {
        mInheritScale = inherit;
        markTransformDirty();
    }
}

// Rebuilding asks the parent first, so a widget with a clean transform has only clean ancestors.
// The early return in markTransformDirty rests on this rule; a clean child under a dirty parent
// would miss later changes.
const Affine2& Widget::worldTransform() const {
    if (mWorldDirty) {
        const Vector2 origin = alignOrigin();
        Affine2 local = localTransform({mPosition.x + origin.x, mPosition.y + origin.y}, mScale, mRotation.z, mAnchor,
                                       mSize);
        if (mParent) {
            const Affine2& p = mParent->worldTransform();
            mWorld = (mInheritScale ? p : withoutScale(p)) * local;
        } else {
            mWorld = local;
        }
        mWorldDirty = false;
        // The inverse is only marked here and computed in screenToLocalTransform, so widgets that
        // are never asked for it do not pay for it.
        mInverseDirty = true;
    }
    return mWorld;
}

const Affine2& Widget::screenToLocalTransform() const {
    // Must come before the test, since bringing the transform up to date may set mInverseDirty.
    const Affine2& world = worldTransform();
    if (mInverseDirty) {
        mWorldInverse = world.inverse();
        mInverseDirty = false;
    }
    return mWorldInverse;
}

Vector2 Widget::convertToScreen(Vector2 local) const { return worldTransform().apply(local); }

Vector2 Widget::convertFromScreen(Vector2 screen) const { return screenToLocalTransform().apply(screen); }

Vector2 Widget::getScreenPosition() const {
    // The anchor point of the widget's own space is the point that mPosition places, so this gives
    // the widget's place, not its corner.
    return convertToScreen({mAnchor.x * mSize.width, mAnchor.y * mSize.height});
}

void Widget::setScreenPosition(Vector2 screen) {
    if (!mParent) {
        setPosition(screen);
        return;
    }
    const Affine2& p = mParent->worldTransform();
    // Runs worldTransform backwards, so it must choose the parent's map in the same way and take
    // off the same alignment origin. Under an unscaled, unrotated parent whose corner is at (100,
    // 50), screen point (130, 70) gives position (30, 20) for a left and top aligned child.
    const Vector2 inParent = (mInheritScale ? p : withoutScale(p)).inverse().apply(screen);
    const Vector2 origin = alignOrigin();
    setPosition({inParent.x - origin.x, inParent.y - origin.y});
}

Vector2 Widget::getScreenScale() const {
    Vector2 s{mScale.x, mScale.y};
    // Multiplies the plain scales upwards and stops at the first widget that does not inherit;
    // rotation is not considered. Scales of 2, 0.5 and 3 from here upwards give 3, but only 1 if
    // the middle widget does not inherit.
    for (const Widget* w = this; w->mInheritScale && w->mParent; w = w->mParent) {
        s.x *= w->mParent->mScale.x;
        s.y *= w->mParent->mScale.y;
    }
    return s;
}

void Widget::setScreenScale(Vector2 s) {
    Vector2 parent{1, 1};
    if (mInheritScale && mParent) {
        parent = mParent->getScreenScale();
    }
    // A wanted scale of 3 under a parent scale of 1.5 gives an own scale of 2. A parent scale of 0
    // cannot be divided out, so the wanted value is stored as it is.
    setScale(Vector3{parent.x != 0 ? s.x / parent.x : s.x, parent.y != 0 ? s.y / parent.y : s.y, mScale.z});
}

bool Widget::containsScreenPoint(Vector2 screen) const {
    Vector2 p = convertFromScreen(screen);
    // The right and bottom edges are outside, so widgets standing side by side do not both take a
    // point on the edge they share, and a widget of zero size takes none.
    return p.x >= 0 && p.y >= 0 && p.x < mSize.width && p.y < mSize.height;
}

Widget::HitBox Widget::screenBox() const {
    const Affine2& m = worldTransform();
    // All four corners are needed, as under rotation any of them can be the outermost.
    const Vector2 corners[4] = {m.apply({0, 0}), m.apply({mSize.width, 0}), m.apply({0, mSize.height}),
                                m.apply({mSize.width, mSize.height})};
    HitBox b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector2& c : corners) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) {
            // Nothing is known: the box holds every point.
            constexpr double inf = std::numeric_limits<double>::infinity();
            return HitBox{-inf, -inf, inf, inf};
        }
        b.x0 = std::min(b.x0, c.x);
        b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x);
        b.y1 = std::max(b.y1, c.y);
    }
    // The touch test maps the point back into the widget, rounding on the way: the box is
    // widened by far more than that rounding, so that it never misses a point the test takes.
    double pad = 1e-6 * (1 + std::max({std::fabs(b.x0), std::fabs(b.y0), std::fabs(b.x1), std::fabs(b.y1)}));
    return HitBox{b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

// Rebuilds the box that bounds whatever can be touched through this widget: `own` is its own
// rectangle, `below` the union of children and master, and `box` both together. The recursion goes
// through the children's own caches, so only dirty branches are computed again.
const Widget::HitBox& Widget::hitBox() const {
    if (!mHitBoxDirty) {
        return mHit.box;
    }
    mHitBoxDirty = false;
    mChildHits.clear();
    HitData& hit = mHit;
    hit.own = hit.below = hit.box = HitBox{};
    // A hidden widget gets an empty box, and its children are not visited at all.
    if (!mVisible) {
        return hit.box;
    }
    auto join = [](HitBox& into, const HitBox& o) {
        // An empty box has no meaningful edges, so it must neither widen the union nor serve as
        // its start.
        if (o.empty()) {
            return;
        }
        if (into.empty()) {
            into = o;
            return;
        }
        into.x0 = std::min(into.x0, o.x0);
        into.y0 = std::min(into.y0, o.y0);
        into.x1 = std::max(into.x1, o.x1);
        into.y1 = std::max(into.y1, o.y1);
    };
    // Children that keep on top are touched in a pass of their own, not through their parent.
    mChildHits.reserve(mChildren.size());
    for (const Ptr& c : mChildren) {
        // Children kept on top get an entry too, with empty hit data, so that mChildHits has the
        // same indexes as mChildren. The raw pointer relies on changes to the child list marking
        // this box dirty.
        ChildHit& e = mChildHits.emplace_back(ChildHit{HitData{}, c.get(), c->mChildren.empty() && !c->mMaster});
        if (!c->mOnTop) {
            c->hitBox();
            e.hit = c->mHit;
        }
        join(hit.below, e.hit.box);
    }
    if (mMaster && !mMaster->mOnTop) {
        join(hit.below, mMaster->hitBox());
    }
    // Kept up to date along with the box: a box is made only from maps that are.
    worldTransform();
    hit.clips = clipsChildren();
    hit.touchable = mTouchable;
    // A widget that is neither touchable nor clipping adds no rectangle of its own, so a plain
    // container is only as large as what it holds.
    if (hit.clips || hit.touchable) {
        hit.toLocal = screenToLocalTransform();
        hit.width = mSize.width;
        hit.height = mSize.height;
        hit.own = screenBox();
        // Parts of children outside a clipping widget cannot be touched: with `own` from 0 to 100
        // across, a child from 80 to 150 counts from 80 to 100.
        if (hit.clips && !hit.below.empty()) {
            hit.below.x0 = std::max(hit.below.x0, hit.own.x0);
            hit.below.y0 = std::max(hit.below.y0, hit.own.y0);
            hit.below.x1 = std::min(hit.below.x1, hit.own.x1);
            hit.below.y1 = std::min(hit.below.y1, hit.own.y1);
        }
    }
    join(hit.box, hit.below);
    join(hit.box, hit.own);
    return hit.box;
}

// Looks only at the visible flags up the parents, so a visible tree that stands in no window also
// gives true.
bool Widget::isShownOnScreen() const {
    for (const Widget* w = this; w; w = w->mParent) {
        if (!w->mVisible) {
            return false;
        }
    }
    return true;
}

// --- parameters -------------------------------------------------------------------------

const WidgetParam* Widget::findParam(std::string_view name) const {
    for (const auto& [n, v] : mParams) {
        if (n == name) {
            return &v;
        }
    }
    return nullptr;
}

void Widget::setParam(const std::string& name, WidgetParam value) {
    // A known name has its value replaced in place, so each name occurs once and parameters keep
    // the order in which they were first set.
    for (auto& [n, v] : mParams) {
        if (n == name) {
            v = std::move(value);
            return;
        }
    }
    mParams.emplace_back(name, std::move(value));
}

void Widget::removeParam(std::string_view name) {
    std::erase_if(mParams, [&](const auto& p) { return p.first == name; });
}

int64_t Widget::getParamInt(std::string_view name) const {
    const WidgetParam* p = findParam(name);
    if (!p) {
        return 0;
    }
    if (auto* i = std::get_if<int64_t>(p)) {
        return *i;
    }
    if (auto* d = std::get_if<double>(p)) {
        // Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2. NaN, infinities and values too
        // large for int64_t give 0, because casting them would be undefined.
        return std::isfinite(*d) && std::fabs(*d) < 9.2e18 ? static_cast<int64_t>(*d) : 0;
    }
    if (auto* b = std::get_if<bool>(p)) {
        return *b ? 1 : 0;
    }
    return 0;
}

double Widget::getParamReal(std::string_view name) const {
    const WidgetParam* p = findParam(name);
    if (!p) {
        return 0;
    }
    if (auto* d = std::get_if<double>(p)) {
        return *d;
    }
    if (auto* i = std::get_if<int64_t>(p)) {
        return static_cast<double>(*i);
    }
    if (auto* b = std::get_if<bool>(p)) {
        return *b ? 1 : 0;
    }
    return 0;
}

std::string Widget::getParamString(std::string_view name) const {
    const WidgetParam* p = findParam(name);
    // Numbers and booleans are not turned into text; they give an empty string, as a missing
    // parameter does.
    const std::string* s = p ? std::get_if<std::string>(p) : nullptr;
    return s ? *s : std::string();
}

bool Widget::getParamBool(std::string_view name) const {
    const WidgetParam* p = findParam(name);
    if (!p) {
        return false;
    }
    if (auto* b = std::get_if<bool>(p)) {
        return *b;
    }
    // Numbers count as true unless they are zero, so 0.5 is true here although getParamInt gives 0
    // for it. Strings give false.
    return getParamReal(name) != 0;
}

// --- events -----------------------------------------------------------------------------

Signal<const WidgetEvent&>* Widget::findSignal(std::string_view name) {
    for (auto& [n, s] : mSignals) {
        if (n == name) {
            return &s;
        }
    }
    return nullptr;
}

const Signal<const WidgetEvent&>* Widget::findSignal(std::string_view name) const {
    for (const auto& [n, s] : mSignals) {
        if (n == name) {
            return &s;
        }
    }
    return nullptr;
}

Connection Widget::connect(std::string_view eventName, std::function<void(const WidgetEvent&)> handler) {
    Signal<const WidgetEvent&>* s = findSignal(eventName);
    if (!s) {
        // A signal is made with the first handler for its name; until then emit finds none and
        // returns at once.
        mSignals.emplace_back(std::string(eventName), Signal<const WidgetEvent&>());
        s = &mSignals.back().second;
    }
    return s->connect(std::move(handler));
}

void Widget::disconnectAll(std::string_view eventName) {
    if (auto* s = findSignal(eventName)) {
        // The emptied signal stays in mSignals, which is why hasAnyHandlers asks each signal
        // instead of testing whether the list is empty.
        s->clear();
    }
}

void Widget::disconnectAll() {
    for (auto& [name, signal] : mSignals) {
        signal.clear();
    }
}

void Widget::disconnectAllRecursive() {
    disconnectAll();
    for (const Ptr& child : getChildren()) {
        child->disconnectAllRecursive();
    }
}

bool Widget::hasAnyHandlers() const {
    for (const auto& [name, signal] : mSignals) {
        if (!signal.empty()) {
            return true;
        }
    }
    return false;
}

bool Widget::hasHandlers(std::string_view eventName) const {
    const auto* s = findSignal(eventName);
    return s && !s->empty();
}

size_t Widget::handlerCount(std::string_view eventName) const {
    const auto* s = findSignal(eventName);
    return s ? s->size() : 0;
}

// The names returned are views of strings kept in mSignals, so they must not be held longer than
// the widget lives.
std::vector<std::pair<std::string_view, size_t>> Widget::handlerCounts() const {
    std::vector<std::pair<std::string_view, size_t>> out;
    for (const auto& [name, signal] : mSignals) {
        if (const size_t n = signal.size()) {
            out.emplace_back(name, n);
        }
    }
    return out;
}

void Widget::emit(WidgetEvent event) {
    Signal<const WidgetEvent&>* s = findSignal(event.name);
    if (!s) {
        return;
    }
    // Handlers may drop this widget; it lives until the event has been handled.
    Ptr self = std::static_pointer_cast<Widget>(shared_from_this());
    // The event is taken by value so that the sender can be filled in; a sender that is already
    // set is kept.
    if (!event.sender) {
        event.sender = self;
    }
    s->emit(event);
}

void Widget::onTouchBegan(const TouchInfo& t) {
    emit({.name = WidgetEvents::TouchBegan, .point = t.point, .touchId = t.id});
}

void Widget::onTouchMoved(const TouchInfo& t, bool) {
    emit({.name = WidgetEvents::TouchMoved, .point = t.point, .touchId = t.id});
}

void Widget::onTouchLeft(const TouchInfo& t) {
    emit({.name = WidgetEvents::TouchLeaved, .point = t.point, .touchId = t.id});
}

void Widget::onTouchEnded(const TouchInfo& t, bool inside) {
    emit({.name = WidgetEvents::TouchEnded, .point = t.point, .touchId = t.id});
    // A click needs the touch to end inside an enabled widget, while TouchEnded is sent in any
    // case. mEnabled is read after the TouchEnded handlers have run, so a handler that disables
    // the widget prevents the click. The onClick hook runs before the Clicked handlers.
    if (inside && mEnabled) {
        onClick(t);
        emit({.name = WidgetEvents::Clicked, .point = t.point, .touchId = t.id});
    }
}

void Widget::onTouchCancelled(const TouchInfo& t) {
    emit({.name = WidgetEvents::TouchCancelled, .point = t.point, .touchId = t.id});
}

// --- copies -----------------------------------------------------------------------------

Widget::Ptr Widget::cloneSelf() const { return Ptr(new Widget(*this)); }

void Widget::cloneChildrenInto(Widget& copy) const {
    for (const Ptr& c : mChildren) {
        // The children are taken in sorted order and their clones keep their order values, so each
        // one lands at the end and the sequence is preserved. Where the copy carries a system
        // pointer, the clones join that system as they are added.
        copy.addOwnChild(c->clone(), std::nullopt);
    }
}

Widget::Ptr Widget::clone() const {
    // cloneSelf is virtual, so the copy has the type of the original; children and master are then
    // cloned through the same path.
    Ptr copy = cloneSelf();
    cloneChildrenInto(*copy);
    if (mMaster) {
        copy->setMasterUI(mMaster->clone());
    }
    return copy;
}

std::unique_ptr<IntervalAction> Widget::createFade(double duration, double opacity) {
    // The caller owns the action; it is only built here, not started.
    return std::make_unique<FadeTo>(duration, opacity);
}

} // namespace engine
