#pragma once
#include <type_traits>

#include "core/common/AppContext.h"
#include "core/common/EventSet.h"
#include "core/global/GlobalEventSet.h"

// The base of the data holders (the `...Manager` classes): an event set on which the
// feature's views hear its private events.
class Model : public EventSet {
public:
    explicit Model(AppContext& ctx);
    ~Model() override;

    AppContext& ctx() const { return mCtx; }

    // A model passes on at most one argument: an event that carries more is not its to send.
    void dispatchGlobalEvent(const EventName<>& type);
    template <class A>
    void dispatchGlobalEvent(const EventName<A>& type, const std::type_identity_t<std::decay_t<A>>& arg) {
        mCtx.globalEvents().dispatchEvent(type, arg);
    }

    // Clears the model's data; controllers call it, on a restart for example.
    virtual void reset() {}

private:
    AppContext& mCtx;
};
