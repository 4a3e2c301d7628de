#pragma once
#include <string_view>
#include <map>
#include <memory>
#include <vector>

#include "engine/Forward.h"

// The flying item icons and the currency fly effect. So far only the register of running
// currency effects and their disposal, which the UI manager calls before a full-screen
// window opens.
class FlyPropsIconHelper {
public:
    static constexpr std::string_view kModuleName = "FlyPropsIconHelper";
    // Disposes every running currency effect, of every effect id, from the last one of each.
    void killFlyEffect();

    // A currency effect that started playing enters the register under its effect id.
    void addRunningEffect(int effectId, const std::shared_ptr<engine::Widget>& effect);
    size_t runningEffectCount() const;

private:
    std::map<int, std::vector<std::shared_ptr<engine::Widget>>> mRunningEffects;
};
