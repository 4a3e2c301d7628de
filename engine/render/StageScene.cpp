/*
 * Turns a JSON scene resource into engine nodes in two steps. load() checks and parses the file
 * into plain entries, and loadArea() later builds nodes from those entries under the scene root.
 * Area marks, built nodes and parsed entries are kept apart, and each is dropped by its own call:
 * clearAllAreas(), unloadAllAreas() and unload(). To build the nodes again, call unloadAllAreas(),
 * then clearAllAreas(), then loadArea(0, 0) while a resource is loaded.
 */
#include "engine/render/StageScene.h"

#include <nlohmann/json.hpp>

#include "engine/scene/BakedModel.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Sector.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

// Takes exactly three numbers or nothing: [1, 2] and [1, 2, "3"] both give none, so a caller never
// gets a half-read vector.
std::optional<Vector3> vec(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() != 3) {
        return std::nullopt;
    }
    for (const auto& v : *it) {
        if (!v.is_number()) {
            return std::nullopt;
        }
    }
    return Vector3{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>()};
}

double number(const nlohmann::json& o, const char* key, double fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

bool flag(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

const nlohmann::json* object(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_object() ? &*it : nullptr;
}

// A node goes in before its children, which gives findNodesWith() its depth-first order.
void collect(const Node::Ptr& n, std::string_view component, std::vector<Node::Ptr>& out) {
    if (n->hasComponent(component)) {
        out.push_back(n);
    }
    for (const auto& c : n->getChildren()) {
        collect(c, component, out);
    }
}

} // namespace

// Parsed on its own so that the nested entry type stays private to the class.
struct StageSceneParse {
    // Entry is deduced from the vector passed in, so the private type is never named here.
    // Anything but an array leaves out as it was.
    template <class Entry>
    static void nodes(const nlohmann::json& list, std::vector<Entry>& out) {
        if (!list.is_array()) {
            return;
        }
        for (const auto& e : list) {
            // Skipping an entry skips its whole subtree too, since the children are read further
            // down.
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                continue;
            }
            Entry s;
            s.name = e["name"].get<std::string>();
            s.position = vec(e, "position").value_or(Vector3{});
            s.rotation = vec(e, "rotation").value_or(Vector3{});
            s.scale = vec(e, "scale").value_or(Vector3{1, 1, 1});
            // The entries are given a value: Clang does not count a nested record with default
            // member values as default-constructible inside its enclosing class.
            if (const nlohmann::json* c = object(e, "camera")) {
                s.camera.emplace(typename Entry::CameraEntry{});
                // The fallback is the value the entry already holds, so a missing or mistyped key
                // keeps the default from the header, such as 0.1 for near.
                s.camera->nearClip = number(*c, "near", s.camera->nearClip);
                s.camera->farClip = number(*c, "far", s.camera->farClip);
                s.camera->fov = number(*c, "fov", s.camera->fov);
            }
            if (const nlohmann::json* l = object(e, "light")) {
                s.light.emplace(typename Entry::LightEntry{});
                s.light->directional = flag(*l, "directional");
                s.light->castShadows = flag(*l, "castShadows");
                s.light->split = number(*l, "split", 0);
            }
            if (const nlohmann::json* sec = object(e, "sector")) {
                s.sector.emplace(typename Entry::SectorEntry{});
                // A fraction is cut off, not rounded: 2.7 becomes 2.
                s.sector->type = static_cast<int>(number(*sec, "type", 0));
                if (const nlohmann::json* p = object(*sec, "params")) {
                    for (const auto& [k, v] : p->items()) {
                        // Parameters are text only; one written as a number or a boolean is
                        // dropped, not converted.
                        if (v.is_string()) {
                            s.sector->params.emplace(k, v.template get<std::string>());
                        }
                    }
                }
            }
            if (const nlohmann::json* b = object(e, "bakedModel")) {
                if (const nlohmann::json* box = object(*b, "bounds")) {
                    auto lo = vec(*box, "min");
                    auto hi = vec(*box, "max");
                    // Both corners are needed. With one missing or malformed the entry has no
                    // bounds, and build() then adds no baked model.
                    if (lo && hi) {
                        s.bakedBounds = Box3::of(*lo, *hi);
                    }
                }
            }
            // No type check is needed here, because nodes() ignores a value that is not an array.
            if (auto kids = e.find("children"); kids != e.end()) {
                nodes(*kids, s.children);
            }
            out.push_back(std::move(s));
        }
    }
};

// The settings and the loader are taken from the scene, so mScene must stay declared before
// mRender and mLoader: members are initialised in declaration order.
StageScene::StageScene(SceneSystem& system, const FileSystem& files, std::string name)
    : mName(std::move(name)), mFiles(files), mScene(EndlessScene::create(system)),
      mRender(EndlessScene::renderSettings(*mScene)), mLoader(EndlessScene::loader(*mScene)) {}

StageScene::~StageScene() {
    // The nodes of the scene go with it, whoever still holds one of them.
    mAreaNodes.clear();
}

