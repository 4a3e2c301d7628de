/*
 * Builds chat records from server data and local notices and files them for the chat views. The
 * parse methods for messages fill a `ChatVo` and hand it to `saveNewMessage`, which refuses or
 * stores it and then dispatches the local events views react to. Private messages go to a
 * conversation per partner, while the rest go to a channel list and to the short recent list. The
 * lists share one object per message, so a mark set through one handle is seen through the others.
 * Partners, unread counts, blocking, linked items and voice state are kept beside the lists and
 * announce their changes by events too.
 */
#include "game/chat/model/ChatManager.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/ChatHooks.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/XunfeiUtil.h"
#include "game/team/model/TeamManager.h"

namespace {

using ChatConsts::Channels;
constexpr int64_t kWelcomeText = 208;
constexpr int64_t kGreetingText = 2224;
constexpr const char* kBlockUpdateRefused = "后端更新屏蔽列表啦！！！";

// The career travels as text; a text that is not a number counts 0.
int careerOf(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be digits of a fitting number: "12" gives 12, while "12a", "" and a
    // number too large for int give 0.
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

} // namespace

// The System list holds the welcome from the start. Storing it on this path looks up no other
// module, which matters while the model is still being constructed.
ChatManager::ChatManager(AppContext& ctx) : Model(ctx) { saveWelcome(); }

ChatManager::~ChatManager() = default;

int64_t ChatManager::ownId() const { return ctx().modules().get<RoleManager>().getRoleBaseVo().getID(); }

void ChatManager::saveWelcome() {
    auto welcome = std::make_shared<ChatVo>();
    welcome->channel = ChatConsts::id(Channels::System);
    welcome->content = LanguageUtil::getLanguage(kWelcomeText);
    log_info("chat welcome notice stored:", welcome->content);
    // Skips the block check, so the welcome is stored whatever the block list holds.
    saveNewMessage(std::move(welcome), false);
}

void ChatManager::parseChatMsg(const ChatInfo& info) {
    auto vo = std::make_shared<ChatVo>();
    vo->channel = static_cast<int>(info.channel);
    // Only the number 1 makes a voice message; any other value is treated as text.
    vo->isVoice = info.is_voice == ChatConsts::ChatType::Voice;
    vo->playerId = info.player_id;
    vo->playerName = info.player_name;
    vo->playerCareer = info.player_career;
    vo->playerLv = info.player_lvl;
    vo->playerSex = static_cast<int>(info.player_sex);
    vo->playerHeadId = info.player_avatar;
    vo->targetId = info.target_id;
    vo->bubbleId = static_cast<int>(info.bubble_id);
    vo->sendTime = info.time;
    vo->campKnighthood = info.camp_noble;
    vo->camp = info.camp;
    vo->content = info.msg;
    // The parameters are copied once into a const list, which can then be shared without further
    // copies.
    vo->params = std::make_shared<const std::vector<ChatParam>>(info.params);
    saveNewMessage(std::move(vo), true);
}

void ChatManager::parseSystemMsg(int64_t channel, std::string msg, int64_t location, bool /*is_cross_notice*/,
                                 int64_t min_lvl, int64_t max_lvl, int64_t zs_lvl, std::vector<ChatParam> params) {
    const RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    // Without a role id there is no level to hold against the limits, so the notice is dropped,
    // not kept for later.
    if (role.getID() == 0) {
        return;
    }
    // Both level limits are inclusive: with 10 and 50, levels 10 and 50 see the notice and 51 does
    // not. `zs_lvl` is a lower limit only.
    if (role.getLevel() < min_lvl || role.getLevel() > max_lvl || role.getZhuanShengLevel() < zs_lvl) {
        return;
    }
    auto vo = std::make_shared<ChatVo>();
    vo->channel = static_cast<int>(channel);
    vo->location = static_cast<int>(location);
    // The notice brings no time of its own, so the client's clock gives it a place among the timed
    // messages of the merged view.
    vo->sendTime = ctx().gameManager().getClientTime();
    vo->content = std::move(msg);
    vo->params = std::make_shared<const std::vector<ChatParam>>(std::move(params));
    saveNewMessage(std::move(vo), true);
}

// The greeting is sent by `SAY_HELLO_ID` and aimed at the friend, which makes `saveNewMessage`
// file it in the friend's conversation and not under 998.
void ChatManager::parseSayHelloMsg(int64_t friendId, int64_t time) {
    auto vo = std::make_shared<ChatVo>();
    vo->channel = ChatConsts::id(Channels::Private);
    vo->playerId = ChatConsts::SAY_HELLO_ID;
    vo->targetId = friendId;
    vo->sendTime = time;
    const ChatHooks* hooks = ctx().modules().find<ChatHooks>();
    // The hooks module may be absent and its function unset; both count as having no friend
    // record.
    const Player friendVo = hooks && hooks->friendRecord ? hooks->friendRecord(friendId) : nullptr;
    // Without the friend's record the id stands in for the name.
    vo->content = LanguageUtil::getLanguage(kGreetingText, friendVo ? friendVo->getName() : numberToText(friendId));
    saveNewMessage(std::move(vo), true);
}

// Every stored message passes through here. The checks come first, so a refused message changes no
// list and sends no event. Private messages return early and therefore appear neither in the
// merged view nor in the recent list.
void ChatManager::saveNewMessage(std::shared_ptr<ChatVo> message, bool checkBlock) {
    if (!message) {
        return;
    }
    if (!utf8::is_valid(message->content.begin(), message->content.end())) {
        log_error("ChatManager: a message whose text is not UTF-8 is not stored, from ", message->playerId);
        return;
    }
    if (checkBlock && checkIsBlockMessage(*message)) {
        return;
    }
    // A const handle to the same object, not a copy; the lists and events below all share it.
    const Record record = message;
    if (message->channel == Channels::Private) {
        const bool ownOrGreeting = ctx().modules().get<RoleManager>().checkIsRole(message->playerId) ||
                                   message->playerId == ChatConsts::SAY_HELLO_ID;
        // Both directions land in one conversation: if the player is 7, a message from 7 to 42 and
        // one from 42 to 7 are both filed under 42.
        const int64_t partner = ownOrGreeting ? message->targetId : message->playerId;
        if (partner != ChatConsts::SAY_HELLO_ID) {
            ++mUnread[partner];
        }
        MessageList& list = mPrivate[partner];
        list.push_front(record);
        // New messages enter at the front, so the 101st pushes out the oldest at the back.
        if (list.size() > ChatConsts::PRIVATE_MESSAGE_MAX_NUM) {
            list.pop_back();
        }
        dispatchEvent(LocalEvent::PRIVATE_UNREAD_CHANGE);
        // Comes before the new-message event, so a listener of that event finds the partner
        // already at the front of the partner list.
        savePrivatePlayerByMessage(*message);
        dispatchEvent(LocalEvent::NEW_PRIVATE_MESSAGE, record);
        return;
    }
    int64_t stored = message->channel;
    if (message->channel == Channels::Laba) {
        mLaba = record;
        // A loudspeaker message is listed under World, but its own `channel` stays Laba. Asking
        // for the Laba list therefore gives an empty one; the latest message is in `mLaba`.
        stored = ChatConsts::id(Channels::World);
        // At this moment `mLaba` is set but the World list does not hold the message yet.
        dispatchEvent(LocalEvent::NEW_LABA);
    }
    MessageList& list = mChannels[stored];
    list.push_front(record);
    // One message is added per call, so dropping one is enough to stay at 200.
    if (list.size() > ChatConsts::CHAT_MESSAGE_MAX_NUM) {
        list.pop_back();
    }
    if (message->channel == Channels::System) {
        dispatchEvent(LocalEvent::NEW_SYSTEM_NOTICE, record);
    } else if (message->channel == Channels::Team) {
        dispatchEvent(LocalEvent::NEW_TEAM_MESSAGE, record);
    }
    // Kept with the list it was stored in, as the message's own channel would differ for the
    // loudspeaker.
    mRecent.push_back({record, stored});
    trimRecent(stored);
    // Sent last, when the lists are complete. The second argument is the storing channel, so a
    // loudspeaker message arrives here as World.
    dispatchEvent(LocalEvent::NEW_MESSAGE, record, stored);
}

// From the newest entry back: the 21st entry of the channel goes with everything older, of
// every channel.
void ChatManager::trimRecent(int64_t channel) {
    size_t seen = 0;
    for (auto it = mRecent.rbegin(); it != mRecent.rend(); ++it) {
        if (it->channel == channel && ++seen > ChatConsts::MAIN_SHOW_MAX_NUM) {
            // `it.base()` is one past the entry `it` stands on, so the 21st itself is erased too.
            // If three Team entries are older than the 21st newest World entry, they go with it.
            // The erase invalidates the iterators, hence the return.
            mRecent.erase(mRecent.begin(), it.base());
            return;
        }
    }
}

// Loudspeaker and private messages pass the block check whoever sent them.
bool ChatManager::getChannelMessageIsCanBlock(int64_t channel) const {
    return channel != Channels::Laba && channel != Channels::Private;
}

bool ChatManager::checkIsInBlockList(int64_t playerId) const {
    return std::find(mBlockList.begin(), mBlockList.end(), playerId) != mBlockList.end();
}

// A sender counts as blocked through either the chat's own block list or the blacklist hook; a
// missing hook simply adds nothing.
bool ChatManager::checkIsBlockMessage(const ChatVo& message) const {
    if (!getChannelMessageIsCanBlock(message.channel)) {
        return false;
    }
    const ChatHooks* hooks = ctx().modules().find<ChatHooks>();
    return checkIsInBlockList(message.playerId) ||
           (hooks && hooks->isBlackListed && hooks->isBlackListed(message.playerId));
}

const ChatManager::MessageList& ChatManager::getMessageListByChannel(int64_t channel) {
    if (channel == Channels::All) {
        // The result lives in one member, so the next request for All overwrites what an earlier
        // reference shows.
        buildAllList();
        return mAll;
    }
    // Static, so the returned reference stays valid; looking up with `find` also avoids creating
    // an empty list for an unknown channel.
    static const MessageList kNone;
    auto it = mChannels.find(channel);
    return it == mChannels.end() ? kNone : it->second;
}

// Each channel list is newest first by arrival, which is newest first by send time as long as
// the server's times agree; then the lists merge, else they are sorted. Both work on the
// times and the places of the messages, not on the messages.
void ChatManager::buildAllList() {
    // A member, so its memory is reused between builds. The keys point into the channel lists,
    // which must not change until `mAll` is filled.
    std::vector<AllKey>& keys = mAllKeys;
    keys.clear();
    // Half-open index ranges into `keys`, one for each channel that has messages.
    std::vector<std::pair<size_t, size_t>> runs;
    bool ordered = true;
    for (const auto& [id, list] : mChannels) {
        const size_t from = keys.size();
        for (const Record& r : list) {
            // The first entry of a channel is not compared with the previous channel's last. Times
            // 50, 50, 30 keep the flag; 50, 30, 40 clear it and lead to the full sort.
            ordered = ordered && (keys.size() == from || keys.back().first >= r->sendTime);
            keys.emplace_back(r->sendTime, &r);
        }
        if (keys.size() > from) {
            runs.emplace_back(from, keys.size());
        }
    }
    // Strictly greater, so equal times count as equivalent. The stable sort and the merge then
    // both keep them in channel-number order.
    auto newer = [](const AllKey& a, const AllKey& b) { return a.first > b.first; };
    if (!ordered) {
        std::stable_sort(keys.begin(), keys.end(), newer);
    } else {
        // Pairs of runs merge into the spare buffer, level by level.
        mAllSpare.resize(keys.size());
        // Each pass halves the number of runs: [0,3) [3,5) [5,9) becomes [0,5) [5,9) and then
        // [0,9). With one run or none the keys are already in order and the loop is skipped.
        while (runs.size() > 1) {
            std::vector<std::pair<size_t, size_t>> next;
            for (size_t i = 0; i < runs.size(); i += 2) {
                const auto at = [&](size_t k) { return mAllKeys.begin() + static_cast<std::ptrdiff_t>(k); };
                const auto to = mAllSpare.begin() + static_cast<std::ptrdiff_t>(runs[i].first);
                if (i + 1 < runs.size()) {
                    std::merge(at(runs[i].first), at(runs[i].second), at(runs[i + 1].first), at(runs[i + 1].second), to,
                               newer);
                    next.emplace_back(runs[i].first, runs[i + 1].second);
                } else {
                    // A run without a partner must still be copied, because the swap below makes
                    // the spare buffer the input of the next pass.
                    std::copy(at(runs[i].first), at(runs[i].second), to);
                    next.push_back(runs[i]);
                }
            }
            // The newest result is always back in `mAllKeys` after the swap, which is where the
            // fill below reads it.
            mAllKeys.swap(mAllSpare);
            runs = std::move(next);
        }
    }
    mAll.clear();
    for (const AllKey& k : mAllKeys) {
        mAll.push_back(*k.second);
    }
}

// Returns copies of the entries, so a caller can go on using them when new messages trim the
// recent list.
std::vector<ChatManager::RecentEntry> ChatManager::getRecentMessageList(std::optional<int64_t> channel) const {
    std::vector<RecentEntry> out;
    // Evaluated first so that `*channel` is read below only when a channel was given.
    const bool all = !channel || *channel == Channels::All;
    for (const RecentEntry& e : mRecent) {
        if (all || e.channel == *channel) {
            out.push_back(e);
        }
    }
    return out;
}

bool ChatManager::checkChannelIsShow(int64_t channel) const {
    const ModuleOpenManager& unlock = ctx().modules().get<ModuleOpenManager>();
    if (channel == Channels::Camp) {
        return unlock.getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Forces);
    }
    if (channel == Channels::Team) {
        return unlock.getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Team);
    }
    return true;
}

