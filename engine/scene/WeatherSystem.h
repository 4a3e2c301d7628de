#pragma once
#include <memory>
#include <string>

namespace engine {

class Scene;

// The weather of the engine: the scene it draws into (held weakly) and the weather entered
// there, if any. State only.
class WeatherSystem {
public:
    void setScene(const std::shared_ptr<Scene>& scene) { mScene = scene; }
    std::shared_ptr<Scene> getScene() const { return mScene.lock(); }
    void enterWeather(std::string name) { mWeather = std::move(name); }
    void leaveWeather() { mWeather.clear(); }
    // Empty while none is entered.
    const std::string& getWeather() const { return mWeather; }

private:
    std::weak_ptr<Scene> mScene;
    std::string mWeather;
};

} // namespace engine
