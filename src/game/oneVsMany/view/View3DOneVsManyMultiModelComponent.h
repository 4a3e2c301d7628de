/*
 * Ties each place or box index to the model, box and effect shown for it, on top of one podium
 * stage that finds nodes and works out screen points. Visibility, alpha and scene calls go
 * straight to that stage. Callers open with active(), then show models and boxes, and close with
 * deactive(), which the destructor also runs.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/common/Lifetime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/common/view3D/PropsModelComponent.h"
#include "game/common/view3D/ShowModelComponent.h"
#include "game/common/view3D/View3DPodiumStage.h"
#include "game/effect/NormalEffect.h"

class AppContext;

// The podium of the one-versus-many event: the overlord and the other players on the places
// of one of three layouts, and up to three treasure boxes that open and close when the event
// picks a box. The window lays its own widgets over the screen points it asks for.
class View3DOneVsManyMultiModelComponent : public Lifetime {
public:
    using Param = View3DPodiumStage::Param;
    using Appearance = ShowModelComponent::Appearance;
    // The index keys the box and its effect, while subNodeStr names the stage node the box model
    // is put on.
    struct Box {
        int index = 0;
        int64_t body = 0;
        std::string subNodeStr{};
    };
    // The box index is added to this, giving effects 10030 to 10032 for boxes 1 to 3.
    static constexpr int64_t kBoxEffectBase = 10029;
    // onResetBox() visits indices 1 to this number, so a box outside that range is not closed by
    // it.
    static constexpr int kBoxCount = 3;

    View3DOneVsManyMultiModelComponent(AppContext& ctx, Param param);
    ~View3DOneVsManyMultiModelComponent();
    View3DOneVsManyMultiModelComponent(const View3DOneVsManyMultiModelComponent&) = delete;
    View3DOneVsManyMultiModelComponent& operator=(const View3DOneVsManyMultiModelComponent&) = delete;

    void setVisible(bool enable) { mStage.setVisible(enable); }
    void setAlpha(double alpha) { mStage.setAlpha(alpha); }
    void changeBg(int kind);
    void active();
    const std::shared_ptr<engine::View3D>& getView3D() const { return mStage.getView3D(); }
    void deactive();
    void deactiveModel(int index);
    bool isActived() const { return mIsActived; }
    void showModel(int index, int kind, int sex, const Appearance& appearance, double scale);
    void showBox(const Box& box);
    void onCheckBox(bool state, int index);
    void onResetBox();
    void makeSceneThrough() { mStage.makeSceneThrough(); }
    engine::Vector3 getIndexModelSize(int index) const;
    std::optional<engine::Vector2> getBoxScreenPos(int index) const;
    std::optional<engine::Vector2> getModelScreenPosition(int index, int kind,
                                                          std::optional<int> sex = std::nullopt) const;
    const engine::StageScene::Ptr& getScene() const { return mStage.getScene(); }
    void setBoxVisible(int index, bool enable);
    PropsModelComponent* getBox(int index) const;

    // The place node `showModel` uses.
    static std::string placeName(int index, int kind, int sex);
    // Null for an index not shown yet. The component stays owned here, and the pointer dies when
    // deactive() clears the models.
    ShowModelComponent* getModel(int index) const;
    bool isBoxOpen(int index) const;
    const NormalEffectHandle* getBoxEffect(int index) const;

private:
    struct BoxState {
        std::unique_ptr<PropsModelComponent> model;
        // Follows the last open or close action played; a newly shown box starts as closed.
        bool open = false;
    };
    void dropBox(int index);

    AppContext& mCtx;
    // Declared before the maps, so it is destroyed after the models, boxes and effects that stand
    // on its nodes.
    View3DPodiumStage mStage;
    bool mIsActived = false;
    std::map<int, std::unique_ptr<ShowModelComponent>> mModels;
    std::map<int, BoxState> mBoxes;
    std::map<int, NormalEffectHandle> mBoxEffects;
};
