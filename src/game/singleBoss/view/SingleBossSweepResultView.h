#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "game/singleBoss/ISingleBossSweepResultView.h"

class PropsVo;
namespace engine {
class Button;
class GridView;
class ScrollView;
} // namespace engine

// What a sweep brought: one row per swept boss, revealed one per 0.4 s with a sound and a
// slide (the newest on top), the close button usable a second after the last row.
class SingleBossSweepResultView : public View, public ISingleBossSweepResultView {
public:
    GAME_VIEW(SingleBossSweepResultView, View);
    static constexpr std::string_view kModuleName = "SingleBossSweepResultView";
    static constexpr const char* UI_FILENAME = "ui/boss/singleBossSweepResult.ui";
    static constexpr double kStepTime = 0.4, kSlideTime = 0.4, kSlideStagger = 0.08, kEnableDelay = 1.0;
    static constexpr double kShortListHeight = 310, kLongListHeight = 395, kAreaExtra = 265;
    static constexpr double kCellScale = 0.8;
    static constexpr int64_t kLevelText = 2031, kCloseText = 60210, kTitleEffect = 8015;
    static constexpr const char* kEnterEffect = "ui/interface/geren_boss/fx_ui_geren_boss_shuaxin_001.effect";
    static constexpr const char* kHeadEffect = "ui/interface/geren_boss/fx_ui_geren_boss_baoxiang_001.effect";
    static constexpr const char* kTableEffect = "ui/interface/geren_boss/fx_ui_geren_boss_table_001.effect";

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void dtor() override;

    void setData(const Results& list) override;

    bool isCloseUsable() const { return mCloseUsable; }
    // The rows made so far (visible or not), in entry order after sorting.
    const std::vector<std::shared_ptr<engine::Widget>>& getRows() const;
    // The boss of each entry in the order the rows take them.
    std::vector<int64_t> getEntryOrder() const;

private:
    struct Row {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::GridView> grid;
        std::vector<std::shared_ptr<PropsVo>> awards;
    };
    struct Entry {
        int64_t bossTid = 0;
        std::vector<std::shared_ptr<PropsVo>> awards;
    };
    void reset();
    void revealStep();
    void fillRow(size_t index);
    void setCloseLook(bool usable);
    void onClose();
    Row& rowAt(size_t index);

    std::shared_ptr<engine::ScrollView> mList;
    std::shared_ptr<engine::Widget> mContent;
    std::shared_ptr<engine::Widget> mTemplate;
    std::shared_ptr<engine::Widget> mShowArea;
    std::shared_ptr<engine::Button> mBtnClose;
    std::vector<Row> mRowData;
    mutable std::vector<std::shared_ptr<engine::Widget>> mRowWidgets;
    std::vector<Entry> mEntries;
    // The entry the next reveal step shows (1-based, counting down).
    size_t mNext = 0;
    bool mCloseUsable = false;
    TimerHandle mRevealTimer;
    TimerHandle mEnableDelay;
};
