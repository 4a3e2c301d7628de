/*
 * Connects the friend windows, the rest of the game and the server. Global events open the two
 * windows or become outgoing messages, some of them only after the player confirms. Incoming
 * messages are handed to FriendManager, which keeps the friend data, apart from the result
 * message, which is shown as a toast. The controller itself remembers just the open windows, and
 * drops each one when that window reports its close.
 */
#include "game/friend/FriendController.h"

#include "FriendProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendConsts.h"
#include "game/friend/model/FriendManager.h"
#include "game/message/Message.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/tip/Alert.h"

namespace {

namespace P = FriendProtocol;

// Language ids of the questions asked before deleting a friend and before blacklisting someone who
// is a friend.
constexpr int64_t kDeleteAsk = 2210;
constexpr int64_t kBlackAsk = 2211;

// Selects the message that sendPlayerId() builds; all four carry nothing but a player id.
enum Which { Apply, Delete, BlackAdd, BlackDel };

} // namespace

// Its listeners on the windows hold its lifetime; the windows may be gone already.
FriendController::~FriendController() = default;

void FriendController::listNotification() {
    addGlobalEventHandler<&FriendController::onOpenFriendViewHandler>(Event::OPEN_FRIEND_VIEW);
    addGlobalEventHandler<&FriendController::onOpenFriendAddViewHandler>(Event::OPEN_FRIEND_ADD_VIEW);
    addGlobalEventHandler<&FriendController::onAddFriendHandler>(Event::ADD_FRIEND);
    addGlobalEventHandler<&FriendController::onReplyFriendAddHandler>(Event::REPLY_FRIEND_ADD);
    addGlobalEventHandler<&FriendController::onDeleteFriendHandler>(Event::DELETE_FRIEND);
    addGlobalEventHandler<&FriendController::onSearchFriendHandler>(Event::SEARCH_FRIEND);
    addGlobalEventHandler<&FriendController::onBlackPlayerHandler>(Event::BLACK_PLAYER);
    addGlobalEventHandler<&FriendController::onUnblackPlayerHandler>(Event::UNBLACK_PLAYER);
    addGlobalEventHandler<&FriendController::onRequestRecommendHandler>(Event::REQUEST_FRIEND_RECOMMEND);
}

// Only the handler is named here, so the message type comes from its parameter: changing that
// parameter changes which message is listened to.
void FriendController::registerMsgHandler() {
    addMsgListener<&FriendController::onFriendListHandler>();
    addMsgListener<&FriendController::onUpdateFriendHandler>();
    addMsgListener<&FriendController::onBlackListHandler>();
    addMsgListener<&FriendController::onUpdateBlackHandler>();
    addMsgListener<&FriendController::onFindPlayerHandler>();
    addMsgListener<&FriendController::onApplyListHandler>();
    addMsgListener<&FriendController::onFriendOnOffHandler>();
    addMsgListener<&FriendController::onRecommendHandler>();
    addMsgListener<&FriendController::onFriendResultHandler>();
    addMsgListener<&FriendController::onFriendExInfoHandler>();
    addMsgListener<&FriendController::onFriendDataChangeHandler>();
}

// Friend data belongs to the previous session, so it is emptied on a restart.
void FriendController::onGameRestartedHandler() { ctx().modules().get<FriendManager>().resetAllData(); }

View* FriendController::getFriendView() const {
    return mFriendView.get();
}

View* FriendController::getFriendAddView() const {
    return mFriendAddView.get();
}

void FriendController::onOpenFriendViewHandler(const std::optional<int64_t>& tab, const std::optional<int64_t>& param) {
    if (View* view = getFriendView()) {
        // An open window is activated again with the new tab and parameter instead of being opened
        // twice.
        view->active(ViewArgs::of(tab, param));
        return;
    }
    View* view = ctx().game().ui().open(kFriendView, nullptr, tab, param);
    // Opening can fail; then nothing is remembered, and the next event tries again.
    if (!view) {
        return;
    }
    mFriendView.reset(view);
    // Without this listener the pointer would outlast the window, and the next open event would
    // activate a closed view.
    view->addEventListener<&FriendController::onFriendViewClose>(Event::UI_CLOSE, this);
}

void FriendController::onOpenFriendAddViewHandler() {
    // This window takes no arguments, so a repeated request has nothing to pass on and is dropped.
    if (getFriendAddView()) {
        return;
    }
    View* view = ctx().game().ui().open(kFriendAddView);
    if (!view) {
        return;
    }
    mFriendAddView.reset(view);
    view->addEventListener<&FriendController::onFriendAddViewClose>(Event::UI_CLOSE, this);
}

void FriendController::onFriendViewClose(const ViewTargetRecord& record) {
    View* view = getFriendView();
    // Only the remembered window's own close counts; a record about another view must not clear
    // it.
    if (!view || record.target != view) {
        return;
    }
    // The listener is removed while the view pointer is still held, before it is forgotten.
    view->removeEventListener<&FriendController::onFriendViewClose>(Event::UI_CLOSE, this);
    mFriendView.reset();
}

void FriendController::onFriendAddViewClose(const ViewTargetRecord& record) {
    View* view = getFriendAddView();
    if (!view || record.target != view) {
        return;
    }
    view->removeEventListener<&FriendController::onFriendAddViewClose>(Event::UI_CLOSE, this);
    mFriendAddView.reset();
}

