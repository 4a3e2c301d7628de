#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Controller.h"
#include "core/utils/DynTable.h"

class AuctionVo;
struct AuctionListQuery;
struct AuctionSellRequest;
struct AuctionBuyRequest;

namespace AuctionProtocol {
class SC_AUCTION_GET_LIST;
class SC_AUCTION_PUT_WAY;
class SC_AUCTION_UPDATE_ONE;
class SC_AUCTION_DEL_ONE;
class SC_AUCTION_MY_SALE;
class SC_AUCTION_MY_BID;
class SC_AUCTION_BID;
class SC_AUCTION_HISTORY;
class SC_AUCTION_FOCUS;
class SC_AUCTION_FOCUS_NOTICE;
class SC_AUCTION_CAMP_NOTICE;
class SC_AUCTION_CHECK_BID;
} // namespace AuctionProtocol

// The auction house over the wire: the windows' requests as packets, the server's packets into
// `AuctionManager`, toasts and the answers the windows wait for; it opens the auction window, the
// bid dialog and, once the world is entered, the watched-item notice.
class AuctionController : public Controller {
public:
    static constexpr std::string_view kModuleName = "AuctionController";
    explicit AuctionController(AppContext& ctx) : Controller(ctx) {}

    // The tab an `OPEN_AUCTION_VIEW` opens and its parameter: the world tab without one unless
    // the record names a tab.
    struct OpenRequest {
        int64_t tab = 0;
        std::optional<DynValue> param;
    };
    static OpenRequest getOpenRequest(const DynValue& params);
    bool getIsEnterWorld() const { return mIsEnterWorld; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void showFocusShelf();

    void onEnterSceneSuccessHandler();
    void onOpenAuctionViewHandler(const DynValue& params);
    void onOpenAuctionBuyViewHandler(const std::shared_ptr<AuctionVo>& listing, const int& buyType);
    void onGetAuctionListHandler(const AuctionListQuery& query);
    void onAuctionSellHandler(const AuctionSellRequest& request);
    void onAuctionUnloadHandler(const std::string& id);
    void onAuctionBuyHandler(const AuctionBuyRequest& request);
    void onAuctionGetRecordHandler(const int& type);
    void onAuctionFocusHandler(const int64_t& tid, const bool& watch);
    void onAuctionBuyCheckHandler(const std::string& id);

    void onGetListHandler(const AuctionProtocol::SC_AUCTION_GET_LIST& msg);
    void onPutWayHandler(const AuctionProtocol::SC_AUCTION_PUT_WAY& msg);
    void onUpdateOneHandler(const AuctionProtocol::SC_AUCTION_UPDATE_ONE& msg);
    void onDelOneHandler(const AuctionProtocol::SC_AUCTION_DEL_ONE& msg);
    void onMySaleHandler(const AuctionProtocol::SC_AUCTION_MY_SALE& msg);
    void onMyBidHandler(const AuctionProtocol::SC_AUCTION_MY_BID& msg);
    void onBidHandler(const AuctionProtocol::SC_AUCTION_BID& msg);
    void onHistoryHandler(const AuctionProtocol::SC_AUCTION_HISTORY& msg);
    void onFocusHandler(const AuctionProtocol::SC_AUCTION_FOCUS& msg);
    void onFocusNoticeHandler(const AuctionProtocol::SC_AUCTION_FOCUS_NOTICE& msg);
    void onCampNoticeHandler(const AuctionProtocol::SC_AUCTION_CAMP_NOTICE& msg);
    void onCheckBidHandler(const AuctionProtocol::SC_AUCTION_CHECK_BID& msg);

    // From the first scene entry after the controller was made; never set back.
    bool mIsEnterWorld = false;
};
