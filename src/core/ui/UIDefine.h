#pragma once
#include "engine/math/Color4F.h"

// The UI constants: draw-order layers, window styles, animation ids, the modal mask colour,
// the cache switch and the gaps of the left-side lists.
namespace UIDefine {

// Draw-order layers.
inline constexpr int UI_BOTTOM_FLY_TEXT = 100;
inline constexpr int UI_ORDER_MAIN_DOWN = 500;
inline constexpr int UI_ORDER_MAIN = 1000;
inline constexpr int UI_ORDER_FRAME = 2000;
inline constexpr int UI_ORDER_TIP = 3000;
inline constexpr int UI_ORDER_MAX = 4000;

inline constexpr engine::Color4F UI_MASK_COLOR{0, 0, 0, 0.8f};
inline constexpr bool UI_CACHE_ENABLED = true;

// Window styles.
inline constexpr int NONE = 0;
inline constexpr int FULLSCREEN = 1;
inline constexpr int MODAL = 2;
inline constexpr int MODAL_POP_UP = 3;
inline constexpr int POP_UP = 4;
inline constexpr int CONTAINER = 5;
inline constexpr int TAB = 6;
inline constexpr int HALF_FULLSCREEN = 7;
inline constexpr int NPC_DIALOG = 8;
inline constexpr int TOP_MASK_ALL = 100;

// Opening and closing animations.
inline constexpr int ANIM_TOP_TO_BOTTOM = 1;
inline constexpr int ANIM_BOTTOM_TO_TOP = 2;
inline constexpr int ANIM_LEFT_TO_RIGHT = 3;
inline constexpr int ANIM_RIGHT_TO_LEFT = 4;
inline constexpr int ANIM_FADE_IN = 5;
inline constexpr int ANIM_FADE_OUT = 6;
inline constexpr int ANIM_BLACK_SCREEN = 7;

// Node animations.
inline constexpr int NODE_ANIM_FLASH = 1;
inline constexpr int NODE_ANIM_BREATHING = 2;

// Design pixels between the screen edges and a left-side list.
inline constexpr int LEFT_LIST_TOP_GAP = 78;
inline constexpr int LEFT_LIST_BOTTOM_GAP = 26;

// In screen pixels, at the game's UI scale.
double getLeftListTopGap();
double getLeftListBottomGap();
double getLeftListHeight();

} // namespace UIDefine
