#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/EventName.h"
#include "core/common/Lifetime.h"

// The arguments of one dispatch: their decayed types as one tuple type, and their addresses.
struct EventArgs {
    const std::type_info* signature;
    const void* const* values;
    size_t count;
};

// What a listener is called through. Its address is the handler's identity.
using EventThunk = void (*)(void* owner, const EventArgs& args);

// One registration as the untyped core sees it.
struct ListenerRef {
    EventThunk thunk = nullptr;
    void* owner = nullptr;
    LifetimeToken token;
    const std::type_info* ownerType = nullptr;
    // Where it was registered, set by `addListener`.
    std::source_location where{};
};

namespace eventdetail {

template <class F>
struct HandlerTraits;

template <class O, class... P>
struct HandlerShape {
    using Owner = O;
    using Decayed = std::tuple<std::decay_t<P>...>;
    static constexpr size_t arity = sizeof...(P);
};

template <class C, class R, class... P>
struct HandlerTraits<R (C::*)(P...)> : HandlerShape<C, P...> {};
template <class C, class R, class... P>
struct HandlerTraits<R (C::*)(P...) const> : HandlerShape<C, P...> {};
template <class C, class R, class... P>
struct HandlerTraits<R (C::*)(P...) noexcept> : HandlerShape<C, P...> {};
template <class C, class R, class... P>
struct HandlerTraits<R (C::*)(P...) const noexcept> : HandlerShape<C, P...> {};
// A free function takes its owner first.
template <class O, class R, class... P>
struct HandlerTraits<R (*)(O&, P...)> : HandlerShape<std::remove_const_t<O>, P...> {};
template <class O, class R, class... P>
struct HandlerTraits<R (*)(O&, P...) noexcept> : HandlerShape<std::remove_const_t<O>, P...> {};

[[noreturn]] void badArguments(const EventArgs& args, const std::type_info& expected);

template <class Tuple, size_t... I>
void invokeWith(auto f, auto& owner, const EventArgs& args, std::index_sequence<I...>) {
    std::invoke(f, owner, *static_cast<const std::tuple_element_t<I, Tuple>*>(args.values[I])...);
}

// `Checked` listeners are those of numbered events, whose argument types only the
// dispatch knows; a named event's types were matched when the listener was added.
template <auto F, bool Checked>
void thunk(void* owner, const EventArgs& args) {
    using T = HandlerTraits<decltype(F)>;
    auto& o = *static_cast<typename T::Owner*>(owner);
    if constexpr (T::arity == 0) {
        std::invoke(F, o);
    } else {
        if constexpr (Checked) {
            if (*args.signature != typeid(typename T::Decayed)) {
                badArguments(args, typeid(typename T::Decayed));
            }
        }
        invokeWith<typename T::Decayed>(F, o, args, std::make_index_sequence<T::arity>{});
    }
}

// The listener of handler `F` called through `Thunk`, which casts the owner back to F's class.
template <auto F, EventThunk Thunk, class O>
ListenerRef makeRefWith(O* owner) {
    static_assert(!std::is_same_v<decltype(F), std::nullptr_t>, "无法注册一个空的事件回调");
    using T = HandlerTraits<std::remove_cv_t<decltype(F)>>;
    using Owner = typename T::Owner;
    static_assert(std::is_base_of_v<Owner, O>, "the owner is not of the handler's class");
    static_assert(std::is_base_of_v<Lifetime, O>, "an owner derives from Lifetime");
    ListenerRef ref;
    ref.thunk = Thunk;
    if (owner) {
        Owner* asOwner = owner;
        ref.owner = static_cast<void*>(asOwner);
        ref.token = static_cast<const Lifetime&>(*owner).lifetimeToken();
        ref.ownerType = &typeid(*owner);
    }
    return ref;
}

template <auto F, bool Checked, class O>
ListenerRef makeRef(O* owner) {
    return makeRefWith<F, &thunk<F, Checked>>(owner);
}

template <auto F, class... A>
constexpr void checkNamedSignature() {
    using Decayed = typename HandlerTraits<std::remove_cv_t<decltype(F)>>::Decayed;
    static_assert(std::tuple_size_v<Decayed> == 0 || std::is_same_v<Decayed, std::tuple<std::decay_t<A>...>>,
                  "the listener's argument types are not those of the event");
}

// A 64-bit mix of a key's bits, for the position index.
inline uint64_t mixBits(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// Positions in a list, found by the hash of their element's key: open addressing with linear
// probing, each slot 32 bits of the hash and the position. The list keeps the keys; a lookup
// compares a key only where the hash bits match. It allocates only when it grows.
class PositionIndex {
public:
    bool empty() const { return mCount == 0; }
    size_t size() const { return mCount; }
    void clear();
    // The position whose element `matches`, or -1.
    template <class Eq>
    long find(uint64_t hash, Eq&& matches) const {
        if (mCount == 0) {
            return -1;
        }
        const uint32_t tag = tagOf(hash);
        for (size_t i = tag & mMask;; i = (i + 1) & mMask) {
            const Slot& s = mSlots[i];
            if (s.pos == 0) {
                return -1;
            }
            if (s.tag == tag && matches(size_t(s.pos - 1))) {
                return static_cast<long>(s.pos - 1);
            }
        }
    }
    // The key of the element at `pos` is not in the index yet.
    void insert(uint64_t hash, size_t pos);
    // The element of that hash at `pos` moved to `to`, or left.
    void move(uint64_t hash, size_t pos, size_t to);
    void erase(uint64_t hash, size_t pos);

private:
    struct Slot {
        uint32_t tag = 0;
        uint32_t pos = 0; // position + 1; 0 is a free slot
    };
    static uint32_t tagOf(uint64_t hash) { return static_cast<uint32_t>(hash); }
    size_t slotOf(uint64_t hash, size_t pos) const;
    void grow();

    std::vector<Slot> mSlots;
    size_t mMask = 0;
    size_t mCount = 0;
};

// Hands `send` the arguments as one record, typed by their tuple.
template <class... A>
void withPacked(auto&& send, const A&... args) {
    std::array<const void*, sizeof...(A)> values{static_cast<const void*>(std::addressof(args))...};
    const EventArgs packed{&typeid(std::tuple<std::decay_t<A>...>), values.data(), sizeof...(A)};
    send(packed);
}

template <class... A>
void dispatchPacked(auto& set, const EventType& type, const A&... args) {
    withPacked<A...>([&](const EventArgs& packed) { set.dispatch(type, packed); }, args...);
}

} // namespace eventdetail

// The base of every object that sends events. Per event type it keeps its listeners, each
// the triple (type, handler, owner); the same triple registered twice is one listener.
// Changes made while a type is being dispatched are queued and applied when that dispatch
// ends, so a dispatch never copies its listener list.
class EventSet : public Lifetime {
public:
    EventSet();
    virtual ~EventSet();
    EventSet(const EventSet&) = delete;
    EventSet& operator=(const EventSet&) = delete;

