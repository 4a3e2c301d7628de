/*
 * Keeps one selected weapon in step across a hand's list, a 3D stage and the level and star
 * panels. Hand, manager, list and selected index form a chain of state: the index has meaning only
 * within the current list, and the list only for the current hand. Taps and data events enter
 * through the private handlers, which lead to redrawn cells, panels or badges. Some refreshes are
 * delayed, so their timer ids are held as members next to the state they act on. Event binding and
 * activation each come as a pair of calls that must stay balanced.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "core/framework/View.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/ITabPage.h"
#include "game/common/ThingTipIcon.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/view/sub/WeaponOverview.h"
#include "game/tip/PropsGrid.h"

class GrowWeaponManager;
class View3DWeaponModelComponent;
class WeaponBaseVo;
class WeaponVo;
namespace engine {
class Button;
class GridView;
class Label;
class Picture;
class RichLabel;
struct WidgetEvent;
} // namespace engine

// The divine-weapon page of the figure window: the hand buttons, the current hand's weapon
// list, the chosen weapon on its stage with name and fight, the wear button, the level and star
// sub-tabs with their panels, the overview of both hands and the side buttons.
class RightWeaponTab : public View, public ITabPage {
public:
    GAME_VIEW(RightWeaponTab, View);
    static constexpr std::string_view kModuleName = "RightWeaponTab";
    static constexpr const char* UI_FILENAME = "ui/figure/rightWeaponTab.ui";
    static constexpr const char* kViewTitle = "growRightHand";
    static constexpr double kWeaponOffset = 10;      // GV_WEAPON_OFFSET
    static constexpr double kDelayedRefresh = 0.2;   // the weapon shown again after an activation
    static constexpr double kLvRefresh = 0.6;        // the level panel after a level update
    // Flashes start one after another at this spacing, so the fourth begins 0.3 after the first (3
    // x 0.1).
    static constexpr double kFlashStep = 0.1;        // between two attribute flashes
    static constexpr double kListTween = 0.2;
    // The two list positions lie 121 apart (210 - 89).
    static constexpr double kListY = 89, kListAwayY = 210, kListAwayAlpha = 0.3;
    static constexpr double kSubTabEffectDy = 28;
    static constexpr double kLvAttY = 212, kStarAttY = 337;
    static constexpr int64_t kDefaultLv = 1;
    // Effects.
    static constexpr int64_t kSubTabEffect = 8104, kStarPointEffect = 8110, kStarUpEffect = 8123,
                             kLvUpEffect = 8124, kFlashEffect = 8017, kToLvEffect = 8129, kToStarEffect = 8130;
    // Texts.
    static constexpr int64_t kActivateText = 202019, kAdvanceText = 202020, kLvUpText = 2405,
                             kNeedStarText = 2968, kOpensAtText = 2905, kRisesAtText = 2509,
                             kGainedOnActiveText = 2903, kNextRareText = 2422, kPassiveText = 3256,
                             kSkillActiveText = 2502, kSkillLvUpText = 2503, kLevelWord = 60067,
                             kSoulLockedText = WeaponOverview::kSoulLockedText, kMergeText = WeaponOverview::kMergeText;
    static constexpr const char* kSelectedColor = "#cab77a";
    static constexpr const char* kNotSelectedColor = "#a7a5a6";
    static constexpr const char* kSpeColor = "#f272ff";
    static constexpr const char* kSpeAddColor = "#a7a5a5";
    static constexpr const char* kOwnedNameColor = "#ffffff";
    static constexpr const char* kLockedNameColor = "#757575";
    // Taken from WeaponOverview rather than written again, so the tab and the overview cannot
    // drift apart when a value changes there.
    static constexpr double kEmptyHeight = WeaponOverview::kEmptyHeight;
    static constexpr double kSoulBtnY = WeaponOverview::kSoulBtnY, kSoulBtnLowY = WeaponOverview::kSoulBtnLowY;

    explicit RightWeaponTab(const ViewInit& init);
    // The body stays out of the header, where View3DWeaponModelComponent, the type held by mStage,
    // is only forward-declared.
    ~RightWeaponTab() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void onNewOpenTipChangeHandler() override { checkRedPoints(); }

    void setParam(const ViewArgs& args) override;
    // Only raises a flag; the list, the index and the chosen sub-tab keep their values until later
    // code acts on it.
    void clearSelectData() override { mCleared = true; }
    std::optional<std::string> getViewTitle() override { return std::string(kViewTitle); }

    // Read by the tests and the host.
    std::optional<FigureConst::Weapon> getHand() const { return mModel ? std::optional(mHand) : std::nullopt; }
    // A borrowed pointer, null until a hand has been set up, so callers must test it before use.
    GrowWeaponManager* getModel() const { return mModel; }
    size_t getSelectedIndex() const { return mSelectedIndex; }
    int getSubTab() const { return mSubTab; }
    // The weapon at the selected position; none outside the list or without a hand.
    const WeaponBaseVo* getSelected() const;
    // Returns a reference to the member itself: a caller that needs the values after the selection
    // changes must take a copy.
    const std::vector<KeyValueVo>& getCurAttList() const { return mCurAttList; }
    const std::vector<KeyValueVo>& getNextAttList() const { return mNextAttList; }
    int getShownSpeLv() const { return mShowSpeLv; }
    int getNextSpeLv() const { return mNextSpeLv; }
    // The tab keeps ownership; the pointer must not be deleted or kept beyond the stage's life.
    View3DWeaponModelComponent* getStage() const { return mStage.get(); }
    const std::shared_ptr<engine::Widget>& getOverLook() const { return mOverview.getPanel(); }

    // Sub-tabs and panels.
    void setTab(int subTab);
    void calShowSpeLv();
    void updateLvUpCon();
    void updateStarUpCon();
    void updateLvUpMaterial();
    void updateStarUpMaterial();

private:
    using Hand = FigureConst::Weapon;

    const WeaponVo* ownedOf(const WeaponBaseVo* w) const;
    int career() const;
    // The empty optional is the "not found" answer, which keeps position 0 usable as a real
    // result.
    std::optional<size_t> positionOf(int64_t tid) const;

    void selectShowTab();
    void setWeapnTab(Hand hand);
    void updateView();
    void chooseSelectedTid();
    // Takes the set as a parameter, so the same search can serve different groups of weapons; an
    // empty result leaves the caller to choose a fallback.
    std::optional<size_t> calSelectedIndex(const std::set<int64_t>& set) const;
    void scrollToSelected();
    void updateSelectedWeapon();
    int autoSelcetedTab() const;
    void redrawCells();
    void drawCell(size_t index, const std::shared_ptr<engine::Widget>& cell);
    // Accepts an optional so that a result of positionOf can be passed straight in.
    void redrawCellOf(std::optional<size_t> index);
    void updateFigureBtn();
    void showStage();
    void checkRedPoints();
    // The default text lets callers that need only a plain on or off badge leave it out.
    void setBadge(const std::shared_ptr<engine::Widget>& w, bool on, const BadgeValue& text = {});
    void drawAttRows();
    void clearEffectLayer();
    void playAttFlashes();
    // Counterpart of playAttFlashes: flashes still waiting in mFlashTimers would otherwise fire
    // after the rows they belong to have changed.
    void cancelFlashes();
    void playSpecialFlash(const char* block, const char* label);
    void updateLeftBtnsStatus();
    void updateSoulBtnStatus();

    // Handlers.
    void onHandBtn(Hand hand);
    void onCellEnter(const engine::WidgetEvent& e);
    void onCellLeave(const engine::WidgetEvent& e);
    void onCellTap(size_t index);
    void onFigureBtn();
    void onModelAreaTap(const engine::WidgetEvent& e);
    void onSubTabBtn(int subTab);
    void onBtnLvUpHandler();
    void onBtnStarUpHandler();
    void onImgSkillClickHandler();
    void onBtnOverLookTipsHandler();
    void onBtnSpiritClickHandler();
    void onBtnSoulClickHandler();
    void onBtnMergeClickHandler();
    void onFightCompareHandler(const int64_t& tid, const int64_t& cur, const int64_t& next);
    void onUpdateWeaponLvInfoHandler(const int64_t& tid);
    void onUpdateWeaponStarInfoHandler(const int64_t& tid);
    void onFigureWeaponHandler(const int64_t& tid);
    void onRedPointHandler() { checkRedPoints(); }
    // Redraws the cells without itself touching mList or mSelectedIndex.
    void onWeaponListHandler() { redrawCells(); }
    void onSubViewCloseHandler();
    void onBagUpdateHandler();
    // The opened module ids are ignored; the side buttons are worked out afresh whichever module
    // opened.
    void onModuleOpenHandler(const std::vector<int64_t>&) { updateLeftBtnsStatus(); }

    // Tab state.
    Hand mHand = Hand::Right;
    GrowWeaponManager* mModel = nullptr;
    // Borrowed, as are the weapons it points to: neither the vector nor its elements may be freed
    // here, and null means no list yet.
    const std::vector<const WeaponBaseVo*>* mList = nullptr;
    // Starts at 1 even when no list exists, so it must be checked against the list size before
    // indexing.
    size_t mSelectedIndex = 1;
    int mSubTab = FigureConst::STAR_UP;
    // A std::set iterates by ascending id, not by list order, so its first entry need not be the
    // weapon shown first.
    std::set<int64_t> mActiveSet, mStarSet, mLvSet;
    int64_t mLastWornTid = 0;
    // Starts true, so a new tab begins in the same state that clearSelectData produces.
    bool mCleared = true;
    bool mUserChoseSubTab = false;
    int64_t mDelayedRefresh = 0;
    // Panels.
    std::vector<KeyValueVo> mCurAttList, mNextAttList;
    int mShowSpeLv = 0, mNextSpeLv = 0;
    int64_t mLvRefreshTimer = 0;
    // A list rather than a single id, because several flashes can be waiting at once.
    std::vector<int64_t> mFlashTimers;
    std::shared_ptr<engine::Widget> mSubTabEffect;

    framework::Owned<View3DWeaponModelComponent> mStage;
    // The host frame's model area while this tab takes its taps, and its touch flag before.
    engine::Widget::Ptr mModelArea;
    // Meaningful only while mModelArea is set; it must be written back before that pointer is
    // dropped, or the host's area keeps this tab's touch setting.
    bool mModelAreaWasTouchable = false;
    std::shared_ptr<engine::GridView> mGvWeapon;
    // The list cells whose click is bound in this activation.
    std::vector<std::weak_ptr<engine::Widget>> mBoundCells;
    std::shared_ptr<engine::GridView> mGvAtt;
    WeaponOverview mOverview;
    PropsGrid::CellRef mLvGrid, mStarGrid;
};
