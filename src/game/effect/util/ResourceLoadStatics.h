#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/Forward.h"

enum class ResourceType : int { Model = 1, SceneEffect = 2, Scene = 3, UIEffect = 4, Sound = 5 };

// A developer's record of which assets load once the player is in the world: the first
// load of each path per kind, with its time and the main quest of that moment.
class ResourceLoadStatics {
public:
    static constexpr std::string_view kModuleName = "ResourceLoadStatics";
    struct Record {
        int64_t time = 0; // epoch seconds
        int64_t task = 0; // 0 without a main quest
    };
    using Records = std::map<ResourceType, std::map<std::string, Record, std::less<>>>;

    explicit ResourceLoadStatics(AppContext& ctx) : mCtx(ctx) {}

    // Does nothing unless `DebugResourceLoad` is on and the player has entered a scene.
    void load(ResourceType type, std::string_view url);
    // Writes the records to "{yyyy-mm-dd-hh-MM}_loaded.csv" (device time) in the writable
    // folder, replacing a file of that name. Does nothing unless `DebugResourceLoad` is on.
    void print() const;

    const Records& records() const { return mLoadedDic; }

private:
    AppContext& mCtx;
    Records mLoadedDic;
};
