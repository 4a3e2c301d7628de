#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Connection.h"

#include "game/common/view3D/UICameraTakeOver.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"

// The divine-weapon stage: one weapon model by resource name with its light effect on the
// model's node "Dummy001", 0.01 s after each load. Every update loads again and the show action
// always plays before the idle loop, both backwards when `setIsOppositeAnim` asks. While active
// the UI system looks through the stage's camera; the camera it had is given back at the
// deactivation when it still exists. The widget renders at twice its size, the scene has bloom
// on, plays no sector effects and fits against 720/1280.
class View3DWeaponModelComponent : public View3DSimpleModelComponent {
public:
    static constexpr const char* kEffectNode = "Dummy001";
    static constexpr double kEffectDelay = 0.01;
    static constexpr double kFitRatio = 720.0 / 1280.0;

    View3DWeaponModelComponent(AppContext& ctx, StageParams params) : View3DSimpleModelComponent(ctx, params) {}

    void active() override;
    void deactive() override;
    bool initScene() override;
    void initView3D() override;
    void update(const ModelUpdate& param) override;
    void loadBorn() override;
    void onLoadBornCompleteHandler() override;
    void playModelIdleActionLoop() override;
    void playModelShowActionOnce(OwnerCallBack callback) override;
    void showModelEffect() override;
    virtual void setIsOppositeAnim(bool reversed);
    void killModelEffect() override;

    // A click of the host passed into the scene at a screen point; a touched shape records
    // its "index" parameter.
    static constexpr double kInjectDepth = 10000.0;
    static constexpr int kInjectKind = 2;
    void injectTouch(engine::Vector2 screenPoint);
    std::optional<int> getTouchedIndex() const { return mTouchedIndex; }

    const std::optional<std::string>& getResUrl() const { return mResUrl; }
    bool getIsOppositeAnim() const { return mIsOppositeAnim; }
    bool hasPendingEffect() const { return mDelayEffectTime != 0; }

protected:
    View3DStage::SceneOptions sceneOptions() const override;
    void beforeQualityRestore() override;
    void applyAnimationSpeed();

    std::optional<std::string> mResUrl;
    bool mIsOppositeAnim = false;
    // The UI system's camera of the activation, held weakly.
    UICameraTakeOver mOldCamera;
    int64_t mDelayEffectTime = 0;
    std::optional<int> mTouchedIndex;
    engine::ScopedConnection mShapeTouched;
};
