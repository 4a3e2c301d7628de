/*
 * Looks up each friend group's title by language id: group 1 gives text 60112, 2 gives 60113, 3
 * gives 60114.
 */
#include "game/friend/model/FriendConsts.h"

#include "core/utils/LanguageUtil.h"

namespace FriendConsts {

std::string getGroupTitle(int group) {
    switch (group) {
    case FriendGroup::Friend: return LanguageUtil::getLanguage(60112);
    case FriendGroup::RecentTeammate: return LanguageUtil::getLanguage(60113);
    case FriendGroup::Black: return LanguageUtil::getLanguage(60114);
    default: return {};
    }
}

} // namespace FriendConsts
