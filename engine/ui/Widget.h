#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Forward.h"
#include "engine/actions/ActionTarget.h"
#include "engine/ui/Connection.h"
#include "engine/ui/WidgetEvent.h"
#include "engine/ui/WidgetParam.h"

namespace engine {

// The touch being delivered to a widget, in UI root coordinates (screen pixels).
struct TouchInfo {
    int id = 0;
    Vector2 point;
    Vector2 previous;
};

// A plain widget, the base of every kind. Coordinates: y grows downward; a widget's position
// is where its anchor point sits in its parent's space, measured from the point of the parent
// that its alignment names (the parent's top-left corner by default); anchor (0, 0) is the
// widget's own top-left corner and (1, 1) its bottom-right.
// A positive rotation turns the widget clockwise on screen. The parent owns its children.
class Widget : public ActionTarget {
public:
    using Ptr = std::shared_ptr<Widget>;

    static Ptr create(std::string name = {});
    ~Widget() override;

    // The kind's name as layout files write it ("Widget", "Button", ...).
    virtual std::string_view kind() const { return "Widget"; }

    // Tree.
    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    Widget* getParent() const { return mParent; }
    Ptr getParentPtr() const;
    // Takes the child from its former parent. The draw order orders siblings; among equal
    // orders the earlier added is drawn first.
    virtual void addChild(const Ptr& child);
    void addChild(const Ptr& child, int order);
    // Adds them in turn as addChild does; a kind that lays its children out does so once.
    virtual void addChildren(const std::vector<Ptr>& children);
    // Adds a child at a position of the drawing order: it takes the draw order of the child
    // now there (of the last one past the end) and goes before it.
    void insertChild(const Ptr& child, size_t index);
    virtual void removeChild(const Ptr& child);
    virtual void removeAllChildren();
    void removeFromParent();
    // The children in drawing order.
    virtual const std::vector<Ptr>& getChildren() const { return mChildren; }
    size_t getChildrenCount() const { return getChildren().size(); }
    // A direct child by name.
    Ptr getChildByName(std::string_view name) const;
    // The first widget of that name in this subtree (the master layout first), depth first.
    Ptr seekByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> seek(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(seekByName(name));
    }
    // Whether `w` is this widget or below it.
    bool isAncestorOf(const Widget* w) const;

    // The master layout: a separate tree of the root's size, drawn and touched where order 0
    // stands among the children: above those of a negative order, behind the others.
    Ptr masterUI() const { return mMaster; }
    void setMasterUI(const Ptr& master);
    // A root whose master layout is off does not build one when a layout is loaded into it.
    void setMasterUIEnabled(bool enabled) { mMasterEnabled = enabled; }
    bool isMasterUIEnabled() const { return mMasterEnabled; }

    // Geometry.
    Vector2 getPosition() const { return mPosition; }
    void setPosition(Vector2 p);
    void setPosition(double x, double y) { setPosition({x, y}); }
    double getPositionX() const { return mPosition.x; }
    double getPositionY() const { return mPosition.y; }
    double getPositionZ() const { return mPositionZ; }
    void setPositionZ(double z) { mPositionZ = z; }
    Size getSize() const { return mSize; }
    virtual void setSize(Size s);
    Vector2 getAnchorPoint() const { return mAnchor; }
    void setAnchorPoint(Vector2 a);
    // The point of the parent the position is measured from: its left edge, centre or right
    // edge, and its top edge, centre or bottom edge. It follows the parent's size.
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };
    void setAlignment(HAlign h, VAlign v);
    HAlign getHorizontalAlignment() const { return mHAlign; }
    VAlign getVerticalAlignment() const { return mVAlign; }
    Vector3 getScale() const { return mScale; }
    void setScale(double s) { setScale(Vector3{s, s, s}); }
    void setScale(double x, double y) { setScale(Vector3{x, y, mScale.z}); }
    void setScale(Vector3 s);
    void setScaleX(double x) { setScale(Vector3{x, mScale.y, mScale.z}); }
    void setScaleY(double y) { setScale(Vector3{mScale.x, y, mScale.z}); }
    // The 2D rotation is the z angle; x and y are kept for 3D turns.
    double getRotation() const { return mRotation.z; }
    void setRotation(double degrees);
    Vector3 getRotation3D() const override { return mRotation; }
    void setRotation3D(Vector3 degrees) override;
    // A child that does not inherit its parent's scale keeps its own scale on screen.
    bool inheritsScale() const { return mInheritScale; }
    void setInheritScale(bool inherit);

