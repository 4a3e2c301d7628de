/*
 * Builds an effect's element nodes from its description and runs its play clock. `play` before
 * `completeLoad` only leaves a request, which the effect cache turns into `start` after loading.
 * `advance` reports the end of a play to its caller and emits no signal itself.
 */
#include "engine/scene/Effect.h"

#include "engine/actions/FadeTo.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

// The base class is initialised before the members, so the path is read before `file` is moved
// from.
Effect::Effect(std::shared_ptr<const Resource> file, int playCount)
    : Node(file->path), mFile(std::move(file)), mPlayCount(playCount) {}

Effect::~Effect() = default;

void Effect::completeLoad() {
    if (mFile->effect) {
        for (const EffectDescription::Element& e : mFile->effect->elements) {
            auto node = Node::create(e.name);
            if (e.position) {
                node->setPosition(*e.position);
            }
            if (e.particle) {
                node->addComponent(ParticleSystem::kComponentName, std::make_shared<ParticleSystem>(*e.particle));
            }
            addChild(node);
        }
    }
    mLoaded = true;
}

void Effect::play() {
    if (!mLoaded) {
        mPlayPending = true;
        return;
    }
    start();
}

void Effect::start() {
    // Starting always rewinds, so playing a running effect begins it again from 0.
    mPlayPending = false;
    mPlaying = true;
    mElapsed = 0;
}

void Effect::stop() {
    mPlayPending = false;
    mPlaying = false;
    mElapsed = 0;
}

void Effect::disconnectAll() {
    mFinished.clear();
    mEnterCache.clear();
    mLoadedSignal.clear();
}

std::unique_ptr<IntervalAction> Effect::createFade(double duration, double opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
}

void Effect::setWorldDirection(Vector3 direction) {
    Node* parent = getParent();
    if (parent) {
        // The difference of two mapped points cancels the parent's translation and leaves only the
        // direction in the parent's space.
        direction = parent->worldToLocal(direction) - parent->worldToLocal(Vector3{});
    }
    setDirection(direction);
}

Effect::Step Effect::advance(double dt) {
    // With a duration of 2, a looping effect that reaches 2.5 reports the end of a play and goes
    // on from 0.5.
    mElapsed += dt * mSpeed;
    if (mElapsed < mFile->duration) {
        return Step::None;
    }
    if (isLoop()) {
        // The next play of the file starts where this one ran over.
        mElapsed = mFile->duration > 0 ? mElapsed - mFile->duration : 0;
        return Step::PlayEnded;
    }
    mPlaying = false;
    return Step::Finished;
}

} // namespace engine
