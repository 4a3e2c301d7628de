#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"

// One god-demon armour piece by resource name, its colour changing over 3.4 s with each loaded
// model; when the piece has a model effect, the effect starts 3.4 s after the load and the
// piece spins. The owner hears START_PLAY_AVATAR_COLOR_CHANGE as the change starts.
class View3DSingleArmorComponent : public View3DSimpleModelComponentWithUrl {
public:
    struct LocalEvent : StageEvent::LocalEvent {
        // Sent on the stage without arguments.
        static constexpr int64_t START_PLAY_AVATAR_COLOR_CHANGE = 1;
    };
    static constexpr double kColorChangeSeconds = 3.4;

    View3DSingleArmorComponent(AppContext& ctx, StageParams params)
        : View3DSimpleModelComponentWithUrl(ctx, std::move(params)) {}

    void deactive() override;
    virtual void selfRotation();
    virtual void removeSelfRotationTime();
    // Cancels the delayed model effect.
    virtual void stopDelayDiffColor();
    void onLoadBornCompleteHandler() override;
    void showModelEffect() override;
    NormalEffectHandle playEffect(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                  std::optional<std::string> nodeName) override;

    bool isSpinning() const { return mSelfRotationTime != 0; }

protected:
    int64_t mDelayModelEffectTime = 0;
    int64_t mSelfRotationTime = 0;
};
