#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/common/view3D/View3DPodiumStage.h"
#include "game/model/ShowModelAppearance.h"
#include "game/scene/LivethingConst.h"

class AppContext;
class PlayerLivething;

// The award podium of the three-versus-three contest: up to three player actors on numbered
// places, each looping its career's award idle, with a place effect lit under every occupied
// place. Built like the one-versus-many podium; it hears no event and reacts to no touch.
class View3DThreeVsThreeBronComponent {
public:
    using Param = View3DPodiumStage::Param;
    using Appearance = ShowModelAppearance;
    static constexpr int kPlaceCount = 3;
    static constexpr const char* kAwardIdle = "dw_idle";

    View3DThreeVsThreeBronComponent(AppContext& ctx, Param param);
    ~View3DThreeVsThreeBronComponent();
    View3DThreeVsThreeBronComponent(const View3DThreeVsThreeBronComponent&) = delete;
    View3DThreeVsThreeBronComponent& operator=(const View3DThreeVsThreeBronComponent&) = delete;

    void setVisible(bool enable) { mStage.setVisible(enable); }
    void setAlpha(double alpha) { mStage.setAlpha(alpha); }
    void active();
    const std::shared_ptr<engine::View3D>& getView3D() const { return mStage.getView3D(); }
    void deactive();
    bool isActived() const { return mIsActived; }
    void deactiveModel(int index);
    void showModel(int index, const Appearance& appearance);
    void makeSceneThrough() { mStage.makeSceneThrough(); }
    engine::Vector3 getIndexModelSize(int index) const;
    const engine::StageScene::Ptr& getScene() const { return mStage.getScene(); }
    std::optional<engine::Vector2> getPonitScreenPosition(int index) const;

    PlayerLivething* getModel(int index) const;

private:
    // Deactivated and given back to the pool it came from.
    void release(PlayerLivething& actor);

    AppContext& mCtx;
    View3DPodiumStage mStage;
    bool mIsActived = false;
    std::map<int, PlayerLivething*> mModels;
};
