#pragma once

// Holds the client's input switch for one owner. The switch is a single flag, so the lock
// turns input back on only when it was the one that turned it off.
class InputLock {
public:
    InputLock() = default;
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
    ~InputLock() { release(); }

    void lock();
    // Does nothing unless this lock holds the switch.
    void release();
    bool isHeld() const { return mHeld; }

private:
    bool mHeld = false;
};
