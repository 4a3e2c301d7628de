#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/EffectPlayback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"

namespace engine {

// A particle effect in the scene, made from an effect file. A once-playing effect (play count
// 1) tells it has finished and then releases itself; a looping one (play count 0) plays until
// stopped. State only: nothing is drawn.
class Effect : public Node {
public:
    static std::shared_ptr<Effect> create(std::shared_ptr<const Resource> file, int playCount) {
        return std::shared_ptr<Effect>(new Effect(std::move(file), playCount));
    }

    // The effect file's path.
    const std::string& getResName() const { return mPlayback.resource()->path; }
    int getPlayCount() const { return mPlayCount; }
    // Loads complete at once headless.
    bool isLoaded() const { return true; }

    void play();
    void stop();
    bool isPlaying() const { return mPlayback.isPlaying(); }
    Connection onFinished(std::function<void()> fn) { return mFinished.connect(std::move(fn)); }
    void disconnectAll() { mFinished.clear(); }

    bool getInheritScale() const { return mInheritScale; }
    void setInheritScale(bool on) { mInheritScale = on; }
    bool getInheritRotation() const { return mInheritRotation; }
    void setInheritRotation(bool on) { mInheritRotation = on; }
    double getAlpha() const { return mAlpha; }
    void setAlpha(double a) { mAlpha = a; }
    int getLoadLevel() const { return mLoadLevel; }
    void setLoadLevel(int level) { mLoadLevel = level; }

    Kind targetKind() const override { return Kind::Effect; }

private:
    Effect(std::shared_ptr<const Resource> file, int playCount);
    void finished();

    EffectPlayback mPlayback;
    int mPlayCount;
    Signal<> mFinished;
    bool mInheritScale = true;
    bool mInheritRotation = true;
    double mAlpha = 1;
    int mLoadLevel = 0;
};

} // namespace engine
