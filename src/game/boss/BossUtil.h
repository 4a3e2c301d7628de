#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/Model.h"
#include "game/boss/BossModes.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/scene/SceneConst.h"

// The boss mode registry: creates the mode controllers that joined (`addBossMode`) for the
// rows of `BossConst::BossCtrls`, knows the mode the player is in and forwards the hub's
// calls to it. The pointers it hands out are non-owning: the current ones are valid until
// the next `exitBoss`, the others until shutdown.
class BossUtil : public Model {
public:
    static constexpr std::string_view kModuleName = "BossUtil";
    using SceneType = SceneConst::SceneType;
    explicit BossUtil(AppContext& ctx) : Model(ctx) {}
    ~BossUtil() override;

    // Builds the registry once, after every model exists.
    void init();
    bool isInit() const { return mInit; }

    void loadingData();
    void enterBoss(SceneType sceneType, std::optional<SceneType> preSceneType);
    void exitBoss(SceneType sceneType);
    void openFuncView(SceneType sceneType);
    void requestExithandler(SceneType sceneType);
    // Tells every mode that the hub window closed.
    void hubClosed();

    BossModeController* getCurCtrl() const { return mCurCtrl; }
    // A mode that has gone is no longer handed out.
    BossBaseManager* getCurManager() const { return mToken.expired() ? nullptr : mCurManager; }
    void setCurManager(BossBaseManager* manager) {
        mCurManager = manager;
        mToken = manager ? manager->lifetimeToken() : LifetimeToken();
    }
    BossModeController* getCtrl(SceneType sceneType) const;
    BossBaseManager* getManager(SceneType sceneType) const;

private:
    bool mInit = false;
    std::vector<std::unique_ptr<BossModeController>> mCtrls;
    std::map<SceneType, BossModeController*> mCtrlDic;
    std::map<SceneType, BossBaseManager*> mManagerDic;
    BossModeController* mCurCtrl = nullptr;
    BossBaseManager* mCurManager = nullptr;
    LifetimeToken mToken;
};
