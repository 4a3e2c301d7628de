/*
 * Ties command ids to the words typed for them by position alone: an enumerator's value is the
 * index of its word in the table. A compile-time check walks the table and stops the build when a
 * word is empty or could never be reached. Code that needs the text of a command asks for it by id
 * through the accessor at the end.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// The client's own debug command words. A typed line is tested against them in this order and
// the first word found anywhere in it wins, so no word may contain one tested before it (it
// would never be reached). Every word begins with "#", which no server GM command does.
namespace DebugConst {

// A new command goes at the same position here and in the word table; added to one list only, it
// shifts the pairs after it.
enum ClientCmd : size_t {
    CHANGE_RENDERER_QUALITY,
    AUTO_INIT_BASE,
    CHANGE_RESOLUTION,
    SHOW_ALL_ACTOR_REALTIME_SHADOW,
    SHOW_OR_HIDE_OTHER_PLAYER,
    SHOW_OR_HIDE_NORMAL_MONSTER,
    SHOW_OR_HIDE_SKILL_EFFECT,
    SHOW_OR_HIDE_TOP_ELEMENT,
    SHOR_OR_HIDE_SCENE_GRID,
    SHOR_OR_HIDE_NAVMESH,
    SHOR_OR_HIDE_OBJBOUNDING,
    OPEN_OR_CLOSE_RESULT_RANGE,
    SHOW_THING_HP,
    ADD_5_NPC,
    CHECK_CD,
    CHANGE_HORSE,
    CHANGE_ATTACK_SPEED,
    CHANGE_WING,
    CHANGE_MODEL,
    ENTER_FIGHT_STATE,
    START_OR_STOP_FRAME_OPTIMIZE,
    CHANGE_MOVE_MODE,
    CHANGE_WEAPON,
    CHANGE_GROW_WEAPON,
    SHOW_OR_HIDE_EFFECT,
    ADJUST_PLAYER_COUNT,
    ADJUST_MONSTER_COUNT,
    CREATE_FAKE_THING,
    REMOVE_FAKE_THING,
    CHANGE_FPS,
    CHANGE_MIN_FPS,
    COLLECT_FPS,
    COLLECT_DRAWCALL,
    COLLECT_TIMER_EVENT,
    COLLECT_OBJECT_POOS,
    CHANGE_VERTEX_LIGHT,
    SHOW_OR_HIDE_TOUCH_SHAPE,
    SHOW_OR_HIDE_HIT_SHAPE,
    SHOW_MONSTER_DEAD_MSG,
    CLOSE_ALL_UI,
    ALL_UI_ALPHA_0,
    ALL_UI_ALPHA_1,
    START_RECORD_SKILL,
    END_RECORD_SKILL,
    RESTART,
    OPEN_CAMP_VIEW,
    SHOW_CAMP_LAND_GRID_SIZE,
    HIDE_CAMP_LAND_GRID_SIZE,
    CAMP_LAND_EDIT,
    CAMP_LAND_EDIT_EXIT,
    CAMP_LAND_TEST,
    HIDE_FOG,
    // Stays last, since its value sizes the table. A word too few leaves an empty one at the
    // table's end, which the check below refuses; a word too many does not compile.
    CLIENT_CMD_COUNT,
};

inline constexpr std::array<std::string_view, CLIENT_CMD_COUNT> CLIENT_CMD{
    "#quality",       "#autobase",     "#resolution",    "#shadow",          "#otherplayer",   "#normalmonster",
    "#skilleffect",   "#topelement",   "#scenegrid",     "#navmesh",         "#objbounding",   "#resultrange",
    "#thinghp",       "#add5npc",      "#checkcd",       "#horse",           "#attackspeed",   "#wing",
    "#model",         "#fightstate",   "#frameoptimize", "#movemode",        "#weapon",        "#growweapon",
    "#effectshow",    "#playercount",  "#monstercount",  "#createfake",      "#removefake",    "#fps",
    "#minfps",        "#collectfps",   "#collectdraw",   "#collecttimer",    "#collectpool",   "#vertexlight",
    "#touchshape",    "#hitshape",     "#deadmsg",       "#closeallui",      "#uialpha0",      "#uialpha1",
    "#recordskill",   "#endrecord",    "#restart",       "#campview",        "#showlandgrid",  "#hidelandgrid",
    "#landedit",      "#landexit",     "#landtest",      "#hidefog",
};

consteval bool noWordContainsAnEarlierOne() {
    for (size_t i = 0; i < CLIENT_CMD.size(); ++i) {
        if (CLIENT_CMD[i].empty()) {
            return false;
        }
        // Only earlier words matter, so a longer word may stand before a shorter one it contains;
        // a duplicate fails too. "#growweapon" may follow "#weapon" because the "#" is part of the
        // search.
        for (size_t j = 0; j < i; ++j) {
            if (CLIENT_CMD[i].find(CLIENT_CMD[j]) != std::string_view::npos) {
                return false;
            }
        }
    }
    return true;
}
static_assert(noWordContainsAnEarlierOne(), "a command word contains one tested before it");

// The index is not range-checked, so CLIENT_CMD_COUNT must not be passed.
inline constexpr std::string_view word(ClientCmd c) { return CLIENT_CMD[c]; }

} // namespace DebugConst
