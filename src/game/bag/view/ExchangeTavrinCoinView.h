#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/base/view/BaseViewT104.h"
#include "game/guide/GuideParticipant.h"

// Turns every tavrin-coin gem of the bag into tavrin coins in one request, and on the
// confirmation flies the coins to the currency counter and closes. Every
// EXCHANGE_TAVRIN_COIN_EFFECT_START it sends is followed by exactly one END: at the end of
// the flight, or when it closes with a request not yet confirmed.
class ExchangeTavrinCoinView : public BaseViewT104 {
public:
    GAME_VIEW(ExchangeTavrinCoinView, BaseViewT104);
    static constexpr std::string_view kModuleName = "ExchangeTavrinCoinView";
    static constexpr const char* UI_FILENAME = "ui/bag/exchangeTavrinCoin.ui";
    // Coins a gem gives.
    static constexpr int64_t EXCHANGE_NUM = 5;
    static constexpr double kMaterialScale = 0.8;

    // Where the exchange stands: nothing asked, asked and not confirmed, coins flying.
    enum class ExchangeState { Idle, Started, Flying };

    explicit ExchangeTavrinCoinView(const ViewInit& init);
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    ExchangeState getState() const { return mState; }

protected:
    void ctor() override;

private:
    void setData();
    void onBagUpdateHandler();
    void updateHaveNumLbl();
    int64_t getHaveNum() const;
    void showNoMessage();
    void onClickGetMoreBtnHandler();
    void onClickExchangeBtnHandler();
    void onUsePropsSuccessHandler(const int64_t& tid, const int64_t& num);
    // Sends END when a request is still waiting for its confirmation.
    void onSetEffectEndState();
    void resetView();

    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Label> mLabMaterialName;
    std::shared_ptr<engine::Picture> mImgTargetIcon;
    std::shared_ptr<engine::Label> mLabTargetName;
    std::shared_ptr<engine::RichLabel> mLabHaveNum;
    std::shared_ptr<engine::Widget> mCanGetNumArea;
    std::shared_ptr<engine::Label> mLabCanGetNum;
    std::shared_ptr<engine::Button> mBtnGetMore;
    std::shared_ptr<engine::Button> mBtnExchange;
    ExchangeState mState = ExchangeState::Idle;
    // The tutorial's step 3 of the tavrin-coin guides on the exchange button.
    GuideParticipant mGuidePart;
};
