#pragma once
#include <functional>
#include <string_view>

#include "core/framework/Controller.h"

class LogoView;

// The logo screen: shown, faded out, then handed over to a callback. Start-up creates the
// controller and shows no logo.
class LogoController : public Controller {
public:
    static constexpr std::string_view kModuleName = "LogoController";
    static constexpr double kFadeStart = 0.2;
    static constexpr double kFadeTime = 0.1;
    // The fade's end.
    static constexpr double kHandOver = 0.3;

    explicit LogoController(AppContext& ctx) : Controller(ctx) {}
    // Opens the logo; it fades out from 0.2 s over 0.1 s, and at 0.3 s, when a callback was
    // given, it closes and the callback runs.
    void startShow(std::function<void()> callback);

private:
    // The logo this controller opened, while it is still the one open.
    LogoView* heldView() const;

    LogoView* mView = nullptr;
};
