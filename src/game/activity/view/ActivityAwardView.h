#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT103.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
class RichLabel;
class ScrollView;
} // namespace engine

// Today's activity points against the day's cap, and the award tiers of the current rebirth
// level with their claim buttons: unclaimed first, then claimed.
class ActivityAwardView : public BaseViewT103 {
public:
    GAME_VIEW(ActivityAwardView, BaseViewT103);
    static constexpr std::string_view kModuleName = "ActivityAwardView";
    static constexpr const char* UI_FILENAME = "ui/activity/activityAward.ui";
    static constexpr double kRowGap = 2;
    static constexpr double kGridScale = 0.7;
    static constexpr int64_t kNotReachedText = 8027;
    static constexpr int64_t kNeedText = 202003;

    // One tier's row, made once from the template and reused.
    struct Row {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Widget> itemArea;
        std::shared_ptr<engine::Widget> conGot;
        std::shared_ptr<engine::Widget> imgGot;
        std::shared_ptr<engine::Button> btnGet;
        std::shared_ptr<engine::RichLabel> labDesc;
        int64_t index = 0;
    };

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The rows shown, top to bottom.
    const std::vector<std::shared_ptr<Row>>& getRows() const { return mRows; }
    size_t getPoolSize() const { return mPool.size(); }

protected:
    void dtor() override;

private:
    void refresh();
    void updateList();
    void updateProgress();
    void returnRows();
    std::shared_ptr<Row> takeRow();
    void fillRow(Row& row, int64_t index);
    void onClaim(const Row& row);

    std::shared_ptr<engine::ScrollView> mSvAward;
    std::shared_ptr<engine::Widget> mRowTemplate;
    std::shared_ptr<engine::Widget> mPoolHolder;
    std::shared_ptr<engine::ProgressBar> mPbScore;
    std::shared_ptr<engine::Label> mLabProgress;
    std::vector<std::shared_ptr<Row>> mRows;
    std::vector<std::shared_ptr<Row>> mPool;
};
