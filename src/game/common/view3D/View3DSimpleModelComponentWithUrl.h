#pragma once
#include <optional>
#include <string>

#include "game/common/view3D/View3DSimpleModelComponent.h"

// The single-model stage with its model given by resource name (`url`) instead of a body
// record: a divine weapon, a shield, a dungeon's scene model. An update with the url already
// shown changes nothing; a deactivation forgets it, so the next update loads again. Its scene
// fits against the fixed ratio 720/1280, may have its light maps on (`showLightMap`), and
// builds its reflection panel right after the scene loads, without the fit's zoom.
class View3DSimpleModelComponentWithUrl : public View3DSimpleModelComponent {
public:
    static constexpr double kFitRatio = 720.0 / 1280.0;

    View3DSimpleModelComponentWithUrl(AppContext& ctx, StageParams params);

    void deactive() override;
    void update(const ModelUpdate& param) override;
    void loadBorn() override;
    // The action names are played as they are, not mapped through a body record.
    void playModelIdleActionLoop() override;
    void playModelShowActionOnce(OwnerCallBack callback) override;
    // A node of the scene, found anywhere in it: tweened or set to the position. Only while
    // active; a missing node is logged.
    virtual void setNodeToPosition(const std::string& nodeName, engine::Vector3 position, bool needTween = false,
                                   double time = 0);
    virtual std::optional<engine::Vector3> getNodePosition(const std::string& nodeName) const;
    // As `setModelPosAdaptToScreen`, the height taken from the screen point too.
    virtual void setWingPosAdaptToScreen(double screenX, double screenY);

    const std::optional<std::string>& getResUrl() const { return mResUrl; }

protected:
    View3DStage::SceneOptions sceneOptions() const override;
    engine::Node::Ptr findSceneNode(const std::string& nodeName) const;
    std::string unmappedIdleAction() const;
    std::string unmappedShowAction() const;
    // The armour stages' effects: a scene-node effect with a node name finds its node anywhere
    // in the scene, not only below the model root.
    NormalEffectHandle playEffectAnywhere(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                          std::optional<std::string> nodeName);
    // The armour stages' spin: 0.5 degrees about the vertical axis each frame, from the root's
    // facing now; it follows the frame rate. A running spin is replaced.
    void startSpin(int64_t& timerId);
    void stopSpin(int64_t& timerId);
    static constexpr double kSpinStep = 0.5;

    bool mShowLightMap = false;
    std::optional<std::string> mResUrl;

private:
    engine::Vector3 mSpinDir;
};
