/*
 * Joins the chat packets, the global chat events, the chat model and the two chat windows. Packets
 * that carry chat data are unpacked for ChatManager; outgoing text is checked for blanks, filtered
 * and sent, and shares and voice end in the same send handlers. A recorded voice waits in
 * mPendingUploads until its upload is reported and only then becomes a message, while a voice to
 * be played waits in mPendingPlay for its download. Each window is tracked from its opening until
 * its own close event.
 */
#include "game/chat/ChatController.h"

#include <algorithm>
#include <charconv>

#include "ChatProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "core/framework/View.h"
#include "game/camp/CampEvents.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/chat/view/ChatWindow.h"
#include "game/common/FilterWordsManager.h"
#include "game/guide/GuideEvents.h"
#include "game/common/HudEvents.h"
#include "game/message/Message.h"
#include "game/props/PropsConst.h"
#include "game/queryInfo/QueryInfoConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/sdk/SdkTencentCOS.h"
#include "game/sdk/SdkXunfei.h"
#include "game/setting/SettingsManager.h"
#include "game/tip/TipsHelper.h"
#include "game/web/WebUtil.h"

namespace {

using ChatConsts::Channels;
using ChatConsts::Param_Types;

// Language-table id of the notice shown when a player tries to send blank text.
constexpr int64_t kBlankText = 2300;
// Shown when the reply about a linked item holds no item.
constexpr const char* kNoItem = "没有找到该道具信息";
// These names open and close the windows through the UI, so they have to match the names the views
// are registered under.
constexpr const char* kChatView = "ChatView";
constexpr const char* kLabaView = "ChatLabaView";
// Seconds within which a message still counts as fresh for auto-play and talk bubbles.
constexpr int64_t kFreshSeconds = 3;
constexpr double kVoiceFrequency = 4000;

// Accepts a number only when it fills the whole text: "123" gives 123, while "", "12a", " 12" and
// a value too large for 64 bits give none. Callers can thus tell a bad field from a real 0.
std::optional<int64_t> wholeInt(std::string_view s) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

template <class Repeated>
void putParams(Repeated* out, const ParamsPtr& params) {
    // No list and an empty list look the same on the wire: the repeated field stays empty.
    if (!params) {
        return;
    }
    for (const ChatParam& p : *params) {
        auto* e = out->Add();
        e->set_type(p.type);
        e->set_value(p.value);
    }
}

// Copies type and value out of the packet, so the result can outlive the message it was read from.
template <class Repeated>
std::vector<ChatParam> paramsOf(const Repeated& in) {
    std::vector<ChatParam> out;
    out.reserve(in.size());
    for (const auto& e : in) {
        out.push_back(ChatParam{e.type(), e.value()});
    }
    return out;
}

// Turns a share's payload into the form LinkHelp packs. The two record cases hand over bare
// pointers that own nothing, so the ShareData must stay alive until packing is done.
LinkHelp::PackData packDataOf(const ShareData& d) {
    struct {
        LinkHelp::PackData operator()(std::monostate) const { return std::monostate{}; }
        LinkHelp::PackData operator()(int64_t v) const { return v; }
        LinkHelp::PackData operator()(const std::string& v) const { return v; }
        LinkHelp::PackData operator()(const std::shared_ptr<const PropsVo>& v) const { return v.get(); }
        LinkHelp::PackData operator()(const std::shared_ptr<const PetEquipVo>& v) const { return v.get(); }
    } visit;
    return std::visit(visit, d);
}

} // namespace

// Its listeners on the model, the role record and the windows go with it: they hold its
// lifetime, and the modules may be gone already.
ChatController::~ChatController() = default;

// The base set-up runs first, then the chat volume is set once for the controller's life.
void ChatController::init() {
    Controller::init();
    // Voice plays at the phone's own volume.
    ctx().game().audio().setChatVolume(1);
}

