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

EventCollector* activeCollector() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx && ctx->config().DebugEvent ? &ctx->eventCollector() : nullptr;
}

} // namespace

std::string EventType::text() const {
    if (mIsNumber) {
        return numberToText(mNumber);
    }
    return mName ? std::string(mName->name()) : std::string("nil");
}

namespace eventdetail {

void badArguments(const EventArgs& args, const std::type_info& expected) {
    error("event listener takes (" + className(expected) + ") but the event carries (" +
          className(*args.signature) + ")");
}

} // namespace eventdetail

EventSet::EventSet() = default;
EventSet::~EventSet() = default;

std::string_view EventSet::budgetWarningPrefix() const { return "私有事件处理性能警告:"; }

void EventSet::onDispatched(const EventType&, size_t) {}

// The bus can dispatch before the timer service exists; then nothing is measured.
Timer* EventSet::budgetTimer() {
    AppContext* ctx = AppContext::currentOrNull();
    if (!ctx || !ctx->hasGame()) {
        return nullptr;
    }
    Timer* t = ctx->game().timerOrNull();
    return t && t->budgetCheck() ? t : nullptr;
}

long EventSet::find(const TypeSlot& slot, const ListenerKey& key) {
    if (!slot.index.empty()) {
        auto it = slot.index.find(key);
        return it == slot.index.end() ? -1 : static_cast<long>(it->second);
    }
    for (size_t i = 0; i < slot.listeners.size(); ++i) {
        const Listener& l = slot.listeners[i];
        if (l.thunk == key.thunk && l.token.serial() == key.serial) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void EventSet::insert(TypeSlot& slot, ListenerRef&& ref) {
    ListenerKey key{ref.thunk, ref.token.serial()};
    long at = find(slot, key);
    if (at >= 0) {
        Listener& l = slot.listeners[static_cast<size_t>(at)];
        if (!l.token.expired()) {
            l.active = true;
            return;
        }
        erase(slot, static_cast<size_t>(at));
    }
    slot.listeners.push_back(Listener{ref.thunk, ref.owner, std::move(ref.token), ref.ownerType, true, ref.where});
    if (!slot.index.empty()) {
        slot.index.emplace(key, slot.listeners.size() - 1);
    } else if (slot.listeners.size() >= kIndexFrom) {
        for (size_t i = 0; i < slot.listeners.size(); ++i) {
            slot.index.emplace(ListenerKey{slot.listeners[i].thunk, slot.listeners[i].token.serial()}, i);
        }
    }
}

// The order of listeners is not kept: the last one takes the place of the erased one.
void EventSet::erase(TypeSlot& slot, size_t at) {
    std::vector<Listener>& ls = slot.listeners;
    if (!slot.index.empty()) {
        slot.index.erase(ListenerKey{ls[at].thunk, ls[at].token.serial()});
    }
    if (at + 1 != ls.size()) {
        ls[at] = std::move(ls.back());
        if (!slot.index.empty()) {
            slot.index[ListenerKey{ls[at].thunk, ls[at].token.serial()}] = at;
        }
    }
    ls.pop_back();
}

void EventSet::applyQueued(TypeSlot& slot) {
    if (slot.depth > 0 || slot.queued.empty()) {
        return;
    }
    slot.applying.swap(slot.queued);
    for (Change& c : slot.applying) {
        if (c.add) {
            insert(slot, std::move(c.ref));
        } else {
            long at = find(slot, ListenerKey{c.ref.thunk, c.ref.token.serial()});
            if (at >= 0) {
                erase(slot, static_cast<size_t>(at));
            }
        }
    }
    slot.applying.clear();
}

void EventSet::addListener(const EventType& type, ListenerRef ref, std::source_location where) {
    GAME_ASSERT(!type.isNull(), "无法注册一个空的事件名");
    GAME_ASSERT(ref.thunk != nullptr, "无法注册一个空的事件回调");
    GAME_ASSERT(ref.owner != nullptr, "无法注册一个空的事件宿主");
    if (EventCollector* c = activeCollector()) {
        c->noteRegistration(type, ref, where);
    }
    ref.where = where;
    TypeSlot& slot = mEvents[type];
    applyQueued(slot);
    if (slot.depth > 0) {
        slot.queued.push_back(Change{true, std::move(ref)});
    } else {
        insert(slot, std::move(ref));
    }
}

void EventSet::removeListener(const EventType& type, ListenerRef ref) {
    GAME_ASSERT(!type.isNull(), "无法移除一个空的事件名");
    GAME_ASSERT(ref.thunk != nullptr, "无法移除一个空的事件回调");
    GAME_ASSERT(ref.owner != nullptr, "无法移除一个空的事件宿主");
    auto it = mEvents.find(type);
    if (it == mEvents.end()) {
        return;
    }
    TypeSlot& slot = it->second;
    applyQueued(slot);
    long at = find(slot, ListenerKey{ref.thunk, ref.token.serial()});
    if (slot.depth > 0) {
        slot.queued.push_back(Change{false, std::move(ref)});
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
}

void EventSet::dispatch(const EventType& type, const EventArgs& args) {
    GAME_ASSERT(!type.isNull(), "无法触发一个空事件");
    auto it = mEvents.find(type);
    if (it == mEvents.end()) {
        onDispatched(type, 0);
        return;
    }
    // Slots live in map nodes, which stay put even when the map grows or is moved away.
    TypeSlot& slot = it->second;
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

    EventCollector* collector = activeCollector();
    if (collector && !collector->isStartCollect()) {
        collector = nullptr;
    }
    Timer* timer = budgetTimer();
    AppContext* ctx = AppContext::currentOrNull();
    ExecutionHook* hook = ctx ? ctx->executionHook() : nullptr;
    size_t calls = 0;
    // Changes to this type are queued while it is dispatched: the list keeps its shape.
    const size_t n = slot.listeners.size();
    for (size_t i = 0; i < n; ++i) {
        Listener& l = slot.listeners[i];
        if (!l.active) {
            continue;
        }
        if (l.token.expired()) {
            // The owner is gone without removing itself: never call into it.
            l.active = false;
            ListenerRef ref{l.thunk, l.owner, l.token, l.ownerType};
            slot.queued.push_back(Change{false, ref});
            log_debug("event listener of a destroyed owner dropped: ", type.text());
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
    auto it = mEvents.find(type);
    if (it == mEvents.end()) {
        return 0;
    }
    size_t n = 0;
    for (const Listener& l : it->second.listeners) {
        n += l.active && !l.token.expired();
    }
    return n;
}

size_t EventSet::listenerCount() const {
    size_t n = 0;
    for (const auto& [type, slot] : mEvents) {
        n += listenerCount(type);
    }
    return n;
}

bool EventSet::isDispatching(const EventType& type) const {
    auto it = mEvents.find(type);
    return it != mEvents.end() && it->second.depth > 0;
}
