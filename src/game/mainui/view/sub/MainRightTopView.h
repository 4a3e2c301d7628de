#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

class MainMenuConfigVo;

// The expanded main menu under the HUD root: the strip's feature buttons closed up in slots, a
// close button, and a panel with the two grids of menu entries, the fixed buttons, the shop and
// a scroll hint. Opening expands it; every collapse ends with the window closing itself. In a
// guide it carries the second step, pointing at the entry, shop or auction button that leads on.
class MainRightTopView : public View {
public:
    GAME_VIEW(MainRightTopView, View);
    static constexpr std::string_view kModuleName = "MainRightTopView";
    static constexpr const char* UI_FILENAME = "ui/main/mainRightTop.ui";
    static constexpr double kFadeTime = 0.1;
    static constexpr int64_t kMallEffect = 9200;
    static constexpr int64_t kFingerEffect = 2024;
    static constexpr int64_t kPointEffect = 3000;
    static constexpr double kPanelWidth = 390;
    static constexpr double kFlipAt = 0.85;

    explicit MainRightTopView(const ViewInit& init);
    ~MainRightTopView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onNewOpenTipChangeHandler() override { checkRedPoints(); }

    // The sizes of the panel for the row heights and the lists' lengths.
    struct PanelLayout {
        double topGridHeight = 0;
        double topAreaHeight = 0;
        double bottomHeight = 0;
        double lineY = 0;
        double bottomY = 0;
        double contentHeight = 0;
    };
    static PanelLayout panelLayout(double topRow, double bottomRow, size_t topCount, size_t bottomCount);

    void setIsExtend(bool extend, bool isHide = false, bool isClose = false);
    bool getIsExtend() const { return mIsExtend; }
    void checkRedPoints();
    void checkMenuIsShow();
    void adjustTopMenuList();
    void updateSvItemPosition();
    void checkGuide();

    const std::vector<engine::Widget::Ptr>& getMenuItemList() const { return mMenuItemList; }
    bool getGuideFirst() const { return mGuideFirst; }
    bool getHideGuide() const { return mHideGuide; }
    bool hasFingerEffect() const { return mFingerEffect != nullptr; }
    bool isArrowBobbing() const { return mArrowAction.has_value(); }

protected:
    void dtor() override;

private:
    using Row = const MainMenuConfigVo*;

    void listenModels(bool on);
    void onRedPoints();
    void onRedPointsChange(const int64_t& functionId, const bool& state);
    void onModuleOpenAdd(const std::vector<int64_t>& list);
    void onModuleListUpdate();
    void onModuleListUpdateHandler(const std::optional<std::vector<int64_t>>& list);
    void onFriendNumChange();
    void onFadeEnd(bool extend, bool isHide, bool isClose);
    // Takes the pointer down and moves the guide one step on.
    void updateGuide();
    void collapse() { setIsExtend(false, true); }

    void fillEntry(bool top, int index, const engine::Widget::Ptr& cell);
    void bindEntry(const engine::Widget::Ptr& cell);
    void lockLook(const engine::Widget::Ptr& entry, int64_t functionId);
    void soundLook(const engine::Widget::Ptr& entry, int64_t icon);
    void setRedPointByFunctionIdAndItem(int64_t functionId, const engine::Widget::Ptr& entry);
    void onClickMenuItemHandler(const engine::Widget::Ptr& entry, bool top);
    void onScrolling();
    void raisePointer(const engine::Widget::Ptr& entry);
    void pointEffect(const engine::Widget::Ptr& widget);

    void onBagClick();
    void onBossClick();
    void onPowerClick();
    void onDailyClick();
    void onFriendClick();
    void onRankClick();
    void onSettingClick();
    void onBackClick();
    void onShopClick();
    void onAuctionClick();
    void onDetailClick();
    void onCloseClick();

    bool mIsExtend = false;
    std::vector<Row> mTopMenuList;
    std::vector<Row> mBottomMenuList;
    std::vector<engine::Widget::Ptr> mMenuItemList;
    // The entries of the current build by grid and index: a grid may fill a cell again.
    std::vector<engine::Widget::Ptr> mTopItems;
    std::vector<engine::Widget::Ptr> mBottomItems;
    bool mGuideFirst = false;
    std::weak_ptr<engine::Widget> mGuideItem;
    bool mHideGuide = false;
    std::shared_ptr<engine::Widget> mMallEffect;
    std::shared_ptr<engine::Widget> mFingerEffect;
    std::vector<std::shared_ptr<engine::Widget>> mPointEffects;
    std::vector<engine::Vector2> mSlots;
    std::optional<uint64_t> mArrowAction;
    bool mListening = false;
};
