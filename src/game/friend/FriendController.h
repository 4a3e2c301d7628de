/*
 * Declares the controller between the friend feature's events and the server. Its private handlers
 * come in two groups that mirror each other: the first take global events, with the parameter
 * types declared in FriendEvents.h, and the second take server packets. A change to an event's
 * types must therefore be made to its handler here as well.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"

namespace FriendProtocol {
// Forward declarations are enough because the handlers take packets by reference; code that reads
// a packet's fields needs the full definitions.
class SC_FRIEND_LIST;
class SC_UPDATE_FRIEND;
class SC_BLACK_LIST;
class SC_UPDATE_BLACK;
class SC_FIND_PLAYER;
class SC_FRIEND_APPLY_LIST;
class SC_FRIEND_ON_OFF;
class SC_FRIEND_RECOMMEND;
class SC_FRIEND_RESULT;
class SC_FRIEND_EX_INFO;
class SC_FRIEND_DATA_CHG;
} // namespace FriendProtocol
class LivethingVo;
class View;
struct ViewTargetRecord;

// The friend feature over the wire: turns the feature's global events into requests, hands
// the server's friend packets to `FriendManager`, and keeps at most one friend window and one
// add-friend window open. Removing a friend and black-listing one ask first; no list changes
// before the server's update.
class FriendController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FriendController";
    static constexpr const char* kFriendView = "FriendView";
    static constexpr const char* kFriendAddView = "FriendAddView";

    explicit FriendController(AppContext& ctx) : Controller(ctx) {}
    ~FriendController() override;

    View* getFriendView() const;
    View* getFriendAddView() const;

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    // Global events.
    void onOpenFriendViewHandler(const std::optional<int64_t>& tab, const std::optional<int64_t>& param);
    void onOpenFriendAddViewHandler();
    void onAddFriendHandler(const int64_t& playerId);
    // `type` is a `FriendReplyType`, 0 to refuse and 1 to confirm. From the add-friend window,
    // `ids` holds one id for a row's button and the whole request list for the two reply-to-all
    // buttons.
    void onReplyFriendAddHandler(const std::vector<int64_t>& ids, const int& type);
    void onDeleteFriendHandler(const int64_t& playerId);
    void onSearchFriendHandler(const std::string& text);
    // Takes the whole player record, where the handler that undoes it takes only the id.
    void onBlackPlayerHandler(const std::shared_ptr<const LivethingVo>& player);
    void onUnblackPlayerHandler(const int64_t& playerId);
    // Raised by the add-friend window each time it is activated and on each accepted refresh
    // press.
    void onRequestRecommendHandler();

    // Packets.
    void onFriendListHandler(const FriendProtocol::SC_FRIEND_LIST& msg);
    void onUpdateFriendHandler(const FriendProtocol::SC_UPDATE_FRIEND& msg);
    void onBlackListHandler(const FriendProtocol::SC_BLACK_LIST& msg);
    void onUpdateBlackHandler(const FriendProtocol::SC_UPDATE_BLACK& msg);
    void onFindPlayerHandler(const FriendProtocol::SC_FIND_PLAYER& msg);
    void onApplyListHandler(const FriendProtocol::SC_FRIEND_APPLY_LIST& msg);
    void onFriendOnOffHandler(const FriendProtocol::SC_FRIEND_ON_OFF& msg);
    void onRecommendHandler(const FriendProtocol::SC_FRIEND_RECOMMEND& msg);
    void onFriendResultHandler(const FriendProtocol::SC_FRIEND_RESULT& msg);
    void onFriendExInfoHandler(const FriendProtocol::SC_FRIEND_EX_INFO& msg);
    void onFriendDataChangeHandler(const FriendProtocol::SC_FRIEND_DATA_CHG& msg);

    void onFriendViewClose(const ViewTargetRecord& record);
    void onFriendAddViewClose(const ViewTargetRecord& record);
    // `send` is taken by value so that it can outlive the call: the player's answer comes later,
    // so the callback must own what it captures.
    void askThenSend(int64_t languageId, std::function<void()> send);
    void sendPlayerId(int64_t playerId, int which);

    ViewRef<View> mFriendView;
    ViewRef<View> mFriendAddView;
};