void ChatController::listNotification() {
    addGlobalEventHandler<&ChatController::onOpenChatViewHandler>(Event::OPEN_CHAT_VIEW);
    addGlobalEventHandler<&ChatController::onOpenLabaViewHandler>(Event::OPEN_CHAT_LABA_VIEW);
    addGlobalEventHandler<&ChatController::onGuideCampChatFaceHandler>(Event::GUIDE_CAMP_CHAT_FACE);
    addGlobalEventHandler<&ChatController::onMainHideHandler>(Event::MAIN_HIDE);
    addGlobalEventHandler<&ChatController::onSendMessageHandler>(Event::CHAT_SEND_MESSAGE);
    addGlobalEventHandler<&ChatController::onSendPrivateMessageHandler>(Event::CHAT_SEND_PRIVATE_MESSAGE);
    addGlobalEventHandler<&ChatController::onSendLabaHandler>(Event::CHAT_SEND_LABA);
    addGlobalEventHandler<&ChatController::onBlockPlayerHandler>(Event::CHAT_BLOCK_PLAYER);
    addGlobalEventHandler<&ChatController::onUnblockPlayerHandler>(Event::CHAT_UNBLOCK_PLAYER);
    addGlobalEventHandler<&ChatController::onShareMessageHandler>(Event::CHAT_SHARE_MESSAGE);
    addGlobalEventHandler<&ChatController::onChatFakeMsgHandler>(Event::CHAT_FAKE_MSG);
    addGlobalEventHandler<&ChatController::onCampChangeHandler>(Event::CAMP_CHANGE_SUCCESS);
    addGlobalEventHandler<&ChatController::onVoiceTranslateHandler>(Event::CHAT_VOICE_TRANSLATE_SUCCESS);
    addGlobalEventHandler<&ChatController::onVoiceUploadHandler>(Event::CHAT_VOICE_UPLOAD_SUCCESS);
    addGlobalEventHandler<&ChatController::onPlayVoiceHandler>(Event::CHAT_PLAY_VOICE);
    addGlobalEventHandler<&ChatController::onVoiceDownloadHandler>(Event::CHAT_VOICE_DOWN_LOAD_SUCCESS);
    // The model and the query manager raise local events, so these listeners are added on the
    // objects themselves and not through the global dispatcher.
    ChatManager& chat = ctx().modules().get<ChatManager>();
    chat.addEventListener<&ChatController::onGetBlockPlayerInfo>(ChatManager::LocalEvent::GET_BLOCK_PLAYER_INFO, this);
    chat.addEventListener<&ChatController::onGetLinkEquipInfo>(ChatManager::LocalEvent::GET_LINK_EQUIP_INFO, this);
    chat.addEventListener<&ChatController::onNewMessage>(ChatManager::LocalEvent::NEW_MESSAGE, this);
    ctx().modules().get<QueryInfoManager>().addEventListener<&ChatController::onOnlineStateBack>(
        QueryInfoManager::LocalEvent::ONLINE_STATE_BACK, this);
    listenRole();
}

void ChatController::registerMsgHandler() {
    addMsgListener<&ChatController::onChatHandler>();
    addMsgListener<&ChatController::onChatSystemHandler>();
    addMsgListener<&ChatController::onChatSettingHandler>();
    addMsgListener<&ChatController::onUpdateBlackHandler>();
    addMsgListener<&ChatController::onBlackInfoHandler>();
    addMsgListener<&ChatController::onChatItemHandler>();
    addMsgListener<&ChatController::onNewFriendHandler>();
}

// Runs at registration and again after a restart, so the team listener sits on whichever role
// record the manager holds at that time.
void ChatController::listenRole() {
    // The same listener again is no second one.
    ctx().modules().get<RoleManager>().getRoleBaseVo().addEventListener<&ChatController::onTeamIdChange>(
        LivethingVoEvent::TEAM_ID_CHANGE, this);
}

