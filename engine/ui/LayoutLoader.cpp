/*
 * Turns layout files in JSON into widget trees. LayoutLoader reads and parses a file, then a
 * LayoutReader builds the root, its children recursively and last the master layout, which goes
 * back through the loader with the chain of files opened so far. The reader's path of names bounds
 * the nesting and names the widget in errors, while the chain stops master layouts that lead back
 * to themselves. Bad content is reported as a LayoutError that starts with the file name.
 */
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <new>
#include <nlohmann/json.hpp>

#include "engine/storage/FileSystem.h"
#include "engine/text/HexColor.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {

using nlohmann::json;

namespace {

// Finds where a text stops being JSON the reader can take: a number out of range, say,
// whose own error does not tell.
struct ErrorPlace : nlohmann::json_sax<json> {
    size_t offset = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false ends the parse at the first error, so `offset` keeps that place; the other
    // handlers return true to go on.
    bool parse_error(size_t at, const std::string&, const json::exception&) override {
        offset = at;
        return false;
    }
};

std::string placeOf(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    std::string_view before = text.substr(0, offset);
    size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    size_t lineStart = before.rfind('\n');
    size_t column = lineStart == std::string_view::npos ? offset : offset - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parse_error handler comes first because json::exception is its base and would catch it too.
// A parse_error already tells its place; for the others the text is parsed a second time to find
// it.
json parse(std::string_view text, const std::string& file) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw LayoutError(file + ": not a valid layout file: " + e.what());
    } catch (const json::exception& e) {
        ErrorPlace place;
        json::sax_parse(text, &place);
        throw LayoutError(file + ": not a valid layout file: " + placeOf(text, place.offset) + ": " + e.what());
    }
}

const char* typeName(const json& v) { return v.type_name(); }

} // namespace

// --- reader -----------------------------------------------------------------------------

LayoutReader::LayoutReader(const LayoutLoader& loader, std::string file, std::vector<std::string> chain)
    : mLoader(loader), mFile(std::move(file)), mChain(std::move(chain)) {}

// One widget being read: its name joins the path, within the depth allowed.
class LayoutReader::Level {
public:
    Level(LayoutReader& r, std::string name) : mReader(r) {
        r.mPath.push_back(std::move(name));
        if (r.mPath.size() > kMaxDepth) {
            // The text is taken while the name is still on the path, so the message shows the
            // widget that went too deep. The name is then popped by hand, because a constructor
            // that throws gets no destructor call.
            std::string path = r.pathText();
            r.mPath.pop_back();
            throw LayoutError(r.mFile + ": widget path '" + path + "': widgets nested deeper than " +
                              std::to_string(kMaxDepth) + " levels");
        }
    }
    ~Level() { mReader.mPath.pop_back(); }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    LayoutReader& mReader;
};

std::string LayoutReader::pathText() const {
    // A path as deep as the limit is shortened in the middle.
    constexpr size_t kEnds = 4;
    std::string out;
    for (size_t i = 0; i < mPath.size(); ++i) {
        // Up to 12 levels are printed whole. With 20, names 0 to 3 are followed by "/..." and i
        // becomes 15, which the loop raises to 16, so the last four names follow.
        if (mPath.size() > 3 * kEnds && i == kEnds) {
            out += "/...";
            i = mPath.size() - kEnds - 1;
            continue;
        }
        if (i > 0) {
            out += '/';
        }
        out += mPath[i].empty() ? "?" : mPath[i];
    }
    return out + " (" + std::to_string(mPath.size()) + " levels)";
}

// Does not return: the callers use the checked value right after it. Only the innermost widget is
// named, and an unnamed one is left out.
void LayoutReader::fail(const std::string& what) const {
    std::string where = mFile;
    if (!mPath.empty() && !mPath.back().empty()) {
        where += ": widget '" + mPath.back() + "'";
    }
    throw LayoutError(where + ": " + what);
}

// A missing key gives nullopt, which leaves the default to the caller, while a value of the wrong
// kind is an error. A JSON null is a value and so fails too. The readers below follow the same
// rule.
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
    // Goes by how the number is written: 3 passes, but 3.0 is read as a float and fails.
    if (!it->is_number_integer()) {
        fail(std::string("'") + key + "' must be a whole number");
    }
    // An unsigned value above INT64_MAX would turn negative in the conversion below.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        fail(std::string("'") + key + "' is out of range");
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
    // The array test comes first, so that an object whose values are all numbers is not taken for
    // a list. An empty list passes and gives an empty vector.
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
    auto c = text::readHexColor(*s, text::HashMarks::Leading);
    if (!c) {
        fail(std::string("'") + key + "' must be a colour \"#rrggbb\", not \"" + *s + "\"");
    }
    return c;
}

