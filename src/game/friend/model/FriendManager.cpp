/*
 * Keeps friends, black list and friend requests in step with the server and tells listeners what
 * changed. Friends are held twice, in an ordered list for display and in an index by id for
 * lookup. Both share the same records, so whatever adds or removes a friend must change both. The
 * closing list events are raised after the data is in its final order, so a listener can read the
 * manager back at once. Chat is told when a friend is removed or a player leaves the black list.
 */
#include "game/friend/model/FriendManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/chat/model/ChatManager.h"
#include "game/friend/model/FriendConsts.h"
#include "game/friend/model/vo/FriendVo.h"
#include "game/team/model/TeamManager.h"
#include "pt.pb.h"

namespace {

// Accepts the text only if all of it is one decimal number. `from_chars` stops at the first
// character it cannot use, so "12a" reads 12 and is refused because the end was not reached. Empty
// text, "+5", " 5" and a number beyond 64 bits give nothing too; "-3" gives -3.
std::optional<int64_t> wholeNumber(std::string_view s) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// `L` deduces to a const or a mutable list, so the result can go to `erase` when the caller's list
// is mutable. Entries must not be null, as each one is dereferenced.
template <class L>
auto findId(L& list, int64_t id) {
    return std::find_if(list.begin(), list.end(), [id](const auto& vo) { return vo->getID() == id; });
}

} // namespace

std::shared_ptr<FriendVo> FriendManager::makeVo(const pt::pt_friend& record) {
    auto vo = std::make_shared<FriendVo>();
    vo->parseMsgVo(record);
    return vo;
}

// The records are new objects, so listeners given such a list share nothing with the friends held
// here.
FriendManager::List FriendManager::makeList(const Records& records) {
    List out;
    out.reserve(records.size());
    for (const pt::pt_friend& r : records) {
        out.push_back(makeVo(r));
    }
    return out;
}

// Stable, so that the server's order holds among friends of one state.
void FriendManager::sortListByOnline() {
    // With A offline, B online, C offline and D online, the order becomes B, D, A, C.
    std::stable_sort(mFriendList.begin(), mFriendList.end(),
                     [](const auto& a, const auto& b) { return a->getIsOnline() && !b->getIsOnline(); });
}

// Replaces all records: a pointer taken earlier through `getFriendDataById` keeps its old record
// alive, but later updates no longer reach it.
void FriendManager::parseFriendList(const Records& records) {
    mFriendList.clear();
    mFriendIndex.clear();
    for (const pt::pt_friend& r : records) {
        auto vo = makeVo(r);
        // The index is filled first, because the move on the next line leaves `vo` null.
        mFriendIndex[vo->getID()] = vo;
        mFriendList.push_back(std::move(vo));
    }
    sortListByOnline();
    dispatchEvent(LocalEvent::FRIEND_LIST_INIT);
}

// An id that is not held changes nothing, in the chat either.
void FriendManager::removeFriend(int64_t playerId) {
    auto it = findId(mFriendList, playerId);
    if (it == mFriendList.end()) {
        return;
    }
    mFriendList.erase(it);
    mFriendIndex.erase(playerId);
    // The removed friend's private chat entry goes too, if there is a chat manager.
    if (ChatManager* chat = ctx().modules().find<ChatManager>()) {
        chat->deletePrivatePlayer(playerId);
    }
}

// Every type other than `Add` removes the listed players.
void FriendManager::parseUpdateFriend(int updateType, const Records& records) {
    for (const pt::pt_friend& r : records) {
        if (updateType == FriendConsts::MsgUpdateType::Add) {
            // An id already held is refreshed in place: appending it again would list the
            // friend twice while the index holds one.
            if (auto held = mFriendIndex.find(r.player_id()); held != mFriendIndex.end()) {
                // Other holders of the record see the new values, and the team id survives because
                // `parseMsgVo` does not set it.
                held->second->parseMsgVo(r);
            } else {
                auto vo = makeVo(r);
                mFriendIndex[vo->getID()] = vo;
                mFriendList.push_back(std::move(vo));
            }
        } else {
            removeFriend(r.player_id());
        }
        // Raised before the sort below, and also for an id that was not held, so a listener that
        // needs the final order should wait for `FRIEND_LIST_CHANGE`.
        dispatchEvent(LocalEvent::FRIEND_INFO_CHANGE, r.player_id());
    }
    sortListByOnline();
    dispatchEvent(LocalEvent::FRIEND_LIST_CHANGE);
}