void ChatController::onGameRestartedHandler() {
    listenRole();
    ctx().modules().get<ChatManager>().resetAllData();
}

// Tells whether text has nothing but ASCII white space and the full-width space; empty text counts
// as blank. Two plain spaces and one full-width space move i through 1, 2 and 5, the end, and give
// true.
bool ChatController::isBlank(std::string_view text) {
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
            ++i;
        } else if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            // The full-width space is three bytes in UTF-8 and must be skipped whole, or its
            // second byte would be taken for visible text.
            i += kIdeographicSpace.size();
        } else {
            return false;
        }
    }
    return true;
}

// Packets.

void ChatController::onChatHandler(const ChatProtocol::SC_CHAT& msg) {
    // Copies the packet field by field into the model's input record; the career number is the one
    // field that becomes text.
    ChatManager::ChatInfo info;
    info.channel = msg.channel();
    info.is_voice = msg.is_voice();
    info.msg = msg.msg();
    info.player_id = msg.player_id();
    info.player_name = msg.player_name();
    info.player_career = numberToText(int64_t(msg.player_career()));
    info.player_lvl = msg.player_lvl();
    info.player_sex = msg.player_sex();
    info.player_avatar = msg.player_avatar();
    info.target_id = msg.target_id();
    info.bubble_id = msg.bubble_id();
    info.time = msg.time();
    info.camp_noble = msg.camp_noble();
    info.camp = msg.camp();
    info.params = paramsOf(msg.params());
    ChatManager& chat = ctx().modules().get<ChatManager>();
    // Parsing comes before the auto-play check because storedParams looks for the record that this
    // call stores.
    chat.parseChatMsg(info);
    checkAutoPlay(info.channel, info.is_voice == ChatConsts::ChatType::Voice, info.player_id, info.time,
                  storedParams(info));
}

// Finds the parameter list by which the message just parsed is known. It looks only at the front
// record of the channel, so it has to be called straight after parseChatMsg.
ParamsPtr ChatController::storedParams(const ChatManager::ChatInfo& info) {
    // The stored record's own list when it was stored: a playing voice is known by that list.
    const ChatManager::MessageList& list = ctx().modules().get<ChatManager>().getMessageListByChannel(info.channel);
    if (!list.empty()) {
        const ChatVo& last = *list.front();
        // Sender, time, text and parameters must all agree. A message that was not stored, or was
        // stored with other text, fails here and gets a list of its own below.
        if (last.playerId == info.player_id && last.sendTime == info.time && last.content == info.msg && last.params &&
            *last.params == info.params) {
            return last.params;
        }
    }
    // Equal in content but a different object, so it won't be recognised as the list of any stored
    // message.
    return std::make_shared<const std::vector<ChatParam>>(info.params);
}

void ChatController::onChatSystemHandler(const ChatProtocol::SC_CHAT_SYSTEM& msg) {
    ctx().modules().get<ChatManager>().parseSystemMsg(msg.channel(), msg.msg(), msg.location(),
                                                      msg.is_cross_notice() != 0, msg.min_lvl(), msg.max_lvl(),
                                                      msg.zs_lvl(), paramsOf(msg.params()));
}

void ChatController::onChatSettingHandler(const ChatProtocol::SC_CHAT_SETTING&) {}

void ChatController::onUpdateBlackHandler(const ChatProtocol::SC_CHAT_UPDATE_BLACK& msg) {
    ctx().modules().get<ChatManager>().parseBlockListMsg(msg.type(), {msg.id_list().begin(), msg.id_list().end()});
}

void ChatController::onBlackInfoHandler(const ChatProtocol::SC_CHAT_BLACK_INFO& msg) {
    std::vector<ChatManager::BlockInfo> list;
    for (const pt::pt_chat_black_info& e : msg.list()) {
        list.push_back({e.player_id(), e.player_name(), e.player_lvl(), e.player_avatar(), e.camp()});
    }
    ctx().modules().get<ChatManager>().parseBlockInfoMsg(msg.type(), list);
}

