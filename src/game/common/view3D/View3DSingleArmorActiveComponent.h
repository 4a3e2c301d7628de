#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/resource/Avatar.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"

// The activation of one god-demon armour piece: the models before and after activation load
// in the background on engine models of the stage's own; once both are there the "before"
// model shows, the owner hears PLAY_ACTIVE_EFFECT 0.5 s later, the "after" model takes its
// place at 2.5 s, and at 3 s the model effect starts and the piece spins (when it has an
// effect). Each update starts the sequence again; a spin already running goes on.
class View3DSingleArmorActiveComponent : public View3DSimpleModelComponentWithUrl {
public:
    struct LocalEvent : StageEvent::LocalEvent {
        // Sent on the stage without arguments.
        static constexpr int64_t PLAY_ACTIVE_EFFECT = 1;
    };
    static constexpr double kActiveEffectDelay = 0.5;
    static constexpr double kSwapDelay = 2.5;
    static constexpr double kModelEffectDelay = 3;

    View3DSingleArmorActiveComponent(AppContext& ctx, StageParams params)
        : View3DSimpleModelComponentWithUrl(ctx, std::move(params)) {}

    void deactive() override;
    void update(const ModelUpdate& param) override;
    void loadBorn() override;
    virtual void preLoadAll();
    virtual void checkLoadAvatar();
    void onLoadBornCompleteHandler() override;
    virtual void playActiveAgo();
    virtual void playActiveAfter();
    void showModelEffect() override;
    NormalEffectHandle playEffect(std::optional<int64_t> effectId, std::optional<int> nodeType,
                                  std::optional<std::string> nodeName) override;
    virtual void selfRotation();
    virtual void removeSelfRotationTime();
    // Cancels the delayed steps of the sequence under way.
    virtual void stopDelayDiffColor();

    int getPlayStep() const { return mPlayStep; }
    bool isSpinning() const { return mSelfRotationTime != 0; }
    // The background models, while a sequence holds them.
    const engine::Avatar::Ptr& getPreloadAgo() const { return mPreloadAgo; }
    const engine::Avatar::Ptr& getPreloadAfter() const { return mPreloadAfter; }

protected:
    void releasePreloads();
    void playActions();

    int mPlayStep = 0;
    std::optional<std::string> mUrlAgo;
    std::optional<std::string> mUrlAfter;
    bool mIsPreloadAgo = false;
    bool mIsPreloadAfter = false;
    engine::Avatar::Ptr mPreloadAgo;
    engine::Avatar::Ptr mPreloadAfter;
    int64_t mDelayActiveEffectTime = 0;
    int64_t mDelayModelEffectTime = 0;
    int64_t mDelaySwapTime = 0;
    int64_t mSelfRotationTime = 0;
};
