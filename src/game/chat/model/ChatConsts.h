#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The chat's vocabulary. The numbers of the kinds are shared with the server; a record keeps
// the number it received, so a number off these lists still travels and shows.
namespace ChatConsts {

// Characters (not bytes) the player may type into one channel or loudspeaker message.
inline constexpr size_t CHAT_MESSAGE_MAX_CHAT = 30;
inline constexpr size_t CHAT_MESSAGE_MAX_NUM = 200;
inline constexpr size_t PRIVATE_MESSAGE_MAX_NUM = 100;
// Declared for the partner list, which nothing bounds.
inline constexpr size_t PRIVATE_PLAYER_MAX_MUN = 20;
// Seconds the loudspeaker banner keeps the latest message after its send time.
inline constexpr int64_t LABA_DURATION_TIME = 5;
// Between the fields of a link parameter's value.
inline constexpr std::string_view SERVER_OPERATOR = "#&";
// Between the channel and the partner in a voice sign.
inline constexpr std::string_view VOICE_OPERATOR = "#";
// A face code is this and exactly three digits.
inline constexpr std::string_view FACE_OPERATOR = "/f";
inline constexpr int CHAT_FACE_COUNT = 153;
// The sender of the greeting that opens the private chat with a new friend.
inline constexpr int64_t SAY_HELLO_ID = 998;
// Entries of one channel kept for the HUD strip, and the lines it shows.
inline constexpr size_t MAIN_SHOW_MAX_NUM = 20;

enum class ChatType : int { Normal = 0, Voice = 1 };

enum class Channels : int {
    World = 1,
    Near = 2,
    Team = 3,
    Camp = 4,
    Laba = 5,
    System = 6,
    Private = 7,
    Recruit = 8,
    Room = 9,
    // The merged view; never the channel of a message.
    All = 996,
};

// Where a system notice shows.
enum class ChatLocation : int {
    ChatBox = 1,    // the HUD's chat box
    SystemBox = 2,  // the notice bar only
    AllBox = 3,     // both
    CenterDown = 4, // the chat box and the lower centre of the HUD
};

enum class Block_Update_Types : int { Init = 0, Add = 1, Delete = 2 };
enum class Block_Cmd_Types : int { Block = 1, Unblock = 2 };

enum class Param_Types : int {
    Number = 1,
    Props = 2,
    Equip = 3,
    Player = 4,
    String = 5,
    TeamMission = 6,
    TeamApply = 7,
    BossHomeInvite = 9,
    MapId = 10,
    PlaceBossFortId = 11,
    PlaceBossCheckPointId = 12,
    PlaceBoss = 13,
    CampName = 14,
    CampActivity = 15,
    CampWarAwardShow = 16,
    CampWarEnter = 17,
    CampRedPocketType = 18,
    CampRedPocketOpen = 19,
    MapAndPos = 20,
    GoMap = 21,
    PetEquip = 22,
    WarOrder = 24,
    MoonCard = 25,
    DailyLuxuryGift = 26,
    Vip = 27,
    ExtractSuperPet = 29,
    WeekPreferential = 30,
    MoonPreferential = 31,
    Title = 32,
    SuperPet = 33,
    CampBoss = 34,
    TreasureMapDup = 35,
    OneVsMany = 36,
    PlayerCamp = 37,
    MapName = 38,
    ThreeVsThree = 41,
    CampLandPanel = 43,
    CampLandShop = 44,
    CampTaskPrivilege = 46,
    FirstRecharge = 47,
    // The client's own: faces travel as codes in the text, never as parameters.
    Face = 998,
};

enum class FaceViewTypes : int { Face = 1, Props = 2 };
// A message's `bubbleId`; Team is a team-recruiting message with a cell of its own.
enum class BubblesType : int { Normal = 0, Team = 999 };

template <class E>
concept ChatEnum = std::same_as<E, ChatType> || std::same_as<E, Channels> || std::same_as<E, ChatLocation> ||
    std::same_as<E, Block_Update_Types> || std::same_as<E, Block_Cmd_Types> || std::same_as<E, Param_Types> ||
    std::same_as<E, FaceViewTypes> || std::same_as<E, BubblesType>;

// The number of a kind, as records and packets carry it.
template <ChatEnum E>
constexpr int id(E e) {
    return static_cast<int>(e);
}
// A received number compares with a kind directly.
template <ChatEnum E>
constexpr bool operator==(int64_t number, E e) {
    return number == static_cast<int64_t>(e);
}

// The chat window's channel tabs in display order; a new list on every call.
std::vector<Channels> getViewShowList();
// Only World's page shows the loudspeaker banner.
bool checkChannelIsShowLaba(int64_t channel);
// The channel's name; none for Private and for a number off the list.
std::optional<std::string> getChannelName(int64_t channel);
// The channel's colour; none for All, Private and a number off the list.
std::optional<std::string_view> getColorByChannel(int64_t channel);
// The face picker's tab title; "" for a type off the list.
std::string getFaceViewTypeTitle(int64_t type);

struct FaceViewSpacing {
    int perRow = 0;
    double marginX = 0;
    double marginY = 0;
    double spacingX = 0;
    double spacingY = 0;
    bool operator==(const FaceViewSpacing&) const = default;
};
// The picker grid of a tab; none for a type off the list.
std::optional<FaceViewSpacing> getFaceViewSpacingByType(int64_t type);

} // namespace ChatConsts
