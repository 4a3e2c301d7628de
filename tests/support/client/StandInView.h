#pragma once
#include "core/framework/View.h"
#include "game/login/view/LoginRoleScreens.h"

// A small window of the tests, registered under the name of a screen that comes later, so
// that a test sees it open and close; it counts what the login flow asks of a role screen.
class StandInView : public View, public LoginSelectRoleScreen, public LoginCreateRoleScreen {
public:
    GAME_VIEW(StandInView, View);
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
    void setData() override { ++setDataCalls; }
    void checkNameSuccess() override { ++nameSuccessCalls; }

    int setDataCalls = 0;
    int nameSuccessCalls = 0;
};
