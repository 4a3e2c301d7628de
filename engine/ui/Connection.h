#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotState {
    bool connected = true;
};
} // namespace detail

// A subscription. It reports itself disconnected once disconnected or once the source is gone.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> s) : mState(std::move(s)) {}

    bool connected() const {
        auto s = mState.lock();
        return s && s->connected;
    }
    void disconnect() {
        if (auto s = mState.lock()) {
            s->connected = false;
        }
        mState.reset();
    }

private:
    std::weak_ptr<detail::SlotState> mState;
};

// A subscription that ends with its holder: destroyed, or given another one, it disconnects.
// Move-only, so that one holder owns each subscription.
class ScopedConnection {
public:
    ScopedConnection() = default;
    // Implicit, so that `mClick = widget->connect(...)` takes over the new subscription.
    ScopedConnection(Connection c) : mConnection(std::move(c)) {}
    ~ScopedConnection() { mConnection.disconnect(); }
    ScopedConnection(ScopedConnection&& o) noexcept : mConnection(std::exchange(o.mConnection, Connection())) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            mConnection.disconnect();
            mConnection = std::exchange(o.mConnection, Connection());
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    bool connected() const { return mConnection.connected(); }

private:
    Connection mConnection;
};

// A list of handlers called in the order they connected. A handler connected or disconnected
// while the signal is being sent takes effect from the next send.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Connection connect(Handler h) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(h);
        mSlots.push_back(slot);
        return Connection(std::shared_ptr<detail::SlotState>(slot, &slot->state));
    }

    void emit(Args... args) {
        prune();
        if (mSlots.empty()) {
            return;
        }
        std::vector<std::shared_ptr<Slot>> snapshot = mSlots;
        for (const auto& s : snapshot) {
            if (s->state.connected) {
                s->fn(args...);
            }
        }
    }

    bool empty() const { return size() == 0; }
    // The handlers still connected.
    size_t size() const {
        size_t n = 0;
        for (const auto& s : mSlots) {
            n += s->state.connected ? 1 : 0;
        }
        return n;
    }
    void clear() {
        for (const auto& s : mSlots) {
            s->state.connected = false;
        }
        mSlots.clear();
    }

private:
    struct Slot {
        detail::SlotState state;
        Handler fn;
    };
    void prune() {
        std::erase_if(mSlots, [](const auto& s) { return !s->state.connected; });
    }
    std::vector<std::shared_ptr<Slot>> mSlots;
};

} // namespace engine
