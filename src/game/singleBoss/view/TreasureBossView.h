#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "core/framework/TwoPhase.h"
#include "core/framework/View.h"
#include "game/boss/view/IBossPage.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "game/singleBoss/view/View3DTreasureBossModelComponent.h"

namespace engine {
class ScrollView;
class GridView;
class Widget;
struct WidgetEvent;
} // namespace engine
class TreasureBossBaseVo;

// The treasure hunting ground's page of the boss hub: the levels on the left, the selected
// level's normal and advanced boss side by side on the right with their counters, call items,
// drops, call buttons and gift boxes, and the two boss models on a small stage in the hub's
// model area.
class TreasureBossView : public View, public IBossPage {
public:
    GAME_VIEW(TreasureBossView, View);
    static constexpr std::string_view kModuleName = "TreasureBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/treasureBoss.ui";
    enum BossType { Normal = 1, Super = 2 };
    static constexpr double MaxHeight = 552;
    static constexpr double kDropScale = 0.8;
    static constexpr double kTouchDepth = 10000.0;
    static constexpr int kTouchKind = 2;
    static constexpr const char* kClickSound = "ui_xuanzhong";
    static constexpr const char* kSelectColor = "#ff8604";
    static constexpr const char* kNormalColor = "#d6c2a6";

    // Where the level list scrolls to show an item (top and height from the top of the list's
    // content) at the current offset; none: it stays.
    static std::optional<double> scrollTarget(double top, double height, double offset);
    // The ten-call button's count for n call items held.
    static int tenCallCount(int64_t n);
    // The level item's text: the rebirth level as a Chinese numeral (digits beyond the
    // numerals), a blank and the rebirth word.
    static std::string levelText(int zsLevel);

    using View::View;
    ~TreasureBossView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void showQs(const std::shared_ptr<engine::Widget>& button) override;

    // For tests: the shown pair, the level items in use, the stage.
    const TreasureBossBaseVo* getLeftData() const { return mLeftData; }
    const TreasureBossBaseVo* getRightData() const { return mRightData; }
    const std::vector<std::shared_ptr<engine::Widget>>& getLevelItems() const { return mItems; }
    View3DTreasureBossModelComponent* getStage() const { return mStage.get(); }
    int getSelectIndex() const { return mSelectIndex; }
    const std::shared_ptr<engine::Widget>& getHalf(bool normal) const { return normal ? mNormalArea : mAdvanceArea; }
    IconShakeHelper* getShaker(bool normal) const { return mShakers[normal ? 0 : 1].get(); }

protected:
    void dtor() override;

private:
    void buildLevelList();
    void renderItem(const std::shared_ptr<engine::Widget>& item);
    void updateLockStates();
    void updateRedPoints();
    void scrollToSelect(bool animated);
    void updateView();
    void renderHalf(bool normal, const TreasureBossBaseVo* data);
    void onClickLevel(const std::shared_ptr<engine::Widget>& item);
    void onCall(bool normal, bool ten);
    void onClickBox(bool normal);
    void onClickItemIcon(bool normal);
    void onClickAdd(bool normal);
    void onClickDrop(bool normal);
    void onModelAreaClick(const engine::WidgetEvent& e);
    void onDropEnter(bool normal, const engine::WidgetEvent& e);
    void onDropLeave(const engine::WidgetEvent& e);
    void onPanelUpdate() { updateRedPoints(); updateView(); }
    void onFloorUpdate() { updateLockStates(); }
    void onSynthesisChange() { updateView(); }
    void releaseDrops();
    const TreasureBossBaseVo* dataOf(bool normal) const { return normal ? mLeftData : mRightData; }

    std::vector<int> mLevelList;
    int mSelectIndex = 1;
    const TreasureBossBaseVo* mLeftData = nullptr;
    const TreasureBossBaseVo* mRightData = nullptr;
    std::vector<std::shared_ptr<engine::Widget>> mItems;
    std::vector<std::shared_ptr<engine::Widget>> mSpareItems;
    std::array<std::unique_ptr<IconShakeHelper>, 2> mShakers;
    framework::Owned<View3DTreasureBossModelComponent> mStage;
    ListenerList mModelListeners;
    ListenerList mSynthesisListeners;
    std::shared_ptr<engine::ScrollView> mLevelScroll;
    std::shared_ptr<engine::Widget> mTemplate;
    std::shared_ptr<engine::Widget> mNormalArea;
    std::shared_ptr<engine::Widget> mAdvanceArea;
    std::array<std::shared_ptr<engine::GridView>, 2> mDropGrids;
    std::shared_ptr<engine::Widget> mModelArea;
};