Widget::Ptr LayoutReader::build(const json& entry) {
    if (!entry.is_object()) {
        fail("a widget must be an object, not " + std::string(typeName(entry)));
    }
    // Entered before the kind is read, so that errors about the kind already name this widget. The
    // name leaves the path when `level` goes out of scope, on a throw as well.
    Level level(*this, string(entry, "name").value_or(""));
    std::string kind = string(entry, "kind").value_or("Widget");
    Widget::Ptr w = createWidgetOfKind(kind);
    if (!w) {
        fail("unknown widget kind '" + kind + "'");
    }
    w->setName(mPath.back());
    read(*w, entry);
    return w;
}

// Reads an entry into a widget that already exists, so no kind is looked up here, and the path
// takes the target's present name, not the one in the entry.
void LayoutReader::fill(Widget& target, const json& entry) {
    if (!entry.is_object()) {
        fail("a widget must be an object, not " + std::string(typeName(entry)));
    }
    Level level(*this, target.getName());
    read(target, entry);
}

void LayoutReader::read(Widget& target, const json& entry) {
    try {
        target.loadProperties(entry, *this);
    } catch (const LayoutError&) {
        // Already carries its file and widget; wrapping it again would put a second place in
        // front.
        throw;
    } catch (const std::bad_alloc&) {
        // Running out of memory is not a mistake in the layout, so it is not reported as one.
        throw;
    } catch (const std::exception& e) {
        fail(e.what());
    }
    auto kids = entry.find("children");
    if (kids != entry.end()) {
        if (!kids->is_array()) {
            fail("'children' must be a list of widgets");
        }
        std::vector<Widget::Ptr> built;
        built.reserve(kids->size());
        for (const json& c : *kids) {
            // Calls back into read() for the child's own children, with Level bounding the depth.
            // The children are added together after the loop, so if one fails the target gets none
            // of this list.
            built.push_back(build(c));
        }
        target.addChildren(built);
    }
}

// Runs after the root has been read, since it uses the root's final size and its master setting.
// Without a "master" key, or with masters turned off, it does nothing.
void LayoutReader::buildMaster(Widget& root, const json& entry) {
    auto master = string(entry, "master");
    if (!master || !root.isMasterUIEnabled()) {
        return;
    }
    // The chain holds this file and those that led to it: if a.json names b.json as master and
    // b.json names a.json, the second step finds a.json here and fails instead of loading forever.
    if (std::find(mChain.begin(), mChain.end(), *master) != mChain.end()) {
        fail("master layout '" + *master + "' derives from itself");
    }
    if (mChain.size() >= kMaxDepth) {
        fail("master layouts nested deeper than " + std::to_string(kMaxDepth) + " files");
    }
    Widget::Ptr m = Widget::create(*master);
    m->setAnchorPoint({0, 0});
    // Set before loading, so the master is read at the root's size, and again afterwards, because
    // the file's own properties may change it.
    m->setSize(root.getSize());
    mLoader.loadInto(*m, *master, mChain);
    m->setSize(root.getSize());
    root.setMasterUI(m);
}

// --- loader -----------------------------------------------------------------------------

std::string LayoutLoader::read(const std::string& path) const {
    std::string text;
    // Checked before any read, so a path leading out of the resources fails without the file being
    // opened.
    if (!mFiles.isInsideRes(path)) {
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
    // The chain is a copy of the caller's, and this file must be on it before the reader is made,
    // or a master naming itself would go unnoticed.
    chain.push_back(path);
    LayoutReader reader(*this, path, chain);
    // Checked here for a message about the whole file; no widget is on the path yet, so only the
    // file is named.
    if (!doc.is_object()) {
        reader.fail("a layout file holds one widget object");
    }
    reader.fill(root, doc);
    reader.buildMaster(root, doc);
}

Widget::Ptr LayoutLoader::load(const std::string& path) const {
    json doc = parse(read(path), path);
    LayoutReader reader(*this, path, {path});
    // Unlike loadInto(), the root is made from the file's own kind. build() also rejects a
    // document that is not an object before buildMaster() looks for keys in it.
    Widget::Ptr root = reader.build(doc);
    reader.buildMaster(*root, doc);
    return root;
}

Widget::Ptr LayoutLoader::loadText(std::string_view text, const std::string& name) const {
    json doc = parse(text, name);
    // The name stands in for a path in messages and in the chain, so a text whose master has that
    // same name is refused as deriving from itself.
    LayoutReader reader(*this, name, {name});
    Widget::Ptr root = reader.build(doc);
    reader.buildMaster(*root, doc);
    return root;
}

} // namespace engine