void ChatManager::updateBlockState(int64_t command, int64_t playerId) {
    if (command == ChatConsts::Block_Cmd_Types::Block) {
        // Blocking someone twice sends no events and adds no duplicate.
        if (checkIsInBlockList(playerId)) {
            return;
        }
        mBlockList.push_back(playerId);
        // Messages already stored are removed as well. `mAll` is left alone here, since it is
        // rebuilt at the next request for All.
        for (auto& [channel, list] : mChannels) {
            if (getChannelMessageIsCanBlock(channel)) {
                std::erase_if(list, [&](const Record& m) { return m->playerId == playerId; });
            }
        }
        // Both events follow the removal, so listeners that read the channel lists again no longer
        // find the player's messages.
        dispatchEvent(LocalEvent::BLOCK_PLAYER, playerId);
        dispatchEvent(LocalEvent::BLOCK_LIST_CHANGE);
    } else if (command == ChatConsts::Block_Cmd_Types::Unblock) {
        // Unblocking does not bring removed messages back. The change event is sent even if the id
        // was not on the list.
        auto it = std::find(mBlockList.begin(), mBlockList.end(), playerId);
        if (it != mBlockList.end()) {
            mBlockList.erase(it);
        }
        dispatchEvent(LocalEvent::BLOCK_LIST_CHANGE);
    }
}

