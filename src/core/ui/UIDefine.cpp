/*
 * Scales the left-side list's design gaps by the UI scale; the list height is what the screen
 * leaves between them.
 */
#include "core/ui/UIDefine.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"

namespace UIDefine {

double getLeftListTopGap() { return LEFT_LIST_TOP_GAP * theGame().getUIScale(); }

double getLeftListBottomGap() { return LEFT_LIST_BOTTOM_GAP * theGame().getUIScale(); }

double getLeftListHeight() { return theGame().getScreenSize().height - getLeftListTopGap() - getLeftListBottomGap(); }

} // namespace UIDefine
