#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/math/Vector3.h"

class LivethingVo;

// A scene actor: its record, where it stands, where hits land and its speech bubble. The
// scene service makes one per actor it shows.
class Livething {
public:
    enum class TalkSide { Left, Right };
    // The speech bubble over the actor.
    struct Talk {
        std::string text;
        int64_t time = 0;
        // 1: an NPC's bubble, 2: the own character's.
        int kind = 0;
        TalkSide side = TalkSide::Left;
        bool sameSpeaker = false;
    };

    explicit Livething(LivethingVo& vo) : mVo(vo) {}
    Livething(const Livething&) = delete;
    Livething& operator=(const Livething&) = delete;

    LivethingVo& getVo() const { return mVo; }
    const engine::Vector3& getPosition() const;
    void setPosition(const engine::Vector3& p);

    // Where hits land: the ridden node for a mounted attacker when there is one; null when
    // the actor has no model yet.
    std::shared_ptr<engine::Node> getHitNode(bool attackerIsMounted) const;
    void setHitNodes(std::shared_ptr<engine::Node> hit, std::shared_ptr<engine::Node> mountedHit = nullptr);

    void showTalk(std::string text, int64_t time, int kind, TalkSide side, bool sameSpeaker);
    void hideTalk() { mTalk.reset(); }
    const std::optional<Talk>& getTalk() const { return mTalk; }

private:
    LivethingVo& mVo;
    std::shared_ptr<engine::Node> mHitNode;
    std::shared_ptr<engine::Node> mMountedHitNode;
    std::optional<Talk> mTalk;
};
