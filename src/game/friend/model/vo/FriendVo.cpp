/*
 * Copies a server friend record into the player record; the team id is left alone, so refreshing a
 * held friend keeps it.
 */
#include "game/friend/model/vo/FriendVo.h"

#include "pt.pb.h"

void FriendVo::parseMsgVo(const pt::pt_friend& record) {
    setID(record.player_id());
    setName(record.name());
    setCareer(record.career());
    setLevel(record.level());
    setSex(record.sex());
    setIsOnline(record.online() == 1);
    setOfflineTime(record.offline_time());
    setFaction(record.camp());
    setCampNoble(record.camp_noble());
    setHeadIcon(record.avatar_id());
}
