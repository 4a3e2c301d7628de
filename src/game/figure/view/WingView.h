/*
 * Holds the state and entry points of a page that is both a view of its own and a tab page of a
 * host window. The host drives it through setParam, clearSelectData and the active/deactive pair,
 * while widget and manager events arrive at private handlers. Those handlers share one set of
 * fields: the open tab, the shown list with its selected index, the attribute lists and the ids of
 * waiting delays. List entries are plain pointers to records that belong elsewhere, and bound
 * cells are held weakly, so neither keeps its target alive. The public getters read this state
 * without changing it.
 */
#pragma once
#include <cstdint>
#include <map>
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
#include "game/tip/PropsGrid.h"

class FigureBaseVo;
class FigureSkillVo;
class FigureVo;
class View3DModelComponent;
class WingManager;
namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The wing page of the figure window. The level-up tab shows the advance line (level,
// attributes, milestone, material), the five wing skills and the overview of the whole line;
// the skin tab shows the advance-line and the special wings in two lists with activation,
// steps, the rare attribute and wearing. A stage shows the own figure wearing the selected
// wing, which is the model's (`getCurShowTid`).
//
// The frame lives in WingView.cpp, the two panels with the power box in WingPanels.cpp, the
// skill strip, the overview and the red points in WingSkillStrip.cpp.
class WingView : public View, public ITabPage {
public:
    GAME_VIEW(WingView, View);
    static constexpr std::string_view kModuleName = "WingView";
    static constexpr const char* UI_FILENAME = "ui/figure/wing.ui";
    // None differs from both real tabs and is the start value of mCurTab, so a page on which no
    // tab has been set can be told from one showing LvUp.
    enum Tab : int { None = 0, LvUp = 1, StepUp = 2 };

    // Delays, slides and layout.
    static constexpr double kTabEffectDelay = 0.1;
    static constexpr double kFunCheckDelay = 0.3;
    static constexpr double kRevertDelay = 4;
    static constexpr double kLvRefreshDelay = 0.6;
    static constexpr double kAttEffectStep = 0.1;
    static constexpr double kSlide = 0.2;
    static constexpr double kListY = 70, kListAwayY = 210, kListAwayAlpha = 0.3;
    static constexpr double kItemY = 10, kSelectedItemY = -5;
    static constexpr double kMaxSvHeight = 530;
    static constexpr double kAttRowH = 27, kRareRowH = 25, kSkillRowH = 63;
    // Effects.
    static constexpr int64_t kTabEffect = 8012, kLvUpEffect = 8015, kStepUpEffect = 8016, kRefreshEffect = 8017;
    // Texts.
    static constexpr int64_t kLvUnitText = 9151, kStepUnitText = 2804, kUnlockHintText = 2905, kNextSpeText = 2509,
                             kNextRareText = 2422, kActivateItemText = 202019, kAdvanceText = 202020,
                             kGainedOnActiveText = 202026, kActivateText = 202027, kAdvWingText = 202028,
                             kLvUpClosedText = 202096, kSkillLvUnitText = 60067, kCanActivateText = 202024,
                             kActivatedAtText = 2506, kPassiveText = 3256, kActiveCondText = 2423;
    static constexpr const char* kSpeColor = "#f272ff";
    static constexpr const char* kGreyColor = "#a7a5a5";

    explicit WingView(const ViewInit& init);
    ~WingView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    // Closing the page, by itself or with its host, hides the wing-skill tip.
    void onHide() override;
    void clearCache() override;
    // A change in the new-function tips has no handler of its own: the red points are worked out
    // again as a whole, the same way onRedPointHandler does it.
    void onNewOpenTipChangeHandler() override { checkRedPoints(); }

    void setParam(const ViewArgs& args) override;
    // Raises a flag and nothing more: the tab, list and selected index keep their values at this
    // point, so code that reads them after this call still sees the old choice.
    void clearSelectData() override { mCleared = true; }
    std::optional<std::string> getViewTitle() override;

    // Read by the tests and the host.
    int getCurTab() const { return mCurTab; }
    int getShownListType() const { return mShownType; }
    // Gives a reference to the page's own vector, not a copy. A caller that keeps it sees later
    // refills of the list, and iterators taken from it do not survive one.
    const std::vector<const FigureBaseVo*>& getWingList() const { return mWingList; }
    // Zero-based and 0 at the start, so 0 alone does not prove that a wing is selected. Check that
    // getWingList is not empty before indexing with it.
    size_t getSelectedIndex() const { return mSelectedIndex; }
    int getDisplayedAdvLv() const { return mShownAdvLv; }
    bool isNewFunEffectPending() const { return mNewFunPending; }
    bool isSoulWindowFlagSet() const { return mSoulOpen; }
    const std::vector<KeyValueVo>& getCurAttList() const { return mCurAttList; }
    const std::vector<KeyValueVo>& getNextAttList() const { return mNextAttList; }
    // The page keeps ownership through mStage. The plain pointer is for reading during the call
    // and should not be stored beyond the life of the page.
    View3DModelComponent* getStage() const { return mStage.get(); }
    size_t getRareRowsInUse() const { return mRareRows.size(); }
    size_t getRareRowPool() const { return mRareRowPool.size(); }
    const std::shared_ptr<engine::Widget>& getOverLook() const { return mOverLook; }
    // The delays still waiting: the level-up tab's effect and the attribute-row effects.
    bool isTabEffectPending() const { return mTabEffectTimer != 0; }
    size_t getPendingAttEffects() const;

    void setTabBtn(int tab);
    void updateView();

private:
    // Frame.
    WingManager& model() const;
    const FigureVo* ownedOf(int64_t tid) const;
    void updateTabView();
    void showList(int type, bool autoChoose);
    void setListStyle(int type);
    void updateWingListByType(int type, bool autoChoose = true);
    void drawItem(size_t index, const std::shared_ptr<engine::Widget>& item);
    void redrawItem(size_t index);
    void redrawAllItems();
    // 0 is a valid position, the first wing, so test whether the optional holds a value and not
    // whether the number is zero. An unknown tid can then be told from the first entry.
    std::optional<size_t> positionOf(int64_t tid) const;
    void updateFigureBtn();
    void updateStage();
    void checkFunOpen();
    void playTabEffect(const char* frame);
    void cancelDelays();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void onItemClick(size_t index);
    void onListBtn(int type);
    void onTabBtn(int tab);
    void onFigureBtn();
    void onSoulBtn();
    // The tid sent with the event is ignored: the refresh reads the current choice itself, so the
    // order in which several such events arrive does not matter here.
    void onCurShowTidHandler(const int64_t&) { updateView(); }
    void onWingListHandler();
    void onInfoHandler(const FigureVo& skin, const int&);
    void onFigureSkinHandler(const int64_t&);
    void onCloseGainHandler();
    void onModuleOpenHandler(const std::vector<int64_t>& ids);
    // Lowers the flag that isSoulWindowFlagSet reports, without touching the rest of the page.
    void onCloseSoulHandler() { mSoulOpen = false; }
    void onStageTouchBegin(const engine::WidgetEvent&);
    void onStageTouchEnd(const engine::WidgetEvent&);

    // Panels (WingPanels.cpp).
    void updateRightCon();
    void drawAttGrid();
    void updateLvUpCon();
    void updateAdvSpe();
    void updateAdvMateril();
    void updateStepUpCon(bool withEffect);
    void updateStepMaterial();
    void takeOutOfSight(const char* holder);
    void playLvUpEffect();
    void playStepUpEffect();
    void playAttRefreshEffect();
    void cancelAttEffects();
    void playRefreshEffectAt(const std::shared_ptr<engine::Widget>& holder, const char* label);
    void onLvUpBtn();
    void onStepUpBtn();
    void onActiveBtn();
    void onGoLvBtn();
    void onAdvInfoHandler(const int&, const int64_t& exp, const int64_t&);
    void onNextFightHandler(const int64_t& cur, const int64_t& next, const int64_t& tid);
    void onStepUpHandler();
    void onBagHandler();

    // Skills, overview, red points (WingSkillStrip.cpp).
    void updateSkillGv();
    void drawSkillRow(size_t index, const std::shared_ptr<engine::Widget>& row);
    void redrawSkillAtPos(int64_t pos);
    const FigureSkillVo* skillAtRow(size_t index) const;
    void onSkillRowEnter(const engine::WidgetEvent& e);
    void onClickSkillItemHandler(size_t index);
    void onClickOverLookTipsHandler();
    void hideOverLook();
    void releaseRareRows();
    void checkRedPoints();
    void checkStepBtnRed();
    void setBadge(const std::shared_ptr<engine::Widget>& w, bool on, const BadgeValue& text = {});
    void onSkillHandler(const FigureSkillVo& skill);
    void onRedPointHandler() { checkRedPoints(); }

    // Page state.
    int mCurTab = None;
    bool mCleared = true;
    int mShownType = FigureConst::ADV_SKIN;
    // The pointers do not own their records. The list has to be refilled whenever the records
    // behind it are replaced, or its entries would dangle.
    std::vector<const FigureBaseVo*> mWingList;
    size_t mSelectedIndex = 0;
    std::map<int64_t, int> mCanActive, mCanStarUp;
    bool mNewFunPending = false;
    bool mSoulOpen = false;
    // Each field holds the id of one delay. Keeping them apart lets one delay be stopped or
    // restarted without disturbing the other three.
    int64_t mTabEffectTimer = 0, mFunCheckTimer = 0, mRevertTimer = 0, mLvRefreshTimer = 0;
    // A list and not a single id, since several row effects can be waiting at the same time, for
    // example one for each attribute row started a step apart.
    std::vector<int64_t> mAttEffectTimers;
    framework::Owned<View3DModelComponent> mStage;
    // Panels.
    int mShownAdvLv = 0;
    std::vector<KeyValueVo> mCurAttList, mNextAttList;
    // Skills and the overview.
    std::map<int64_t, int64_t> mSkillPos;
    std::set<int64_t> mSkillRed;
    std::vector<std::shared_ptr<engine::Widget>> mRareRows, mRareRowPool;
    bool mOverLookShown = false;

    std::shared_ptr<engine::GridView> mWingGv, mSkillGv, mAttGv;
    std::shared_ptr<engine::Widget> mRightCon, mOverLook;
    // Weak references: they remember cells without keeping them alive after the grid lets them go.
    // An entry may have expired, so it must be locked and tested before use.
    std::vector<std::weak_ptr<engine::Widget>> mBoundItems, mBoundSkillRows;
    PropsGrid::CellRef mLvGrid, mStepGrid;
};
