#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// The campfire party's dance, as far as others ask about it: whether the own role dances or
// waits for the server to confirm its dance slot. The campfire feature sets it.
class CampfireDanceManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampfireDanceManager";
    struct LocalEvent {
        static constexpr int64_t ROLE_DANCE_WAIT = 1;
        static constexpr int64_t ROLE_DANCE_START = 2;
        static constexpr int64_t ROLE_DANCE_EXIT = 3;
    };
    explicit CampfireDanceManager(AppContext& ctx) : Model(ctx) {}

    bool getRoleIsDanceing() const { return mRoleIsDanceing; }
    void setRoleIsDanceing(bool on) { mRoleIsDanceing = on; }
    bool getRoleIsWaitingDance() const { return mRoleIsWaitingDance; }
    int64_t getRoleDanceIndex() const { return mRoleDanceIndex; }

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
    // A closed dance period: the flags go without ROLE_DANCE_EXIT.
    void reset() override {
        mRoleIsDanceing = false;
        mRoleIsWaitingDance = false;
        mRoleDanceIndex = 0;
    }

private:
    bool mRoleIsDanceing = false;
    bool mRoleIsWaitingDance = false;
    int64_t mRoleDanceIndex = 0;
};
