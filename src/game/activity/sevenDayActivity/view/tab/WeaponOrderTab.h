#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"
#include "game/activity/sevenDayActivity/view/tab/SpecialWeaponStage.h"

class PropsGrid;

// The battle pass tab: the ladder of pass stages with a free and a pass reward each, the bar
// on the event progress, the pass icon leading to the purchase, and the special weapon on its
// stage with the button that claims it.
class WeaponOrderTab : public View {
public:
    GAME_VIEW(WeaponOrderTab, View);
    static constexpr std::string_view kModuleName = "WeaponOrderTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/weaponOrderTab.ui";
    static constexpr int64_t kIconEffect = 20001;
    static constexpr int64_t kFireEffect = 20004;
    static constexpr int64_t kReadyEffect = 20005;
    static constexpr int64_t kFlyEffect = 20006;
    static constexpr int kMarkers = 10;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void dtor() override;

    const std::vector<engine::Widget::Ptr>& getRows() const { return mRows; }
    size_t spareRowCount() const { return mSpareRows.size(); }
    bool isFirePlaying() const { return mFire != nullptr; }
    bool isReadyPlaying() const { return mReady != nullptr; }
    std::optional<int64_t> getPendingCall() const { return mPendingCall; }
    const SpecialWeaponStage& getStage() const { return mStage; }
    // How many times the pass-open sequence started.
    int getOpenSequences() const { return mOpenSequences; }

private:
    struct Row {
        engine::Widget::Ptr widget;
        std::vector<PropsGrid*> grids;
    };
    void refresh(bool firstOpen);
    void rebuildLadder(bool firstOpen);
    void fillRow(Row& row, const SevenDayOrderStageRecord& stage, int64_t progress, int orderState);
    void releaseRows();
    void onOrderUpdate(std::optional<int> previous, int now);
    void onProgressUpdate();
    void onIconTap();
    void onMakeTap();
    void onModelTap();
    void fireRule(bool show, bool weapon);
    void startSequence();

    SpecialWeaponStage mStage;
    std::vector<engine::Widget::Ptr> mRows;
    std::vector<std::vector<PropsGrid*>> mRowGrids;
    std::vector<engine::Widget::Ptr> mSpareRows;
    std::shared_ptr<engine::Widget> mIconGlow;
    std::shared_ptr<engine::Widget> mFire;
    std::shared_ptr<engine::Widget> mReady;
    std::optional<int64_t> mPendingCall;
    bool mShowsDivineWeapon = false;
    int mOpenSequences = 0;
};
