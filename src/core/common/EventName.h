#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A name of the event-name table. Its identity is its address, so two names never collide
// and a dispatch never compares texts; the text is for logs and debug dumps.
class EventNameBase {
public:
    constexpr explicit EventNameBase(std::string_view name) : mName(name) {}
    EventNameBase(const EventNameBase&) = delete;
    EventNameBase& operator=(const EventNameBase&) = delete;
    constexpr std::string_view name() const { return mName; }

private:
    std::string_view mName;
};

// A name together with the argument types that its events carry, declared once.
template <class... Args>
class EventName : public EventNameBase {
public:
    using EventNameBase::EventNameBase;
};

// An event type: a name of the table, or a number (a packet id, a private event of an
// object). A name and a number are never equal.
class EventType {
public:
    EventType() = default;                                 // the null type
    EventType(const EventNameBase& name) : mName(&name) {} // NOLINT: names convert implicitly
    static EventType number(int64_t n) {
        EventType t;
        t.mNumber = n;
        t.mIsNumber = true;
        return t;
    }

    bool isNull() const { return !mIsNumber && mName == nullptr; }
    bool isNumber() const { return mIsNumber; }
    int64_t numberValue() const { return mNumber; }
    const EventNameBase* nameValue() const { return mName; }
    // The name, or the number as text.
    std::string text() const;

    bool operator==(const EventType& o) const {
        return mIsNumber == o.mIsNumber && mName == o.mName && mNumber == o.mNumber;
    }

private:
    const EventNameBase* mName = nullptr;
    int64_t mNumber = 0;
    bool mIsNumber = false;
};

struct EventTypeHash {
    size_t operator()(const EventType& t) const {
        size_t h = t.isNumber() ? std::hash<int64_t>()(t.numberValue()) : std::hash<const void*>()(t.nameValue());
        return h ^ (t.isNumber() ? 0x9e3779b97f4a7c15ULL : 0);
    }
};
