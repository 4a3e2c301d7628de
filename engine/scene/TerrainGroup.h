#pragma once
#include <string>

namespace engine {

// The terrain group of a paged scene: its detail definitions (the file that names the terrain
// detail textures). State only, with counters that tests read.
class TerrainGroup {
public:
    void unloadDetailDefinitions() {
        mDetails.clear();
        ++mUnloads;
    }
    void loadDetailDefinitions(std::string path) {
        mDetails = std::move(path);
        ++mLoads;
    }
    // Empty while none are loaded.
    const std::string& getDetailDefinitions() const { return mDetails; }
    int detailLoads() const { return mLoads; }
    int detailUnloads() const { return mUnloads; }

private:
    std::string mDetails;
    int mLoads = 0;
    int mUnloads = 0;
};

} // namespace engine