void ChatManager::parseBlockListMsg(int64_t type, std::vector<int64_t> idList) {
    // Only a full list is accepted, and it replaces the held one; partial updates are logged and
    // ignored.
    if (type != ChatConsts::Block_Update_Types::Init) {
        log_error(kBlockUpdateRefused);
        return;
    }
    mBlockList = std::move(idList);
    dispatchEvent(LocalEvent::BLOCK_LIST_CHANGE);
}

void ChatManager::parseBlockInfoMsg(int64_t /*type*/, const std::vector<BlockInfo>& list) {
    for (const BlockInfo& info : list) {
        auto record = std::make_shared<PlayerLivethingVo>();
        record->setID(info.player_id);
        record->setName(info.player_name);
        record->setLevel(info.player_lvl);
        record->setHeadIcon(info.player_avatar);
        record->setCampId(info.camp);
        // A fresh record replaces the held one, so a pointer handed out earlier keeps showing the
        // old data.
        mBlockRecords[info.player_id] = record;
        dispatchEvent(LocalEvent::BLOCK_PLAYER_INFO_BACK, std::shared_ptr<const PlayerLivethingVo>(record));
    }
}

ChatManager::Player ChatManager::getBlockPlayerInfo(int64_t playerId) {
    auto it = mBlockRecords.find(playerId);
    if (it != mBlockRecords.end()) {
        return it->second;
    }
    // The caller gets null now; the record is announced by BLOCK_PLAYER_INFO_BACK once
    // `parseBlockInfoMsg` has stored it.
    dispatchEvent(LocalEvent::GET_BLOCK_PLAYER_INFO, playerId);
    return nullptr;
}

