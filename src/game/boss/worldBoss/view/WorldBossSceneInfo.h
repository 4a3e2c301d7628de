#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/TeamAndAutoView.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The world boss's trace panel in its maps. Two faces: the floor's bosses with their revive
// countdowns (a tap makes the boss the target and goes to fight it), and the hurt ranking of
// the boss whose area the player stands in, with the own row, the assisting mates' rows and the
// button that asks the faction for help.
class WorldBossSceneInfo : public TeamAndAutoView {
public:
    GAME_VIEW(WorldBossSceneInfo, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "WorldBossSceneInfo";
    static constexpr const char* UI_FILENAME = "ui/boss/worldBossSceneInfo.ui";
    // The hurt view's two layouts: full without assist rows, compact with them.
    static constexpr double Hurt_MAX_Height = 135;
    static constexpr double Hurt_Min_Height = 70;
    static constexpr double My_Hurt_MaxY = 175;
    static constexpr double My_Hurt_MinY = 103;
    static constexpr int kAssistRows = 3;

    // A ranking or assist row's amount: whole units above 10,000,000, else one decimal.
    static std::string hurtText(int64_t hurt);
    // The own row's rank: ">5." past 5.
    static std::string myRankText(int64_t rank);

    // Where the boss list scrolls for the target at position n (from 1) of `count` bosses,
    // rows `step` high: to the top, to the bottom, or with the target's row at the top.
    struct ListScroll {
        enum class Kind { Top, Bottom, At } kind = Kind::Top;
        double y = 0;
        bool operator==(const ListScroll&) const = default;
    };
    static ListScroll listScrollFor(int n, int count, double step);

    using TeamAndAutoView::TeamAndAutoView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void setIsExtend(bool isExtend) override;

    void onShowBossListHandler();
    void onShowHurtListHandler();
    void onClickSocialHandler();
    void onClickBossStateHandler(int64_t bossTid);
    // The boss of the area as last heard; none outside every boss area.
    std::optional<int64_t> getShownBossTid() const { return mBossTid; }
    // Kept for the team's follow button; nothing of the panel calls it.
    void onFollowClick();

    bool isCdTimerRunning() const { return mCdTimerId.has_value(); }
    bool isSocialTimerRunning() const { return mSocialTimer.has_value(); }
    bool isShowTimerPending() const { return mShowTimer.has_value(); }
    size_t waitCdCount() const { return mWaitCdItemList.size(); }
    const std::shared_ptr<engine::Widget>& getSelectFrame() const { return mImagBossSelect; }

protected:
    void teamPanelChangeFinish() override { socialBtnShowState(); }
    void clearCache() override;

private:
    void initData();
    std::optional<int64_t> areaBoss() const;
    // B: the boss list.
    void updateBossList();
    void onGridStateItemEnterHandler(const engine::WidgetEvent& e);
    void onGridStateItemLeaveHandler(const engine::WidgetEvent& e);
    void bossListItemStateShow(const std::shared_ptr<engine::Widget>& row);
    void addBossCd(const std::shared_ptr<engine::Widget>& row);
    void removeBossCd();
    void bossCdTimerCallBack();
    void updateSelectBossImage();
    void updateItemPosByBossTid(std::optional<int64_t> tid);
    void onBossStateListChangeHandler() { updateBossList(); }
    void onBossStateChangeHandler(const int64_t& tid);
    void onSelectBossChangeHandler() { updateSelectBossImage(); }
    void onChangeSceneHandler() { initData(); }
    // C: the hurt view.
    void updateDetailHurt();
    void onDetailHurtItemEnterHandler(const engine::WidgetEvent& e);
    void onBossHurtChangeHandler(const int64_t& tid);
    void onMyHurtChangeHandler();
    void onUpdateAssitListHandler();
    void updateHurtListHeight();
    void clearMyRow();
    void showBossName();
    // D, E, F.
    void onBossTriggerChangerHandler();
    void socialBtnShowState();
    void checkShowAssistTimer();
    void updataAssistTime();
    void onChangeAssistTargetHandler();
    void stopTimer(std::optional<int64_t>& timer);

    std::shared_ptr<engine::Widget> mImagBossSelect;
    std::vector<std::shared_ptr<engine::Widget>> mWaitCdItemList;
    std::optional<int64_t> mCdTimerId;
    std::optional<int64_t> mSocialTimer;
    std::optional<int64_t> mShowTimer;
    std::optional<int64_t> mBossTid;
    std::shared_ptr<engine::GridView> mGridState;
    std::shared_ptr<engine::GridView> mGridHurt;
};
