#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/common/Timer.h"
#include "game/base/view/BaseViewT103.h"

namespace engine {
class Label;
}

// How to clear a Titan dungeon, before it starts; OK, the close button or the end of its
// 10-second countdown asks the server to start, once.
class GrowDupPassExplainView : public BaseViewT103 {
public:
    GAME_VIEW(GrowDupPassExplainView, BaseViewT103);
    static constexpr std::string_view kModuleName = "GrowDupPassExplainView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupPassExplainView.ui";
    static constexpr int64_t kCountdown = 10;
    static constexpr int64_t kCaption = 9165;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

private:
    void onOk();

    std::shared_ptr<engine::Label> mLabTime;
    engine::Widget::Ptr mBtn;
    int64_t mTime = 0;
    TimerHandle mCountdown;
};
