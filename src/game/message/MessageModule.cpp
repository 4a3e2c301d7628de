#include "core/global/FeatureRegistry.h"
#include "game/message/Message.h"
#include "game/message/view/MessageView.h"

void registerMessage(FeatureRegistry& r) {
    r.controller<Message>();
    // A permanent container on the tip layer: once opened it stays.
    r.view<MessageView>(UIRow::of("game/message/view/MessageView", UIDefine::CONTAINER, UIDefine::UI_ORDER_TIP));
}
