#include "game/message/MessageInit.h"

#include "core/ui/UIList.h"
#include "game/message/view/MessageView.h"

namespace MessageInit {

// A permanent container on the tip layer: once opened it stays.
void registerViews(UIList& list) {
    UIRow message;
    message.filename = "game/message/view/MessageView";
    message.style = UIDefine::CONTAINER;
    message.order = UIDefine::UI_ORDER_TIP;
    list.add<MessageView>("MessageView", std::move(message));
}

} // namespace MessageInit