// A repeated state stops here, so it neither moves the offline time nor raises a second event.
void FriendManager::setFriendIsOnline(int64_t playerId, bool online) {
    std::shared_ptr<FriendVo> vo = getFriendDataById(playerId);
    if (!vo || vo->getIsOnline() == online) {
        return;
    }
    vo->setIsOnline(online);
    if (!online) {
        // Only a flag is passed in, so the time of logout is taken from the client's clock.
        vo->setOfflineTime(ctx().gameManager().getClientTime());
    }
    sortListByOnline();
    dispatchEvent(LocalEvent::FRIEND_ONLINE_CHANGE, vo);
}

void FriendManager::parseFriendExInfoMsg(const google::protobuf::RepeatedPtrField<pt::pt_friend_ex_info>& list) {
    for (const pt::pt_friend_ex_info& e : list) {
        // Players who are not friends are skipped without an event. No sort is needed, as the
        // order depends on the online flag alone.
        if (std::shared_ptr<FriendVo> vo = getFriendDataById(e.player_id())) {
            vo->setTeamId(e.team_id());
            dispatchEvent(LocalEvent::FRIEND_TEAM_STATE_CHANGE, e.player_id());
        }
    }
}

void FriendManager::parseFriendDataChangeMsg(int64_t friendId, int key, const std::string& value) {
    std::shared_ptr<FriendVo> vo = getFriendDataById(friendId);
    if (!vo) {
        return;
    }
    namespace Att = FriendConsts::AttConts;
    if (key == Att::Name) {
        vo->setName(value);
    } else if (key == Att::Level || key == Att::Camp || key == Att::CampNoble || key == Att::HeadIcon) {
        // A text that is no whole number changes nothing rather than setting 0.
        if (std::optional<int64_t> n = wholeNumber(value)) {
            if (key == Att::Level) {
                vo->setLevel(*n);
            } else if (key == Att::Camp) {
                // Sets both faction fields of the base; `setCamp` alone would leave `getCampId`
                // with the old value.
                vo->setFaction(*n);
            } else if (key == Att::CampNoble) {
                vo->setCampNoble(*n);
            } else {
                vo->setHeadIcon(*n);
            }
        } else {
            log_warn("friend attribute change is not a number", friendId, key, value);
        }
    }
    // Raised for any held friend, even when the key is none of those above or its text was
    // refused.
    dispatchEvent(LocalEvent::FRIEND_ATT_CHANGE, friendId);
}

void FriendManager::parseBlackList(const Records& records) {
    mBlackList = makeList(records);
    for (const auto& vo : mBlackList) {
        // `parseMsgVo` has just copied the online flag from the record; black-listed players are
        // kept as offline whatever it says.
        vo->setIsOnline(false);
    }
    dispatchEvent(LocalEvent::BLACK_LIST_INIT);
}

void FriendManager::parseUpdateBlack(int updateType, const Records& records) {
    for (const pt::pt_friend& r : records) {
        if (updateType == FriendConsts::MsgUpdateType::Add) {
            auto vo = makeVo(r);
            vo->setIsOnline(false);
            mBlackList.push_back(vo);
            dispatchEvent(LocalEvent::BLACK_PLAYER, vo->getID());
            // What follows in the loop is the removal, used for every type other than `Add`.
            continue;
        }
        auto it = findId(mBlackList, r.player_id());
        if (it == mBlackList.end()) {
            continue;
        }
        // Keeps the record alive past the erase, since the chat still needs it.
        std::shared_ptr<FriendVo> removed = *it;
        mBlackList.erase(it);
        if (ChatManager* chat = ctx().modules().find<ChatManager>()) {
            chat->savePrivatePlayerByVo(removed, true);
        }
        dispatchEvent(LocalEvent::UNBLACK_PLAYER, r.player_id());
    }
    // Raised once per packet, after the events for the single players, even if nothing was
    // changed.
    dispatchEvent(LocalEvent::BLACK_LIST_CHANGE);
}

// Only `Delete` removes here and every other type adds or refreshes, the reverse of the friend and
// black-list updates, where only `Add` adds.
void FriendManager::parseApplyList(int updateType, const Records& records) {
    for (const pt::pt_friend& r : records) {
        // Searched again for each record, because an erase or append in the previous round
        // invalidates iterators.
        auto it = findId(mApplyList, r.player_id());
        if (updateType == FriendConsts::MsgUpdateType::Delete) {
            if (it != mApplyList.end()) {
                mApplyList.erase(it);
            }
        } else if (it != mApplyList.end()) {
            (*it)->parseMsgVo(r);
        } else {
            mApplyList.push_back(makeVo(r));
        }
    }
    dispatchEvent(LocalEvent::APPLY_LIST_CHANGE);
}