void ChatManager::parsePrivatePlayerOnlineState(const std::vector<OnlineState>& list) {
    // Partner records are changed in place, ids that are not partners are skipped, and one event
    // covers the whole batch.
    for (const OnlineState& s : list) {
        auto it = std::find_if(mPartners.begin(), mPartners.end(),
                               [&](const Player& p) { return p->getID() == s.player_id; });
        if (it != mPartners.end()) {
            (*it)->setIsOnline(s.state == 1);
        }
    }
    dispatchEvent(LocalEvent::PRIVATE_PLAYER_ONLINE_STATE_CHANGE);
}

void ChatManager::clearMessageByChannel(std::optional<int64_t> channel) {
    if (!channel) {
        return;
    }
    mChannels[*channel].clear();
    // Recent entries are matched by storing channel, so clearing World also takes the loudspeaker
    // messages out of the recent list.
    std::erase_if(mRecent, [&](const RecentEntry& e) { return e.channel == *channel; });
    dispatchEvent(LocalEvent::CLEAR_CHANNEL_MESSAGE, *channel);
}

void ChatManager::clearCampPrivate() {
    const int64_t own = ctx().modules().get<RoleManager>().getRoleBaseVo().getCampId();
    // Walks from the back so that an erase does not shift the partners still to be visited: with
    // three it looks at 2, 1 and 0.
    for (size_t i = mPartners.size(); i-- > 0;) {
        if (mPartners[i]->getCampId() != own) {
            // Copied before the erase, while the record is certainly still in the list.
            const int64_t id = mPartners[i]->getID();
            clearPrivateMessageById(id);
            mPartners.erase(mPartners.begin() + static_cast<std::ptrdiff_t>(i));
            dispatchEvent(LocalEvent::PRIVATE_PLAYER_LIST_CHANGE);
        }
    }
}

