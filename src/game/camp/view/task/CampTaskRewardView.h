/*
 * Declares a window whose rows live in two vectors, one for those on screen and one for spares. A
 * row moves between the two together with its widget and item cells, so a rebuild clones new
 * widgets just when the spares run out.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "game/base/view/BaseViewT103.h"

namespace engine {
class ScrollView;
} // namespace engine
class PropsGrid;

// The faction tasks' cumulative awards: one row per award step with its exp progress, its
// rewards and its take button. Rows and their item cells are pooled inside the window.
class CampTaskRewardView : public BaseViewT103 {
public:
    GAME_VIEW(CampTaskRewardView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampTaskRewardView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_task_award.ui";
    static constexpr int64_t kExpText = 14272;
    static constexpr int64_t kCaptionExpText = 14278;
    static constexpr int64_t kCaptionAwardText = 14284;
    static constexpr int64_t kResetText = 14283;
    static constexpr double kRowHeight = 100;
    static constexpr double kGridScale = 0.7;
    static constexpr double kGridStep = 70;
    static constexpr double kStripWidth = 220;
    static constexpr double kWideStripWidth = 270;
    static constexpr std::string_view kReached = "#74fd54";
    static constexpr std::string_view kNotReached = "#c6c4bb";

    // One shown step.
    struct Row {
        int id = 0;
        int64_t needExp = 0;
        // Task exp copied when the list was built; the take button is judged by this copy.
        int64_t exp = 0;
        bool taken = false;
        engine::Widget::Ptr widget;
        // Cells obtained from PropsGrid::getItem, in reward order. They are given back with
        // cache(), not deleted by the row.
        std::vector<PropsGrid*> grids;
    };

    using BaseViewT103::BaseViewT103;
    ~CampTaskRewardView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // The reference stays good, but its contents are replaced on each rebuild, so don't keep
    // pointers to single rows.
    const std::vector<Row>& getRows() const { return mRows; }
    size_t spareRowCount() const { return mSpareRows.size(); }

private:
    void buildList(bool animated);
    void returnRows();
    Row takeRow();
    void fillRow(Row& row);
    void onGetAwardUpdate(const int& id);
    void onTakeClicked(int id);

    ListenerList mTaskListeners;
    std::shared_ptr<engine::ScrollView> mList;
    engine::Widget::Ptr mRowTemplate;
    std::vector<Row> mRows;
    // Hidden rows, still attached to mList, that takeRow hands out from the back.
    std::vector<Row> mSpareRows;
};
