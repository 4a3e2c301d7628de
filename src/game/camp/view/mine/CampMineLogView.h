#pragma once
#include <memory>
#include <string_view>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT102.h"

namespace engine {
class GridView;
}

// The mine log, newest first: robberies of the player's ore (with find help and take back),
// the player's own robberies, take-backs and expired robberies. Opening it clears the HUD's
// log reminder.
class CampMineLogView : public BaseViewT102 {
public:
    GAME_VIEW(CampMineLogView, BaseViewT102);
    static constexpr std::string_view kModuleName = "CampMineLogView";
    static constexpr const char* UI_FILENAME = "ui/camp/campMineLog.ui";

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT102::deactive(); }
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

private:
    void refresh();
    void onRowEnter(size_t index, const engine::Widget::Ptr& row);

    std::shared_ptr<engine::GridView> mGrid;
    engine::ScopedConnection mEnter;
};