// The block list, blocked players' records, linked items, and recording and keyboard state
// survive. The emptied lists are not announced by an event of their own.
void ChatManager::resetAllData() {
    mChannels.clear();
    mAll.clear();
    mLaba.reset();
    mPrivate.clear();
    mPartners.clear();
    mUnread.clear();
    mRecent.clear();
    mNowVoice.reset();
    mNowVoiceParam.reset();
    mSelectChannel.reset();
    // Has to come last, or the clearing above would remove the welcome again.
    saveWelcome();
}

void ChatManager::clearPrivateMessageById(int64_t partnerId) {
    // Resets the count first, so no unread number remains for an emptied conversation.
    readPrivateMessage(partnerId);
    // Empties the list but keeps its map entry, so a reference from `getPrivateMessageById` stays
    // valid.
    mPrivate[partnerId].clear();
}

ChatManager::Player ChatManager::getPrivatePlayerById(int64_t partnerId) const {
    auto it =
        std::find_if(mPartners.begin(), mPartners.end(), [&](const Player& p) { return p->getID() == partnerId; });
    return it == mPartners.end() ? nullptr : *it;
}

void ChatManager::savePrivatePlayerByMessage(const ChatVo& message) {
    const bool ownOrGreeting = ctx().modules().get<RoleManager>().checkIsRole(message.playerId) ||
                               message.playerId == ChatConsts::SAY_HELLO_ID;
    if (!ownOrGreeting) {
        // The message describes its sender, so a new record is built from it; having just written,
        // the sender is set online.
        auto record = std::make_shared<PlayerLivethingVo>();
        record->setID(message.playerId);
        record->setName(message.playerName);
        record->setCareer(careerOf(message.playerCareer));
        record->setLevel(message.playerLv);
        record->setSex(message.playerSex);
        record->setHeadIcon(message.playerHeadId);
        record->setCampId(message.camp);
        record->setIsOnline(true);
        savePrivatePlayerByVo(std::move(record), true);
        return;
    }
    const ChatHooks* hooks = ctx().modules().find<ChatHooks>();
    const TeamManager* team = ctx().modules().find<TeamManager>();
    // For an own message or a greeting the message does not describe the partner, so the friend
    // record is tried first and the teammate record second.
    if (Player record = hooks && hooks->friendRecord ? hooks->friendRecord(message.targetId) : nullptr) {
        savePrivatePlayerByVo(std::move(record), true);
    } else if (Player mate = team ? team->getTeammateTotalDataById(message.targetId) : nullptr) {
        savePrivatePlayerByVo(std::move(mate), true);
    } else {
        // Only the id is known here. Passing false lets a fuller record already held for this
        // partner win over the bare one.
        auto bare = std::make_shared<PlayerLivethingVo>();
        bare->setID(message.targetId);
        savePrivatePlayerByVo(std::move(bare), false);
    }
}