void ChatController::onChatItemHandler(const ChatProtocol::SC_CHAT_ITEM& msg) {
    // An empty reply means there is nothing to show, and props(0) below needs at least one entry.
    // Further entries are not read.
    if (msg.props().empty()) {
        ctx().modules().get<Message>().show(kNoItem);
        return;
    }
    auto item = std::make_shared<PropsVo>();
    item->setPropsBagMsgData(msg.props(0), PropsConst::BagType::BAG_TYPE_BAG);
    // Saved before the tip data takes the pointer: the move below leaves item null, and the model
    // would then be given nothing.
    ctx().modules().get<ChatManager>().saveLinkEquip(msg.player_id(), item);
    // The owner's piece is looked at as its link showed it: beside the own piece, not as one
    // of the player's stores (it lies in the owner's bag).
    TipsConst::NormalEquipsData data;
    data.item = std::move(item);
    data.tipsSource = TipsConst::PropsTipsSource::JustLookHaveCom;
    data.playerId = msg.player_id();
    data.sourceType = PropsConst::SourceType::Chat;
    TipsHelper::showTips(TipsConst::TipsType::NormalEquips, nullptr, std::move(data));
}

void ChatController::onNewFriendHandler(const ChatProtocol::SC_FRIEND_NEW_FRIEND& msg) {
    ctx().modules().get<ChatManager>().parseSayHelloMsg(msg.friend_id(), msg.msg_time());
}

// Sending.

void ChatController::onSendMessageHandler(const ChatSendArgs& args) {
    // Common exit for typed text, shares and voice outside the private channel. The ids of linked
    // equipment are collected first, then the text is checked; a blank text drops the packet, ids
    // included.
    ChatProtocol::CS_CHAT out;
    if (args.params) {
        for (const ChatParam& p : *args.params) {
            if (p.type != Param_Types::Equip) {
                continue;
            }
            const std::vector<std::string> f = ExtendString::splitstring(p.value, ChatConsts::SERVER_OPERATOR);
            // The item id is the third field of an equipment value. With fewer than three fields,
            // or a third that is no whole number, no id is added, though the parameter itself is
            // still sent below.
            if (std::optional<int64_t> id = f.size() > 2 ? wholeInt(f[2]) : std::nullopt) {
                out.add_item_list(*id);
            }
        }
    }
    if (isBlank(args.content)) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kBlankText));
        return;
    }
    out.set_channel(args.channel);
    out.set_is_voice(args.isVoice);
    // Only the text passes through the word filter; the parameters go out as they were given.
    out.set_msg(ctx().modules().get<FilterWordsManager>().replaceFilter(args.content));
    putParams(out.mutable_params(), args.params);
    sendNetMsg(out);
}

// Private messages take the same blank check and filter but their own packet, which names the
// partner and not a channel. No item ids are collected here.
void ChatController::onSendPrivateMessageHandler(const ChatPrivateArgs& args) {
    if (isBlank(args.content)) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kBlankText));
        return;
    }
    ChatProtocol::CS_CHAT_PRIVATE out;
    out.set_is_voice(args.isVoice);
    out.set_player_id(args.playerId);
    out.set_msg(ctx().modules().get<FilterWordsManager>().replaceFilter(args.content));
    putParams(out.mutable_params(), args.params);
    sendNetMsg(out);
}

// Sends text alone in a packet of its own, with neither channel nor parameters.
void ChatController::onSendLabaHandler(const std::string& text) {
    if (isBlank(text)) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kBlankText));
        return;
    }
    ChatProtocol::CS_CHAT_BUGLE out;
    out.set_type(1);
    out.set_msg(ctx().modules().get<FilterWordsManager>().replaceFilter(text));
    sendNetMsg(out);
}

