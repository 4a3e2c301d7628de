#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/ListenerList.h"
#include "game/base/view/TeamAndAutoView.h"

namespace engine {
class Button;
class GridView;
class Label;
class RichLabel;
class Widget;
struct WidgetEvent;
} // namespace engine
class SingleBossBaseVo;

// The ancient prison scene's side panel: the floor's bosses with their relive countdowns,
// locks and unlock buttons, the target's selection frame, the faction mates assisting, the
// assist button with its cool-down, the owner's list while assisting, and the forced tutorial
// step that presses the assist button.
class SingleBossStateListView : public TeamAndAutoView {
public:
    GAME_VIEW(SingleBossStateListView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "SingleBossStateListView";
    static constexpr const char* UI_FILENAME = "ui/boss/singleBossStateList.ui";
    static constexpr int64_t kUnlockEffect = 100606;
    static constexpr double kFirstPositionDelay = 2.0;
    static constexpr double kPositionDelay = 1.0;
    static constexpr int kTopRows = 4;
    static constexpr const char* kMaskPicture = "common2.Bg_15.png";
    static constexpr double kMaskAlpha = 0.75;
    static constexpr int kMaskOrder = 1000;

    // Where the list scrolls for the target at place i (from 1) of n rows.
    enum class Scroll { Top, Bottom, Row };
    static Scroll scrollFor(int i, int n);
    // The boss the guide wants fought first at its step; none for other guides and steps.
    static std::optional<int64_t> guideBossOf(int64_t guideTid, int64_t step);

    using TeamAndAutoView::TeamAndAutoView;
    ~SingleBossStateListView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void setIsExtend(bool isExtend) override;

    // For tests.
    bool isOwnView() const;
    std::optional<int64_t> getGuideBoss() const { return mGuideBoss; }
    bool hasForcedMask() const { return mMask != nullptr; }
    bool isGuideShown() const { return mGuide; }
    size_t countdownRowCount() const { return mCountdown.size(); }
    bool isPositionPending() const { return mPositionTimer != 0; }
    const std::shared_ptr<engine::Widget>& getVipEffect() const { return mVipEffect; }
    const std::shared_ptr<engine::Widget>& getItemEffect() const { return mItemEffect; }

protected:
    void dtor() override;
    void teamPanelChangeFinish() override;

private:
    struct CountdownRow {
        std::weak_ptr<engine::Widget> row;
        int64_t tid = 0;
    };
    std::vector<const SingleBossBaseVo*> rows() const;
    const std::shared_ptr<engine::GridView>& shownGrid() const;
    void init();
    void showOwnView();
    void showAssistView();
    void showPlayers(bool on);
    void updateList();
    void position(double delay);
    void scrollToTarget();
    void fillRow(const engine::WidgetEvent& e);
    void leaveRow(const engine::WidgetEvent& e);
    void joinCountdown(const std::shared_ptr<engine::Widget>& row, int64_t tid);
    void countdownTick();
    void stopCountdown();
    void placeFrame(const std::shared_ptr<engine::Widget>& row);
    void detachFrame();
    void onRowClick(int64_t tid);
    void onUnlock(int64_t tid);
    void onTargetChange();
    // The frame into the visible row of the own grid that shows the target, if any.
    void onTargetChangeFrame();
    void onEnterScene();
    void onStateListChange(const std::optional<int64_t>&) { updateList(); }
    void onKillNum();
    void onBelongName();
    void updatePlayers();
    void onAssistTargetChange();
    void onModuleOpenList() { updateSocialButtons(); }
    void onRoleLevel() { scrollToTarget(); }
    void updateSocialButtons();
    void onClickSocial();
    void refreshSocialCd();
    void socialTick();
    void stopSocial();
    void setSocialLook(bool grey, const std::string& text);
    void checkGuide();
    void startForcedGuide(const std::shared_ptr<engine::Widget>& button);
    void finishForcedGuide();
    void removeMask(bool unlockRole);
    void killPosition();
    void disposeEffects();

    ListenerList mPrisonListeners;
    ListenerList mBossListeners;
    ListenerList mAssistListeners;
    ListenerList mModuleListeners;
    // The role record listened to for its level.
    EventSet* mRole = nullptr;
    LifetimeToken mRoleToken;
    bool mBusListening = false;
    std::vector<CountdownRow> mCountdown;
    std::set<int64_t> mJoined;
    int64_t mCountdownTimer = 0;
    int64_t mSocialTimer = 0;
    int64_t mPositionTimer = 0;
    std::optional<int64_t> mGuideBoss;
    std::shared_ptr<engine::Widget> mMask;
    std::shared_ptr<engine::Widget> mVipEffect;
    std::shared_ptr<engine::Widget> mItemEffect;
    std::weak_ptr<engine::Widget> mVipEffectRow;
    std::weak_ptr<engine::Widget> mItemEffectRow;
    bool mGuide = false;
    int mButtonOrder = 0;

    std::shared_ptr<engine::Widget> mListPanel;
    std::shared_ptr<engine::Widget> mWtBoss;
    std::shared_ptr<engine::Widget> mWtAssistBoss;
    std::shared_ptr<engine::Widget> mWtPlayer;
    std::shared_ptr<engine::GridView> mGridState;
    std::shared_ptr<engine::GridView> mGridAssistState;
    std::shared_ptr<engine::GridView> mGvPlayer;
    std::shared_ptr<engine::Widget> mBossTemplate;
    std::shared_ptr<engine::Widget> mSelect;
    std::shared_ptr<engine::RichLabel> mRichPlayers;
    std::shared_ptr<engine::Label> mLabAssistName;
    std::shared_ptr<engine::RichLabel> mRichTarget;
    std::shared_ptr<engine::Label> mLabKillBossNum;
    std::shared_ptr<engine::Button> mBtnSocial;
    std::shared_ptr<engine::Button> mBtnSocial1;
    std::shared_ptr<engine::Button> mBtnBossDrop;
};
