#pragma once
#include <source_location>

#include "core/common/EventName.h"
#include "core/common/EventSet.h"

// Whether a view's listeners on its models are on: set up with the view's global handlers,
// taken off with them or at its end, whichever comes first, and never twice.
class ListenSwitch {
public:
    // False when the listeners already are in that state.
    bool turn(bool on) {
        if (on == mOn) {
            return false;
        }
        mOn = on;
        return true;
    }
    bool isOn() const { return mOn; }

    // Adds the owner's handler `F` to the event, or removes it.
    template <auto F, class O, class... A>
    static void follow(EventSet& model, bool on, const EventName<A...>& type, O* owner,
                       std::source_location where = std::source_location::current()) {
        if (on) {
            model.addEventListener<F>(type, owner, where);
        } else {
            model.removeEventListener<F>(type, owner);
        }
    }

private:
    bool mOn = false;
};