void ChatController::onBlockPlayerHandler(const int64_t& playerId) {
    ChatProtocol::CS_CHAT_UPDATE_BLACK out;
    out.set_type(ChatConsts::id(ChatConsts::Block_Cmd_Types::Block));
    out.set_player_id(playerId);
    sendNetMsg(out);
    // The local block state changes at once and does not wait for a reply. Lists the server sends
    // go through onUpdateBlackHandler.
    ctx().modules().get<ChatManager>().updateBlockState(ChatConsts::id(ChatConsts::Block_Cmd_Types::Block), playerId);
}

// Mirror of onBlockPlayerHandler: the packet and the local update must carry the same command
// type.
void ChatController::onUnblockPlayerHandler(const int64_t& playerId) {
    ChatProtocol::CS_CHAT_UPDATE_BLACK out;
    out.set_type(ChatConsts::id(ChatConsts::Block_Cmd_Types::Unblock));
    out.set_player_id(playerId);
    sendNetMsg(out);
    ctx().modules().get<ChatManager>().updateBlockState(ChatConsts::id(ChatConsts::Block_Cmd_Types::Unblock), playerId);
}

void ChatController::onShareMessageHandler(const int64_t& languageId, const std::vector<ShareEntry>& entries,
                                           const std::optional<int>& channel) {
    // Handed to every packageParam call of this share, so the entries are packed against one
    // common list.
    LinkHelp::PackList list;
    std::vector<ChatParam> params;
    for (const ShareEntry& e : entries) {
        LinkHelp::Packed packed = LinkHelp::packageParam(static_cast<Param_Types>(e.type), packDataOf(e.param), list);
        // An entry that yields no parameter is left out, and the rest of the share still goes out.
        if (packed.param) {
            params.push_back(std::move(*packed.param));
        }
    }
    ChatSendArgs send;
    // A share without a channel goes to World, which is 1.
    send.channel = channel.value_or(ChatConsts::id(Channels::World));
    send.isVoice = 0;
    send.content = LanguageUtil::getLanguage(languageId);
    send.params = std::make_shared<const std::vector<ChatParam>>(std::move(params));
    // Calling the send handler directly gives shares the same blank check, word filter and item
    // ids as typed text.
    onSendMessageHandler(send);
}

void ChatController::onChatFakeMsgHandler(const ChatFakeMsg& msg) {
    // Puts a message into the chat on this device only; no packet is sent. Sender fields left open
    // are filled from the player's own role, so a bare text looks as if the player had said it.
    const RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    ChatManager::ChatInfo info;
    info.channel = msg.channel;
    info.is_voice = msg.is_voice.value_or(0);
    info.msg = msg.msg;
    info.player_id = msg.player_id.value_or(role.getID());
    info.player_name = msg.player_name.value_or(role.getName());
    info.player_lvl = msg.player_lvl.value_or(role.getLevel());
    info.player_sex = msg.sex.value_or(role.getSex());
    info.player_avatar = msg.player_avatar.value_or(role.getHeadIcon());
    info.target_id = 0;
    info.bubble_id = 1;
    // The same clock that the freshness checks read, so the message starts with an age of about
    // zero.
    info.time = ctx().gameManager().getClientTime();
    info.camp_noble = msg.camp_noble.value_or(1);
    info.camp = 0;
    // Takes the same path as a received message. Since no parameters are filled in, a faked voice
    // stops at the empty check in onPlayVoiceHandler and plays nothing.
    ctx().modules().get<ChatManager>().parseChatMsg(info);
    checkAutoPlay(info.channel, info.is_voice == ChatConsts::ChatType::Voice, info.player_id, info.time,
                  storedParams(info));
}

// Team and faction.

void ChatController::onTeamIdChange() {
    // The event also comes when a team is joined or changed; the team channel is cleared only when
    // the player is left without one.
    if (!ctx().modules().get<RoleManager>().getRoleBaseVo().getHasTeam()) {
        ctx().modules().get<ChatManager>().clearMessageByChannel(ChatConsts::id(Channels::Team));
    }
}

