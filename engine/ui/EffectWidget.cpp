/*
 * Plays an effect file in a widget and carries its end to the handlers and, if asked, to the
 * widget's removal. Both subclasses store their own state first and then call EffectWidget::start,
 * which hands the file to the playback and has it call completed() at the end.
 */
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
    // Holds the widget alive through the handlers and the removal, since either may drop the last
    // other reference to it.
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

void EffectView::setEffectFile(std::shared_ptr<const Resource> file) {
    // The elements are built before the move below empties `file`.
    buildElements(file);
    start(std::move(file));
}

EffectView::EffectView(const EffectView& o) : EffectWidget(o) {
    if (auto file = o.getFileResource()) {
        // Built anew rather than copied, because a copied element would share its ParticleSystem
        // with the original through the shared_ptr.
        buildElements(file);
    }
}

void EffectView::buildElements(const std::shared_ptr<const Resource>& file) {
    mElements.clear();
    if (!file || !file->effect) {
        return;
    }
    for (const EffectDescription::Element& e : file->effect->elements) {
        Element element{e.name, e.position.value_or(Vector3{}), nullptr};
        if (e.particle) {
            element.particle = std::make_shared<ParticleSystem>(*e.particle);
        }
        mElements.push_back(std::move(element));
    }
}

EffectView::Element* EffectView::getElement(std::string_view name) {
    for (Element& e : mElements) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace engine
