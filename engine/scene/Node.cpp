/*
 * Keeps the scene tree and works out world transforms on demand: nothing is cached, so a world
 * query walks the chain of parents upward. That walk folds positions, turns and scales into one
 * linear part and one position, which the point, ray and direction conversions share. World
 * rotation is composed apart, with quaternions, to keep scale out of it. Frame subscriptions made
 * before a node has a scene system wait in the node and are handed over when joining passes down
 * the tree.
 */
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

namespace {

// Stored row by row and applied to column vectors, so in a product the right-hand matrix acts
// first.
struct Mat3 {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vector3 operator*(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Mat3 operator*(const Mat3& o) const {
        Mat3 r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            }
        }
        return r;
    }
    Mat3 inverse() const {
        const auto& a = m;
        double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        Mat3 r;
        if (det == 0) {
            return r; // a flattened node: leave points as they are
        }
        double k = 1 / det;
        r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * k;
        r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * k;
        r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * k;
        r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * k;
        r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * k;
        r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * k;
        r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * k;
        r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * k;
        r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * k;
        return r;
    }
};

double rad(double deg) { return deg * std::numbers::pi / 180; }

Mat3 rotation(Vector3 deg) {
    // Most nodes are not turned; the product below gives exactly the identity for them.
    if (deg.x == 0 && deg.y == 0 && deg.z == 0) {
        return Mat3{};
    }
    double cy = std::cos(rad(deg.y)), sy = std::sin(rad(deg.y));
    double cx = std::cos(rad(deg.x)), sx = std::sin(rad(deg.x));
    double cz = std::cos(rad(deg.z)), sz = std::sin(rad(deg.z));
    Mat3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    Mat3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    Mat3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    return ry * rx * rz;
}

// Scale acts along the node's own axes before the turn: with scale x 2 and bearing 90, (1, 0, 0)
// becomes (2, 0, 0) and then (0, 0, -2).
Mat3 linear(Vector3 rot, Vector3 scale) {
    Mat3 s{{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}}};
    return rotation(rot) * s;
}

// A point p of the node's space stands at position + linear * p in world space.
struct World {
    Mat3 linear;
    Vector3 position;
    bool plain = true; // the linear part is the identity
};

// Neither turned nor scaled: the node only moves what lies below it.
bool plainNode(const Node* n) {
    const Vector3 r = n->getRotation();
    const Vector3 s = n->getScale();
    return r.x == 0 && r.y == 0 && r.z == 0 && s.x == 1 && s.y == 1 && s.z == 1;
}

World worldOf(const Node* n) {
    World w{Mat3{}, n->getPosition()};
    if (!plainNode(n)) {
        w.linear = linear(n->getRotation(), n->getScale());
        w.plain = false;
    }
    // Each parent's map is put outside what is gathered so far: a child at (1, 0, 0) under a
    // parent at (10, 0, 0) with scale 2 comes out at 10 + 2 * 1 = 12 on x.
    for (const Node* p = n->getParent(); p; p = p->getParent()) {
        if (plainNode(p)) {
            w.position = p->getPosition() + w.position;
            continue;
        }
        Mat3 l = linear(p->getRotation(), p->getScale());
        w.position = p->getPosition() + l * w.position;
        // While plain holds, the gathered linear part is the identity, so the parent's can be
        // taken without a product.
        w.linear = w.plain ? l : l * w.linear;
        w.plain = false;
    }
    return w;
}

// The turn of the node's chain of parents, its own excluded.
Quaternion parentsTurn(const Node* n) {
    Quaternion q;
    for (const Node* p = n->getParent(); p; p = p->getParent()) {
        // Higher parents go on the left, just as getWorldRotation puts the parents' turn to the
        // left of the node's own.
        q = Quaternion::fromEulerAngles(p->getRotation()) * q;
    }
    return q;
}

Vector3 normalised(Vector3 v) {
    double len = v.length();
    return len > 0 ? v * (1 / len) : v;
}

} // namespace

Node::~Node() {
    // Children held elsewhere outlive this node, so their raw parent pointers must not be left
    // dangling.
    for (const Ptr& c : mChildren) {
        c->mParent = nullptr;
    }
}