    // Screen space: the UI system's root, in pixels.
    Vector2 convertToScreen(Vector2 local) const;
    Vector2 convertFromScreen(Vector2 screen) const;
    // Where the anchor point is on screen.
    Vector2 getScreenPosition() const;
    void setScreenPosition(Vector2 screen);
    // The scale on screen: the product of the scales up to the root.
    Vector2 getScreenScale() const;
    void setScreenScale(Vector2 s);
    // The map from local space (origin top-left) to screen space, and back; both cached.
    const Affine2& worldTransform() const;
    const Affine2& screenToLocalTransform() const;
    // Whether the screen point lies in the widget's rectangle; the border is half-open,
    // 0 <= x < width and 0 <= y < height in local space.
    bool containsScreenPoint(Vector2 screen) const;

    // Looks.
    Color4F getColor() const { return mColor; }
    void setColor(Color4F c) { mColor = c; }
    double getOpacity() const override { return mColor.a; }
    void setOpacity(double a) override { mColor.a = static_cast<float>(a); }
    bool isVisible() const { return mVisible; }
    void setVisible(bool v) {
        if (mVisible != v) {
            mVisible = v;
            markHitBoxDirty();
        }
    }
    // Visible and every ancestor visible.
    bool isShownOnScreen() const;
    // Drawn grey; callers grey a widget while it is disabled.
    bool isGrey() const { return mGrey; }
    void setGrey(bool g) { mGrey = g; }
    int getOrder() const { return mOrder; }
    void setOrder(int order);
    // Drawn and touched above every widget that does not keep on top; among such widgets the
    // higher draw order, then the one set later, is on top.
    bool isAlwaysOnTop() const { return mOnTop; }
    void setAlwaysOnTop(bool on);
    uint64_t onTopStamp() const { return mOnTopStamp; }

    // Touch.
    bool isEnabled() const { return mEnabled; }
    virtual void setEnabled(bool e) { mEnabled = e; }
    bool isTouchEnabled() const { return mTouchable; }
    void setTouchEnabled(bool t) {
        if (mTouchable != t) {
            mTouchable = t;
            markHitBoxDirty();
        }
    }
    bool isSwallowTouches() const { return mSwallow; }
    void setSwallowTouches(bool s) { mSwallow = s; }
    // Scroll, list and grid views clip the touches of their content to their own rectangle.
    virtual bool clipsChildren() const { return false; }
    // Whether a drag along the axis moves what the widget shows (a scroll or page view with
    // somewhere to go that way): the UI system then hands it a drag begun on its content.
    virtual bool scrollsAlong(bool /*horizontal*/) const { return false; }

