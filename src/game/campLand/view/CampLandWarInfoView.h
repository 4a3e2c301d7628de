#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT101.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The military strength: per held station (a post obtained or held), its posts with the
// privilege each grants and the faction's members of the post's rank against its need.
class CampLandWarInfoView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandWarInfoView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandWarInfoView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandWarInfo.ui";
    static constexpr int64_t kEmptyText = 40065;
    static constexpr int64_t kRankTipText = 40062;
    static constexpr int64_t kPrivilegeTipText = 40063;
    static constexpr std::string_view kShort = "#ff5f5f";
    static constexpr std::string_view kMet = "#74fd54";

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The requirement line of a post: short name, ":", the count coloured against the need, "/",
    // the need.
    static std::string requirementText(std::string_view shortName, int64_t count, int64_t need);

private:
    void onStationDetailHandler();
    void onStationEnter(const engine::WidgetEvent& e);
    void onStationLeave(const engine::WidgetEvent& e);
    void onPostEnter(int64_t stationId, int64_t level, const engine::WidgetEvent& e);

    std::shared_ptr<engine::GridView> mGvList;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    // Per shown station entry its post grid's handler, per post cell its icon tap: a reused
    // widget drops what it was bound to before.
    std::map<const engine::Widget*, engine::ScopedConnection> mPostBindings;
    std::map<const engine::Widget*, engine::ScopedConnection> mIconTaps;
};