void FriendManager::parseRecommendList(const Records& records) {
    dispatchEvent(LocalEvent::RECOMMEND_LIST_BACK, makeList(records));
}

void FriendManager::parseFindPlayerMsg(const Records& records) {
    dispatchEvent(LocalEvent::FIND_PLAYER_BACK, makeList(records));
}

namespace {

// Returns the same object when the record already is a `FriendVo`, so it stays shared with the
// caller. Otherwise the copy leaves camp noble, offline time and team id at 0. The record must not
// be null; both callers check first.
std::shared_ptr<FriendVo> asFriendVo(std::shared_ptr<PlayerLivethingVo> record) {
    if (auto vo = std::dynamic_pointer_cast<FriendVo>(record)) {
        return vo;
    }
    auto vo = std::make_shared<FriendVo>();
    vo->setID(record->getID());
    vo->setName(record->getName());
    vo->setCareer(record->getCareer());
    vo->setLevel(record->getLevel());
    vo->setSex(record->getSex());
    vo->setIsOnline(record->getIsOnline());
    vo->setHeadIcon(record->getHeadIcon());
    vo->setCamp(record->getCamp());
    vo->setCampId(record->getCampId());
    return vo;
}

} // namespace

void FriendManager::setFriendData(std::shared_ptr<PlayerLivethingVo> record) {
    if (!record) {
        return;
    }
    std::shared_ptr<FriendVo> vo = asFriendVo(std::move(record));
    auto it = findId(mFriendList, vo->getID());
    if (it != mFriendList.end()) {
        *it = vo;
    } else {
        mFriendList.push_back(vo);
    }
    // Points the index at the record now in the list; otherwise lookups by id would still find the
    // replaced one.
    mFriendIndex[vo->getID()] = vo;
    sortListByOnline();
    dispatchEvent(LocalEvent::FRIEND_LIST_CHANGE);
}

void FriendManager::setApplyList(std::vector<std::shared_ptr<PlayerLivethingVo>> list) {
    mApplyList.clear();
    for (auto& record : list) {
        // Null entries are dropped, since `findId` would dereference them later.
        if (record) {
            mApplyList.push_back(asFriendVo(std::move(record)));
        }
    }
    dispatchEvent(LocalEvent::APPLY_LIST_CHANGE);
}

// Asking for the state that already holds does nothing, so repeated calls add no second entry.
void FriendManager::setBlack(int64_t playerId, bool black) {
    auto it = findId(mBlackList, playerId);
    if (black && it == mBlackList.end()) {
        auto vo = std::make_shared<FriendVo>();
        vo->setID(playerId);
        mBlackList.push_back(std::move(vo));
    } else if (!black && it != mBlackList.end()) {
        mBlackList.erase(it);
    }
}

// Null when the player is no friend; a stranger who is only on the black list or the request list
// is not found here.
std::shared_ptr<FriendVo> FriendManager::getFriendDataById(int64_t playerId) const {
    auto it = mFriendIndex.find(playerId);
    return it == mFriendIndex.end() ? nullptr : it->second;
}

bool FriendManager::checkFriendIsOnline(int64_t playerId) const {
    std::shared_ptr<FriendVo> vo = getFriendDataById(playerId);
    return vo && vo->getIsOnline();
}

int64_t FriendManager::getTotalOnlineFriend() const {
    return std::count_if(mFriendList.begin(), mFriendList.end(), [](const auto& vo) { return vo->getIsOnline(); });
}

// The vector is new but its records are the held ones, so changing a record changes the manager's
// data, while adding or erasing entries does not.
std::vector<std::shared_ptr<PlayerLivethingVo>> FriendManager::getListByGroup(int group) const {
    namespace G = FriendConsts::FriendGroup;
    if (group == G::RecentTeammate) {
        const TeamManager* team = ctx().modules().find<TeamManager>();
        return team ? team->getTeammateTotalList() : std::vector<std::shared_ptr<PlayerLivethingVo>>{};
    }
    const List* list = group == G::Friend ? &mFriendList : group == G::Black ? &mBlackList : nullptr;
    return list ? std::vector<std::shared_ptr<PlayerLivethingVo>>(list->begin(), list->end())
                : std::vector<std::shared_ptr<PlayerLivethingVo>>{};
}

// Scans the whole list on each call, as the black list has no index.
bool FriendManager::checkWasBlack(int64_t playerId) const { return findId(mBlackList, playerId) != mBlackList.end(); }

void FriendManager::resetAllData() {
    mFriendList.clear();
    mFriendIndex.clear();
    mBlackList.clear();
    mApplyList.clear();
    mNoRemindClear = false;
}
