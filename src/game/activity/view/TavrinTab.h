#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/activity/view/DropBadgeRow.h"

namespace engine {
class Button;
class Label;
class Picture;
class ScrollView;
} // namespace engine
class TavrinVo;

// The daily hub's page of the player's random encounters: a card each, two to a row, with the
// time left of a treasure-map run ticking each second; none offers the way to the world
// treasure.
class TavrinTab : public View {
public:
    GAME_VIEW(TavrinTab, View);
    static constexpr std::string_view kModuleName = "TavrinTab";
    static constexpr const char* UI_FILENAME = "ui/activity/eventTab.ui";
    static constexpr double kCellWidth = 452;
    static constexpr double kCellHeight = 119;
    static constexpr double kNameGap = 15;

    struct Cell {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Picture> imgName;
        std::shared_ptr<engine::Widget> dropArea;
        std::shared_ptr<engine::Label> labInfo;
        std::shared_ptr<engine::Label> labTime;
        std::shared_ptr<engine::Button> state0;
        std::shared_ptr<engine::Widget> state1;
        DropBadgeRow drops;
        std::shared_ptr<const TavrinVo> record;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    const std::vector<std::shared_ptr<Cell>>& getCells() const { return mCells; }
    size_t getPoolSize() const { return mPool.size(); }
    double getContentHeight() const;
    bool isTicking() const { return mTimer != 0; }

    // The time line of a treasure-map run that ends at that server time.
    static std::string timeText(int64_t endTime, int64_t now);

private:
    void rebuild();
    std::shared_ptr<Cell> takeCell();
    void fillCell(Cell& cell);
    void onTick();
    void stopTimer();
    void onEmptyClicked();

    std::shared_ptr<engine::ScrollView> mSvEvent;
    std::shared_ptr<engine::Widget> mCellTemplate;
    std::shared_ptr<engine::Widget> mDropTemplate;
    std::shared_ptr<engine::Widget> mConEmpty;
    std::shared_ptr<engine::Button> mBtnEmpty;
    std::vector<std::shared_ptr<Cell>> mCells;
    std::vector<std::shared_ptr<Cell>> mPool;
    int64_t mTimer = 0;
};
