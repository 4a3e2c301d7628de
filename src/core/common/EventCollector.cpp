#include "core/common/EventCollector.h"

#include "Game.h"
#include "core/common/AppContext.h"
#include "core/common/ClassName.h"
#include "core/common/DebugDump.h"
#include "core/common/Timer.h"
#include "core/utils/NumberText.h"

bool EventCollector::enabled() const { return mCtx.config().DebugEvent; }

uint64_t EventCollector::currentFrame() const {
    // Before the timer service exists every call counts for frame 0.
    Timer* t = mCtx.hasGame() ? mCtx.game().timerOrNull() : nullptr;
    return t ? t->getCurrentFrame() : 0;
}

void EventCollector::noteRegistration(const EventType& type, const ListenerRef& ref, std::source_location where) {
    if (!enabled()) {
        return;
    }
    Key key{type, ref.thunk, ref.token.serial()};
    if (mRecords.find(key) != mRecords.end()) {
        return;
    }
    Record r;
    r.file = where.file_name();
    r.line = where.line();
    r.ownerClass = ref.ownerType ? className(*ref.ownerType) : std::string("nil");
    mRecords.emplace(key, std::move(r));
}

void EventCollector::collect(const EventType& type, EventThunk thunk, uint64_t ownerSerial,
                             const std::type_info* ownerType) {
    if (!enabled() || !mCollecting) {
        return;
    }
    auto [it, fresh] = mRecords.try_emplace(Key{type, thunk, ownerSerial});
    if (fresh) {
        // Registered while the switch was off: no place of registration is known.
        it->second.ownerClass = ownerType ? className(*ownerType) : std::string("nil");
    }
    ++it->second.counts[currentFrame()];
}

void EventCollector::startCollect() {
    if (!enabled()) {
        return;
    }
    mCollecting = true;
    for (auto& [key, r] : mRecords) {
        r.counts.clear();
    }
}

void EventCollector::endCollect() {
    if (!enabled() || !mCollecting) {
        return;
    }
    mCollecting = false;
    std::optional<DebugDump::File> f = DebugDump::open("_event.ogg");
    if (!f) {
        return;
    }
    f->out << "frameIndex, object, listener, listener_file, callback_line, count\n";
    for (const auto& [key, r] : mRecords) {
        for (const auto& [frame, count] : r.counts) {
            if (count == 0) {
                continue;
            }
            f->out << DebugDump::csvLine({numberToText(frame), numberToText(key.serial), r.ownerClass, r.file,
                                          numberToText(uint64_t(r.line)), numberToText(count)});
        }
    }
    DebugDump::finish(*f);
}
