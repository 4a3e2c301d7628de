#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// The one-versus-many contest's controller. So far it only holds the contest's lock, during
// which auto-battle pauses; the contest sets it.
class OneVsManyController : public Controller {
public:
    static constexpr std::string_view kModuleName = "OneVsManyController";
    explicit OneVsManyController(AppContext& ctx) : Controller(ctx) {}

    bool isLock() const { return mLock; }
    void setLock(bool lock) { mLock = lock; }

    void onGameRestartedHandler() override { mLock = false; }

private:
    bool mLock = false;
};
