#pragma once
#include <string_view>

#include "core/framework/Model.h"

class BossBaseManager;

// Which boss mode the player is in: its data manager, set by the mode on entry and cleared
// when it is left.
class BossUtil : public Model {
public:
    static constexpr std::string_view kModuleName = "BossUtil";
    explicit BossUtil(AppContext& ctx) : Model(ctx) {}

    BossBaseManager* getCurManager() const { return mCurManager; }
    void setCurManager(BossBaseManager* manager) { mCurManager = manager; }

private:
    BossBaseManager* mCurManager = nullptr;
};
