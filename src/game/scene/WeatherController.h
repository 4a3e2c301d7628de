#pragma once
#include <string>
#include <string_view>

class AppContext;

// Puts a weather scheme on the current scene through the engine's weather. The scheme's
// contents (sky, light, fog) are the engine's: here the name is entered, nothing more.
class WeatherController {
public:
    static constexpr std::string_view kModuleName = "WeatherController";
    explicit WeatherController(AppContext& ctx) : mCtx(ctx) {}

    void setWeather(const std::string& name);
    // The scheme entered last; empty when none.
    const std::string& getWeather() const;

private:
    AppContext& mCtx;
};
