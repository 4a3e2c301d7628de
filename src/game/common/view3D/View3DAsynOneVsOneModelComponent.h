#pragma once
#include <map>

#include "game/common/view3D/ShowModelComponent.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"

class PlayerLivething;

// The arena's opponent stage: up to three player actors, one per numbered slot ("Node1".."Node3"
// under the root "Node"), each built from an appearance record; a refresh lights effect 3028
// under the slot's "EffectNode<n>". Touches do not turn it and its single model stays unused.
// The actors come from the object pool and are deactivated once each when they leave.
class View3DAsynOneVsOneModelComponent : public View3DSimpleModelComponent {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int64_t kRefreshEffect = 3028;
    static constexpr double kRefreshEffectScale = 0.5;
    static constexpr double kFitRatio = 720.0 / 1280.0;
    static constexpr const char* kEffectRoot = "EffectNode";

    View3DAsynOneVsOneModelComponent(AppContext& ctx, StageParams params);

    void destroy() override;
    bool initScene() override;
    void active() override;
    void deactive() override;
    void showModel(int slot, const ShowModelComponent::Appearance& record, bool isRefresh);
    void deactiveModel(int slot);

    PlayerLivething* getModel(int slot) const;
    const engine::Node::Ptr& getEffectRoot() const { return mEffectRoot; }

protected:
    View3DStage::SceneOptions sceneOptions() const override;

private:
    static StageParams ownParams(StageParams params);
    void onActorLoaded(const AnimationLoadRecord& record);
    // Real-time shadows once the actor's model has loaded with an avatar.
    void onModelLoadComplete(PlayerLivething& actor);
    engine::Node::Ptr slotNode(int slot) const;
    engine::Node::Ptr effectNode(int slot) const;

    std::map<int, PlayerLivething*> mModels;
    engine::Node::Ptr mEffectRoot;
};
