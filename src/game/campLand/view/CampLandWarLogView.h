#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT101.h"
#include "game/campLand/model/CampLandManager.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The war log: the own faction's badge and level, its station counts per size and its territory
// events, newest first.
class CampLandWarLogView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandWarLogView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandWarLogView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandWarLog.ui";

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT101::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // An event's text: the language text with its placeholders filled, in order, by the event's
    // values, each escaped; an attack's fourth value becomes its share of the station's full
    // progress (`maxValue`), unless that is unknown or 0.
    static std::string eventText(const CampLandManager::WarLogEntry& entry, std::optional<int64_t> maxValue);

private:
    void updateCampInfo();
    void onWarLogHandler();
    void onLogEnter(const engine::WidgetEvent& e);

    std::shared_ptr<engine::GridView> mGvLog;
    engine::ScopedConnection mEnter;
};
