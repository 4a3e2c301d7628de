#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"

namespace engine {

// A sector-enter agent on a node: at the start of each frame every sector of the node's scene
// whose node has come within the radius (of the node's world position) is entered once, until
// it is left again, and the agent sends (sector type, sector node, parameters).
class SectorAgent : public Component {
public:
    static constexpr const char* kComponentName = "SectorAgent";
    using EnterFn = std::function<void(int type, const Node::Ptr& sector,
                                       const std::map<std::string, std::string, std::less<>>& params)>;

    // Gives the node an agent, or answers the one it has.
    static std::shared_ptr<SectorAgent> attach(const Node::Ptr& node);

    double getRadius() const { return mRadius; }
    void setRadius(double r) { mRadius = r; }
    // One subscriber; a new one replaces it.
    void onSectorEnter(EnterFn fn) { mOnEnter = std::move(fn); }
    void check();

private:
    std::weak_ptr<Node> mNode;
    double mRadius = 0;
    EnterFn mOnEnter;
    std::map<const Node*, std::weak_ptr<Node>> mInside;
    Connection mFrame;
};

} // namespace engine
