#pragma once
#include <optional>
#include <string_view>

#include "game/base/view/BaseViewT104.h"

// The prompt that tells how VIP levels raise the number of wishes: type 1 the next step
// alone, type 2 the bonus now and the next step with the way to the VIP window.
class BlessingTips : public BaseViewT104 {
public:
    GAME_VIEW(BlessingTips, BaseViewT104);
    static constexpr std::string_view kModuleName = "BlessingTips";
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/blessingTips.ui";

    struct VipStep {
        int64_t vipLv = 0;
        int64_t prayMaxTimes = 0;
    };
    // The first `vip_cfg` row, in key order, that grants more than the bonus; none at the top.
    static std::optional<VipStep> nextVipStep(int64_t bonus);

    using BaseViewT104::BaseViewT104;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT104::deactive(); }
    void bindAllEvents() override;
};
