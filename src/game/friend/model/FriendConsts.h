#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/ui/TabDescriptor.h"

// The friend feature's vocabulary.
namespace FriendConsts {

// Recommended players asked for at a time.
inline constexpr int RECOMMEND_MAX_SHOW = 6;
// The longest private-chat input, in characters.
inline constexpr int CHAT_WORD_COUNT = 99;

// The friend window's two tabs.
namespace TabType {
inline constexpr TabDescriptor Friend{1, "FriendChatTab"};
inline constexpr TabDescriptor Mail{2, "FriendMailTab"};
} // namespace TabType

// The kind of a list-update packet.
namespace MsgUpdateType {
inline constexpr int All = 0;
inline constexpr int Add = 1;
inline constexpr int Delete = 2;
} // namespace MsgUpdateType

namespace FriendPage {
inline constexpr int Recent = 1;
inline constexpr int Contact = 2;
} // namespace FriendPage

namespace FriendGroup {
inline constexpr int Friend = 1;
inline constexpr int RecentTeammate = 2;
inline constexpr int Black = 3;
} // namespace FriendGroup

namespace FriendAddPage {
inline constexpr int Add = 1;
inline constexpr int BeAdd = 2;
} // namespace FriendAddPage

namespace FriendReplyType {
inline constexpr int Refuse = 0;
inline constexpr int Confirm = 1;
} // namespace FriendReplyType

// The attribute keys of a friend's attribute change.
namespace AttConts {
inline constexpr int Name = 3;
inline constexpr int Level = 5;
inline constexpr int Camp = 9;
inline constexpr int CampNoble = 10;
inline constexpr int HeadIcon = 11;
} // namespace AttConts

// Friend first, then Mail.
inline std::array<TabDescriptor, 2> getTabShowList() { return {TabType::Friend, TabType::Mail}; }
inline std::array<int, 3> getGroupList() {
    return {FriendGroup::Friend, FriendGroup::RecentTeammate, FriendGroup::Black};
}
// The language text of a group's title; empty for a value that is no group.
std::string getGroupTitle(int group);

} // namespace FriendConsts
