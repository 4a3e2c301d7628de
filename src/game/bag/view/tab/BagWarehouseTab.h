#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/bag/view/tab/BagExchangeFollow.h"
#include "game/base/view/ITabPage.h"

class BagBaseManager;
class PropsVo;
struct BagUpdateRecord;
struct ViewTargetRecord;
namespace engine {
class Button;
class CheckBox;
class GridView;
class Label;
} // namespace engine

// The warehouse page of the bag window: the warehouse and the bag side by side, one gesture on
// a cell moving its item to the other store, the warehouse tidy, and the bag page's exchange and
// devour buttons. The lists refer to the stores' items; the warehouse list keeps emptied
// positions as empty entries until an addition fills them.
class BagWarehouseTab : public View, public ITabPage {
public:
    GAME_VIEW(BagWarehouseTab, View);
    static constexpr std::string_view kModuleName = "BagWarehouseTab";
    static constexpr const char* UI_FILENAME = "ui/bag/bagWarehouseTab.ui";
    // Both grids' animated scrolls, in the scroll view's units a frame.
    static constexpr double kAutoScrollSpeed = 200;
    static constexpr int64_t kTidySeconds = 2;

    using List = std::vector<std::shared_ptr<const PropsVo>>;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;
    std::optional<std::string> getViewTitle() override { return std::string("warehouse"); }

    std::optional<int> getSelectType() const { return mNowSelectBagType; }
    std::optional<int> getMode() const { return mMode; }
    const List& getBagList() const { return mBagList; }
    const List& getWarehouseList() const { return mWarehouseList; }
    bool isFollowingExchangeView() const { return getExchangeView() != nullptr; }
    const std::vector<std::shared_ptr<engine::Button>>& getTypeButtons() const { return mTypeButtons; }

private:
    // One of the two grids: its list, its cells in view, its highlight and its tips source.
    struct Side {
        std::shared_ptr<engine::GridView> grid;
        List* list = nullptr;
        std::map<size_t, std::shared_ptr<engine::Widget>> visible;
        std::optional<size_t> highlight;
        int tipsSource = 0;
        int moveTo = 0;
        engine::ScopedConnection enter;
        engine::ScopedConnection leave;
    };

    void initItems();
    std::shared_ptr<engine::Button> getBagTypeItem(const std::shared_ptr<engine::Widget>& parent, int type,
                                                   size_t index);
    void setData();
    void onClickBagTypeBtnHandler(int type);
    void selectBagType(std::optional<int> type);
    void onBagSizeChangeHandler() { updateBagCount(); }
    void onBagInitHandler();
    void onBagUpdateHandler(const BagUpdateRecord& param);
    void updateBagCount();
    void updateBagList();
    void updateBagCountTxt();
    void onWarehouseInitHandler() { updateWarehouseCount(); }
    void onWarehouseSizeChangeHandler() { updateWarehouseCount(); }
    void updateWarehouseCount();
    void updateWarehouseList();
    void updateWarehouseCountTxt();
    void onWarehouseUpdateHandler(const BagUpdateRecord& param);
    void correctionJumpWarehorse(Side& side, size_t index);
    void onItemEnter(Side& side, int index, const std::shared_ptr<engine::Widget>& cell);
    void onItemLeave(Side& side, const std::shared_ptr<engine::Widget>& cell);
    void buildCell(Side& side, size_t position, engine::Widget& cell);
    void rebuild(Side& side, const std::vector<size_t>& positions);
    void cacheItem(engine::Widget& cell);
    std::function<void()> moveCallback(const Side& side, const std::shared_ptr<engine::Widget>& cell) const;
    void onClickModeBtnHandler(int mode);
    void setMode(int mode);
    void onModuleOpenHandler(const std::vector<int64_t>& ids);
    void checkExchangeCoinBtnThingTip();
    void checkBtnShow();
    void onClickWarehouseTidyBtnHandler();
    void onClickExchangeCoinBtnHandler() { openExchangeView(); }
    void openExchangeView();
    void releaseExchangeView();
    View* getExchangeView() const { return mExchangeFollow.view(); }
    void onClickDevourBtnHandler();
    void resetView();
    static void updateCountText(engine::Label& label, engine::Widget& icon, const BagBaseManager& store);

    std::shared_ptr<engine::Widget> mWarehouseArea;
    std::shared_ptr<engine::Widget> mImgWarehouseIcon;
    std::shared_ptr<engine::Label> mLabWarehouseSize;
    std::shared_ptr<engine::Button> mBtnWarehouseTidy;
    std::shared_ptr<engine::CheckBox> mCbModeLongTouch;
    std::shared_ptr<engine::CheckBox> mCbModeOneClick;
    std::shared_ptr<engine::Widget> mBagArea;
    std::shared_ptr<engine::Widget> mImgBagIcon;
    std::shared_ptr<engine::Label> mLabBagSize;
    std::shared_ptr<engine::Button> mTemplateBagTypeItem;
    std::shared_ptr<engine::Button> mBtnExchangeCoin;
    std::shared_ptr<engine::Button> mBtnDevour;
    std::shared_ptr<engine::Widget> mTemplatePropsItem;

    std::vector<std::shared_ptr<engine::Button>> mTypeButtons;
    std::optional<int> mNowSelectBagType;
    std::optional<int> mMode;
    List mBagList;
    List mWarehouseList;
    Side mBagSide;
    Side mWarehouseSide;
    // Server seconds of the last tidy request; kept across openings of the cached view.
    int64_t mLastTidyTime = 0;
    BagExchangeFollow mExchangeFollow{*this};
};
