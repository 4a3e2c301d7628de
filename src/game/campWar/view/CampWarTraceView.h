#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/TeamAndAutoView.h"
#include "game/campWar/CampWarController.h"
#include "game/campWar/model/CampWarManager.h"

namespace engine {
class GridView;
class Label;
class Picture;
struct WidgetEvent;
} // namespace engine

// The faction war's page of the trace panel: the title and description before the war, then
// who has damaged the selected tower (per faction) or gate, light gate or arrow tower (the first
// ten players and the own line). The HUD frame opens and closes it with its faction-war mode.
class CampWarTraceView : public TeamAndAutoView, public CampWarTraceHud {
public:
    GAME_VIEW(CampWarTraceView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "CampWarTraceView";
    static constexpr const char* UI_FILENAME = "ui/campWar/campWarTrace.ui";
    static constexpr size_t MAX_GV_ITEM_COUNT = 10;
    static constexpr int64_t kReadyText = 20057;
    static constexpr int64_t kReadyTitle = 20064;
    static constexpr int64_t kCampRankText = 20097;
    static constexpr const char* kOwnColour = "#fff396";
    static constexpr const char* kOtherColour = "#c6c4bb";

    using TeamAndAutoView::TeamAndAutoView;
    ~CampWarTraceView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Areas, title and expansion after the stage or the selected target changed.
    void showTraceInfo() override;
    // The damage rows of the element the war's controller follows.
    void updateList();

    // "3", or ">10" past the rows the list shows.
    static std::string rankText(int64_t rank);

protected:
    void teamPanelChangeFinish() override;

private:
    struct Row {
        engine::Widget::Ptr root;
        std::shared_ptr<engine::Label> labName;
        std::shared_ptr<engine::Label> labHurt;
        std::shared_ptr<engine::Picture> imgIcon;
    };
    void onItemEnter(const engine::WidgetEvent& e);
    void onClickRule();
    void setPlayerItemData(engine::Widget& item, const DoorHurtEntry* data);

    engine::Widget::Ptr mTraceArea;
    std::shared_ptr<engine::Label> mLabTitle;
    engine::Widget::Ptr mReadyArea;
    engine::Widget::Ptr mStartArea;
    engine::Widget::Ptr mTowerArea;
    engine::Widget::Ptr mDoorArea;
    std::shared_ptr<engine::GridView> mGvPlayer;
    engine::Widget::Ptr mSelfItem;
    std::array<Row, 3> mTowerRows;
    std::vector<DoorHurtEntry> mPlayerList;
    bool mListening = false;
    bool mReported = false;
};
