#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

class PropsGrid;
class PropsVo;

// The item tip's shape, shared by the item and the equipment tips: the item's cell, its name
// in its quality colour, count, level need and description, and a row of the buttons its
// source allows (`TipsConst::PropsTipsSource`):
// - from the bag: use and batch use (ordinary items; batch use for a batch item of more than
//   one), put into the warehouse (while the warehouse page is open);
// - from the warehouse: take out;
// - from the chat's picker: show in chat (its link goes to the chat input);
// - from any source but the look-only ones: where-to-get (an item with such hints, unless the
//   opener switched it off);
// - look-only (`JustLook`, `JustLookHaveCom`): none.
// Opened from the auction, the tip holds the auction's put-up panel beside its own (when the
// item can be put up). Wearing has no request yet and is not offered. An item of a store
// closes its tip when it leaves that store; one that is gone when opened shows nothing.
class PropsTipsView : public TipsBaseView {
public:
    GAME_VIEW_BASE(PropsTipsView, TipsBaseView);
    using TipsBaseView::TipsBaseView;

    void configUI() override;
    void bindAllEvents() override;
    bool deactive() override;

    const std::shared_ptr<const PropsVo>& getItem() const { return mItem; }
    int getTipsSource() const { return mSource; }
    // The names of the buttons offered, in row order.
    std::vector<std::string> getShownButtons() const;
    PropsGrid* getCell() const;

    // The where-to-get button: hidden or shown again (shown only for an item with hints), and
    // with `open` the panel opened at once.
    void setIsShowAccessBtn(bool show);
    void setIsShowAccessArea(bool show, bool open);
    // Opens the where-to-get panel of the item's first hint.
    void onClickAccessBtnHandler();
    // The area beside the panel that holds the auction's put-up panel; shown while it does.
    const std::shared_ptr<engine::Widget>& getSellArea() const { return mSellArea; }

protected:
    struct Shown {
        std::shared_ptr<const PropsVo> item;
        int source = 0;
        bool isShowAccessBtn = true;
        // Another player's piece as the server sent it for a chat link: none of the player's
        // stores holds it, whatever its record says.
        bool isLinkedRecord = false;
    };
    // Shows the item, or nothing (false) when it is gone from its store.
    bool showItem(Shown shown);
    // The equipment tip's own part, after the common one.
    virtual void showDetail(const PropsVo&) {}
    // Whether the item still lies in the store it was shown from.
    static bool isStillHeld(const PropsVo& item);
    // The item an item tip's data names: the item held, else one made of the template id.
    static std::shared_ptr<const PropsVo> itemOf(const TipsConst::NormalPropsData& data);
    // Places the put-up area after each placing; a subclass with a part of its own calls it.
    void onPlaced() override;
    // Puts a part that stands outside the panel on one of its sides, level with its top: the
    // preferred side where the screen has room for it, else the other.
    void placeBeside(engine::Widget& part, bool leftFirst) const;

private:
    void layoutButtons();
    void showSellPanel();
    void onStoresUpdate();
    void onClickUseHandler();
    void onClickBatchUseHandler();
    void onClickPutInHandler();
    void onClickTakeOutHandler();
    void onClickChatHandler();

    std::shared_ptr<engine::Widget> mIconCon;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabCount;
    std::shared_ptr<engine::Label> mLabLv;
    std::shared_ptr<engine::RichLabel> mRlblDes;
    std::vector<std::shared_ptr<engine::Widget>> mButtons;
    std::shared_ptr<engine::Widget> mSellArea;
    std::shared_ptr<void> mSellPanel;
    std::shared_ptr<const PropsVo> mItem;
    int mSource = 0;
    bool mAccessAllowed = true;
    bool mLinkedRecord = false;
    std::shared_ptr<void> mUpdateHold;
};
