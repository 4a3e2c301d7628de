#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// The downloadable resource packages. The desktop build downloads none: every resource is
// present unless marked missing.
class SubPackageManager {
public:
    static constexpr std::string_view kModuleName = "SubPackageManager";

    // Whether the resource at the path has arrived, and the path's extension (without the
    // dot; empty when it has none). The kind ("Effect", ...) names the package family.
    std::pair<bool, std::string> checkResExits(std::string_view path, std::string_view kind) const;

    // Whether every resource of the scene (its layout "maps/<tid>") has arrived.
    bool checkSceneResComplete(int64_t sceneTid) const;

    // Marks a resource as not downloaded yet, or downloaded again.
    void setResMissing(std::string_view path, bool missing);

    // Asks whether the resource version changed. The desktop build has no sub-packages: the
    // query is only counted.
    void queryVersionChanged() { ++mVersionQueries; }
    int versionQueries() const { return mVersionQueries; }

    // A download reward can be taken.
    bool getCanGet() const { return mCanGet; }
    // The download service sends SUB_PACKAGE_AWARD_STATE_CHANGE after setting it.
    void setCanGet(bool canGet) { mCanGet = canGet; }

private:
    int mVersionQueries = 0;
    bool mCanGet = false;
    std::set<std::string, std::less<>> mMissing;
};
