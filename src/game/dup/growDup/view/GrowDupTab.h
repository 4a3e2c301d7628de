#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/dup/growDup/view/GrowDupViewUtil.h"
#include "game/dup/view/IHubPage.h"

class GrowDupBaseVo;
class PropsGrid;
namespace engine {
class Label;
class ListView;
class Picture;
class RichLabel;
} // namespace engine

// The growth dungeons' page of the dungeon hub: a tier tab per sub type and two placeholder
// tabs, the layer tabs of the chosen sub type with their stars, and for the chosen layer the
// tries left, the material's lines, the star conditions with their awards, the material's
// model on the hub's stage, enter or sweep, buying tries and the forge shortcut.
class GrowDupTab : public View, public ITabPage, public IHubPage {
public:
    GAME_VIEW(GrowDupTab, View);
    static constexpr std::string_view kModuleName = "GrowDupTab";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupTab.ui";
    // Shown after the tries left: the daily free tries of the shipped data.
    static constexpr int64_t kShownFreeTries = 2;
    static constexpr int64_t kLayerEffect = 100503;
    static constexpr size_t kScrollToBottomFrom = 7;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onNewOpenTipChangeHandler() override;

    void setParam(const ViewArgs& args) override;
    std::optional<std::string> getViewTitle() override;
    void showQs(engine::Widget& button) override;

    // Selects a sub type and a layer tab; without the repeat flag the current sub type
    // changes nothing.
    void setTab(int subType, std::optional<int> layerTab, bool repeat = false);
    void setLvTab(size_t position, bool effect);

    std::optional<int> selectedSubType() const { return mTabType; }
    std::optional<int> selectedLayerTab() const { return mTabSubType; }
    std::optional<int64_t> shownDupId() const { return mDupTid; }
    size_t layerTabCount() const { return mLvTabBtnList.size(); }
    size_t awardGridCount() const { return mAwardItemList.size(); }
    int layerBuilds() const { return mLayerBuilds; }
    const engine::Widget::Ptr& tierTab(int subType) const { return mTabBtnList.at(subType); }
    const engine::Widget::Ptr& placeholderTab(size_t i) const { return mPlaceholders.at(i); }
    const engine::Widget::Ptr& layerTab(size_t position) const { return mLvTabBtnList.at(position - 1); }

private:
    void initTabBtn();
    void checkTabIsShow();
    void onClickTab(int subType);
    void onClickPlaceholder(size_t p);
    void initLvTabBtn(int subType, std::optional<int> layerTab);
    void adjustGvPet();
    void setData();
    void updateAwardList();
    void updateAwardStateList(const std::vector<int>& stars);
    void onClickEnter();
    void onClickBtnAdd();
    void onClickModel();
    void openLink(int64_t functionId);
    void onGrowDupInfoUpdate(const std::optional<int>& trans);
    void checkGuide();
    void updateGuide();
    bool isTabOpen(int subType) const;
    engine::Widget::Ptr awardRow(size_t row) const;

    engine::Widget::Ptr mTabTemplate, mTabLvTemplate, mImgLine, mRichNewNum, mCountArea1, mCountArea2, mBtnSweep,
        mBtnEnter, mBtnAddNum, mBtnEquipStreng, mBtnEquipEvolution, mBtnEquipWash, mBtnExercise, mMidArea;
    std::shared_ptr<engine::ListView> mLvTabType, mLvLevelType;
    std::shared_ptr<engine::RichLabel> mRichNum;
    std::shared_ptr<engine::Label> mLabEnterDesc, mLabDesc1, mLabDesc2, mLabSweep;
    std::shared_ptr<engine::Picture> mImgStoneName, mImgMadeName, mSweepBg;
    std::map<int, engine::Widget::Ptr> mTabBtnList;
    std::vector<engine::Widget::Ptr> mPlaceholders;
    std::vector<engine::Widget::Ptr> mLvTabBtnList;
    std::vector<const GrowDupBaseVo*> mLvRows;
    GrowDupViewUtil::GridList mAwardItemList;
    std::array<size_t, 3> mShownCells{};

    std::optional<int> mTabType;
    std::optional<int> mTabSubType;
    std::optional<int> mCurTab;
    std::optional<size_t> mCurLvTab;
    const GrowDupBaseVo* mGrowDupBaseVo = nullptr;
    std::optional<int64_t> mDupTid;
    bool mIsCanSweep = false;
    bool mIsFree = false;
    int mLayerBuilds = 0;
};
