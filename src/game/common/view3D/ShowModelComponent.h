#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/Lifetime.h"
#include "core/common/OwnerCallBack.h"
#include "engine/math/Box3.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/effect/NormalEffect.h"
#include "game/model/ShowModelAppearance.h"
#include "game/scene/LivethingConst.h"

class AppContext;
class AttachPartModelComponent;
class ModelComponent;
class WingModelComponent;
struct AnimationLoadRecord;

// One player character assembled from a born of the sex and seven part models, hung under a
// node of a scene that its owner holds; the owner places, scales and lights that node. Its eight
// renderer components come from the object pool at construction and go back to it,
// deactivated, when the assembly is destroyed. Each born load leads, through the next-frame
// queue and only in the activation it happened in, to the ready step: wing, parts, the action
// and the touch shape.
class ShowModelComponent : public Lifetime {
public:
    struct Param {
        // Receives the born; scale, position and the touch shape are set on it.
        engine::Node::Ptr parent{};
        // The weapons take the display transforms of their records.
        bool transformWeapon = false;
    };
    // Model ids; 0 shows none of that part. The record lives with the stage constants that
    // build it.
    using Appearance = ShowModelAppearance;
    static constexpr double kTouchWidth = 50;
    static constexpr double kTouchHeight = 250;

    ShowModelComponent(AppContext& ctx, Param param);
    virtual ~ShowModelComponent();
    ShowModelComponent(const ShowModelComponent&) = delete;
    ShowModelComponent& operator=(const ShowModelComponent&) = delete;

    // May be called again while active: every listener is registered once, and a loaded born
    // runs its ready step again.
    void active();
    void deactive();
    bool isActived() const { return mIsActived; }
    // Stores the appearance and reloads the born; the parts follow its load. `isidle` selects
    // the idle with sheathed weapons.
    void update(const Appearance& appearance, bool async = true, bool isidle = false);
    void clean();
    void reset();
    void playModelIdleActionLoop();
    void playModelOneVNIdleActionLoop();
    void playModelShowActionOnce(OwnerCallBack callBack);
    // While active: wing, head, hair, body, leg, then the weapons.
    void updateModel();
    void setScale(double scale);
    void setModelPosition(engine::Vector3 pos);
    // The physics bones of the born and the head.
    void setBornEnabled(bool on);
    void runDigitalGlitchAction(double duration, double initStandY, double standYSpeed, double initAllBlue,
                                double allBlueSpeed, double rimColor, double cRimPower, double cAlphaRange,
                                double reverse);
    void stopDigitalGlitchAction();
    // The wing is not hidden but given wing 0, or its id again (only once the born has loaded).
    void setVisible(bool v);
    void setAdopter(const engine::Node::Ptr& node);
    void setPosition(double x, double y, double z);
    // The merged world boxes of born, head, hair, body and leg; empty, of size (0, 0, 0), while
    // none has loaded.
    engine::Box3 getBoundingBox() const;
    engine::Vector3 getShowModelSize() const { return getBoundingBox().size(); }
    void setTouchParam(int index) { mTouchParam = index; }
    std::optional<int> getTouchParam() const { return mTouchParam; }
    void updateTouchEnable();
    void setTouchEnable(int index);
    // A hook run after each ready step.
    virtual void adjustLayout() {}

    // When set, a freshly loaded born plays the show action once before its idle loop.
    bool autoPlayAni = false;

    const Appearance& getAppearance() const { return mAppearance; }
    const std::optional<std::string>& getAction() const { return mAction; }
    std::optional<bool> getActionLoop() const { return mActionLoop; }
    bool isAsync() const { return mAsync; }
    ModelComponent& getBorn() { return *mBorn; }
    AttachPartModelComponent& getHeadModel() { return *mHead; }
    AttachPartModelComponent& getHairModel() { return *mHair; }
    AttachPartModelComponent& getBodyModel() { return *mBody; }
    AttachPartModelComponent& getLegModel() { return *mLeg; }
    AttachPartModelComponent& getWeaponModel(bool isRight) { return isRight ? *mRightWeapon : *mLeftWeapon; }
    WingModelComponent& getWingModel() { return *mWing; }
    const NormalEffectHandle& getWeaponGlow(bool isRight) const { return isRight ? mRightGlow : mLeftGlow; }

private:
    void loadBorn();
    void onBornLoaded(const AnimationLoadRecord&) { bornLoaded(); }
    void onHeadLoaded(const AnimationLoadRecord&) { headLoaded(); }
    void onHairLoaded(const AnimationLoadRecord&) { hairLoaded(); }
    void onLeftLoaded(const AnimationLoadRecord&) { weaponLoaded(false); }
    void onRightLoaded(const AnimationLoadRecord&) { weaponLoaded(true); }
    void onLeftLayout() { weaponLaidOut(false); }
    void onRightLayout() { weaponLaidOut(true); }
    void bornLoaded();
    void ready();
    void headLoaded();
    void hairLoaded();
    void weaponLoaded(bool isRight);
    void weaponLaidOut(bool isRight);
    void idle();
    template <class F>
    void forEachPart(F&& fn);

    AppContext& mCtx;
    engine::Node::Ptr mParent;
    bool mIsTransformWeapon = false;
    ModelComponent* mBorn;
    AttachPartModelComponent* mHead;
    AttachPartModelComponent* mHair;
    AttachPartModelComponent* mBody;
    AttachPartModelComponent* mLeg;
    AttachPartModelComponent* mLeftWeapon;
    AttachPartModelComponent* mRightWeapon;
    WingModelComponent* mWing;

    Appearance mAppearance;
    bool mIsActived = false;
    // Grows at every activation from inactive; a ready step of another one does nothing.
    uint64_t mActivation = 0;
    bool mAsync = true;
    bool mIsIdle = false;
    std::optional<std::string> mAction;
    std::optional<bool> mActionLoop;
    std::optional<int> mTouchParam;
    NormalEffectHandle mLeftGlow;
    NormalEffectHandle mRightGlow;
};
