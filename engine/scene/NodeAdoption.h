#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

// The link of a node to another node that it follows wherever that one goes (an effect
// element whose end sticks to a second node). The followed node is held weakly. State only.
class NodeAdoption : public Component {
public:
    static constexpr const char* kComponentName = "NodeAdoption";

    // The node follows `adopted` from now on; a second call replaces the first.
    static void adopt(Node& node, const Node::Ptr& adopted) {
        std::shared_ptr<NodeAdoption> link = node.getComponent<NodeAdoption>(kComponentName);
        if (!link) {
            link = node.createComponent<NodeAdoption>(kComponentName);
        }
        link->mAdopted = adopted;
    }
    // Null when the node follows none, or the followed one has gone.
    static Node::Ptr adoptedBy(const Node& node) {
        std::shared_ptr<NodeAdoption> link = node.getComponent<NodeAdoption>(kComponentName);
        return link ? link->mAdopted.lock() : nullptr;
    }

private:
    std::weak_ptr<Node> mAdopted;
};

} // namespace engine
