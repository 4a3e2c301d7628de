#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vector3.h"

// The campfire party's constants.
namespace CampQuestionConst {

// The campfire party among the limited-time activities.
inline constexpr int64_t ACTIVITY_ID = 1007;

// Weather schemes of the own base during the party, and the faction scenes' ordinary one.
inline constexpr std::string_view WEATHER_ID_IN = "party001";
inline constexpr std::string_view WEATHER_ID_IN_TEMP = "party001_temp";
inline constexpr std::string_view WEATHER_ID_OUT = "camp_night_default";
inline constexpr std::string_view DEFAULT_WEATHER_ID = "211_default";

// Right answers that complete a faction's quiz.
inline constexpr int QUESTION_NUM = 20;
// The party's ambience music, an entry of the audio table.
inline constexpr std::string_view DEAULT_AUDIO_ID = "2110";

enum class PartyType { Dance = 1, Fire = 2 };

// The quiz state the server sends.
namespace PartyState {
inline constexpr int Ready = 0;
inline constexpr int Living = 1;
inline constexpr int Over = 2;
inline constexpr int PreReady = 99;
} // namespace PartyState

namespace QuestionType {
inline constexpr int Select = 1;
inline constexpr int Fill = 2;
} // namespace QuestionType

// Award ids of the three quiz ranks.
constexpr std::optional<int64_t> QustionRankAward(int64_t rank) {
    switch (rank) {
    case 1: return 64000;
    case 2: return 64001;
    case 3: return 64002;
    default: return std::nullopt;
    }
}

// The door of each faction's own base that the party opens.
constexpr std::optional<int64_t> MapObstructs(int64_t camp) {
    switch (camp) {
    case 1: return 22;
    case 2: return 21;
    case 3: return 24;
    default: return std::nullopt;
    }
}

// Where each faction's campfire burns.
constexpr std::optional<engine::Vector3> EffectPostion(int64_t camp) {
    switch (camp) {
    case 1: return engine::Vector3{83911, 6, 89646};
    case 2: return engine::Vector3{114469, 307, 58096};
    case 3: return engine::Vector3{146499, 0, 89652};
    default: return std::nullopt;
    }
}

// The kinds of the scene's trigger areas of the party: the campfire circle and the party's
// activity area.
namespace TriggerKind {
inline constexpr int64_t CampFireCircle = 20;
inline constexpr int64_t PartyArea = 21;
} // namespace TriggerKind

} // namespace CampQuestionConst
