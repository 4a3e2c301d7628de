/*
 * Enters the message feature into a feature registry through one function: five controllers first,
 * then five windows. The controllers go in as bare types, while each window comes with a row that
 * describes it. All five rows share the container kind and the tip order, so the windows differ
 * here just in type and path.
 */
#include "core/global/FeatureRegistry.h"
#include "game/message/BlessMessage.h"
#include "game/message/DemonsMessage.h"
#include "game/message/ImgMessage.h"
#include "game/message/InspireMessage.h"
#include "game/message/Message.h"
#include "game/message/view/BlessMessageView.h"
#include "game/message/view/DemonsMessageView.h"
#include "game/message/view/ImgMessageView.h"
#include "game/message/view/InspireMessageView.h"
#include "game/message/view/MessageView.h"

// The path in each row is a plain string, so the compiler does not check it against the view type
// beside it.
void registerMessage(FeatureRegistry& r) {
    r.controller<Message>();
    r.controller<DemonsMessage>();
    r.controller<BlessMessage>();
    r.controller<InspireMessage>();
    r.controller<ImgMessage>();
    // Permanent containers on the tip layer: once opened they stay.
    r.view<MessageView>(UIRow::of("game/message/view/MessageView", UIDefine::CONTAINER, UIDefine::UI_ORDER_TIP));
    r.view<DemonsMessageView>(
        UIRow::of("game/message/view/DemonsMessageView", UIDefine::CONTAINER, UIDefine::UI_ORDER_TIP));
    r.view<BlessMessageView>(
        UIRow::of("game/message/view/BlessMessageView", UIDefine::CONTAINER, UIDefine::UI_ORDER_TIP));
    r.view<InspireMessageView>(
        UIRow::of("game/message/view/InspireMessageView", UIDefine::CONTAINER, UIDefine::UI_ORDER_TIP));
    r.view<ImgMessageView>(UIRow::of("game/message/view/ImgMessageView", UIDefine::CONTAINER, UIDefine::UI_ORDER_TIP));
}
