#include "game/scene/Livething.h"

#include "game/scene/vo/LivethingVo.h"

const engine::Vector3& Livething::getPosition() const { return mVo.getPosition(); }

void Livething::setPosition(const engine::Vector3& p) { mVo.setPosition(p); }

std::shared_ptr<engine::Node> Livething::getHitNode(bool attackerIsMounted) const {
    if (attackerIsMounted && mMountedHitNode) {
        return mMountedHitNode;
    }
    return mHitNode;
}

void Livething::setHitNodes(std::shared_ptr<engine::Node> hit, std::shared_ptr<engine::Node> mountedHit) {
    mHitNode = std::move(hit);
    mMountedHitNode = std::move(mountedHit);
}

void Livething::showTalk(std::string text, int64_t time, int kind, TalkSide side, bool sameSpeaker) {
    mTalk = Talk{std::move(text), time, kind, side, sameSpeaker};
}
