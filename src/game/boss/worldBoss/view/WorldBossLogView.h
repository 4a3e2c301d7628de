#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT102.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"

namespace engine {
class GridView;
}

// The kill and drop log: who found which item of the selected world boss, where and when, the
// server's top finds first and marked. It keeps only the records it shows.
class WorldBossLogView : public BaseViewT102 {
public:
    GAME_VIEW(WorldBossLogView, BaseViewT102);
    static constexpr std::string_view kModuleName = "WorldBossLogView";
    static constexpr const char* UI_FILENAME = "ui/boss/worldBossLog.ui";
    static constexpr const char* kTitle = "worldBossLog";

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT102::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<WorldBossDropRecord>& getDataList() const { return mDataList; }
    // The line of a record as its row shows it.
    static std::string logText(const WorldBossDropRecord& record);

private:
    void showList();
    void onItemEnter(const engine::WidgetEvent& e);

    std::shared_ptr<engine::GridView> mGvList;
    engine::Widget::Ptr mNoList;
    engine::ScopedConnection mItemEnter;
    std::vector<WorldBossDropRecord> mDataList;
};
