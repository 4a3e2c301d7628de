#pragma once
#include <cstdint>
#include <memory>

// What a registration (listener, timer, packet handler) holds of its owner: a weak token
// that expires when the owner is destroyed, and a serial that is never reused, so that an
// owner born at a freed owner's address is never taken for it.
class LifetimeToken {
public:
    LifetimeToken() = default;
    explicit LifetimeToken(const std::shared_ptr<const uint64_t>& token) : mToken(token), mSerial(*token) {}
    bool expired() const { return mToken.expired(); }
    uint64_t serial() const { return mSerial; }

private:
    std::weak_ptr<const uint64_t> mToken;
    uint64_t mSerial = 0;
};

// Base of every object that owns registrations. A copy is a new owner with its own serial.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&);
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    uint64_t lifetimeSerial() const { return *mToken; }
    LifetimeToken lifetimeToken() const { return LifetimeToken(mToken); }

private:
    std::shared_ptr<const uint64_t> mToken;
};