Node::Ptr Node::getParentPtr() const {
    return mParent ? std::static_pointer_cast<Node>(mParent->shared_from_this()) : nullptr;
}

void Node::addChild(const Ptr& c) {
    if (!c) {
        return;
    }
    // A node counts as its own ancestor, so this also catches adding it to itself. Testing before
    // the detach leaves the tree unchanged when it throws.
    if (c->isAncestorOf(this)) {
        throw std::logic_error("a node cannot be added under itself: " + c->mName);
    }
    // The caller's reference may be an element of the old parent's child list, which the detach
    // erases; the copy keeps the child alive until it is stored again.
    Ptr child = c;
    child->removeFromParent();
    child->mParent = this;
    mChildren.push_back(child);
    if (mSystem) {
        child->joinSystem(mSystem, actionManager());
    }
}

void Node::removeChild(const Ptr& c) {
    if (!c || c->mParent != this) {
        return;
    }
    // Copied because c may refer to the very list element being erased, and the child is still
    // needed afterwards.
    Ptr child = c;
    std::erase(mChildren, child);
    child->mParent = nullptr;
}

void Node::removeAllChildren() {
    std::vector<Ptr> gone;
    // The list is emptied first and the children are released only on return, after their parent
    // pointers are cleared, so a child's destruction never meets a half-cleared list.
    gone.swap(mChildren);
    for (const Ptr& c : gone) {
        c->mParent = nullptr;
    }
}

void Node::removeFromParent() {
    if (mParent) {
        // The shared pointer made here keeps the node alive through the call, even when the parent
        // held the last reference.
        mParent->removeChild(std::static_pointer_cast<Node>(shared_from_this()));
    }
}

