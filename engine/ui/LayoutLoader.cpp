#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/FileSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {

using nlohmann::json;

namespace {

json parse(std::string_view text, const std::string& file) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw LayoutError(file + ": not a valid layout file: " + e.what());
    }
}

const char* typeName(const json& v) { return v.type_name(); }

} // namespace

// --- reader -----------------------------------------------------------------------------

LayoutReader::LayoutReader(const LayoutLoader& loader, std::string file, std::vector<std::string> chain)
    : mLoader(loader), mFile(std::move(file)), mChain(std::move(chain)) {}

void LayoutReader::fail(const std::string& what) const {
    std::string where = mFile;
    if (!mWidget.empty()) {
        where += ": widget '" + mWidget + "'";
    }
    throw LayoutError(where + ": " + what);
}

std::optional<double> LayoutReader::number(const json& e, const char* key) const {
    auto it = e.find(key);
    if (it == e.end()) {
        return std::nullopt;
    }
    if (!it->is_number()) {
        fail(std::string("'") + key + "' must be a number, not " + typeName(*it));
    }
    return it->get<double>();
}

std::optional<int64_t> LayoutReader::integer(const json& e, const char* key) const {
    auto it = e.find(key);
    if (it == e.end()) {
        return std::nullopt;
    }
    if (!it->is_number_integer()) {
        fail(std::string("'") + key + "' must be a whole number");
    }
    return it->get<int64_t>();
}

std::optional<bool> LayoutReader::boolean(const json& e, const char* key) const {
    auto it = e.find(key);
    if (it == e.end()) {
        return std::nullopt;
    }
    if (!it->is_boolean()) {
        fail(std::string("'") + key + "' must be true or false, not " + typeName(*it));
    }
    return it->get<bool>();
}

std::optional<std::string> LayoutReader::string(const json& e, const char* key) const {
    auto it = e.find(key);
    if (it == e.end()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        fail(std::string("'") + key + "' must be a text, not " + typeName(*it));
    }
    return it->get<std::string>();
}

std::optional<std::vector<double>> LayoutReader::numbers(const json& e, const char* key) const {
    auto it = e.find(key);
    if (it == e.end()) {
        return std::nullopt;
    }
    bool ok = it->is_array() && std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); });
    if (!ok) {
        fail(std::string("'") + key + "' must be a list of numbers");
    }
    std::vector<double> out;
    for (const json& v : *it) {
        out.push_back(v.get<double>());
    }
    return out;
}

std::optional<std::vector<std::string>> LayoutReader::strings(const json& e, const char* key) const {
    auto it = e.find(key);
    if (it == e.end()) {
        return std::nullopt;
    }
    bool ok = it->is_array() && std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_string(); });
    if (!ok) {
        fail(std::string("'") + key + "' must be a list of texts");
    }
    return it->get<std::vector<std::string>>();
}

std::optional<Vector2> LayoutReader::pair(const json& e, const char* key) const {
    auto v = numbers(e, key);
    if (!v) {
        return std::nullopt;
    }
    if (v->size() != 2) {
        fail(std::string("'") + key + "' must be a list of two numbers");
    }
    return Vector2{(*v)[0], (*v)[1]};
}

std::optional<Color4F> LayoutReader::color(const json& e, const char* key) const {
    auto s = string(e, key);
    if (!s) {
        return std::nullopt;
    }
    auto c = parseColorText(*s);
    if (!c) {
        fail(std::string("'") + key + "' must be a colour \"#rrggbb\", not \"" + *s + "\"");
    }
    return c;
}

Widget::Ptr LayoutReader::build(const json& entry) {
    if (!entry.is_object()) {
        fail("a widget must be an object, not " + std::string(typeName(entry)));
    }
    std::string saved = mWidget;
    mWidget = string(entry, "name").value_or("");
    std::string kind = string(entry, "kind").value_or("Widget");
    Widget::Ptr w = createWidgetOfKind(kind);
    if (!w) {
        fail("unknown widget kind '" + kind + "'");
    }
    w->setName(mWidget);
    fill(*w, entry);
    mWidget = saved;
    return w;
}

void LayoutReader::fill(Widget& target, const json& entry) {
    if (!entry.is_object()) {
        fail("a widget must be an object, not " + std::string(typeName(entry)));
    }
    std::string saved = mWidget;
    if (mWidget.empty()) {
        mWidget = target.getName();
    }
    try {
        target.loadProperties(entry, *this);
    } catch (const json::exception& e) {
        fail(e.what());
    }
    auto kids = entry.find("children");
    if (kids != entry.end()) {
        if (!kids->is_array()) {
            fail("'children' must be a list of widgets");
        }
        for (const json& c : *kids) {
            target.addChild(build(c));
        }
    }
    mWidget = saved;
}

void LayoutReader::buildMaster(Widget& root, const json& entry) {
    auto master = string(entry, "master");
    if (!master || !root.isMasterUIEnabled()) {
        return;
    }
    if (std::find(mChain.begin(), mChain.end(), *master) != mChain.end()) {
        fail("master layout '" + *master + "' derives from itself");
    }
    Widget::Ptr m = Widget::create(*master);
    m->setAnchorPoint({0, 0});
    m->setSize(root.getSize());
    mLoader.loadInto(*m, *master, mChain);
    m->setSize(root.getSize());
    root.setMasterUI(m);
}

// --- loader -----------------------------------------------------------------------------

std::string LayoutLoader::read(const std::string& path) const {
    std::string text;
    if (!isContainedRelativePath(path)) {
        throw LayoutError(path + ": a layout path must stay inside the resources");
    }
    if (!mFiles.readRes(path, text)) {
        throw LayoutError(path + ": no such layout file");
    }
    return text;
}

void LayoutLoader::loadInto(Widget& root, const std::string& path) const { loadInto(root, path, {}); }

void LayoutLoader::loadInto(Widget& root, const std::string& path, std::vector<std::string> chain) const {
    json doc = parse(read(path), path);
    chain.push_back(path);
    LayoutReader reader(*this, path, chain);
    if (!doc.is_object()) {
        reader.fail("a layout file holds one widget object");
    }
    reader.fill(root, doc);
    reader.buildMaster(root, doc);
}

Widget::Ptr LayoutLoader::load(const std::string& path) const {
    json doc = parse(read(path), path);
    LayoutReader reader(*this, path, {path});
    Widget::Ptr root = reader.build(doc);
    reader.buildMaster(*root, doc);
    return root;
}

Widget::Ptr LayoutLoader::loadText(std::string_view text, const std::string& name) const {
    json doc = parse(text, name);
    LayoutReader reader(*this, name, {name});
    Widget::Ptr root = reader.build(doc);
    reader.buildMaster(*root, doc);
    return root;
}

} // namespace engine
