#include "core/common/EventSet.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ClassName.h"
#include "core/common/EventCollector.h"
#include "core/common/ExecutionHook.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/utils/LogUtil.h"

namespace {

// Past this many listeners a type keeps a hash index beside its list.
constexpr size_t kIndexFrom = 16;

} // namespace

std::string EventType::text() const {
    if (mIsNumber) {
        return numberToText(mNumber);
    }
    return mName ? std::string(mName->name()) : std::string("nil");
}

namespace eventdetail {

void badArguments(const EventArgs& args, const std::type_info& expected) {
    error("event listener takes (" + className(expected) + ") but the event carries (" + className(*args.signature) +
          ")");
}

void PositionIndex::clear() {
    mSlots.clear();
    mMask = 0;
    mCount = 0;
}

void PositionIndex::grow() {
    std::vector<Slot> old = std::move(mSlots);
    size_t cap = old.empty() ? 32 : old.size() * 2;
    mSlots.assign(cap, Slot{});
    mMask = cap - 1;
    for (const Slot& s : old) {
        if (s.pos != 0) {
            size_t i = s.tag & mMask;
            while (mSlots[i].pos != 0) {
                i = (i + 1) & mMask;
            }
            mSlots[i] = s;
        }
    }
}

void PositionIndex::insert(uint64_t hash, size_t pos) {
    // At most half full, so that probes stay short.
    if ((mCount + 1) * 2 > mSlots.size()) {
        grow();
    }
    const uint32_t tag = tagOf(hash);
    size_t i = tag & mMask;
    while (mSlots[i].pos != 0) {
        i = (i + 1) & mMask;
    }
    mSlots[i] = Slot{tag, static_cast<uint32_t>(pos + 1)};
    ++mCount;
}

size_t PositionIndex::slotOf(uint64_t hash, size_t pos) const {
    const uint32_t tag = tagOf(hash);
    size_t i = tag & mMask;
    while (mSlots[i].pos != pos + 1) {
        i = (i + 1) & mMask;
    }
    return i;
}

void PositionIndex::move(uint64_t hash, size_t pos, size_t to) {
    mSlots[slotOf(hash, pos)].pos = static_cast<uint32_t>(to + 1);
}

void PositionIndex::erase(uint64_t hash, size_t pos) {
    // Backward-shift deletion: later slots of the run move up where their home allows it,
    // so that no marker of a deleted slot is left behind.
    size_t hole = slotOf(hash, pos);
    for (size_t j = (hole + 1) & mMask; mSlots[j].pos != 0; j = (j + 1) & mMask) {
        size_t home = mSlots[j].tag & mMask;
        bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (movable) {
            mSlots[hole] = mSlots[j];
            hole = j;
        }
    }
    mSlots[hole] = Slot{};
    --mCount;
}

} // namespace eventdetail

EventSet::EventSet() = default;
EventSet::~EventSet() = default;

std::string_view EventSet::budgetWarningPrefix() const { return "私有事件处理性能警告:"; }

void EventSet::onDispatched(const EventType&, size_t) {}

uint64_t EventSet::typeHash(const EventType& type) {
    uint64_t bits = type.isNumber() ? static_cast<uint64_t>(type.numberValue())
                                    : static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type.nameValue()));
    return eventdetail::mixBits(bits ^ (type.isNumber() ? 0x9e3779b97f4a7c15ULL : 0));
}

uint64_t EventSet::listenerHash(EventThunk thunk, uint64_t serial) {
    return eventdetail::mixBits(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(thunk)) ^
                                (serial * 0x9e3779b97f4a7c15ULL));
}

