/*
 * Declares the link between the joystick's events and the role's movement. The handlers are
 * private and reached through the listeners, which the constructor registers; opening or closing
 * the view does not change them.
 */
#pragma once
#include <string_view>

#include "game/mainui/model/JoystickManager.h"
#include "game/mainui/subCtr/SubUIBaseController.h"

// Turns the joystick's steering into the own role's movement, pausing auto-battle meanwhile.
class JoystickController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "JoystickController";
    static constexpr const char* kView = "JoystickView";

    explicit JoystickController(AppContext& ctx);
    void open(View* parent) override;
    void close();
    void addViewEventListener() override;
    void removeViewEventListener() override;

private:
    void onMove(const JoystickManager::JoystickPoint& point);
    void onStop();
};
