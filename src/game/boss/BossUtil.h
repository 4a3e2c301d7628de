#pragma once
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/Model.h"
#include "game/boss/model/BossBaseManager.h"

// Which boss mode the player is in: its data manager, set by the mode on entry and cleared
// when it is left.
class BossUtil : public Model {
public:
    static constexpr std::string_view kModuleName = "BossUtil";
    explicit BossUtil(AppContext& ctx) : Model(ctx) {}

    // A mode that has gone is no longer handed out.
    BossBaseManager* getCurManager() const { return mToken.expired() ? nullptr : mCurManager; }
    void setCurManager(BossBaseManager* manager) {
        mCurManager = manager;
        mToken = manager ? manager->lifetimeToken() : LifetimeToken();
    }

private:
    BossBaseManager* mCurManager = nullptr;
    LifetimeToken mToken;
};