// Inline: every dispatch starts here, and most end at one of its first two checks.
inline EventSet::TypeSlot* EventSet::findSlot(const EventType& type) const {
    if (mLastSlot && mLastSlot->type == type) {
        return mLastSlot;
    }
    EventType& miss = mMisses[missWay(type)];
    if (miss == type) {
        return nullptr;
    }
    long at = mEvents.index.find(typeHash(type), [&](size_t i) { return mEvents.slots[i]->type == type; });
    if (at < 0) {
        miss = type;
        return nullptr;
    }
    mLastSlot = mEvents.slots[static_cast<size_t>(at)].get();
    return mLastSlot;
}

EventSet::TypeSlot& EventSet::slotOf(const EventType& type) {
    if (TypeSlot* slot = findSlot(type)) {
        return *slot;
    }
    if (EventType& miss = mMisses[missWay(type)]; miss == type) {
        miss = EventType();
    }
    mEvents.slots.push_back(std::make_unique<TypeSlot>());
    TypeSlot& slot = *mEvents.slots.back();
    slot.type = type;
    mEvents.index.insert(typeHash(type), mEvents.slots.size() - 1);
    mLastSlot = &slot;
    return slot;
}

long EventSet::find(const TypeSlot& slot, EventThunk thunk, uint64_t serial) {
    const std::vector<Listener>& ls = slot.listeners;
    if (!slot.index.empty()) {
        return slot.index.find(listenerHash(thunk, serial),
                               [&](size_t i) { return ls[i].thunk == thunk && ls[i].token.serial() == serial; });
    }
    for (size_t i = 0; i < ls.size(); ++i) {
        if (ls[i].thunk == thunk && ls[i].token.serial() == serial) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void EventSet::insert(TypeSlot& slot, EventThunk thunk, void* owner, LifetimeToken token,
                      const std::type_info* ownerType, std::source_location where) {
    long at = find(slot, thunk, token.serial());
    if (at >= 0) {
        Listener& l = slot.listeners[static_cast<size_t>(at)];
        if (!l.token.expired()) {
            l.active = true;
            return;
        }
        erase(slot, static_cast<size_t>(at));
    }
    std::vector<Listener>& ls = slot.listeners;
    Listener& l = ls.emplace_back();
    l.thunk = thunk;
    l.owner = owner;
    l.token = token;
    l.ownerType = ownerType;
    l.where = where;
    l.active = true;
    if (!slot.index.empty()) {
        slot.index.insert(listenerHash(thunk, token.serial()), ls.size() - 1);
    } else if (ls.size() >= kIndexFrom) {
        for (size_t i = 0; i < ls.size(); ++i) {
            slot.index.insert(listenerHash(ls[i].thunk, ls[i].token.serial()), i);
        }
    }
}

// Filled in field by field, for the same reason as the parts.
void EventSet::queue(TypeSlot& slot, bool add, EventThunk thunk, void* owner, LifetimeToken token,
                     const std::type_info* ownerType, std::source_location where) {
    Change& c = slot.queued.emplace_back();
    c.add = add;
    c.ref.thunk = thunk;
    c.ref.owner = owner;
    c.ref.token = token;
    c.ref.ownerType = ownerType;
    c.ref.where = where;
}

// The order of listeners is not kept: the last one takes the place of the erased one.
void EventSet::erase(TypeSlot& slot, size_t at) {
    std::vector<Listener>& ls = slot.listeners;
    const size_t last = ls.size() - 1;
    if (!slot.index.empty()) {
        slot.index.erase(listenerHash(ls[at].thunk, ls[at].token.serial()), at);
        if (at != last) {
            slot.index.move(listenerHash(ls[last].thunk, ls[last].token.serial()), last, at);
        }
    }
    if (at != last) {
        ls[at] = ls[last];
    }
    ls.pop_back();
}

void EventSet::applyQueuedNow(TypeSlot& slot) {
    slot.applying.swap(slot.queued);
    for (Change& c : slot.applying) {
        if (c.add) {
            insert(slot, c.ref.thunk, c.ref.owner, c.ref.token, c.ref.ownerType, c.ref.where);
        } else {
            long at = find(slot, c.ref.thunk, c.ref.token.serial());
            if (at >= 0) {
                erase(slot, static_cast<size_t>(at));
            }
        }
    }
    slot.applying.clear();
}

void EventSet::addParts(const EventType& type, EventThunk thunk, void* owner, LifetimeToken token,
                        const std::type_info* ownerType, std::source_location where) {
    GAME_ASSERT(!type.isNull(), "无法注册一个空的事件名");
    GAME_ASSERT(thunk != nullptr, "无法注册一个空的事件回调");
    GAME_ASSERT(owner != nullptr, "无法注册一个空的事件宿主");
    AppContext* ctx = AppContext::currentOrNull();
    if (ctx && ctx->config().DebugEvent) {
        ctx->eventCollector().noteRegistration(type, thunk, token.serial(), ownerType, where);
    }
    TypeSlot& slot = slotOf(type);
    applyQueued(slot);
    if (slot.depth > 0) {
        queue(slot, true, thunk, owner, token, ownerType, where);
    } else {
        insert(slot, thunk, owner, token, ownerType, where);
    }
}

void EventSet::removeParts(const EventType& type, EventThunk thunk, void* owner, LifetimeToken token,
                           const std::type_info* ownerType) {
    GAME_ASSERT(!type.isNull(), "无法移除一个空的事件名");
    GAME_ASSERT(thunk != nullptr, "无法移除一个空的事件回调");
    GAME_ASSERT(owner != nullptr, "无法移除一个空的事件宿主");
    TypeSlot* found = findSlot(type);
    if (!found) {
        return;
    }
    TypeSlot& slot = *found;
    applyQueued(slot);
    long at = find(slot, thunk, token.serial());
    if (slot.depth > 0) {
        // An add of the same listener just before, still queued, comes to nothing: applied in
        // turn the two leave the list as the removal alone does.
        std::vector<Change>& q = slot.queued;
        if (!q.empty() && q.back().add && q.back().ref.thunk == thunk &&
            q.back().ref.token.serial() == token.serial()) {
            q.pop_back();
        }
        queue(slot, false, thunk, owner, token, ownerType, {});
        if (at >= 0) {
            slot.listeners[static_cast<size_t>(at)].active = false;
        }
    } else if (at >= 0) {
        erase(slot, static_cast<size_t>(at));
    }
}

void EventSet::removeAllEventListener() {
    if (mNesting > 0) {
        // The running dispatches still walk the old lists; they go when the outermost ends.
        mGraveyard.push_back(std::move(mEvents));
    }
    mEvents = SlotMap();
    mLastSlot = nullptr;
    mMisses.fill(EventType());
    ++mGeneration;
}

// The owner is gone without removing itself: never call into it.
void EventSet::dropDead(TypeSlot& slot, Listener& l) {
    l.active = false;
    queue(slot, false, l.thunk, l.owner, l.token, l.ownerType, {});
    log_debug("event listener of a destroyed owner dropped: ", slot.type.text());
}

void EventSet::dispatch(const EventType& type, const EventArgs& args) {
    // A type remembered as missed has no slot: a dispatch nobody hears ends here, before
    // the last-used slot is compared and with no frame of its own.
    if (mMisses[missWay(type)] == type && !type.isNull()) [[likely]] {
        onDispatched(type, 0);
        return;
    }
    if (mLastSlot && mLastSlot->type == type) {
        dispatchSlot(*mLastSlot, type, args);
        return;
    }
    // The rest out of line, so that the checks above need no frame.
    static constexpr auto rest = [](EventSet& set, const EventType& type, const EventArgs& args) __attribute__((noinline)) {
        GAME_ASSERT(!type.isNull(), "无法触发一个空事件");
        TypeSlot* found = set.findSlot(type);
        if (!found) {
            set.onDispatched(type, 0);
            return;
        }
        set.dispatchSlot(*found, type, args);
    };
    rest(*this, type, args);
}

void EventSet::dispatchAndKeep(SlotHandle& handle, const EventType& type, const EventArgs& args) {
    // A type without listeners is looked up again next time: it may have some by then.
    TypeSlot* found = findSlot(type);
    if (!found) {
        onDispatched(type, 0);
        return;
    }
    handle = SlotHandle{found, mGeneration};
    dispatchSlot(*found, type, args);
}

// Kept out of line, so that a dispatch nobody hears needs no frame of its own.
[[gnu::noinline]] void EventSet::dispatchSlot(TypeSlot& slot, const EventType& type, const EventArgs& args) {
    applyQueued(slot);

    // The depth is released however the dispatch ends, so a listener's error cannot leave
    // this type's changes queued for ever.
    struct Depth {
        EventSet& set;
        TypeSlot& slot;
        Depth(EventSet& s, TypeSlot& t) : set(s), slot(t) {
            ++slot.depth;
            ++set.mNesting;
        }
        ~Depth() {
            --slot.depth;
            applyQueued(slot);
            if (--set.mNesting == 0) {
                set.mGraveyard.clear();
            }
        }
    } depth(*this, slot);

    // What every call may need, looked up once: the collection, the budget checks (while the
    // timer service's switch is on) and the execution hook. The bus can dispatch before the
    // timer service exists; then nothing is measured.
    EventCollector* collector = nullptr;
    Timer* timer = nullptr;
    ExecutionHook* hook = nullptr;
    if (AppContext* ctx = AppContext::currentOrNull()) {
        if (EventCollector::anyCollecting() && ctx->config().DebugEvent && ctx->eventCollector().isStartCollect()) {
            collector = &ctx->eventCollector();
        }
        if (Timer::anyBudgetCheck() && ctx->hasGame()) {
            Timer* t = ctx->game().timerOrNull();
            timer = t && t->budgetCheck() ? t : nullptr;
        }
        hook = ctx->executionHook();
    }
    size_t calls = 0;
    // Changes to this type are queued while it is dispatched: the list keeps its shape, and
    // its elements stay where they are.
    const size_t n = slot.listeners.size();
    if (!collector && !timer && !hook) {
        for (size_t i = 0; i < n; ++i) {
            Listener& l = slot.listeners[i];
            if (!l.active) {
                continue;
            }
            if (l.token.expired()) {
                dropDead(slot, l);
                continue;
            }
            ++calls;
            l.thunk(l.owner, args);
        }
        onDispatched(type, calls);
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        Listener& l = slot.listeners[i];
        if (!l.active) {
            continue;
        }
        if (l.token.expired()) {
            dropDead(slot, l);
            continue;
        }
        ++calls;
        EventThunk thunk = l.thunk;
        void* owner = l.owner;
        uint64_t serial = l.token.serial();
        const std::type_info* ownerType = l.ownerType;
        Timer::FrameCheck check(timer, 120);
        if (hook) {
            hook->onLine(l.where.file_name(), l.where.line());
        }
        thunk(owner, args);
        if (collector) {
            collector->collect(type, thunk, serial, ownerType);
        }
        if (check.end()) {
            log_traceback(std::string(budgetWarningPrefix()) + (ownerType ? className(*ownerType) : "nil") + " " +
                          type.text() + "\n");
        }
    }
    onDispatched(type, calls);
}

size_t EventSet::listenerCount(const EventType& type) const {
    const TypeSlot* slot = findSlot(type);
    if (!slot) {
        return 0;
    }
    size_t n = 0;
    for (const Listener& l : slot->listeners) {
        n += l.active && !l.token.expired();
    }
    return n;
}

size_t EventSet::listenerCount() const {
    size_t n = 0;
    for (const auto& slot : mEvents.slots) {
        for (const Listener& l : slot->listeners) {
            n += l.active && !l.token.expired();
        }
    }
    return n;
}

bool EventSet::isDispatching(const EventType& type) const {
    const TypeSlot* slot = findSlot(type);
    return slot && slot->depth > 0;
}
