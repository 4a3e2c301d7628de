#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/base/view/BaseViewT105.h"

class PropsGrid;

// The pop-up after a floor's privilege gift pack was bought: the boss it unlocked, a line or
// two about the floor, and up to three of the items received (highest colour first).
class SingleBossGainGiftView : public BaseViewT105 {
public:
    GAME_VIEW(SingleBossGainGiftView, BaseViewT105);
    static constexpr std::string_view kModuleName = "SingleBossGainGiftView";
    static constexpr const char* UI_FILENAME = "ui/boss/singleBossGainGift.ui";
    static constexpr const char* kTitle = "singleBossGainGift";
    static constexpr double kBgHeight = 430;
    static constexpr double kItemScale = 0.8;
    static constexpr int64_t kLevelText = 2031, kStepText = 11120, kFloorText = 11121;
    static constexpr const char* kHeadEffect = "ui/interface/geren_boss/fx_ui_geren_boss_baoxiang_001.effect";

    using BaseViewT105::BaseViewT105;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // The cell shown in slot 1 to 3; null while the slot is empty.
    const PropsGrid* getSlotItem(int slot) const;

private:
    void draw();
    void releaseSlots();

    std::array<PropsGrid*, 3> mSlots{};
};
