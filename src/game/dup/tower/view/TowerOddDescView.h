#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/OwnerCallBack.h"
#include "core/framework/View.h"

namespace engine {
class Label;
class Picture;
} // namespace engine

// The next-floor notice of the trial tower, in place of the start countdown after the player
// went on from the settlement: a description picture, in the last second the new floor's
// number, then the end action (which lets the player go and starts auto-battle) and, a second
// later, the window closes. A new `showNotifi` starts over with its own end action.
class TowerOddDescView : public View {
public:
    GAME_VIEW(TowerOddDescView, View);
    static constexpr std::string_view kModuleName = "TowerOddDescView";
    static constexpr const char* UI_FILENAME = "ui/tower/TowerOddDesc.ui";
    static constexpr std::string_view kSound = "pata_xishou";
    static constexpr int64_t kFloorEffect = 16007;
    static constexpr double kPopScale = 1.5;
    static constexpr double kPopSeconds = 0.1;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kPanelWidth = 350;
    // The description picture by count: count 1 has its own.
    static constexpr std::array<const char*, 1> kDescPictures{"tower_desc1.png"};

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    void showNotifi(int64_t oddTime, OwnerCallBack finishCB);

    int64_t count() const { return mCount; }
    bool isCounting() const { return mTimerId.has_value(); }

private:
    void tick();
    void stopTimer();

    std::shared_ptr<engine::Picture> mImgDesc;
    engine::Widget::Ptr mWtLvUp;
    std::shared_ptr<engine::Label> mLabLvl;
    int64_t mCount = 0;
    bool mFinished = false;
    std::optional<int64_t> mTimerId;
    OwnerCallBack mFinishCB;
};