void ChatController::onCampChangeHandler() {
    ChatManager& chat = ctx().modules().get<ChatManager>();
    // Both the faction channel and the faction's private chats belong to the camp just left.
    chat.clearMessageByChannel(ChatConsts::id(Channels::Camp));
    chat.clearCampPrivate();
}

void ChatController::onOnlineStateBack(const int& type, const std::vector<QueryInfoManager::OnlineState>& list) {
    // Online queries made for other purposes raise the same event; only the answer for recent
    // friends concerns private chat.
    if (type != QueryInfoConst::OnlineSouceType::FriendRecent) {
        return;
    }
    std::vector<ChatManager::OnlineState> states;
    states.reserve(list.size());
    for (const QueryInfoManager::OnlineState& s : list) {
        states.push_back({s.player_id, s.state});
    }
    ctx().modules().get<ChatManager>().parsePrivatePlayerOnlineState(states);
}

// The model asks for one player's details at a time; onBlackInfoHandler takes in the details that
// arrive.
void ChatController::onGetBlockPlayerInfo(const int64_t& playerId) {
    ChatProtocol::CS_CHAT_BLACK_INFO out;
    out.set_type(0);
    out.add_id_list(playerId);
    sendNetMsg(out);
}

// Asks for a piece of equipment by owner and item id. onChatItemHandler stores and shows the item
// that comes in.
void ChatController::onGetLinkEquipInfo(const int64_t& playerId, const int64_t& itemId) {
    ChatProtocol::CS_CHAT_ITEM out;
    out.set_player_id(playerId);
    out.set_item_id(itemId);
    sendNetMsg(out);
}

void ChatController::onNewMessage(const std::shared_ptr<const ChatVo>& message, const int64_t& channel) {
    // Talk bubbles need the player's setting, the Camp or Team channel, and a fresh message.
    if (!message || !ctx().modules().get<SettingsManager>().getIsShowPlayerTalkBubble()) {
        return;
    }
    if (channel != Channels::Camp && channel != Channels::Team) {
        return;
    }
    // With a limit of 3, a message sent at 100 still gets a bubble at 102 and none at 103. This
    // keeps older messages from popping up as if just spoken.
    if (ctx().gameManager().getClientTime() - message->sendTime >= kFreshSeconds) {
        return;
    }
    dispatchGlobalEvent(Event::SHOW_TALK_BUBBLE,
                        TalkBubbleArgs{LivethingConst::Player, message->playerId, message->getContent(false)});
}

// The voice road.

void ChatController::checkAutoPlay(int64_t channel, bool isVoice, int64_t playerId, int64_t time,
                                   const ParamsPtr& params) {
    // Plays a voice unasked only in the Team channel and with the setting on. The tests below also
    // leave out the player's own voice and any message 3 seconds old or more.
    if (!isVoice || channel != Channels::Team || !ctx().modules().get<SettingsManager>().getTeamVoiceAutoPlay()) {
        return;
    }
    if (ctx().modules().get<RoleManager>().checkIsRole(playerId)) {
        return;
    }
    if (ctx().gameManager().getClientTime() - time >= kFreshSeconds) {
        return;
    }
    // From here on it is the same as a click on the message: name check, download, then playback.
    onPlayVoiceHandler(params);
}

void ChatController::onVoiceTranslateHandler(const VoiceRecord& record) {
    // Joins the list first, so that an upload reported at once still finds it.
    mPendingUploads.push_back(record);
    SdkTencentCOS::upLoad(record);
}

