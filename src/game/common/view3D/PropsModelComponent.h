#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/Lifetime.h"
#include "engine/math/Box3.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"

class AppContext;
class ModelComponent;
struct AnimationLoadRecord;
namespace engine {
class Avatar;
}

// One item model (a chest, for instance) hung under a node of a scene that its owner holds:
// the model of a body-model id, named actions played once on demand and replayed on every
// new load. Its model component comes from the object pool at construction and goes back to
// it, deactivated, when the item model is destroyed.
class PropsModelComponent : public Lifetime {
public:
    struct Param {
        std::optional<int64_t> body;
    };

    PropsModelComponent(AppContext& ctx, engine::Node::Ptr parent);
    ~PropsModelComponent();
    PropsModelComponent(const PropsModelComponent&) = delete;
    PropsModelComponent& operator=(const PropsModelComponent&) = delete;

    // A second call while active registers nothing twice and replays a held load.
    void active();
    void deactive();
    bool isActived() const { return mIsActived; }
    // `async` and `isIdle` have no effect.
    void update(const Param& param, bool async = false, bool isIdle = false);
    void updateModel();
    void clean() { mBody = 0; }
    void reset();
    void playModelAction(const std::string& name);
    void setVisible(bool value);
    void setScale(double s);
    void setModelPosition(engine::Vector3 pos);
    void setPosition(double x, double y, double z);
    void setRotation(engine::Vector3 degrees);
    engine::Avatar* getAvatar() const;
    void setBornEnabled(bool on);
    void setAdopter(const engine::Node::Ptr& node);
    void runDigitalGlitchAction(double duration, double initStandY, double standYSpeed, double initAllBlue,
                                double allBlueSpeed, double rimColor, double cRimPower, double cAlphaRange,
                                double reverse);
    void stopDigitalGlitchAction();
    // The merged world box of the model; empty, of size (0, 0, 0), while nothing is loaded.
    engine::Box3 getBoundingBox() const;
    engine::Vector3 getShowModelSize() const { return getBoundingBox().size(); }
    void setTouchParam(int index) { mTouchParam = index; }
    std::optional<int> getTouchParam() const { return mTouchParam; }
    void updateTouchEnable();
    void setTouchEnable(int index);
    void adjustLayout() {}

    int64_t getBody() const { return mBody; }

private:
    void load();
    void onLoadComplete(const AnimationLoadRecord& record);
    void loadComplete();

    AppContext& mCtx;
    engine::Node::Ptr mParent;
    ModelComponent& mBorn;
    bool mIsActived = false;
    bool mListening = false;
    // Grows at every activation from inactive; a replay queued in another one does nothing.
    uint64_t mActivation = 0;
    bool mEnable = true;
    std::optional<std::string> mActionName;
    int64_t mBody = 0;
    std::optional<int> mTouchParam;
};
