#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Node.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

namespace engine {
class Avatar;
}

// A wing on a born: bound to the born's avatar, it hangs under the avatar's node with its view
// and zone masks once its model has loaded. Its model is the avatar "wing/<model id>"; a caller
// that gives no model id has it from the wing table's row of the wing (an effect wing, model 0,
// loads no model and keeps the row's effect id), and a wing without a row stands for its own
// model id.
class WingModelComponent : public ModelComponent {
public:
    using ModelComponent::active;
    void active(engine::Avatar& born, uint32_t viewMask, uint32_t zoneMask);
    void deactive() override;
    // Wing 0 shows no wing.
    void updateWing(int64_t wing, std::optional<int64_t> wingModel = std::nullopt,
                    std::optional<int64_t> wingEffect = std::nullopt);
    // Shows no wing until the next update.
    void hideWing();

    int64_t getWingId() const { return mWing; }
    std::optional<int64_t> getWingModelId() const { return mWingModel; }
    std::optional<int64_t> getWingEffectId() const { return mWingEffect; }
    uint32_t getZoneMask() const { return mZoneMask; }

protected:
    void onLoaded() override;

private:
    std::weak_ptr<engine::Node> mBornNode;
    uint32_t mZoneMask = 0;
    int64_t mWing = 0;
    std::optional<int64_t> mWingModel;
    std::optional<int64_t> mWingEffect;
};
