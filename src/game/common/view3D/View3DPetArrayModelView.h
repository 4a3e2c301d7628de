#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"

namespace engine {
class TouchShape;
}

// The pet formation: four slots in a small scene, each showing one pet. A pet placed with the
// effect flag comes in with the entry effect and a hop; one removed with the flag goes with the
// leave effect. The stage reports its slots' screen positions so that the window can lay its
// widgets over them; it turns nothing on touch.
//
// Scene nodes of slot s: "Node{s}" with "petnode" (the pet and the effects), "flyeffectnode"
// (the effects of the flying pet's slot) and the screen anchor "Effect{s}". The four model
// components come from the pool once and serve every activation.
class View3DPetArrayModelView : public View3DSimpleModelComponent {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int64_t kEnterEffect = 3028;
    static constexpr int64_t kLeaveEffect = 3029;
    static constexpr const char* kHopAction = "up_winkhop";
    static constexpr double kHopStart = 0.3;
    static constexpr double kIdleFade = 0.5;
    static constexpr const char* kPetNode = "petnode";
    static constexpr const char* kFlyEffectNode = "flyeffectnode";

    // A pet as the pet feature describes it: two records with the same template id are the
    // same pet.
    class PetVo {
    public:
        virtual ~PetVo() = default;
        virtual int64_t getTid() const = 0;
        // The body model id.
        virtual int64_t getModel() const = 0;
    };
    using PetPtr = std::shared_ptr<const PetVo>;
    struct FormationEntry {
        int pos = 0;
        PetPtr petVo;
    };

    View3DPetArrayModelView(AppContext& ctx, StageParams params);
    ~View3DPetArrayModelView() override;

    void destroy() override;
    // A second call while active does nothing.
    void active() override;
    void deactive() override;
    bool initScene() override;
    void initModel() override;
    // Slots not in the list keep what they show; no effects, no hop.
    virtual void updateAllPet(const std::vector<FormationEntry>& list);
    virtual void updateSiglePet(int pos, PetPtr petVo, bool is_play_effect);
    virtual engine::Node::Ptr getPlayEffectNode(int pos) const;
    virtual void loadBorn(int pos, const PetPtr& petVo);
    virtual void onLoadBornCompleteHandler(const AnimationLoadRecord& param);
    virtual void playModelIdleActionLoop(int64_t modelId, ModelComponent& model);
    virtual void playModelShowActionOnce(int64_t modelId, ModelComponent& model, OwnerCallBack callBack);
    // Pixels; a slot whose node is missing answers (0, 0).
    virtual engine::Vector2 getPositionByIndex(int index) const;
    virtual void onClickModelHandler(const engine::Node::Ptr& node, const engine::TouchShape& shape);
    virtual void initNodeScreenPos();
    virtual engine::Vector2 getNodeScreenPosByIndex(int index) const;

    // What the stage holds, for its owner and tests.
    ModelComponent& getModel(int pos) const { return *mBornData.at(pos - 1); }
    const PetPtr& getPet(int pos) const { return mPetVoData.at(pos - 1); }
    const NormalEffectHandle& getEffect(int pos) const { return mEffectDic.at(pos - 1); }
    bool getNeedPlayJumpAction() const { return mNeedPlayJumpAction; }
    const std::array<engine::Vector2, kSlotCount>& getNodeScreenPos() const { return mNodeScreenPos; }

private:
    engine::Node::Ptr slotNode(int pos) const;
    // A slot node's position relative to its parent, projected by the layout camera, in pixels.
    engine::Vector2 project(const engine::Camera& camera, engine::Vector3 p) const;

    std::array<ModelComponent*, kSlotCount> mBornData{};
    std::array<PetPtr, kSlotCount> mPetVoData{};
    std::array<NormalEffectHandle, kSlotCount> mEffectDic{};
    bool mNeedPlayJumpAction = false;
    std::array<engine::Vector2, kSlotCount> mNodeScreenPos{};
    engine::ScopedConnection mShapeTouched;
};