// Moves the partner to the front, or adds them there. `isNew` decides whether the given record
// replaces the held one; when false, the held one is kept and only its place changes.
void ChatManager::savePrivatePlayerByVo(Player record, bool isNew) {
    if (!record) {
        return;
    }
    auto it = std::find_if(mPartners.begin(), mPartners.end(),
                           [&](const Player& p) { return p->getID() == record->getID(); });
    if (it != mPartners.end()) {
        // Taken before the erase, which would otherwise drop the list's handle to the record.
        Player old = *it;
        mPartners.erase(it);
        if (!isNew) {
            record = std::move(old);
        }
    }
    mPartners.push_front(std::move(record));
    dispatchEvent(LocalEvent::PRIVATE_PLAYER_LIST_CHANGE);
}

void ChatManager::deletePrivatePlayer(int64_t partnerId) {
    auto it =
        std::find_if(mPartners.begin(), mPartners.end(), [&](const Player& p) { return p->getID() == partnerId; });
    if (it == mPartners.end()) {
        return;
    }
    // May dispatch PRIVATE_UNREAD_CHANGE while `it` is still needed, so listeners of that event
    // must leave the partner list alone.
    clearPrivateMessageById(partnerId);
    mPartners.erase(it);
    dispatchEvent(LocalEvent::PRIVATE_PLAYER_LIST_CHANGE);
}

void ChatManager::readPrivateMessage(int64_t partnerId) {
    auto it = mUnread.find(partnerId);
    // Nothing unread means no event, so repeated calls are silent.
    if (it == mUnread.end() || it->second == 0) {
        return;
    }
    it->second = 0;
    dispatchEvent(LocalEvent::PRIVATE_UNREAD_CHANGE);
}

int ChatManager::getPrivateUnreadNum(int64_t partnerId) const {
    auto it = mUnread.find(partnerId);
    return it == mUnread.end() ? 0 : it->second;
}