void ChatController::onVoiceUploadHandler(const std::string& fileName) {
    // An upload is reported by file name only, so the record is found by its id: id "a1" matches
    // "a1.ogg". Records whose id is no valid voice name never match.
    auto it = std::find_if(mPendingUploads.begin(), mPendingUploads.end(), [&](const VoiceRecord& r) {
        return WebUtil::isValidVoiceName(r.id) && fileName == r.id + ".ogg";
    });
    // A file that is not waiting is ignored. As a found record is erased below, a repeated report
    // does not send its message twice.
    if (it == mPendingUploads.end()) {
        return;
    }
    // Taken out before the erase, which makes the iterator invalid. A record whose sign turns out
    // to be unreadable is therefore dropped too and not tried again.
    const VoiceRecord record = std::move(*it);
    mPendingUploads.erase(it);
    const std::vector<std::string> sign = ExtendString::splitstring(record.sign, ChatConsts::VOICE_OPERATOR);
    // The sign says where the voice was meant to go: the channel first, then for private chat the
    // partner's id. Fields 7 and 123 mean a private message to player 123; a first field of 3
    // means the Team channel.
    const std::optional<int64_t> channel = sign.empty() ? std::nullopt : wholeInt(sign[0]);
    if (!channel) {
        log_warn("chat voice has no channel in its sign: ", record.sign);
        return;
    }
    // The order matters to the receiver: onPlayVoiceHandler reads the first entry as the file id.
    // Time and length follow as text.
    auto params = std::make_shared<const std::vector<ChatParam>>(std::vector<ChatParam>{
        {ChatConsts::id(Param_Types::Number), record.id},
        {ChatConsts::id(Param_Types::Number), numberToText(record.time)},
        {ChatConsts::id(Param_Types::Number), numberToText(record.length)},
    });
    ChatVoiceArgs voice;
    voice.channel = static_cast<int>(*channel);
    voice.isVoice = ChatConsts::id(ChatConsts::ChatType::Voice);
    voice.content = record.msg;
    voice.params = params;
    if (*channel == Channels::Private) {
        // Without a readable partner there is no one to send to, so the voice ends here and
        // CHAT_SEND_VOICE is not raised.
        const std::optional<int64_t> partner = sign.size() > 1 ? wholeInt(sign[1]) : std::nullopt;
        if (!partner) {
            log_warn("chat voice has no partner in its sign: ", record.sign);
            return;
        }
        voice.playerId = *partner;
        onSendPrivateMessageHandler(ChatPrivateArgs{voice.isVoice, *partner, voice.content, params});
    } else {
        onSendMessageHandler(ChatSendArgs{voice.channel, voice.isVoice, voice.content, params});
    }
    dispatchGlobalEvent(Event::CHAT_SEND_VOICE, voice);
}

// Starts a download; the sound itself begins in onVoiceDownloadHandler. An absent or empty list is
// ignored, since its first entry has to hold the file id.
void ChatController::onPlayVoiceHandler(const ParamsPtr& params) {
    if (!params || params->empty()) {
        return;
    }
    const std::string& id = params->front().value;
    // Another player's text becomes a file name: only a plain voice-file name is asked for.
    if (!WebUtil::isValidVoiceName(id)) {
        log_warn("chat voice id refused: ", id);
        return;
    }
    // Set before the download starts, so that a file reported at once is still matched. A newer
    // request replaces an older one, whose file is then ignored when it arrives.
    mPendingPlay = params;
    SdkTencentCOS::downLoad(id);
}

void ChatController::onVoiceDownloadHandler(const std::string& fileName) {
    // Only the voice asked for last may play; any other finished download is passed over.
    if (!mPendingPlay || mPendingPlay->empty() || fileName != mPendingPlay->front().value + ".ogg") {
        return;
    }
    ChatManager& chat = ctx().modules().get<ChatManager>();
    Audio& audio = ctx().game().audio();
    // The voice now playing is stopped first, so that two chat voices do not sound together.
    if (const std::optional<Audio::Handle>& now = chat.getNowPlayVoice()) {
        audio.stop(*now);
    }
    const Audio::Handle handle =
        audio.playChatVoice(SdkXunfei::getChatVoicePath() + "/" + fileName, kVoiceFrequency, 1, 1);
    // The model keeps the handle for the next stop, and the same list object that was asked for,
    // by which the playing message is recognised.
    chat.setNowPlayVoice(handle, mPendingPlay);
}