    // `F` is a member function of the owner's class, or a free function taking the owner
    // first; its arguments after the owner are the event's (or none: it hears any event).
    template <auto F, class O, class... A>
    void addEventListener(const EventName<A...>& type, O* owner,
                          std::source_location where = std::source_location::current()) {
        eventdetail::checkNamedSignature<F, A...>();
        addListener(type, eventdetail::makeRef<F, false>(owner), where);
    }
    template <auto F, class O>
    void addEventListener(int64_t type, O* owner, std::source_location where = std::source_location::current()) {
        addListener(EventType::number(type), eventdetail::makeRef<F, true>(owner), where);
    }

    template <auto F, class O, class... A>
    void removeEventListener(const EventName<A...>& type, O* owner) {
        removeListener(type, eventdetail::makeRef<F, false>(owner));
    }
    template <auto F, class O>
    void removeEventListener(int64_t type, O* owner) {
        removeListener(EventType::number(type), eventdetail::makeRef<F, true>(owner));
    }

    template <class... A>
    void dispatchEvent(const EventName<A...>& type, const std::type_identity_t<std::decay_t<A>>&... args) {
        eventdetail::dispatchPacked<std::decay_t<A>...>(*this, type, args...);
    }
    // A numbered event: a listener taking other argument types fails when it is reached.
    template <class... A>
    void dispatchEvent(int64_t type, const A&... args) {
        eventdetail::dispatchPacked<A...>(*this, EventType::number(type), args...);
    }

    // Forgets every listener, dispatch depth and queued change. A dispatch under way still
    // calls the listeners it had not reached.
    void removeAllEventListener();

    // The untyped core, for bases that build their own handler thunks (packet handlers).
    // The reference goes on in its parts: a reference just built, copied whole, is read
    // back in other words than it was written in, which stalls.
    void addListener(const EventType& type, const ListenerRef& ref,
                     std::source_location where = std::source_location::current()) {
        addParts(type, ref.thunk, ref.owner, ref.token, ref.ownerType, where);
    }
    void removeListener(const EventType& type, const ListenerRef& ref) {
        removeParts(type, ref.thunk, ref.owner, ref.token, ref.ownerType);
    }
    void dispatch(const EventType& type, const EventArgs& args);

