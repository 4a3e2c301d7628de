#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Picture;
}

// The banner that opens a fight: the picture pops from three times its size, fades, and the
// window closes itself. It builds its picture itself; its root is empty.
class StartBattle : public View {
public:
    GAME_VIEW(StartBattle, View);
    static constexpr std::string_view kModuleName = "StartBattle";
    static constexpr const char* kIconName = "startBattleIcon";
    static constexpr const char* kImage = "unpack/battleStart.png";
    static constexpr double kOffsetY = -162;
    static constexpr double kPopScale = 3;
    static constexpr double kPopSeconds = 0.3;
    static constexpr double kFadeAlpha = 0.1;
    static constexpr double kFadeSeconds = 0.5;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    const std::shared_ptr<engine::Picture>& icon() const { return mIcon; }

private:
    void fade();

    std::shared_ptr<engine::Picture> mIcon;
};