// Windows.

View* ChatController::getChatView() const {
    // Null while no chat window is tracked; the handlers below use this to tell open from closed.
    return mChatView.get();
}

View* ChatController::getLabaView() const {
    return mLabaView.get();
}

void ChatController::openChatView(const std::optional<int>& channel) {
    View* view = ctx().game().ui().open(kChatView, nullptr, channel);
    // If the UI opens nothing, no window is tracked and the next request tries again.
    if (!view) {
        return;
    }
    mChatView.reset(view);
    // The close event is what ends the tracking; without this listener, later requests would go to
    // a window already closed.
    view->addEventListener<&ChatController::onChatViewClose>(Event::UI_CLOSE, this);
}

void ChatController::forgetChatView() {
    // The listener is removed before the reset, because getChatView gives null afterwards and the
    // view could no longer be reached.
    if (View* v = getChatView()) {
        v->removeEventListener<&ChatController::onChatViewClose>(Event::UI_CLOSE, this);
    }
    mChatView.reset();
}

void ChatController::forgetLabaView() {
    if (View* v = getLabaView()) {
        v->removeEventListener<&ChatController::onLabaViewClose>(Event::UI_CLOSE, this);
    }
    mLabaView.reset();
}

void ChatController::onOpenChatViewHandler(const OpenChatArgs& args) {
    if (View* view = getChatView()) {
        // An open window is activated again only to change its channel; without one it stays on
        // the tab the player is using.
        if (args.channel) {
            view->active(ViewArgs::of(args.channel));
        }
    } else {
        openChatView(args.channel);
    }
    if (args.linkParam) {
        // The view is fetched again because openChatView may have set it just now. After a failed
        // opening the cast of null gives null, and the link is left out.
        if (auto* window = dynamic_cast<ChatWindow*>(getChatView())) {
            window->addLink(args.linkParam->type, args.linkParam->data);
        }
    }
    dispatchGlobalEvent(Event::HIDE_MAIN_CHAT_VIEW);
}

void ChatController::onChatViewClose(const ViewTargetRecord& record) {
    // A close event from a view that is no longer the tracked one must not clear the tracking or
    // bring back the HUD chat.
    if (record.target != getChatView()) {
        return;
    }
    forgetChatView();
    dispatchGlobalEvent(Event::SHOW_MAIN_CHAT_VIEW);
}

void ChatController::onMainHideHandler() {
    // Nothing is forgotten here: the close event that follows leads to onChatViewClose, which does
    // the clean-up.
    if (getChatView()) {
        ctx().game().ui().close(kChatView);
    }
}

void ChatController::onGuideCampChatFaceHandler() {
    // An open window runs its own guide check; otherwise the window is opened with neither channel
    // nor link.
    if (View* view = getChatView()) {
        if (auto* window = dynamic_cast<ChatWindow*>(view)) {
            window->checkGuide();
        }
        return;
    }
    onOpenChatViewHandler(OpenChatArgs{});
}

void ChatController::onOpenLabaViewHandler() {
    // One window at a time: a second request leaves the open one as it is and adds no further
    // close listener.
    if (getLabaView()) {
        return;
    }
    View* view = ctx().game().ui().open(kLabaView);
    if (!view) {
        return;
    }
    mLabaView.reset(view);
    view->addEventListener<&ChatController::onLabaViewClose>(Event::UI_CLOSE, this);
}

void ChatController::onLabaViewClose(const ViewTargetRecord& record) {
    // Only the tracked window's own closing clears it. Unlike the chat window, this one does not
    // touch the HUD chat.
    if (record.target == getLabaView()) {
        forgetLabaView();
    }
}
