#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/activity/model/vo/MainUIActivityVo.h"

// The daily activities, as far as the HUD asks about them: the elements of its activity entry.
class DailyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DailyManager";
    explicit DailyManager(AppContext& ctx) : Model(ctx) {}

    using Ptr = std::shared_ptr<const MainUIActivityVo>;
    // The running limited activities whose function is unlocked and whose configuration asks
    // for an icon, heaviest first; then the one in preparation unless it runs; then the
    // random encounters that can still be done.
    std::vector<Ptr> getEnterIconList() const;
};