bool ChatManager::checkPrivateHasUnread() const {
    // Read conversations stay in the map with a count of 0, so the values are checked and not
    // whether the map is empty.
    return std::any_of(mUnread.begin(), mUnread.end(), [](const auto& kv) { return kv.second > 0; });
}

// Every record the model holds came in as a non-const ChatVo (`saveNewMessage`), so its marks
// may be set through the const handle readers have.
void ChatManager::markPlayed(const Record& message) {
    if (message) {
        std::const_pointer_cast<ChatVo>(message)->isUnread = false;
    }
}

void ChatManager::markShown(const Record& message) {
    if (message) {
        std::const_pointer_cast<ChatVo>(message)->wasShow = true;
    }
}

namespace {
// Player 7 and item 42 give "7#&42"; `getLinkEquip` expects the same form.
std::string equipKey(int64_t playerId, int64_t propsId) {
    return numberToText(playerId) + std::string(ChatConsts::SERVER_OPERATOR) + numberToText(propsId);
}
} // namespace

void ChatManager::saveLinkEquip(int64_t playerId, std::shared_ptr<const PropsVo> record) {
    if (record) {
        // `std::move` is only a cast here; the record is taken over inside the assignment, after
        // the key was built from it. A later item with the same key replaces the earlier one.
        mLinkEquips[equipKey(playerId, record->getId())] = std::move(record);
    }
}

std::shared_ptr<const PropsVo> ChatManager::getLinkEquip(const std::string& key) const {
    auto it = mLinkEquips.find(key);
    return it == mLinkEquips.end() ? nullptr : it->second;
}

void ChatManager::tryShowEquipTips(int64_t playerId, int64_t propsId) {
    // Set before the event, so a listener can read the key with `getReadyShowEquipKey`. Whether
    // the item is held is not checked here.
    mReadyEquipKey = equipKey(playerId, propsId);
    dispatchEvent(LocalEvent::SHOW_EQUIP_TIPS);
}

void ChatManager::setIsRecording(bool on, const RecordingParam& param) {
    // Repeating the current state does nothing, so the recognizer is started and stopped once per
    // change.
    if (on == mRecording) {
        return;
    }
    mRecording = on;
    if (on) {
        // The sign tells where the voice belongs: channel 7 with friend 42 gives "7#42", World
        // without a friend gives "1".
        std::string sign = numberToText(param.channel);
        if (param.friendId) {
            sign += ChatConsts::VOICE_OPERATOR;
            sign += numberToText(*param.friendId);
        }
        Sdk::xunfeiUtil().startSpeechRecognizer(std::move(sign));
        // Starting to record stops a voice message that is playing; `mNowVoice` itself is not
        // reset here.
        if (mNowVoice) {
            ctx().game().audio().stop(*mNowVoice);
        }
    } else {
        Sdk::xunfeiUtil().stopSpeechRecognizer();
    }
}

void ChatManager::cancelRecording() {
    // With the flag already off, a following `setIsRecording(false)` returns early and sends no
    // stop after the cancel.
    mRecording = false;
    Sdk::xunfeiUtil().cancelSpeechRecognizer();
}

void ChatManager::setNowPlayVoice(std::optional<Audio::Handle> handle, ChatParamList params) {
    // The same handle again is ignored together with its parameters.
    if (handle == mNowVoice) {
        return;
    }
    mNowVoice = handle;
    // Without a handle the parameters are dropped too, so the two are never out of step here.
    mNowVoiceParam = handle ? std::move(params) : nullptr;
    dispatchEvent(LocalEvent::NOW_PLAY_VOICE_CHANGE);
}

void ChatManager::setKeyboardUp(bool up) {
    // The state starts out empty and equals neither true nor false, so the first call sends the
    // event even for false.
    if (mKeyboardUp == up) {
        return;
    }
    mKeyboardUp = up;
    ctx().globalEvents().dispatchEvent(Event::CHAT_KEYBOARD_CHNAGE);
}
