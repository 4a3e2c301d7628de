#include "game/message/MessageInit.h"

#include "core/ui/UIList.h"
#include "game/message/view/MessageView.h"

namespace MessageInit {

// A permanent container on the tip layer: once opened it stays.
void registerViews(UIList& list) {
    list.add<MessageView>("MessageView",
                          UIRow::of("game/message/view/MessageView", UIDefine::CONTAINER, UIDefine::UI_ORDER_TIP));
}

} // namespace MessageInit
