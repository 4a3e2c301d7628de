#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/EffectPlayback.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace engine {

// The base of the widgets that play an animated effect in the UI. A once-playing effect tells
// it has completed and, when asked to, then removes itself (the UI system lets go of it at
// the end of the touch or frame); a looping one plays until it goes. It tells its destruction.
class EffectWidget : public Widget {
public:
    ~EffectWidget() override;

    bool isLoop() const { return mPlayback.loop(); }
    void setLoop(bool loop) { mPlayback.setLoop(loop); }
    bool getRemoveOnComplete() const { return mRemoveOnComplete; }
    void setRemoveOnComplete(bool remove) { mRemoveOnComplete = remove; }
    bool isPlaying() const { return mPlayback.isPlaying(); }
    // Seconds one play lasts.
    double getDuration() const { return mPlayback.duration(); }
    // The path of the file played; empty before one is given.
    std::string getFile() const { return mPlayback.resource() ? mPlayback.resource()->path : std::string(); }
    const std::shared_ptr<const Resource>& getFileResource() const { return mPlayback.resource(); }

    Connection onCompleted(std::function<void()> fn) { return mCompleted.connect(std::move(fn)); }
    Connection onDestroyed(std::function<void()> fn) { return mDestroyed.connect(std::move(fn)); }

protected:
    explicit EffectWidget(std::string name) : Widget(std::move(name)) {}
    // Copies the settings and the file, not the play, the handlers or the notifications.
    EffectWidget(const EffectWidget& o);
    void start(std::shared_ptr<const Resource> file);

private:
    void completed();

    EffectPlayback mPlayback;
    bool mRemoveOnComplete = false;
    Signal<> mCompleted;
    Signal<> mDestroyed;
};

// An editor-made effect file shown in the UI; it plays once it has its file. It holds the
// named elements the file describes (position and particle system), as state callers set.
class EffectView : public EffectWidget {
public:
    struct Element {
        std::string name;
        Vector3 position;
        // Null for an element without one.
        std::shared_ptr<ParticleSystem> particle;
    };

    static std::shared_ptr<EffectView> create(std::string name = {}) {
        return std::shared_ptr<EffectView>(new EffectView(std::move(name)));
    }
    std::string_view kind() const override { return "EffectView"; }

    void setEffectFile(std::shared_ptr<const Resource> file);
    std::string getEffectFile() const { return getFile(); }

    // The first element of that name; null when the file has none.
    Element* getElement(std::string_view name);
    const std::vector<Element>& getElements() const { return mElements; }

protected:
    explicit EffectView(std::string name) : EffectWidget(std::move(name)) {}
    // A copy has elements of its own, as the file describes them.
    EffectView(const EffectView& o);
    Ptr cloneSelf() const override { return Ptr(new EffectView(*this)); }

private:
    void buildElements(const std::shared_ptr<const Resource>& file);

    std::vector<Element> mElements;
};

// A skeletal animation (a skeleton file and an atlas) shown in the UI.
class SkeletonAnimation : public EffectWidget {
public:
    static std::shared_ptr<SkeletonAnimation> create(std::string name = {}) {
        return std::shared_ptr<SkeletonAnimation>(new SkeletonAnimation(std::move(name)));
    }
    std::string_view kind() const override { return "SkeletonAnimation"; }

    void init() { mInitialised = true; }
    bool isInitialised() const { return mInitialised; }
    // An empty animation name plays the skeleton's default animation.
    void start(std::shared_ptr<const Resource> skeleton, std::string atlas, std::string animation, bool loop);
    std::string getSkeletonFile() const { return getFile(); }
    const std::string& getAtlasFile() const { return mAtlas; }
    const std::string& getAnimation() const { return mAnimation; }

protected:
    explicit SkeletonAnimation(std::string name) : EffectWidget(std::move(name)) {}
    SkeletonAnimation(const SkeletonAnimation&) = default;
    Ptr cloneSelf() const override { return Ptr(new SkeletonAnimation(*this)); }

private:
    bool mInitialised = false;
    std::string mAtlas;
    std::string mAnimation;
};

} // namespace engine
