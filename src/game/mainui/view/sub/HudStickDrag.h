#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/math/Vector2.h"
#include "engine/ui/Widget.h"

class View;

// The drag the HUD's joystick and flight slider share: a drag is taken once it enters an
// area, drives once the finger is beyond the dead zone, moves the knob through a short
// trail drained by a timer, and publishes from the view's frame update until one stop.
// Positions are screen positions of a widget's top-left corner.
class HudStickDrag {
public:
    static constexpr double kMinRadius = 10;
    static constexpr size_t kMaxTrail = 11;
    static constexpr double kTrailPeriod = 0.011;
    enum class Tick { Idle, Drive, Stop };

    explicit HudStickDrag(View& view) : mView(view) {}
    HudStickDrag(const HudStickDrag&) = delete;
    HudStickDrag& operator=(const HudStickDrag&) = delete;

    // The knob the trail moves and its rest position.
    void setKnob(engine::Widget::Ptr knob);
    const engine::Vector2& restPos() const { return mRestPos; }
    void clear();

    // A touch-down: frame updates on, the new drag not yet taken.
    void press();
    // Takes the drag when the point enters the area; answers whether this move took it (the
    // steering then starts anew). `isAccepted` tells whether later moves count.
    bool accept(const engine::Widget& area, engine::Vector2 point);
    bool isAccepted() const { return mAcceptMove; }
    // Steering starts once the point is farther than the dead zone from the knob's rest.
    void checkDeadZone(engine::Vector2 point);
    // Queues a knob position, dropping the oldest beyond the bound, and starts the trail.
    void pushTrail(engine::Vector2 knobOrigin);
    // Empties the trail and stops its timer.
    void stopTrail();
    // The finger is gone: steering ends (the stop is published by the next tick); a touch end
    // also forgets that the drag was taken.
    void release(bool forgetAccept);
    void stopSteering() { mStartMove = false; }

    // The frame update's step: `Drive` while steering, `Stop` once after it ended (frame
    // updates then go off). A drag that steers while input is off ends first, as the view's
    // touch end would, so a lift dropped with input off cannot leave the role moving.
    template <class EndDrag>
    Tick tick(bool inputEnabled, EndDrag&& endDrag) {
        if (mStartMove && !inputEnabled) {
            endDrag();
        }
        return step();
    }

    bool isStartMove() const { return mStartMove; }
    bool wasMove() const { return mWasMove; }
    size_t pendingCount() const { return mTrail.size(); }
    bool isTrailRunning() const { return mTrailTimer != 0; }

    // Screen geometry of a widget by its top-left corner.
    static engine::Vector2 originOf(const engine::Widget& w);
    static void placeOrigin(engine::Widget& w, engine::Vector2 origin);
    static engine::Vector2 screenSizeOf(const engine::Widget& w);

private:
    Tick step();
    void drain();

    View& mView;
    engine::Widget::Ptr mKnob;
    engine::Vector2 mRestPos;
    bool mStartMove = false;
    bool mWasMove = false;
    bool mAcceptMove = false;
    std::deque<engine::Vector2> mTrail;
    int64_t mTrailTimer = 0;
};
