#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "game/scene/Livething.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

class PlayerLivethingVo;
struct AnimationLoadRecord;
namespace engine {
class AvatarSystem;
}

// A player actor taken from the object pool, as stages show one: its record's body model on a
// node of its own, standing at the record's fixed position when it has one, with the record's
// view mask. It passes on each load of its model as ANIMATION_LOAD_COMPLETE on itself, the
// actor as the target.
class PlayerLivething : public Livething {
public:
    PlayerLivething();
    ~PlayerLivething() override;

    // Takes the record of its next showing.
    void setVo(std::shared_ptr<PlayerLivethingVo> vo);
    PlayerLivethingVo& getPlayerVo() const;
    const engine::Node::Ptr& getNode() const { return mNode; }
    // Once per instance; a pooled actor handed out again keeps its model.
    void init(engine::AvatarSystem& avatars) { mModel.init(avatars); }
    // Loads the record's body model under the node; nothing while active.
    void active();
    // The model leaves the node and its loads are no longer passed on.
    void deactive();
    bool getIsActive() const { return mActive; }
    // The size of the model's world box; zero while nothing has loaded.
    engine::Vector3 getShowModelSize() const;
    ModelComponent& getModelComponent() { return mModel; }

private:
    void onModelLoaded(const AnimationLoadRecord& record);

    engine::Node::Ptr mNode;
    ModelComponent mModel;
    bool mActive = false;
};
