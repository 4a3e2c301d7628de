#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "core/framework/Model.h"
#include "engine/math/Vector3.h"

namespace cfg {
class View;
}

// The campfire party's dance: the slots around each faction's campfire, the own role's dance
// state, the players the server reports as dancing and the clock they all dance to.
class CampfireDanceManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampfireDanceManager";
    static constexpr std::string_view kTable = "camp_dance";
    struct LocalEvent {
        static constexpr int64_t ROLE_DANCE_WAIT = 1;
        static constexpr int64_t ROLE_DANCE_START = 2;
        static constexpr int64_t ROLE_DANCE_EXIT = 3;
    };
    explicit CampfireDanceManager(AppContext& ctx) : Model(ctx) {}

    // Every place of every row of the table as a slot: (pos_x, 0, pos_y) by its id.
    void parseDancePointData(const cfg::View& rows);
    // The slot's point; none for an id the table lacks. The table is read on the first call.
    std::optional<engine::Vector3> getDancePositionByIndex(int64_t index);

    // The own role was given a dance slot; sends ROLE_DANCE_WAIT.
    void roleWaitDance(int64_t index) {
        mRoleIsWaitingDance = true;
        mRoleDanceIndex = index;
        dispatchEvent(LocalEvent::ROLE_DANCE_WAIT);
    }
    // Sends ROLE_DANCE_START.
    void roleStartDance() {
        mRoleIsWaitingDance = false;
        mRoleIsDanceing = true;
        dispatchEvent(LocalEvent::ROLE_DANCE_START);
    }
    // Sends ROLE_DANCE_EXIT.
    void roleExitDance() {
        mRoleIsDanceing = false;
        mRoleIsWaitingDance = false;
        mRoleDanceIndex = 0;
        dispatchEvent(LocalEvent::ROLE_DANCE_EXIT);
    }
    bool getRoleIsDanceing() const { return mRoleIsDanceing; }
    void setRoleIsDanceing(bool on) { mRoleIsDanceing = on; }
    bool getRoleIsWaitingDance() const { return mRoleIsWaitingDance; }
    // 0 after the own role stopped, and before its first slot.
    int64_t getRoleDanceIndex() const { return mRoleDanceIndex; }

    // The shared dance clock: started when the first dancer comes, read by every dance
    // started later so that all dancers move in step. Game clock milliseconds.
    void playerDanceStart();
    int64_t getPlayerDanceTime() const;
    int64_t getDanceStartTime() const { return mDanceStartTime; }

    // An id already dancing changes nothing; the first one starts the clock.
    void addDancePlayer(int64_t id);
    bool checkPlayerIsDanceing(int64_t id) const { return mDancers.count(id) != 0; }
    // No dancer left resets the model, whether or not the id was one.
    void removeDancePlayer(int64_t id);
    size_t getDancePlayerCount() const { return mDancers.size(); }

    // The dancers, both own flags and the clock go, without an event; the slot index stays.
    void reset() override {
        mDancers.clear();
        mRoleIsDanceing = false;
        mRoleIsWaitingDance = false;
        mDanceStartTime = 0;
    }

private:
    std::unordered_set<int64_t> mDancers;
    std::map<int64_t, engine::Vector3> mDancePositions;
    bool mPositionsRead = false;
    bool mRoleIsDanceing = false;
    bool mRoleIsWaitingDance = false;
    int64_t mRoleDanceIndex = 0;
    int64_t mDanceStartTime = 0;
};