    // Named parameters.
    void setParam(const std::string& name, WidgetParam value);
    template <class T>
    void setParamObject(const std::string& name, std::shared_ptr<T> object) {
        setParam(name, ParamObject{std::static_pointer_cast<void>(std::move(object)), typeid(T)});
    }
    bool hasParam(std::string_view name) const { return findParam(name) != nullptr; }
    const WidgetParam* getParam(std::string_view name) const { return findParam(name); }
    void removeParam(std::string_view name);
    // Numbers convert between whole and real (a real read as whole is truncated toward 0);
    // true reads 1; an absent parameter or one of another type reads 0 or empty.
    int64_t getParamInt(std::string_view name) const;
    double getParamReal(std::string_view name) const;
    std::string getParamString(std::string_view name) const;
    bool getParamBool(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getParamObject(std::string_view name) const {
        const WidgetParam* p = findParam(name);
        const ParamObject* o = p ? std::get_if<ParamObject>(p) : nullptr;
        if (!o || o->type != typeid(T)) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(o->object);
    }
    const std::vector<std::pair<std::string, WidgetParam>>& params() const { return mParams; }

    // Events by name (WidgetEvents). The connection reports whether it still holds.
    Connection connect(std::string_view eventName, std::function<void(const WidgetEvent&)> handler);
    void disconnectAll(std::string_view eventName);
    // Every handler of every event.
    void disconnectAll();
    // Every handler of this widget and of all below it.
    void disconnectAllRecursive();
    // Whether any event has a handler.
    bool hasAnyHandlers() const;
    bool hasHandlers(std::string_view eventName) const;
    // How many handlers the event holds, and every event with its count (those with none left
    // out), for tests and leak checks; the names hold while the widget gains no new event.
    size_t handlerCount(std::string_view eventName) const;
    std::vector<std::pair<std::string_view, size_t>> handlerCounts() const;
    // Sends an event to this widget's handlers; the sender defaults to this widget.
    void emit(WidgetEvent event);

    // A deep copy of this subtree: state, parameters and children; neither handlers nor
    // running actions. Hidden widgets copy hidden.
    Ptr clone() const;

    // Reads the kind's properties from a layout entry; the base reads the common ones.
    virtual void loadProperties(const nlohmann::json& entry, LayoutReader& reader);

    // Called by the UI system while it delivers a touch captured by this widget.
    virtual void onTouchBegan(const TouchInfo& t);
    virtual void onTouchMoved(const TouchInfo& t, bool inside);
    virtual void onTouchLeft(const TouchInfo& t);
    // Ended inside an enabled widget counts as a click: the kind's click behaviour runs, then
    // the Clicked handlers.
    virtual void onTouchEnded(const TouchInfo& t, bool inside);
    virtual void onTouchCancelled(const TouchInfo& t);

    // The UI system this widget joined last; kept when it leaves the tree.
    UISystem* uiSystem() const { return mSystem; }

    // ActionTarget.
    Kind targetKind() const override { return Kind::Widget; }
    bool yGrowsDown() const override { return true; }
    Vector2 getPosition2D() const override { return mPosition; }
    void setPosition2D(Vector2 p) override { setPosition(p); }
    Vector3 getPosition3D() const override { return {mPosition.x, mPosition.y, mPositionZ}; }
    void setPosition3D(Vector3 p) override;
    Size getSize2D() const override { return mSize; }
    void setSize2D(Size s) override { setSize(s); }
    double getRotation2D() const override { return mRotation.z; }
    void setRotation2D(double d) override { setRotation(d); }
    Vector3 getScale3D() const override { return mScale; }
    void setScale3D(Vector3 s) override { setScale(s); }
    std::unique_ptr<IntervalAction> createFade(double duration, double opacity) override;

protected:
    explicit Widget(std::string name);
    // Copies the state, not the tree, the handlers or the running actions.
    Widget(const Widget& other);
    Widget& operator=(const Widget&) = delete;

    // Each kind answers a copy of itself made with its copy constructor.
    virtual Ptr cloneSelf() const;
    // Puts clones of the children into the copy; kinds with children of their own making
    // (scroll containers, grid cells) decide what is copied.
    virtual void cloneChildrenInto(Widget& copy) const;
    // The kind's click behaviour, before the Clicked handlers (a check box toggles).
    virtual void onClick(const TouchInfo&) {}

    // Tree operations on the widget's own children, for kinds that redirect the public ones.
    void addOwnChild(const Ptr& child, std::optional<int> order);
    void removeOwnChild(const Ptr& child);
    const std::vector<Ptr>& ownChildren() const { return mChildren; }
    // Called when the size changed.
    virtual void onSizeChanged() {}
    // Called when the widget has joined a UI system (added to its tree, or to a tree joined).
    virtual void onJoinedSystem() {}

private:
    friend class UISystem;
    // Hit testing: a screen box holding every point at which a touch could find a widget of
    // this subtree (the widget's rectangle when it is touchable, the boxes of its children
    // and master layout, cut to its rectangle when it clips them; empty when hidden), kept
    // until something it depends on changes. A dirty box has dirty boxes above it, up to
    // the first hidden widget, so marking stops at the first dirty one.
    struct HitBox {
        double x0 = 0, y0 = 0, x1 = -1, y1 = -1; // empty while x0 > x1 or y0 > y1
        bool empty() const { return x0 > x1 || y0 > y1; }
        // Without early exits: scanned along many boxes, one branch per box mispredicts less.
        bool holds(Vector2 p) const { return (p.x >= x0) & (p.x <= x1) & (p.y >= y0) & (p.y <= y1); }
    };
    const HitBox& hitBox() const;
    HitBox screenBox() const;
    void markHitBoxDirty() {
        for (Widget* w = this; w && !w->mHitBoxDirty; w = w->mParent) {
            w->mHitBoxDirty = true;
        }
    }
    void markTransformDirty();
    // Where the alignment puts the position's origin in the parent's space.
    Vector2 alignOrigin() const;
    void sortChildren();
    void joinSystem(UISystem* system, ActionManager* actions);
    void detachFromParentOnly();
    const WidgetParam* findParam(std::string_view name) const;
    Signal<const WidgetEvent&>* findSignal(std::string_view name);
    const Signal<const WidgetEvent&>* findSignal(std::string_view name) const;

    std::string mName;
    Widget* mParent = nullptr;
    std::vector<Ptr> mChildren;
    Ptr mMaster;
    bool mMasterEnabled = true;
    uint64_t mArrival = 0;     // order of addition among siblings
    uint64_t mNextArrival = 0; // for this widget's children

    Vector2 mPosition;
    double mPositionZ = 0;
    Size mSize;
    Vector2 mAnchor;
    HAlign mHAlign = HAlign::Left;
    VAlign mVAlign = VAlign::Top;
    Vector3 mScale{1, 1, 1};
    Vector3 mRotation;
    bool mInheritScale = true;
    mutable Affine2 mWorld;
    mutable Affine2 mWorldInverse;
    mutable bool mWorldDirty = true;
    mutable bool mInverseDirty = true;
    // What a touch reads of this widget, side by side, made with the box: the box of its
    // rectangle (when it is touchable or clips; else empty), that of what lies below it (cut
    // to the rectangle's when it clips), the box of both, and for the rectangle the
    // screen-to-local map and size. Two boxes miss far more points than the one of both.
    struct HitData {
        HitBox own;
        HitBox below;
        HitBox box;
        Affine2 toLocal;
        double width = 0;
        double height = 0;
        bool touchable = false;
        bool clips = false;
        // containsScreenPoint, from the copies.
        bool contains(Vector2 screen) const {
            Vector2 p = toLocal.apply(screen);
            return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
        }
    };
    mutable HitData mHit;
    mutable bool mHitBoxDirty = true;
    // What a touch reads of each child, in their order, made with this box: it looks along
    // them without reaching into children it cannot find anything in, and into a child
    // with nothing below it not at all.
    struct ChildHit {
        HitData hit; // an empty box for a hidden child or one that keeps on top
        Widget* widget;
        bool leaf; // no children, no master layout
    };
    mutable std::vector<ChildHit> mChildHits;

    Color4F mColor;
    bool mVisible = true;
    bool mGrey = false;
    bool mEnabled = true;
    bool mTouchable = false;
    bool mSwallow = true;
    int mOrder = 0;
    bool mOnTop = false;
    uint64_t mOnTopStamp = 0;

    std::vector<std::pair<std::string, WidgetParam>> mParams;
    std::vector<std::pair<std::string, Signal<const WidgetEvent&>>> mSignals;
    UISystem* mSystem = nullptr;
};

} // namespace engine