Node::Ptr Node::getChild(std::string_view name, bool recursive) const {
    for (const Ptr& c : mChildren) {
        if (c->mName == name) {
            return c;
        }
    }
    // All direct children are tried before any deeper node, so a direct child wins over a namesake
    // below an earlier sibling.
    if (recursive) {
        for (const Ptr& c : mChildren) {
            if (Ptr found = c->getChild(name, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Node::isAncestorOf(const Node* n) const {
    for (; n; n = n->mParent) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

// Decided by the top of the chain and not by mSystem, which removeChild leaves set.
bool Node::isInScene() const {
    const Node* top = this;
    while (top->mParent) {
        top = top->mParent;
    }
    return top->mSceneRoot;
}

void Node::setEnabled(bool on, bool withDescendants) {
    mEnabled = on;
    if (withDescendants) {
        for (const Ptr& c : mChildren) {
            c->setEnabled(on, true);
        }
    }
}

Vector3 Node::getDirection() const { return rotation(mRotation) * Vector3{0, 0, 1}; }

void Node::setDirection(Vector3 d) {
    if (d.length() == 0) {
        return;
    }
    double yaw = std::atan2(d.x, d.z) * 180 / std::numbers::pi;
    // The y is negated because a positive pitch points down: (0, -1, 0) gives pitch 90, and (1, 0,
    // 0) gives yaw 90 with pitch 0. The length of d does not matter.
    double pitch = std::atan2(-d.y, std::hypot(d.x, d.z)) * 180 / std::numbers::pi;
    mRotation = {pitch, yaw, 0};
}

Vector3 Node::getWorldPosition() const { return worldOf(this).position; }

// The position is kept in the parent's space; without a parent that is world space itself.
void Node::setWorldPosition(Vector3 p) { mPosition = mParent ? mParent->worldToLocal(p) : p; }

Vector3 Node::getWorldDirection() const { return normalised(worldOf(this).linear * Vector3{0, 0, 1}); }

Vector3 Node::getWorldRotation() const {
    return (parentsTurn(this) * Quaternion::fromEulerAngles(mRotation)).normalized().toEulerAngles();
}

void Node::setWorldRotation(Vector3 degrees) {
    Quaternion parents = parentsTurn(this).normalized();
    // The conjugate is the inverse only for a unit quaternion, hence the normalising above. Asking
    // for world bearing 90 under a parent turned by 30 leaves the node's own bearing at 60.
    Quaternion inverse{-parents.x, -parents.y, -parents.z, parents.w};
    mRotation = (inverse * Quaternion::fromEulerAngles(degrees)).normalized().toEulerAngles();
}

// Multiplies axis by axis and ignores turns: (3, 1, 1) under (2, 1, 1) gives (6, 1, 1).
Vector3 Node::getWorldScale() const {
    Vector3 s = mScale;
    for (const Node* p = mParent; p; p = p->mParent) {
        s = {s.x * p->mScale.x, s.y * p->mScale.y, s.z * p->mScale.z};
    }
    return s;
}

Vector3 Node::localToWorld(Vector3 p) const {
    World w = worldOf(this);
    return w.position + w.linear * p;
}

Vector3 Node::worldToLocal(Vector3 p) const {
    World w = worldOf(this);
    // Undoes localToWorld in reverse order, shift first. With a zero scale the inverse falls back
    // to the identity, and the point is only shifted.
    return w.plain ? p - w.position : w.linear.inverse() * (p - w.position);
}

Ray Node::localToWorld(const Ray& ray) const {
    World w = worldOf(this);
    // The direction takes the linear part but no shift, and keeps its stretched length, so the
    // same multiple of it reaches the same point in both spaces.
    return w.plain ? Ray{ray.origin + w.position, ray.direction}
                   : Ray{w.position + w.linear * ray.origin, w.linear * ray.direction};
}

Ray Node::worldToLocal(const Ray& ray) const {
    World w = worldOf(this);
    if (w.plain) {
        return {ray.origin - w.position, ray.direction};
    }
    const Mat3 inverse = w.linear.inverse();
    return {inverse * (ray.origin - w.position), inverse * ray.direction};
}

void Node::addComponent(const std::string& name, std::shared_ptr<Component> c) {
    for (auto& [n, old] : mComponents) {
        if (n == name) {
            old = std::move(c);
            return;
        }
    }
    mComponents.emplace_back(name, std::move(c));
}

void Node::removeComponent(std::string_view name) {
    std::erase_if(mComponents, [&](const auto& p) { return p.first == name; });
}

std::shared_ptr<detail::SlotState> Node::makeSlot() {
    // Ended subscriptions are dropped here, so the list does not grow as they come and go.
    std::erase_if(mSlots, [](const auto& s) { return !s->connected; });
    mSlots.push_back(std::make_shared<detail::SlotState>());
    return mSlots.back();
}

Connection Node::subscribeBeginFrame(std::function<void(double)> fn) {
    auto state = makeSlot();
    if (mSystem) {
        mSystem->addFrameSub(std::static_pointer_cast<Node>(shared_from_this()), state, std::move(fn));
    } else {
        mPendingFrame.emplace_back(state, std::move(fn));
    }
    return Connection(state);
}

void Node::setAdopter(const std::shared_ptr<Node>& node) {
    mAdopter = node;
    // The current position, in the parent's space, is from now on read as a point in the adopter's
    // space.
    mAdoptedAt = mPosition;
    if (!node) {
        mFollow.disconnect();
        return;
    }
    // A change of adopter reuses the running subscription; only the target and the kept point
    // differ.
    if (!mFollow.connected()) {
        mFollow = subscribeBeginFrame([this](double) { followAdopter(); });
    }
}

void Node::followAdopter() {
    const Ptr adopter = mAdopter.lock();
    if (!adopter) {
        mFollow.disconnect();
        return;
    }
    // Adopted at (1, 0, 0) by a node at (10, 0, 0) with bearing 90, this node is put at world (10,
    // 0, -1); setWorldPosition then takes its own parents' transforms out.
    setWorldPosition(adopter->localToWorld(mAdoptedAt));
}

void Node::joinSystem(SceneSystem* system, ActionManager* actions) {
    mSystem = system;
    setActionManager(actions);
    if (!mPendingFrame.empty()) {
        auto self = std::static_pointer_cast<Node>(shared_from_this());
        for (auto& [state, fn] : mPendingFrame) {
            // The same state is passed on, so a Connection given out before the join still
            // controls its subscription. The list is cleared afterwards so that a later join does
            // not register it twice.
            system->addFrameSub(self, state, std::move(fn));
        }
        mPendingFrame.clear();
    }
    for (const Ptr& c : mChildren) {
        c->joinSystem(system, actions);
    }
}

} // namespace engine
