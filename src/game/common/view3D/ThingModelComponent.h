#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/effect/NormalEffect.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

class AppContext;
class MonsterLivethingVo;

// A monster built from an actor record under a node: its body and its two weapons, each weapon
// with its glow once it has loaded.
class ThingModelComponent : public ModelComponent {
public:
    ThingModelComponent();
    ~ThingModelComponent() override;

    // Once per instance, as `ModelComponent::init`.
    void init(AppContext& ctx);
    using ModelComponent::active;
    // The record's view mask and model scale; the model hangs under the node.
    void active(const MonsterLivethingVo& record, const engine::Node::Ptr& parentNode);
    void deactive() override;
    void updateBody(const std::string& path);
    // An empty path shows no weapon; an effect id of 0 or less no glow.
    void updateWeapon(const std::string& rightPath, int64_t rightEffectId, const std::string& leftPath,
                      int64_t leftEffectId, int rightType, int leftType);
    void setScale(double scale);

    AttachPartModelComponent& getWeapon(bool isRight) { return isRight ? *mRight : *mLeft; }
    int getWeaponType(bool isRight) const { return isRight ? mRightType : mLeftType; }
    const NormalEffectHandle& getWeaponGlow(bool isRight) const { return isRight ? mRightGlow : mLeftGlow; }

private:
    void onRightLoaded(const AnimationLoadRecord& record);
    void onLeftLoaded(const AnimationLoadRecord& record);
    void startGlow(bool isRight);
    void stopGlows();

    AppContext* mCtx = nullptr;
    std::unique_ptr<AttachPartModelComponent> mRight;
    std::unique_ptr<AttachPartModelComponent> mLeft;
    int64_t mRightEffect = 0;
    int64_t mLeftEffect = 0;
    int mRightType = 0;
    int mLeftType = 0;
    NormalEffectHandle mRightGlow;
    NormalEffectHandle mLeftGlow;
};
