#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/resource/ResourceCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"

namespace engine {

class EffectCache;

// A particle effect in the scene, made from an effect file by the effect cache. A
// once-playing effect (play count 1) tells it has finished and is then released; a looping
// one (play count 0) tells the end of every play of its file and plays on until stopped. Its
// play clock is the cache's, not an action, so stopping the node's actions leaves it alone.
// An effect made to load asynchronously is loaded at the start of the next frame and tells
// it; a play asked for before that starts then. State only: nothing is drawn.
class Effect : public Node {
public:
    ~Effect() override;

    // The effect file's path.
    const std::string& getResName() const { return mFile->path; }
    int getPlayCount() const { return mPlayCount; }
    bool isLoop() const { return mPlayCount == 0; }
    bool isLoaded() const { return mLoaded; }
    // Seconds one play of the file lasts.
    double getDuration() const { return mFile->duration; }

    void play();
    void stop();
    // The clock runs.
    bool isPlaying() const { return mPlaying; }
    // A play waits for the load.
    bool isPlayPending() const { return mPlayPending; }
    // Seconds into the current play.
    double getElapsed() const { return mElapsed; }

    Connection onFinished(std::function<void()> fn) { return mFinished.connect(std::move(fn)); }
    // The engine took the effect back (its chain to a scene was cut).
    Connection onEnterCache(std::function<void()> fn) { return mEnterCache.connect(std::move(fn)); }
    Connection onLoaded(std::function<void()> fn) { return mLoadedSignal.connect(std::move(fn)); }
    void disconnectAll();

    bool getInheritScale() const { return mInheritScale; }
    void setInheritScale(bool on) { mInheritScale = on; }
    bool getInheritRotation() const { return mInheritRotation; }
    void setInheritRotation(bool on) { mInheritRotation = on; }
    double getAlpha() const { return mAlpha; }
    void setAlpha(double a) { mAlpha = a; }
    int getLoadLevel() const { return mLoadLevel; }
    void setLoadLevel(int level) { mLoadLevel = level; }
    // The play clock runs at this rate.
    double getSpeed() const { return mSpeed; }
    void setSpeed(double speed) { mSpeed = speed; }
    bool getDepthBiasLevelSet() const { return mDepthBiasLevelSet; }
    void setDepthBiasLevelSet(bool on) { mDepthBiasLevelSet = on; }
    int getDepthBiasLevel() const { return mDepthBiasLevel; }
    void setDepthBiasLevel(int level) { mDepthBiasLevel = level; }
    // The character body the effect is bound to; held weakly. The node it follows is the
    // node's adopter.
    std::shared_ptr<Node> getCharacterNode() const { return mCharacterNode.lock(); }
    void setCharacterNode(const std::shared_ptr<Node>& node) { mCharacterNode = node; }
    // Turns the effect so that +z points along the world direction; a zero vector is ignored.
    void setWorldDirection(Vector3 direction);

    Kind targetKind() const override { return Kind::Effect; }
    // Fades act on the alpha.
    double getOpacity() const override { return mAlpha; }
    void setOpacity(double a) override { mAlpha = a; }
    std::unique_ptr<IntervalAction> createFade(double duration, double opacity) override;

private:
    friend class EffectCache;
    Effect(std::shared_ptr<const Resource> file, int playCount);
    // The element nodes, then the loaded state.
    void completeLoad();
    void start();
    enum class Step { None, PlayEnded, Finished };
    // Moves the clock on; the caller tells the end of a play.
    Step advance(double dt);

    std::shared_ptr<const Resource> mFile;
    int mPlayCount;
    bool mLoaded = false;
    bool mPlaying = false;
    bool mPlayPending = false;
    double mElapsed = 0;
    Signal<> mFinished;
    Signal<> mEnterCache;
    Signal<> mLoadedSignal;
    bool mInheritScale = true;
    bool mInheritRotation = true;
    double mAlpha = 1;
    int mLoadLevel = 0;
    double mSpeed = 1;
    bool mDepthBiasLevelSet = false;
    int mDepthBiasLevel = 0;
    std::weak_ptr<Node> mCharacterNode;
    EffectCache* mCache = nullptr;
    size_t mCacheIndex = 0;
};

} // namespace engine
