#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/bag/view/BagWindows.h"
#include "game/base/view/BaseFullScreenViewT.h"

// The bag window: the bag, warehouse and figure tabs, with gold and tavrin coin in its
// currency bar. While exchanged coins fly it holds the tavrin-coin amount back and shows the
// new one when they arrive.
class BagView : public BaseFullScreenViewT, public BagTabWindow {
public:
    GAME_VIEW(BagView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "BagView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    // Also ends a flight still under way: the next opening shows the current amount.
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void close() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;
    bool checkTabBtnIsShow(int64_t type) override;
    std::string getDefaultViewTitle() override { return "bag"; }

    void setTab(int64_t tab, const DynValue& tabParam) override;

    bool getIsStartExchange() const { return mIsStartExchange; }
    // The currency bar, which a tab raises over the exchange window.
    const std::shared_ptr<engine::ListView>& getListCurrency() const { return mListCurrency; }

protected:
    void onFsCoinChangeHandler(const CurrencyChangeRecord& record) override;

private:
    void onThingTipChangeHandler();
    void checkThingTip();
    void onExchangeEffStartHandler();
    void onExchangeEffEndHandler();

    bool mIsStartExchange = false;
};
