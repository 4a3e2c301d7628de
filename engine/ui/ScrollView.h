#pragma once
#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

// A scrolling area. Its content hangs in an inner container; children added to the view go
// there. The scroll offset is how far the content is scrolled from its top-left (0 to the
// content size minus the view size); dragging the view itself scrolls it. Touches of the
// content are clipped to the view. Scrolling sends Scrolling; reaching the bottom of content
// taller than the view sends ScrollToBottom. With inertia on, a release after a drag glides on
// with the last move's speed, which decays on the action clock; the glide's end sends
// AutoScrollEnded. A drag that leaves the view ends there unless the view keeps touches that
// leave it (`setTouchOutsideEnabled`).
class ScrollView : public Widget {
public:
    // `None` scrolls only by code.
    enum class Direction { Vertical, Horizontal, Both, None };

    static std::shared_ptr<ScrollView> create(std::string name = {}) {
        return std::shared_ptr<ScrollView>(new ScrollView(std::move(name)));
    }
    std::string_view kind() const override { return "ScrollView"; }

    Direction getDirection() const { return mDirection; }
    void setDirection(Direction d) { mDirection = d; }
    // Whether a drag may pull the content past its edges; state only, dragging stops at them.
    bool isBounceEnabled() const { return mBounce; }
    void setBounceEnabled(bool on) { mBounce = on; }
    const Ptr& getInnerContainer() const { return mInner; }
    Size getInnerContainerSize() const { return mInner->getSize(); }
    void setInnerContainerSize(Size s);
    double getContentHeight() const { return mInner->getSize().height; }
    double getVisibleHeight() const { return getSize().height; }

    Vector2 getScrollOffset() const { return mOffset; }
    Vector2 getMaxScrollOffset() const;
    void setScrollOffset(Vector2 offset);
    // Scrolls to the offset, at once or, animated, by an action: over kScrollTime, or at the
    // auto-scroll speed when one is set.
    static constexpr double kScrollTime = 0.2;
    void scrollTo(Vector2 offset, bool animated);
    // The speed of an animated scroll, in units of the content per 1/60 s frame
    // (kGlideFrameRate): the scroll moves evenly and takes its distance over that speed. The
    // windows' speeds are all read in this unit: 7 runs 420 units a second, a slow run that shows
    // the rows passing; 200 runs 12,000, a screen's height in a few frames. 0, the default: every
    // animated scroll takes kScrollTime.
    double getAutoScrollSpeed() const { return mAutoScrollSpeed; }
    void setAutoScrollSpeed(double speed) { mAutoScrollSpeed = speed; }
    void jumpToTop() { setScrollOffset({mOffset.x, 0}); }
    void jumpToBottom() { setScrollOffset({mOffset.x, getMaxScrollOffset().y}); }
    void jumpToLeft() { setScrollOffset({0, mOffset.y}); }
    void jumpToRight() { setScrollOffset({getMaxScrollOffset().x, mOffset.y}); }
    // 0 to 100 of the way.
    void jumpToPercentVertical(double percent) { setScrollOffset({mOffset.x, getMaxScrollOffset().y * percent / 100}); }
    void jumpToPercentHorizontal(double percent) {
        setScrollOffset({getMaxScrollOffset().x * percent / 100, mOffset.y});
    }

    // The glide: the last move's offset change counts as one 1/60 s frame; the speed falls by
    // the factor e^-rate each second, the rate being the deceleration rate (kGlideDecay unless
    // set), and the glide ends below kGlideStopSpeed or at an edge.
    static constexpr double kGlideFrameRate = 60;
    static constexpr double kGlideDecay = 4;
    static constexpr double kGlideStopSpeed = 20;
    double getDecelerationRate() const { return mDeceleration; }
    void setDecelerationRate(double rate) { mDeceleration = rate; }
    // Whether the view keeps a drag whose touch leaves it. On, it scrolls with the touch wherever
    // it goes and ends the drag at the release (TouchEnded, then the glide). Off, the default,
    // the move that leaves is the drag's last: the view lets the touch go as cancelled
    // (TouchCancelled), and neither a TouchEnded nor a glide follows its release.
    bool isTouchOutsideEnabled() const { return mTouchOutside; }
    void setTouchOutsideEnabled(bool on) { mTouchOutside = on; }
    bool isInertiaScrollEnabled() const { return mInertia; }
    void setInertiaScrollEnabled(bool on) { mInertia = on; }
    bool isAutoScrolling() const { return mGlide.has_value(); }
    Vector2 getGlideVelocity() const { return mGlideVelocity; }
    // Ends a glide where it is; no AutoScrollEnded follows.
    void stopAutoScroll();

    void addChild(const Ptr& child) override;
    void removeChild(const Ptr& child) override;
    void removeAllChildren() override;
    const std::vector<Ptr>& getChildren() const override { return mInner->getChildren(); }
    bool clipsChildren() const override { return true; }
    bool scrollsAlong(bool horizontal) const override;

    void onTouchBegan(const TouchInfo& t) override;
    void onTouchMoved(const TouchInfo& t, bool inside) override;
    void onTouchEnded(const TouchInfo& t, bool inside) override;
    void onTouchCancelled(const TouchInfo& t) override;
    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit ScrollView(std::string name);
    // The copy gets its inner container in cloneChildrenInto.
    ScrollView(const ScrollView& o)
        : Widget(o), mDirection(o.mDirection), mBounce(o.mBounce), mOffset(o.mOffset), mInertia(o.mInertia),
          mDeceleration(o.mDeceleration), mAutoScrollSpeed(o.mAutoScrollSpeed), mTouchOutside(o.mTouchOutside) {}
    Ptr cloneSelf() const override { return Ptr(new ScrollView(*this)); }
    void cloneChildrenInto(Widget& copy) const override;
    void onSizeChanged() override;
    // After every change of the offset or of the sizes.
    virtual void onScrolled() {}
    void adoptInner(const Ptr& inner);

private:
    friend class ScrollGlide;
    void placeInner();
    // One glide step; false once it is over.
    bool glideStep(double dt);
    void endGlide();
    Direction mDirection = Direction::Vertical;
    bool mBounce = true;
    Vector2 mOffset;
    Ptr mInner;
    bool mInertia = false;
    double mDeceleration = kGlideDecay;
    double mAutoScrollSpeed = 0;
    bool mTouchOutside = false;
    // The drag's touch left the view, which let it go: its further moves and its end are not
    // the view's.
    bool mLetGo = false;
    Vector2 mLastMove;
    Vector2 mGlideVelocity;
    std::optional<ActionId> mGlide;
};

} // namespace engine
