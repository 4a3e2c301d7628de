#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/BaseViewT101.h"
#include "game/fashion/model/FashionConst.h"
#include "game/tip/PropsGrid.h"

class FashionBaseVo;
class FashionManager;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
class ScrollView;
} // namespace engine

// The costume atlas: every costume of one part, three to a row, with the selected costume's
// stars, attributes, combat power and remaining time, and its activation or star-up. It keeps
// its own shown part and selected costume, apart from the model's selection.
class FashionMapView : public BaseViewT101 {
public:
    GAME_VIEW(FashionMapView, BaseViewT101);
    static constexpr std::string_view kModuleName = "FashionMapView";
    static constexpr const char* UI_FILENAME = "ui/role/fashionMap.ui";
    static constexpr int kCellsPerRow = 3;
    static constexpr int64_t kUpStarEffect = 100803;
    static constexpr int64_t kCellEffect = 100802;
    using Type = FashionConst::Type;

    // What the operate button does.
    enum class OperateAction { None, NotEnough, Upgrade, Use };
    // The material of the operate area: the next star's cost for an active permanent costume;
    // otherwise the permanent activation item, or the timed one when the bag is short of the
    // permanent item and holds enough of the timed one.
    static std::optional<KeyValueVo> chooseMaterial(const FashionBaseVo& vo, const FashionManager& model,
                                                    const std::function<int64_t(int64_t)>& held);
    static OperateAction decideOperate(const std::optional<KeyValueVo>& material, int64_t held, bool activePermanent);

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // The opener's call: the part to show, the costume to select, and whether to jump to the
    // first part with a red dot.
    void setData(std::optional<Type> type, std::optional<int64_t> tid = std::nullopt, bool autoSelect = false);

    Type getNowSelectType() const { return mNowSelectType; }
    std::optional<int64_t> getNowSelectTid() const { return mNowSelectTid; }
    const std::optional<KeyValueVo>& getMaterial() const { return mMaterial; }
    // The cells in list order; those shown carry the parameter "tid".
    const std::vector<engine::Widget::Ptr>& getCells() const { return mCells; }
    const std::vector<engine::Widget::Ptr>& getRowBgs() const { return mRowBgs; }
    const std::vector<engine::Widget::Ptr>& getAttRows() const { return mAttRows; }
    const std::shared_ptr<engine::Button>& getTabBtn(Type type) const;
    PropsGrid* getMaterialGrid() const { return mMaterialGrid.grid; }

    void onClickTab(Type type);
    void onClickCell(int64_t tid);
    void onClickOperate();

private:
    FashionManager& model() const;
    void updateTabState();
    void updateTabThingTip();
    void updateList();
    void fillCell(const engine::Widget::Ptr& cell, const FashionBaseVo& vo);
    void updateSelect();
    void updateCellThingTip();
    void updateRightPanel();
    void updateFight();
    void updateAttList(const FashionBaseVo& vo);
    void updateOperate(const FashionBaseVo& vo);
    void updateMaterialNum();
    void hideMaterial();
    void selectFirstThingTipCell();
    void jumpToThingTip();
    void showType(Type type);
    void bindCell(const engine::Widget::Ptr& cell);
    engine::Widget::Ptr findCell(int64_t tid) const;

    void onListChange() { updateList(); }
    void onFightChange() { updateFight(); }
    void onThingTipChange();
    void onBagChange() { updateMaterialNum(); }
    void onUpgradeSuccess(const int64_t& tid, const int& star);

    Type mNowSelectType = Type::Hair;
    std::optional<int64_t> mNowSelectTid;
    std::vector<std::pair<Type, std::shared_ptr<engine::Button>>> mTabBtns;
    std::shared_ptr<engine::ScrollView> mSvList;
    engine::Widget::Ptr mTemplateListItem;
    engine::Widget::Ptr mTemplateListItemBase;
    engine::Widget::Ptr mTemplateAttItem;
    std::vector<engine::Widget::Ptr> mCells;
    std::vector<engine::Widget::Ptr> mRowBgs;
    std::vector<engine::Widget::Ptr> mAttRows;

    engine::Widget::Ptr mRightArea;
    std::shared_ptr<engine::Label> mLabName;
    engine::Widget::Ptr mRightStarArea;
    std::vector<std::shared_ptr<engine::Picture>> mRightStars;
    std::shared_ptr<engine::Label> mLabNoActive;
    engine::Widget::Ptr mFightArea;
    std::shared_ptr<engine::Label> mLabTotalFight;
    engine::Widget::Ptr mFightAddArea;
    std::shared_ptr<engine::Label> mLabAdd;
    engine::Widget::Ptr mAttArea;
    engine::Widget::Ptr mTimeLimitArea;
    std::shared_ptr<engine::Label> mLabTimeLimit;
    engine::Widget::Ptr mOperateArea;
    engine::Widget::Ptr mMaterialItem;
    std::shared_ptr<engine::RichLabel> mLabNum;
    std::shared_ptr<engine::Button> mBtnOperate;
    engine::Widget::Ptr mMaxArea;

    std::optional<KeyValueVo> mMaterial;
    PropsGrid::CellRef mMaterialGrid;
    ListenerList mModelListeners;
    ListenerList mBagListeners;
};
