#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"
#include "game/guide/ExitParams.h"

// The tutorial's global events.
namespace Event {

// The tutorial asks for the exit button to be highlighted.
inline constexpr EventName<> GUIDE_EVENT_DUP_CLOSE{"GUIDE_EVENT_DUP_CLOSE"};
// The common exit panel's parameters; none clears them. Declared here with their record.
inline constexpr EventName<std::optional<ExitParams>> COMMON_EXIT_INFO{"COMMON_EXIT_INFO"};
// Closes the highlight the tutorial opened.
inline constexpr EventName<> CLOSE_GUIDE_EFFECT{"CLOSE_GUIDE_EFFECT"};
// The running guide moved to a step; true when a successor guide has just taken over.
inline constexpr EventName<std::optional<bool>> GUIDE_EVENT_GUIDE_UPDATE{"GUIDE_EVENT_GUIDE_UPDATE"};
// The running guide finished, or its arrow is to go; true when a new guide is starting.
inline constexpr EventName<std::optional<bool>> GUIDE_MODULE_END{"GUIDE_MODULE_END"};
// A window moves the running guide on to the step (`GuideConst::GuideStep`): isContinue,
// noClose (no CLOSE_GUIDE_VIEW follows), keepEffect (the highlight stays).
inline constexpr EventName<int64_t, std::optional<bool>, std::optional<bool>, std::optional<bool>>
    GUIDE_EVENT_GUIDE_STEP_CHANGE{"GUIDE_EVENT_GUIDE_STEP_CHANGE"};
// Starts a guide (`GuideConst::GuideType`) at the step, step 1 when none.
inline constexpr EventName<int64_t, std::optional<int64_t>> GUIDE_MODULE_START{"GUIDE_MODULE_START"};
// A tap outside the pointed widget: the arrow shakes.
inline constexpr EventName<> FORCE_GUIDE_MASK_CLICK{"FORCE_GUIDE_MASK_CLICK"};

// The start events of the guides, heard by whoever carries their first step.
inline constexpr EventName<> GUIDE_EVENT_PLACEBOSS{"GUIDE_EVENT_PLACEBOSS"};
inline constexpr EventName<> GUIDE_EVENT_SKILL{"GUIDE_EVENT_SKILL"};
inline constexpr EventName<> GUIDE_EVENT_BUY_SKILL_BOOK{"GUIDE_EVENT_BUY_SKILL_BOOK"};
inline constexpr EventName<> GUIDE_EVENT_TAVRINCOIN{"GUIDE_EVENT_TAVRINCOIN"};
inline constexpr EventName<> GUIDE_EVENT_SINGLEBOSS{"GUIDE_EVENT_SINGLEBOSS"};
inline constexpr EventName<> GUIDE_EVENT_QUICKMOVE{"GUIDE_EVENT_QUICKMOVE"};
inline constexpr EventName<> GUIDE_EVENT_GROW_DUP{"GUIDE_EVENT_GROW_DUP"};
inline constexpr EventName<> GUIDE_EVENT_STRENGTHEN{"GUIDE_EVENT_STRENGTHEN"};
inline constexpr EventName<> GUIDE_EVENT_DEMONS_DUP{"GUIDE_EVENT_DEMONS_DUP"};
inline constexpr EventName<> GUIDE_EVENT_PET{"GUIDE_EVENT_PET"};
inline constexpr EventName<> GUIDE_EVENT_RIDINGHORSE{"GUIDE_EVENT_RIDINGHORSE"};
inline constexpr EventName<> GUIDE_EVENT_TOWER{"GUIDE_EVENT_TOWER"};
inline constexpr EventName<> GUIDE_EVENT_STONE{"GUIDE_EVENT_STONE"};
inline constexpr EventName<> GUIDE_EVENT_EQUIP_SYNTHESIS{"GUIDE_EVENT_EQUIP_SYNTHESIS"};
inline constexpr EventName<> GUIDE_EVENT_SHOP_BUY_DEFEND{"GUIDE_EVENT_SHOP_BUY_DEFEND"};
inline constexpr EventName<> GUIDE_EVENT_AUCTIONE{"GUIDE_EVENT_AUCTIONE"};
// Heard by the scene map: opens the world map.
inline constexpr EventName<> OPEN_WORLD_MAP_VIEW{"OPEN_WORLD_MAP_VIEW"};
// A tutorial step points at the chat window's face button.
inline constexpr EventName<> GUIDE_CAMP_CHAT_FACE{"GUIDE_CAMP_CHAT_FACE"};
inline constexpr EventName<> GUIDE_CAMP_TASK{"GUIDE_CAMP_TASK"};
inline constexpr EventName<> GUIDE_CAMP_LAND{"GUIDE_CAMP_LAND"};
inline constexpr EventName<> GUIDE_PET_UPGRADE{"GUIDE_PET_UPGRADE"};
inline constexpr EventName<> GUIDE_EVENT_TIME_DREAM_LANG_DUP{"GUIDE_EVENT_TIME_DREAM_LANG_DUP"};
inline constexpr EventName<> GUIDE_EVENT_FORCES_MINE{"GUIDE_EVENT_FORCES_MINE"};
inline constexpr EventName<> GUIDE_EVENT_SHOP_BUY_NECKLACE{"GUIDE_EVENT_SHOP_BUY_NECKLACE"};
inline constexpr EventName<> GUIDE_GROWARMOR{"GUIDE_GROWARMOR"};
inline constexpr EventName<> GUIDE_EVENT_SOUL_CARD{"GUIDE_EVENT_SOUL_CARD"};
inline constexpr EventName<> GUIDE_EVENT_CAMP_POST{"GUIDE_EVENT_CAMP_POST"};
inline constexpr EventName<> GUIDE_EVENT_SHENMO_EQUIP{"GUIDE_EVENT_SHENMO_EQUIP"};
inline constexpr EventName<> GUIDE_EVENT_ASYN_ONE_VS_ONE{"GUIDE_EVENT_ASYN_ONE_VS_ONE"};
inline constexpr EventName<> GUIDE_EVENT_CAMP_LAND_MAP{"GUIDE_EVENT_CAMP_LAND_MAP"};
inline constexpr EventName<> GUIDE_EVENT_BUY_DEFEND{"GUIDE_EVENT_BUY_DEFEND"};

} // namespace Event