void FriendController::sendPlayerId(int64_t playerId, int which) {
    switch (which) {
    case Apply: {
        P::CS_FRIEND_APPLY out;
        out.set_player_id(playerId);
        sendNetMsg(out);
        break;
    }
    case Delete: {
        P::CS_FRIEND_DEL out;
        out.set_player_id(playerId);
        sendNetMsg(out);
        break;
    }
    case BlackAdd: {
        P::CS_BLACK_ADD out;
        out.set_player_id(playerId);
        sendNetMsg(out);
        break;
    }
    // Catches every value but the first three, so a new kind of request needs its own case or it
    // would be sent as a removal from the blacklist.
    default: {
        P::CS_BLACK_DEL out;
        out.set_player_id(playerId);
        sendNetMsg(out);
        break;
    }
    }
}

// Shows a confirmation and returns at once. The action is moved into the yes callback, so nothing
// is sent unless the player agrees.
void FriendController::askThenSend(int64_t languageId, std::function<void()> send) {
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(languageId);
    data.sender = this;
    data.yesCallback = std::move(send);
    ctx().modules().get<Alert>().show(std::move(data));
}

void FriendController::onAddFriendHandler(const int64_t& playerId) { sendPlayerId(playerId, Apply); }

// Answers any number of applications in one message, so all the ids share the same reply type. An
// empty list still sends a message, without ids.
void FriendController::onReplyFriendAddHandler(const std::vector<int64_t>& ids, const int& type) {
    P::CS_FRIEND_APPLY_REPLY out;
    for (int64_t id : ids) {
        out.add_player_ids(id);
    }
    out.set_reply_type(type);
    sendNetMsg(out);
}

void FriendController::onDeleteFriendHandler(const int64_t& playerId) {
    // The id is captured by value, because the event's reference may be gone by the time the
    // player answers.
    askThenSend(kDeleteAsk, [this, playerId] { sendPlayerId(playerId, Delete); });
}

void FriendController::onSearchFriendHandler(const std::string& text) {
    P::CS_FIND_PLAYER out;
    out.set_name(text);
    sendNetMsg(out);
}

void FriendController::onBlackPlayerHandler(const std::shared_ptr<const LivethingVo>& player) {
    if (!player) {
        return;
    }
    // Taken out now, so the delayed callback needs just the number and does not keep the player
    // object alive.
    const int64_t id = player->getID();
    // Blacklisting a friend asks first; for anyone else the request goes out directly.
    if (ctx().modules().get<FriendManager>().checkIsFriend(id)) {
        askThenSend(kBlackAsk, [this, id] { sendPlayerId(id, BlackAdd); });
    } else {
        sendPlayerId(id, BlackAdd);
    }
}

void FriendController::onUnblackPlayerHandler(const int64_t& playerId) { sendPlayerId(playerId, BlackDel); }

void FriendController::onRequestRecommendHandler() {
    P::CS_FRIEND_RECOMMEND out;
    // Asks for as many recommendations as are shown at most.
    out.set_num(FriendConsts::RECOMMEND_MAX_SHOW);
    sendNetMsg(out);
}

void FriendController::onFriendListHandler(const P::SC_FRIEND_LIST& msg) {
    ctx().modules().get<FriendManager>().parseFriendList(msg.friend_list());
}

void FriendController::onUpdateFriendHandler(const P::SC_UPDATE_FRIEND& msg) {
    // The update type is passed on unread: what it does to the list is decided in FriendManager.
    // The blacklist and application handlers do the same.
    ctx().modules().get<FriendManager>().parseUpdateFriend(msg.update_type(), msg.friend_list());
}

void FriendController::onBlackListHandler(const P::SC_BLACK_LIST& msg) {
    ctx().modules().get<FriendManager>().parseBlackList(msg.black_list());
}

void FriendController::onUpdateBlackHandler(const P::SC_UPDATE_BLACK& msg) {
    ctx().modules().get<FriendManager>().parseUpdateBlack(msg.update_type(), msg.black_list());
}

void FriendController::onFindPlayerHandler(const P::SC_FIND_PLAYER& msg) {
    ctx().modules().get<FriendManager>().parseFindPlayerMsg(msg.list());
}

void FriendController::onApplyListHandler(const P::SC_FRIEND_APPLY_LIST& msg) {
    ctx().modules().get<FriendManager>().parseApplyList(msg.update_type(), msg.apply_list());
}

void FriendController::onFriendOnOffHandler(const P::SC_FRIEND_ON_OFF& msg) {
    // Only the value 1 means online; 0 or any other number marks the friend as offline.
    ctx().modules().get<FriendManager>().setFriendIsOnline(msg.player_id(), msg.online() == 1);
}

void FriendController::onRecommendHandler(const P::SC_FRIEND_RECOMMEND& msg) {
    ctx().modules().get<FriendManager>().parseRecommendList(msg.recommend_list());
}

// The name comes from another player: escaped before it enters the toast's markup.
void FriendController::onFriendResultHandler(const P::SC_FRIEND_RESULT& msg) {
    // The server picks the text by its id, and the name is filled into it, so new results need a
    // language entry rather than code here.
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(msg.msg_id(), HtmlUtil::escape(msg.name())));
}

void FriendController::onFriendExInfoHandler(const P::SC_FRIEND_EX_INFO& msg) {
    ctx().modules().get<FriendManager>().parseFriendExInfoMsg(msg.list());
}

void FriendController::onFriendDataChangeHandler(const P::SC_FRIEND_DATA_CHG& msg) {
    // Carries one changed value of one friend as a key and value pair, so the list need not be
    // sent again.
    ctx().modules().get<FriendManager>().parseFriendDataChangeMsg(msg.friend_id(), msg.key(), msg.value());
}
