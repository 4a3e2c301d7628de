#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "core/utils/DynTable.h"

// A stress test of the window system: opens a feature window by its function id and closes
// every top window again, 100 times per window, one cycle every 0.2 seconds, for one window or
// for a list of windows (tested from its last entry to its first).
class UIDebugger : public Lifetime {
public:
    static constexpr int OPEN_TIMES = 100;
    static constexpr double kCycle = 0.2;
    static constexpr double kCloseDelay = 0.1;
    struct Entry {
        int64_t functionId = 0;
        DynValue param;
    };

    explicit UIDebugger(AppContext& ctx) : mCtx(ctx) {}
    ~UIDebugger();
    UIDebugger(const UIDebugger&) = delete;
    UIDebugger& operator=(const UIDebugger&) = delete;

    void openUIMoreTims(const Entry& entry);
    // The caller's list itself is emptied as the run goes.
    void openSomeUIMoreTims(std::vector<Entry>& list);
    void stopDebug(bool force = false);

    bool isRunning() const { return mRunning; }
    bool isListRun() const { return mListRun; }
    int getRemaining() const { return mRemaining; }

private:
    void onWindowTick();
    void onClose();
    void onListTick();
    void startNext();

    AppContext& mCtx;
    int mRemaining = 0;
    bool mRunning = false;
    bool mListRun = false;
    std::vector<Entry>* mPending = nullptr;
    Entry mCurrent;
    TimerHandle mWindowTimer;
    TimerHandle mListTimer;
};