    // Active listeners, of one type or of all.
    size_t listenerCount(const EventType& type) const;
    size_t listenerCount() const;
    bool isDispatching(const EventType& type) const;

private:
    struct TypeSlot;

protected:
    // Where the listeners of one type are, kept by a caller that dispatches the type often;
    // it goes stale when every listener is removed.
    struct SlotHandle {
        TypeSlot* slot = nullptr;
        uint64_t generation = 0;
    };
    // `dispatch`, finding the type's listeners through the handle.
    void dispatchWith(SlotHandle& handle, const EventType& type, const EventArgs& args) {
        if (handle.slot != nullptr && handle.generation == mGeneration) {
            dispatchSlot(*handle.slot, type, args);
        } else {
            dispatchAndKeep(handle, type, args);
        }
    }

    // `dispatchEvent` for a run of one type: the listeners are found once for the run.
    template <class... A>
    void dispatchEventWith(SlotHandle& handle, const EventName<A...>& type,
                           const std::type_identity_t<std::decay_t<A>>&... args) {
        eventdetail::withPacked<std::decay_t<A>...>(
            [&](const EventArgs& packed) { dispatchWith(handle, type, packed); }, args...);
    }

    // The text that starts the budget warning of a slow listener.
    virtual std::string_view budgetWarningPrefix() const;
    // Called at the end of every dispatch with the number of listener calls made.
    virtual void onDispatched(const EventType& type, size_t calls);

private:
    struct Listener {
        EventThunk thunk;
        void* owner;
        LifetimeToken token;
        const std::type_info* ownerType;
        std::source_location where;
        bool active;
    };
    struct Change {
        bool add;
        ListenerRef ref;
    };
    struct TypeSlot {
        EventType type;
        std::vector<Listener> listeners;
        // Built once a type has many listeners.
        eventdetail::PositionIndex index;
        std::vector<Change> queued;
        std::vector<Change> applying; // kept for its capacity
        int depth = 0;
    };
    // Slots by type. A slot is never dropped before its map and never moves.
    struct SlotMap {
        std::vector<std::unique_ptr<TypeSlot>> slots;
        eventdetail::PositionIndex index;
    };

    static uint64_t typeHash(const EventType& type);
    static uint64_t listenerHash(EventThunk thunk, uint64_t serial);
    TypeSlot* findSlot(const EventType& type) const;
    TypeSlot& slotOf(const EventType& type);
    static long find(const TypeSlot& slot, EventThunk thunk, uint64_t serial);
    void addParts(const EventType& type, EventThunk thunk, void* owner, LifetimeToken token,
                  const std::type_info* ownerType, std::source_location where);
    void removeParts(const EventType& type, EventThunk thunk, void* owner, LifetimeToken token,
                     const std::type_info* ownerType);
    static void queue(TypeSlot& slot, bool add, EventThunk thunk, void* owner, LifetimeToken token,
                      const std::type_info* ownerType, std::source_location where);
    static void insert(TypeSlot& slot, EventThunk thunk, void* owner, LifetimeToken token,
                       const std::type_info* ownerType, std::source_location where);
    static void erase(TypeSlot& slot, size_t at);
    static void applyQueued(TypeSlot& slot) {
        if (slot.depth == 0 && !slot.queued.empty()) {
            applyQueuedNow(slot);
        }
    }
    static void applyQueuedNow(TypeSlot& slot);
    static void dropDead(TypeSlot& slot, Listener& l);
    void dispatchSlot(TypeSlot& slot, const EventType& type, const EventArgs& args);
    void dispatchAndKeep(SlotHandle& handle, const EventType& type, const EventArgs& args);

    SlotMap mEvents;
    // The slot used last: most changes and dispatches come in runs of one type.
    mutable TypeSlot* mLastSlot = nullptr;
    // Types looked up lately and not found, a few by cheap bits of the type: a set with other
    // listeners is often asked for types nobody hears, again and again, and a miss would
    // otherwise hash and probe each time. A slot of a type being made forgets its miss.
    static constexpr size_t kMissWays = 4;
    static size_t missWay(const EventType& type) {
        const uint64_t bits = type.isNumber() ? static_cast<uint64_t>(type.numberValue())
                                              : static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type.nameValue())) >> 3;
        return static_cast<size_t>(bits ^ (bits >> 2)) & (kMissWays - 1);
    }
    mutable std::array<EventType, kMissWays> mMisses{};
    // Raised whenever the slots are dropped, so that handles to them go stale.
    uint64_t mGeneration = 1;
    // Maps dropped by removeAllEventListener while a dispatch still walks them.
    std::vector<SlotMap> mGraveyard;
    int mNesting = 0;
};
