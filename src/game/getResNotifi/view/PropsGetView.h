#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

class PropsVo;
namespace engine {
class Button;
class Label;
class RichLabel;
} // namespace engine

// The quick-use pop-up beside the HUD: the offer on show (the batch-use item, else the head of
// the visible queue) with its icon, name, a count row for batch-usable items and one action:
// use, wear (by itself after a countdown when the slot is empty), replace through the bag,
// upgrade a skill, auto-dig, or sell at the auction house. While open it follows the queue.
class PropsGetView : public View {
public:
    GAME_VIEW(PropsGetView, View);
    static constexpr std::string_view kModuleName = "PropsGetView";
    static constexpr const char* UI_FILENAME = "ui/getResNotifi/propsGet.ui";
    // Seconds of the auto-wear countdown.
    static constexpr int AUTO_WEAR_TOTAL_TIME = 5;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void onShowListChangeHandler();
    // Shows the current offer, or closes the window when there is none.
    void updateShowData();
    bool getIsShowNumArea() const;
    void updateBtnLabel();
    void onAutoWearTimerCallBackHandler();
    void removeTimer();
    void onClickNumBgHandler();
    void onClickAddBtnHandler();
    void onClickSubBtnHandler();
    void setNowNum(int64_t n);
    void onClickUseBtnHandler();
    void onClickCloseBtnHandler();
    const engine::Widget::Ptr& getPropsItem() const { return mPropsItem; }

    const std::shared_ptr<const PropsVo>& getShowVo() const { return mShowVo; }
    int64_t getNowNum() const { return mNowNum; }
    // The seconds left of the countdown; none while it does not run.
    std::optional<int> getAutoWearLeft() const { return mTimerId ? std::optional<int>(mLeftTime) : std::nullopt; }

protected:
    void dtor() override;

private:
    // The item's worn slot is empty; none when the item is no equipment the catalogue knows.
    std::optional<bool> slotIsEmpty(const PropsVo& item) const;
    void startTimer();
    void showWearLabel();

    engine::Widget::Ptr mNormalArea;
    engine::Widget::Ptr mImgBg;
    std::shared_ptr<engine::Button> mBtnUse;
    std::shared_ptr<engine::Label> mBtnLab;
    engine::Widget::Ptr mAuctionArea;
    engine::Widget::Ptr mImgAuctionBg;
    std::shared_ptr<engine::Button> mBtnAuctionUse;
    engine::Widget::Ptr mPropsItem;
    engine::Widget::Ptr mIconArea;
    engine::Widget::Ptr mImgIconMask;
    std::shared_ptr<engine::RichLabel> mLabName;
    engine::Widget::Ptr mNumArea;
    engine::Widget::Ptr mImgNumBg;
    std::shared_ptr<engine::Label> mLabNum;
    std::shared_ptr<engine::Button> mBtnSub;
    std::shared_ptr<engine::Button> mBtnAdd;
    std::shared_ptr<engine::Button> mBtnClose;

    std::shared_ptr<const PropsVo> mShowVo;
    int64_t mNowNum = 0;
    std::optional<int64_t> mTimerId;
    int mLeftTime = 0;
};
