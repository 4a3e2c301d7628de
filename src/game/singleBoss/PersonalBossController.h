#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/boss/BossModes.h"

namespace SingleBossProtocol {
class SC_SELF_BOSS_OWNER_INFO;
class SC_SELF_BOSS_DEPOT_UPDATE;
} // namespace SingleBossProtocol

// What the three personal boss modes (ancient prison, heart demon, treasure hunting ground)
// share: the first scene after login loads the mode's data, the common exit asks before
// leaving, and back in a normal scene they reopen the hub on their own tab unless a
// tutorial of the mode runs. Each mode runs `init` in its own constructor.
class PersonalBossController : public BossModeController {
public:
    void enterBoss(std::optional<SceneConst::SceneType>) override {}
    void exitBoss() override {}
    bool offersLoadingData() const override { return true; }
    bool offersOpenView() const override { return true; }
    bool offersExitHandler() const override { return true; }
    void openView(SceneConst::SceneType) override;

protected:
    PersonalBossController(AppContext& ctx, SceneConst::SceneType sceneType, int64_t functionId);
    // Whether the hub may reopen now.
    virtual bool mayReopen() const;
    // A two-button alert with the language text; its confirm button calls `onConfirm`.
    void confirmExit(int64_t textId, std::function<void()> onConfirm);
    // The same with a text of the caller's.
    void confirm(std::string content, std::function<void()> onConfirm);

private:
    SceneConst::SceneType mSceneType;
    int64_t mFunctionId;
};

class SingleBossController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "SingleBossController";
    explicit SingleBossController(AppContext& ctx);

    // Leaving the prison map empties the visit's drops.
    void exitBoss() override;
    void loadingData() override;
    void onExitBossHandler() override;

protected:
    void registerMsgHandler() override;
    bool mayReopen() const override;

private:
    void onOwnerInfo(const SingleBossProtocol::SC_SELF_BOSS_OWNER_INFO& msg);
    void onDepotUpdate(const SingleBossProtocol::SC_SELF_BOSS_DEPOT_UPDATE& msg);
};

class TreasureBossController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "TreasureBossController";
    explicit TreasureBossController(AppContext& ctx);

    void loadingData() override;
    void onExitBossHandler() override;
};
