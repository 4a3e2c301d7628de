#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"
#include "game/base/view/BaseViewT103.h"

namespace engine {
class GridView;
class Widget;
struct WidgetEvent;
} // namespace engine

// The progress gifts of the event: those not yet claimed first, each with its progress line
// in the event currency and its claim button.
class CumulativeAwardView : public BaseViewT103 {
public:
    GAME_VIEW(CumulativeAwardView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CumulativeAwardView";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/cumulativeAwardView.ui";
    static constexpr int64_t kHeaderText = 82020;
    static constexpr int64_t kNotEnoughText = 200010;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // The gifts in the order shown.
    const std::vector<SevenDayProgressGiftRecord>& getShownList() const { return mList; }
    // The progress line of a gift at the event progress.
    static std::string progressText(const std::string& moneyName, const std::string& iconName, int64_t progress,
                                    int64_t need);

private:
    void draw();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    // Its item cell back to the pool.
    void releaseCell(const std::shared_ptr<engine::Widget>& cell);
    void onClickGet(size_t index);

    std::shared_ptr<engine::GridView> mGrid;
    std::vector<SevenDayProgressGiftRecord> mList;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
