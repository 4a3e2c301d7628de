#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/ui/LayoutReader.h"

namespace engine {

// Loads layout files (JSON, under the resource root; format in res/ui/README.md).
class LayoutLoader {
public:
    explicit LayoutLoader(const FileSystem& files) : mFiles(files) {}

    // Loads a file into an existing root: the file's root properties (not its name) apply to
    // it, the children are built under it and the master layout, if any, is built.
    void loadInto(Widget& root, const std::string& path) const;
    // A new tree from a file.
    Widget::Ptr load(const std::string& path) const;
    // A new tree from text; `name` stands for the file in messages.
    Widget::Ptr loadText(std::string_view text, const std::string& name) const;

private:
    friend class LayoutReader;
    void loadInto(Widget& root, const std::string& path, std::vector<std::string> chain) const;
    std::string read(const std::string& path) const;
    const FileSystem& mFiles;
};

} // namespace engine
