#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// Whether the player watches a battle instead of fighting, as far as it is asked so far. The
// spectating flow sets it.
class WatchBattleManager : public Model {
public:
    static constexpr std::string_view kModuleName = "WatchBattleManager";
    struct LocalEvent {
        // Spectating started or ended.
        static constexpr EventName<> WATCH_UPDATE{"WATCH_UPDATE"};
    };
    explicit WatchBattleManager(AppContext& ctx) : Model(ctx) {}

    bool getIsWatchBattle() const { return mWatching; }
    void setIsWatchBattle(bool watching) {
        if (watching != mWatching) {
            mWatching = watching;
            dispatchEvent(LocalEvent::WATCH_UPDATE);
        }
    }
    void reset() override { mWatching = false; }

private:
    bool mWatching = false;
};
