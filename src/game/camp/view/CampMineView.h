#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT101.h"
#include "game/camp/model/vo/CampMineLootVo.h"
#include "game/guide/GuideParticipant.h"

namespace engine {
class Button;
class GridView;
class ProgressBar;
class RichLabel;
class Label;
struct WidgetEvent;
} // namespace engine

// The faction mine's main window: on the left the player's own dig (the dig button with the
// digs left, the countdown of a running dig, or the ore to collect), in the middle the mines
// he may rob, sortable, with the robs left, the rob button and the way to the mine log.
class CampMineView : public BaseViewT101 {
public:
    GAME_VIEW(CampMineView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampMineView";
    static constexpr const char* UI_FILENAME = "ui/camp/campMine.ui";
    static constexpr size_t MIN_ITEM = 6;
    static constexpr double REFRESH_TIME = 30;

    explicit CampMineView(const ViewInit& init);

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The order of the rob list for a `MineSortType`: the player's own mine first, then the
    // sort's key (larger first for the descending sorts), equal keys by the second key
    // ascending in both directions.
    static bool lootBefore(int sortType, int64_t ownId, const CampMineLootVo& a, const CampMineLootVo& b);

    const std::vector<CampMineLootVo>& getLootList() const { return mLootList; }
    std::optional<int64_t> getSelectedId() const;

private:
    void onInfoChange();
    void onLootListBack(const std::vector<CampMineLootVo>& list);
    void showLeft();
    void showMiddle();
    void showLootList();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void selectEntry(const CampMineLootVo& entry);
    void markSelection(const engine::Widget& row, size_t index);
    void updateLootButton();
    void onDiggingTick();
    void playDigEffect();
    void playPickaxEffect();
    void stopDigging();
    void sortBy(int down, int up);

    void onBtnDig();
    void onGetAward();
    void onBtnLog();
    void onBtnQs();
    void onBtnLoot();
    void loot(const CampMineLootVo& entry);

    std::shared_ptr<engine::Widget> mLeftArea;
    std::shared_ptr<engine::Widget> mImgLeftBg2;
    std::shared_ptr<engine::Widget> mDigOperateArea;
    std::shared_ptr<engine::Button> mBtnDig;
    std::shared_ptr<engine::RichLabel> mLabDigTimes;
    std::shared_ptr<engine::Widget> mDiggingArea;
    std::shared_ptr<engine::Label> mLabDiggingLastTime;
    std::shared_ptr<engine::ProgressBar> mPbDigging;
    std::shared_ptr<engine::Widget> mGetAwardArea;
    std::shared_ptr<engine::Widget> mHasArea;
    std::shared_ptr<engine::Widget> mNoArea;
    std::shared_ptr<engine::GridView> mGvLoot;
    std::shared_ptr<engine::RichLabel> mLabLootTimes;
    std::shared_ptr<engine::Button> mBtnLoot;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;

    std::vector<CampMineLootVo> mLootList;
    std::optional<CampMineLootVo> mSelected;
    TimerHandle mRefreshTimer;
    TimerHandle mDiggingTimer;
    TimerHandle mDigEffectTimer;
    TimerHandle mPickaxEffectTimer;
    std::shared_ptr<engine::Widget> mAwardEffect1;
    std::shared_ptr<engine::Widget> mAwardEffect2;
    GuideParticipant mGuidePart;
};
