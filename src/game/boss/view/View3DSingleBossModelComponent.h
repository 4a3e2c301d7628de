#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector2.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"
#include "game/boss/model/BossManager.h"
#include "game/common/view3D/UICameraTakeOver.h"
#include "game/common/view3D/View3DBaseComponent.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/NormalEffect.h"

class BossBaseVo;
class ModelComponent;
class SingleBossBaseVo;
class SingleBossManager;
struct AnimationLoadRecord;
namespace engine {
class TouchShape;
}

// The ancient prison's floor in the boss hub: every boss of the floor stands as its model at
// its place, a locked one in chains, with its name plate floating above it and a mark under
// the selected one; the short animations tell that a boss opened, revived or died. The six
// model components come from the pool once and serve every activation. Which bosses have
// shown their open animation is kept per role in local storage.
//
// Scene nodes, each found by name below the scene: the roots "Node" (models), "EffectNode"
// (chains), "UnlockNode" (unlock effects) and "UIlockNode" (plates), and "Camera"; below each
// root, the anchor of place n is the root's name followed by n.
class View3DSingleBossModelComponent : public View3DBaseComponent {
public:
    static constexpr int ModelNum = 6;
    // The generic names of the relive (also a normal boss's open) and death animations.
    static constexpr const char* RELIEVE = "die01";
    static constexpr const char* DEAD = "sleep";
    static constexpr const char* SAVE_KEY = "singboss_key2";
    static constexpr int64_t kSelectEffect = 1907;
    static constexpr int64_t kChainEffect = 1909;
    static constexpr int64_t kFontEffect = 1913;
    // The touch box of a model whose file gives no box of its own; the places stand 60 apart,
    // so a box keeps mostly to its own.
    static constexpr double kTouchWidth = 80;
    static constexpr double kTouchHeight = 250;
    // The plate's head and bottom widgets per place 1 to 5.
    struct ItemOffset {
        engine::Vector2 head;
        engine::Vector2 down;
    };
    static const std::array<ItemOffset, 5>& ItemOff();

    View3DSingleBossModelComponent(AppContext& ctx, StageParams params);
    ~View3DSingleBossModelComponent() override;

    // Deactivates, empties the plate canvases and gives the components back to the pool.
    void destroy() override;
    void active() override;
    void deactive() override;

    // A boss loads its place, with the animation to play once loaded ("" for none); no boss
    // forgets the place's model and silences its component. Nothing while inactive.
    void updateSigleModel(int index, const BossBaseVo* bossVo, const std::string& actionName = {});
    void updateAllModel(const std::vector<const SingleBossBaseVo*>& list);
    void setSelect(int index);
    void addLimitEffect(int index);
    void removeLimitEffect(int index);
    void playOpenEffect(int index);
    bool isPlayOpenEffect(int64_t bossTid);
    void playReliveAction(int index);
    void playDeadAction(int index);
    void addBossItem(const NamePlateRecord& record);
    // The screen position in pixels of the plate's "arrowNode" (the plate itself without one);
    // none while the plate is missing or the stage is inactive.
    std::optional<engine::Vector2> getBossItemScreenPosition(int index) const;

    // What the stage holds, for the hub and tests.
    ModelComponent& getModel(int index) const { return *mPlaces.at(size_t(index - 1)).model; }
    const SingleBossBaseVo* getBoss(int index) const;
    const std::string& getModelPath(int index) const { return mPlaces.at(size_t(index - 1)).path; }
    const std::optional<std::string>& getPendingAction(int index) const {
        return mPlaces.at(size_t(index - 1)).pending;
    }
    const NormalEffectHandle& getModelEffect(int index) const { return mPlaces.at(size_t(index - 1)).effect; }
    const NormalEffectHandle& getChainEffect(int index) const { return mPlaces.at(size_t(index - 1)).chain; }
    const NormalEffectHandle& getSelectEffect() const { return mSelectEffect; }
    const NormalEffectHandle& getFontEffect() const { return mFontEffect; }
    std::optional<int> getSelect() const { return mSelect; }
    const std::vector<engine::FaceCameraCanvas::Ptr>& getCanvasList() const { return mCanvasList; }
    // The anchor of a place below a root; none while inactive.
    engine::Node::Ptr anchor(const std::string& root, int index) const;

protected:
    void init() override;
    bool initScene() override;
    std::string sceneName() const override { return "View3DSingleBossModelComponent"; }

    virtual void loadBorn(int index, const SingleBossBaseVo* boss, const std::optional<std::string>& action = {});
    void onLoadBornCompleteHandler(const AnimationLoadRecord& record);
    virtual void playModelIdleActionLoop(int index);
    // The action's mapped animation once, with its effect, then the callback.
    void playStateAction(const std::string& action, int index, OwnerCallBack callback, int64_t effectId);

private:
    struct Place {
        ModelComponent* model = nullptr;
        const SingleBossBaseVo* boss = nullptr;
        std::string path;
        NormalEffectHandle effect;
        NormalEffectHandle chain;
        NormalEffectHandle unlock;
        std::optional<std::string> pending;
    };

    Place* place(int index);
    SingleBossManager& prison() const;
    // The component active, on the UI actors' mask, heard and casting shadows.
    void bringIn(ModelComponent& model);
    void playCusAction(int index);
    void playOpenNormalBossAction(int index);
    void playOpenSuperBossAction(int index);
    void onUnlockEffectComplete(const EffectPlayCompleteRecord& record);
    void onTouchModel(const engine::Node::Ptr& node, const engine::TouchShape& shape);
    // The played-open map, read from local storage on first need.
    std::map<int64_t, int>& playedOpen();
    void markPlayedOpen(int64_t bossTid);
    std::string storageKey() const;
    // Runs `fn` only while this activation lasts.
    OwnerCallBack whileCurrent(std::function<void()> fn);

    std::array<Place, ModelNum> mPlaces{};
    NormalEffectHandle mSelectEffect;
    NormalEffectHandle mFontEffect;
    std::optional<int> mSelect;
    std::vector<engine::FaceCameraCanvas::Ptr> mCanvasList;
    UICameraTakeOver mUICamera;
    std::optional<std::map<int64_t, int>> mPlayedOpen;
    engine::Node::Ptr mEffectRoot;
    engine::Node::Ptr mUnlockRoot;
    engine::Node::Ptr mPlateRoot;
    engine::ScopedConnection mShapeTouched;
    bool mReleased = false;
};
