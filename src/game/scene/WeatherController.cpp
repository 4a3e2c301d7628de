/*
 * Both calls go straight to the engine's weather system, so no scheme name is kept on this side.
 */
#include "game/scene/WeatherController.h"

#include "core/common/AppContext.h"
#include "engine/Engine.h"
#include "engine/scene/WeatherSystem.h"

void WeatherController::setWeather(const std::string& name) { mCtx.engine().scenes().weather().enterWeather(name); }

const std::string& WeatherController::getWeather() const { return mCtx.engine().scenes().weather().getWeather(); }
