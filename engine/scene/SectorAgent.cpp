/*
 * Reports each Sector node that newly comes within range of the node an agent sits on. attach()
 * ties check() to the node's begin-frame signal, and check() compares the sectors now in range
 * with those in mInside from the pass before. Only sectors missing from that earlier set reach the
 * callback.
 */
#include "engine/scene/SectorAgent.h"

#include <vector>

#include "engine/scene/Sector.h"

namespace engine {

namespace {
Node* rootOf(Node* n) {
    while (n->getParent()) {
        n = n->getParent();
    }
    return n;
}
void collect(const Node::Ptr& n, std::vector<Node::Ptr>& out) {
    if (n->getComponent<Sector>(Sector::kComponentName)) {
        out.push_back(n);
    }
    for (const auto& c : n->getChildren()) {
        collect(c, out);
    }
}
} // namespace

std::shared_ptr<SectorAgent> SectorAgent::attach(const Node::Ptr& node) {
    if (auto a = node->getComponent<SectorAgent>(kComponentName)) {
        return a;
    }
    auto a = node->createComponent<SectorAgent>(kComponentName);
    a->mNode = node;
    // A strong pointer captured here would keep the agent alive for as long as the subscription
    // holds the callback.
    std::weak_ptr<SectorAgent> weak = a;
    a->mFrame = node->subscribeBeginFrame([weak](double) {
        if (auto agent = weak.lock()) {
            agent->check();
        }
    });
    return a;
}

void SectorAgent::check() {
    auto node = mNode.lock();
    if (!node || !node->isInScene()) {
        return;
    }
    std::vector<Node::Ptr> sectors;
    Node* root = rootOf(node.get());
    for (const auto& c : root->getChildren()) {
        collect(c, sectors);
    }
    Vector3 at = node->getWorldPosition();
    std::map<const Node*, std::weak_ptr<Node>> inside;
    std::vector<Node::Ptr> entered;
    for (const auto& s : sectors) {
        // A sector exactly on the radius counts as inside: an offset of (3, 0, 4) has length 5 and
        // passes a radius of 5.
        if ((s->getWorldPosition() - at).length() > mRadius) {
            continue;
        }
        inside[s.get()] = s;
        if (!mInside.count(s.get())) {
            entered.push_back(s);
        }
    }
    // Stored before any callback runs, so a callback that calls check() again does not get the
    // same sectors twice.
    mInside = std::move(inside);
    for (const auto& s : entered) {
        auto sector = s->getComponent<Sector>(Sector::kComponentName);
        if (mOnEnter && sector) {
            // The callback may replace itself; call a copy.
            EnterFn fn = mOnEnter;
            fn(sector->type, s, sector->params);
        }
    }
}

} // namespace engine
