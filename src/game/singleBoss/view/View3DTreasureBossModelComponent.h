#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/common/view3D/View3DSimpleModelComponent.h"

namespace engine {
class TouchShape;
}
struct MonsterBaseVo;
struct AnimationLoadRecord;

// The treasure page's stage: two boss stands (1 the normal boss, 2 the advanced one) under
// "bossnode_1" and "bossnode_2" of the scene's "bossnode", each idling in a loop with its idle
// effect; a tap on a model plays its show action once, then the idle loop again.
class View3DTreasureBossModelComponent : public View3DSimpleModelComponent {
public:
    static constexpr int Count = 2;
    static constexpr const char* kRootNode = "bossnode";
    static constexpr const char* kEffectNode = "RootNode";
    static constexpr int64_t kIdleEffect = 4814;
    static constexpr int64_t kShowEffect = 4813;
    static constexpr double kIdleFade = 0.5;
    // The touch box of a model whose file gives no box of its own.
    static constexpr double kTouchWidth = 150;
    static constexpr double kTouchHeight = 250;

    struct MonsterEntry {
        int pos = 0;
        const MonsterBaseVo* monsterVo = nullptr;
    };

    View3DTreasureBossModelComponent(AppContext& ctx, StageParams params);
    ~View3DTreasureBossModelComponent() override;

    void destroy() override;
    void active() override;
    void deactive() override;
    bool initScene() override;
    void initModel() override;

    void updateMonsetList(const std::vector<MonsterEntry>& list);
    // The screen position of stand `index`, in pixels; (0, 0) without its node.
    engine::Vector2 getPositionByIndex(int index) const;
    // A tap on a model's touch shape.
    void onClickModelHandler(const engine::TouchShape& shape);

    ModelComponent& getModel(int pos) const { return *mModels.at(size_t(pos - 1)); }
    const MonsterBaseVo* getMonster(int pos) const { return mMonsters.at(size_t(pos - 1)); }
    bool isShowPlaying(int pos) const { return mShowPlaying.at(size_t(pos - 1)); }
    const NormalEffectHandle& getIdleEffect(int pos) const { return mIdleEffects.at(size_t(pos - 1)); }
    // How many show actions the stand started.
    int getShowCount(int pos) const { return mShowCount.at(size_t(pos - 1)); }

private:
    engine::Node::Ptr standNode(int pos) const;
    int modelId(int pos) const;
    void onLoadComplete(const AnimationLoadRecord& record);
    void playIdle(int pos);
    void playShow(int pos);
    void stopIdleEffects();

    std::array<ModelComponent*, Count> mModels{};
    std::array<const MonsterBaseVo*, Count> mMonsters{};
    std::array<NormalEffectHandle, Count> mIdleEffects{};
    std::array<bool, Count> mShowPlaying{};
    std::array<int, Count> mShowCount{};
    engine::ScopedConnection mShapeTouched;
};
