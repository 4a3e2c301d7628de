#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Controller.h"

// Plays one of the six boss tracks, drawn with equal chance, while the player is inside a
// boss area: forced onto the music stack on entering, taken off on leaving. In the own
// faction's scene the faction boss brings its own music, so entering and leaving do nothing.
class BossBGMController : public Controller {
public:
    static constexpr std::string_view kModuleName = "BossBGMController";
    explicit BossBGMController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;

private:
    void onEnterBossArea();
    void onLeaveBossArea();
    void onEnterBossAreaOf(int64_t) { onEnterBossArea(); }
    void onLeaveBossAreaOf(int64_t) { onLeaveBossArea(); }
    void onStopBossMusic();
    bool inSelfCampScene() const;
    void removeCusBGM();

    // The boss track put on the stack, or none.
    std::optional<std::string> mCusBGM;
};
