#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Forward.h"
#include "engine/ui/Widget.h"

namespace engine {

// A layout that cannot be loaded: missing, not JSON, an unknown kind, a property of the
// wrong type, widgets nested too deep. The text names the file and the place.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a widget kind reads its layout properties with. Every getter answers nothing when the
// key is absent and fails (LayoutError naming the file and the widget) when the value has the
// wrong type.
class LayoutReader {
public:
    // Widgets nested deeper than this (through children or an item model) are refused: the
    // tree is built recursively, and files may come from a downloaded package.
    static constexpr size_t kMaxDepth = 100;

    LayoutReader(const LayoutLoader& loader, std::string file, std::vector<std::string> chain);

    const std::string& file() const { return mFile; }
    [[noreturn]] void fail(const std::string& what) const;

    std::optional<double> number(const nlohmann::json& entry, const char* key) const;
    std::optional<int64_t> integer(const nlohmann::json& entry, const char* key) const;
    std::optional<bool> boolean(const nlohmann::json& entry, const char* key) const;
    std::optional<std::string> string(const nlohmann::json& entry, const char* key) const;
    // [a, b]
    std::optional<Vector2> pair(const nlohmann::json& entry, const char* key) const;
    std::optional<std::vector<double>> numbers(const nlohmann::json& entry, const char* key) const;
    std::optional<std::vector<std::string>> strings(const nlohmann::json& entry, const char* key) const;
    // "#rrggbb"
    std::optional<Color4F> color(const nlohmann::json& entry, const char* key) const;

    // Builds a widget of the entry's kind with its properties and children.
    Widget::Ptr build(const nlohmann::json& entry);
    // Reads the entry into an existing widget: properties (not its name) and children.
    void fill(Widget& target, const nlohmann::json& entry);
    // The master layout named by a file's root entry, unless the root has it switched off.
    void buildMaster(Widget& root, const nlohmann::json& entry);

private:
    class Level;
    void read(Widget& target, const nlohmann::json& entry);
    std::string pathText() const;

    const LayoutLoader& mLoader;
    std::string mFile;
    std::vector<std::string> mChain; // files being loaded, to refuse a master cycle
    std::vector<std::string> mPath;  // names of the widgets being read, outermost first
};

} // namespace engine
