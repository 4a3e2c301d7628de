#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/Lifetime.h"

class AppContext;
namespace engine {
class Light;
class Node;
} // namespace engine

// The campfire party's look and sound in the own base: the party weather, the campfire's point
// light taking the shadows over from the scene's main light while the player stands inside the
// campfire circle, and the ambience music; and the shared faction scene's night. The party
// controller owns it and calls it; it hears the circle's and the weather's events itself.
class CampQuestionWeather : public Lifetime {
public:
    explicit CampQuestionWeather(AppContext& ctx);
    ~CampQuestionWeather();
    CampQuestionWeather(const CampQuestionWeather&) = delete;
    CampQuestionWeather& operator=(const CampQuestionWeather&) = delete;

    // The player is in the own base while the party's activity runs.
    bool isCampQuestionState() const;
    // The player stands inside the campfire circle.
    bool getTriggerMark() const { return mTriggerMark; }
    void setTriggerMark(bool inside) { mTriggerMark = inside; }

    void updateWeather();
    void updatePubilcWeather();
    void enterCampFireWeather();
    void leaveCampFireWeather();
    // One frame of the enter and of the leave transition.
    void stepEnter(double dt);
    void stepLeave(double dt);
    bool isTransitionRunning() const { return setShadowIntensityTimer.has_value(); }

    void onUpdataWeatherHandler();
    void onEnterCampTriggerHandler();
    void onLeaveCampTriggerHandler();

private:
    void startTransition(bool enter);
    void stopTransition();
    void onTransitionFrame(double dt);
    void setFinalWeather();
    void setWeather(std::string_view name);
    bool partyWeatherApplies() const;
    std::shared_ptr<engine::Node> findSceneNode(std::string_view name) const;
    std::shared_ptr<engine::Light> pointLight() const;
    std::shared_ptr<engine::Light> mainLight() const;

    AppContext& mCtx;
    bool mTriggerMark = false;
    std::optional<int64_t> setShadowIntensityTimer;
    bool mTransitionEnter = false;
};