// Every check comes before the first member is changed, so a failed load leaves an earlier
// resource, its path and the counters as they were.
bool StageScene::load(const std::string& path, std::string* why) {
    auto fail = [&](std::string text) {
        if (why) {
            *why = std::move(text) + ": " + path;
        }
        return false;
    };
    if (mDetached) {
        return fail("the scene is detached");
    }
    if (!isContainedRelativePath(path) || mFiles.resolveRes(path).empty()) {
        return fail("a scene resource outside the resources");
    }
    std::string text;
    if (!mFiles.isResFile(path) || !mFiles.readRes(path, text)) {
        return fail("no scene resource");
    }
    // The last argument turns exceptions off; malformed text gives a discarded value, which the
    // object check below rejects.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        return fail("not a scene description");
    }
    std::vector<NodeEntry> nodes;
    // A document without "nodes" still loads, as a scene with no entries.
    if (auto list = doc.find("nodes"); list != doc.end()) {
        StageSceneParse::nodes(*list, nodes);
    }
    // Replaces only the entries. Nodes already built stay in the scene, and an area still marked
    // as loaded is not rebuilt from the new file.
    mNodes = std::move(nodes);
    mPath = path;
    mLoaded = true;
    ++mCounters.loads;
    return true;
}

// The camera decides which node type is created, while light, sector and baked model are
// components added to it, so one entry can carry all of them. Children are built recursively, each
// subtree complete before it is attached.
Node::Ptr StageScene::build(const NodeEntry& entry) {
    Node::Ptr n;
    if (entry.camera) {
        Camera::Ptr c = Camera::create(entry.name);
        c->setNearClip(entry.camera->nearClip);
        c->setFarClip(entry.camera->farClip);
        c->setFov(entry.camera->fov);
        n = c;
    } else {
        n = Node::create(entry.name);
    }
    n->setPosition(entry.position);
    n->setRotation(entry.rotation);
    n->setScale(entry.scale);
    if (entry.light) {
        auto l = n->createComponent<Light>(Light::kComponentName);
        l->directional = entry.light->directional;
        l->castShadows = entry.light->castShadows;
        l->shadowCascade[0] = entry.light->split;
    }
    if (entry.sector) {
        auto s = n->createComponent<Sector>(Sector::kComponentName);
        s->type = entry.sector->type;
        s->params = entry.sector->params;
    }
    if (entry.bakedBounds) {
        n->createComponent<BakedModel>(BakedModel::kComponentName)->localBounds = *entry.bakedBounds;
    }
    for (const NodeEntry& c : entry.children) {
        n->addChild(build(c));
    }
    return n;
}

void StageScene::loadArea(int x, int y) {
    if (!mLoaded || mDetached || isAreaLoaded(x, y)) {
        return;
    }
    // The mark is set for any coordinates, with or without nodes: loadArea(2, 3) counts as a load
    // and makes isAreaLoaded(2, 3) true, but adds nothing to the scene.
    mAreas.insert({x, y});
    ++mCounters.areaLoads;
    if (x != 0 || y != 0) {
        return;
    }
    for (const NodeEntry& entry : mNodes) {
        Node::Ptr n = build(entry);
        mScene->getRoot()->addChild(n);
        // The handle is kept so that unloadAllAreas() can find the node again. The move empties n,
        // so it must follow addChild().
        mAreaNodes.push_back(std::move(n));
    }
}

// The area marks stay, so loadArea(0, 0) does nothing afterwards until clearAllAreas() has run.
void StageScene::unloadAllAreas() {
    for (const Node::Ptr& n : mAreaNodes) {
        n->removeFromParent();
    }
    mAreaNodes.clear();
    ++mCounters.areaUnloads;
}

// Built nodes stay under the root. Without unloadAllAreas() first, the next loadArea(0, 0) adds a
// second set beside them.
void StageScene::clearAllAreas() {
    mAreas.clear();
    ++mCounters.areaClears;
}

// Nodes already built and area marks are left alone; loadArea() does nothing until the next
// load().
void StageScene::unload() {
    mNodes.clear();
    mPath.clear();
    mLoaded = false;
    ++mCounters.unloads;
}

void StageScene::detach() {
    if (mDetached) {
        return;
    }
    // Nothing sets this back, so load() and loadArea() refuse from here on, and a second detach()
    // is not counted.
    mDetached = true;
    mScene->clearContent();
    mAreaNodes.clear();
    ++mCounters.detaches;
}

Node::Ptr StageScene::findNode(std::string_view name) const { return mScene->getRoot()->getChild(name, true); }

std::vector<Node::Ptr> StageScene::findNodesWith(std::string_view componentName) const {
    std::vector<Node::Ptr> out;
    // Starts at the root's children, so the root itself is never in the result.
    for (const auto& c : mScene->getRoot()->getChildren()) {
        collect(c, componentName, out);
    }
    return out;
}

} // namespace engine
