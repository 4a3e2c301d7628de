#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The costumes, as far as the HUD asks: the costume whose expiry the player is reminded of,
// as the costume feature sets it.
class FashionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FashionManager";
    struct LocalEvent {
        static constexpr EventName<> EXPIRE_REMIND_TID_CHANGE{"EXPIRE_REMIND_TID_CHANGE"};
    };
    explicit FashionManager(AppContext& ctx) : Model(ctx) {}

    const std::optional<int64_t>& getExpireRemindTid() const { return mExpireRemindTid; }
    // Sends EXPIRE_REMIND_TID_CHANGE on every set; none clears it.
    void setExpireRemindTid(std::optional<int64_t> tid = std::nullopt) {
        mExpireRemindTid = tid;
        dispatchEvent(LocalEvent::EXPIRE_REMIND_TID_CHANGE);
    }
    void reset() override { mExpireRemindTid.reset(); }

private:
    std::optional<int64_t> mExpireRemindTid;
};
