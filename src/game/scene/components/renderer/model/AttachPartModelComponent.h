#pragma once
#include <optional>
#include <string>

#include "core/common/EventName.h"
#include "core/common/Lifetime.h"
#include "game/scene/components/renderer/model/ModelComponent.h"

struct AnimationLoadRecord;

// A part bound to a born: head, hair, body, leg, a weapon or an armour piece. It hangs on the
// born's node of the given name (skinned to the born without one) once both have loaded, in
// whichever order they load, and then sends ANIMATION_LAYOUT on itself.
class AttachPartModelComponent : public ModelComponent {
public:
    struct LocalEvent {
        static constexpr EventName<> ANIMATION_LAYOUT{"ANIMATION_LAYOUT"};
    };

    using ModelComponent::active;
    void active(ModelComponent& born, std::string nodeName = {});
    void deactive() override;
    // None or "0" shows nothing.
    void updateModel(const std::string& path, std::optional<bool> async = std::nullopt);
    bool isLaidOut() const { return mLaidOut; }

protected:
    void onLoaded() override;

private:
    void onBornLoaded(const AnimationLoadRecord& record);
    void layout();
    ModelComponent* born() const;

    ModelComponent* mBorn = nullptr;
    LifetimeToken mBornLife;
    std::string mNodeName;
    bool mLaidOut = false;
};
