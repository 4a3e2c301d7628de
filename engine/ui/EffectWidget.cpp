#include "engine/ui/EffectWidget.h"

#include "engine/ui/UISystem.h"

namespace engine {

EffectWidget::EffectWidget(const EffectWidget& o) : Widget(o), mRemoveOnComplete(o.mRemoveOnComplete) {
    mPlayback.setResource(o.mPlayback.resource());
    mPlayback.setLoop(o.mPlayback.loop());
}

EffectWidget::~EffectWidget() { mDestroyed.emit(); }

void EffectWidget::start(std::shared_ptr<const Resource> file) {
    mPlayback.setResource(std::move(file));
    mPlayback.play(*this, [this] { completed(); });
}

void EffectWidget::completed() {
    auto self = std::static_pointer_cast<Widget>(shared_from_this());
    mCompleted.emit();
    if (!mRemoveOnComplete) {
        return;
    }
    if (uiSystem()) {
        uiSystem()->releaseLater(self);
    } else {
        removeFromParent();
    }
}

void SkeletonAnimation::start(std::shared_ptr<const Resource> skeleton, std::string atlas, std::string animation,
                              bool loop) {
    mAtlas = std::move(atlas);
    mAnimation = std::move(animation);
    setLoop(loop);
    EffectWidget::start(std::move(skeleton));
}

} // namespace engine
