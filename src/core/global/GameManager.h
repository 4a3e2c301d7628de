#pragma once
#include <string_view>
#include <cstdint>
#include <optional>

#include "core/Forward.h"

// The stages from connecting to being in a scene; callers compare them by number.
enum class GameState : int {
    NO_CONNECT = 0,
    CONNECT_SUCC = 1,
    TRY_LOGIN = 2,
    LOGIN_SUCC = 3,
    CHECK_ROLE_SUCC = 4,
    ROLE_LIST_NULL = 5,
    GET_ROLE_LIST_SUCC = 6,
    ROLE_DATA_SUCC = 7,
    END_DATA = 8,
    CHECK_SCENE_RES = 9,
    CHECK_SCENE_RES_COMPLETE = 10,
    LEAVE_SCENE = 11,
    ENTER_WORLD = 12,
    ENTER_SCENE_SUCCESS = 13,
};

// Why the connection was lost; None means that no disconnect is recorded.
enum class DisconnectReason : int {
    None = 0,
    ServerClose = 100,
    Error = 101,
    TimeOut = 102,
    Kick = 900,
};

// The connection and login state and the server clock. It only stores and answers.
class GameManager {
public:
    static constexpr std::string_view kModuleName = "GameManager";
    explicit GameManager(AppContext& ctx) : mCtx(ctx) {}

    void setGameState(GameState s) { mGameState = s; }
    GameState getGameState() const { return mGameState; }
    void setFirstEnterScene(bool v) { mFirstEnterScene = v; }
    bool getFirstEnterScene() const { return mFirstEnterScene; }
    // A stored Kick is replaced only by None.
    void setDisconnectReason(DisconnectReason r);
    DisconnectReason getDisconnectReason() const { return mDisconnectReason; }

    void setServerTime(int64_t epochSec);
    int64_t getServerTime() const { return mServerTime; }
    // The last server time plus the local time since, rounded up to a whole second.
    int64_t getClientTime() const;
    int64_t getClientStartTime() const { return mClockReference; }

    void setOpenServerTime(int64_t t) { mOpenServerTime = t; }
    std::optional<int64_t> getOpenServerTime() const { return mOpenServerTime; }
    // 0 before the opening time is known.
    int64_t getOpenServerDays() const;
    void setMergeServerTime(int64_t t) { mMergeServerTime = t; }
    std::optional<int64_t> getMergeServerTime() const { return mMergeServerTime; }

    void setEnterSceneResComplete(bool v) { mEnterSceneResComplete = v; }
    bool getEnterSceneResComplete() const { return mEnterSceneResComplete; }
    void setServerEnterScene(bool v) { mServerEnterScene = v; }
    bool getServerEnterScene() const { return mServerEnterScene; }
    void setAppEnterBackground() { mInBackground = true; }
    void setAppLeaveBackground() { mInBackground = false; }
    bool getAppIsBackground() const { return mInBackground; }

private:
    int64_t nowMs() const;

    AppContext& mCtx;
    GameState mGameState = GameState::NO_CONNECT;
    bool mFirstEnterScene = true;
    int64_t mServerTime = 0;
    int64_t mClockReference = 0;
    DisconnectReason mDisconnectReason = DisconnectReason::Error;
    bool mEnterSceneResComplete = false;
    bool mServerEnterScene = false;
    bool mInBackground = false;
    std::optional<int64_t> mOpenServerTime;
    std::optional<int64_t> mMergeServerTime;
};
