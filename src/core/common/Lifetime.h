#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

// What a registration (listener, timer, packet handler) holds of its owner: the owner's cell
// and its serial. The cell holds the serial while the owner lives and is handed to a later
// owner (with a new serial, never reused) once it is gone, so checking costs a load and a
// compare, and an owner born at a freed owner's address is never taken for it.
class LifetimeToken {
public:
    LifetimeToken() = default;
    bool expired() const { return mCell->load(std::memory_order_relaxed) != mSerial; }
    uint64_t serial() const { return mSerial; }

private:
    friend class Lifetime;
    LifetimeToken(const std::atomic<uint64_t>* cell, uint64_t serial) : mCell(cell), mSerial(serial) {}

    // A cell that never holds a serial: a token made by default has expired.
    static const std::atomic<uint64_t> kNoOwner;
    const std::atomic<uint64_t>* mCell = &kNoOwner;
    uint64_t mSerial = 0;
};

// Base of every object that owns registrations. A copy is a new owner with its own serial.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&);
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime();

    uint64_t lifetimeSerial() const { return mSerial; }
    LifetimeToken lifetimeToken() const { return LifetimeToken(mCell, mSerial); }

private:
    std::atomic<uint64_t>* mCell;
    uint64_t mSerial;
};
