#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace engine {

// The on-screen debug overlay: a runtime panel of named rows and a statistics panel.
class DebugOverlay {
public:
    static constexpr int kDefaultFontSize = 16;

    void attach(const Scene::Ptr& scene) { mScene = scene; }
    Scene::Ptr getScene() const { return mScene.lock(); }

    void setRuntimeVisible(bool on) { mRuntime = on; }
    bool isRuntimeVisible() const { return mRuntime; }
    void setStatsVisible(bool on) { mStats = on; }
    bool isStatsVisible() const { return mStats; }
    void setFontSize(int size) { mFontSize = size; }
    int getFontSize() const { return mFontSize; }

    // A row of the runtime panel; setting a row again replaces its text.
    void setRow(std::string_view name, std::string text);
    std::optional<std::string> getRow(std::string_view name) const;
    size_t rowCount() const { return mRows.size(); }

private:
    std::weak_ptr<Scene> mScene;
    bool mRuntime = false;
    bool mStats = false;
    int mFontSize = kDefaultFontSize;
    std::map<std::string, std::string, std::less<>> mRows;
};

} // namespace engine
