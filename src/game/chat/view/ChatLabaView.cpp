/*
 * Runs the window for writing a loudspeaker message. Two counters are kept current by events:
 * typing refreshes the characters left, and a finished bag update refreshes the loudspeakers
 * owned. Sending checks the item count, then the text, and passes the text on as CHAT_SEND_LABA
 * through the global events; nothing is taken from the bag here.
 */
#include "game/chat/view/ChatLabaView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UISystem.h"
#include "game/bag/model/BagManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatConsts.h"
#include "game/message/Message.h"
#include "game/props/PropsConst.h"
#include "game/tip/PropsTipsConst.h"

namespace {
constexpr const char* kNoneLeftColour = "#ff5f5f";
}

void ChatLabaView::configUI() {
    BaseViewT103::configUI();
    mEditBox = getWidget<engine::EditBox>("editBox");
    mLabLastCount = getWidget<engine::RichLabel>("labLastCount");
    mLabNum = getWidget<engine::Label>("labNum");
    mBtnAdd = getWidget("btnAdd");
    mBtnSend = getWidget("btnSend");
    mEditBox->setMaxLength(ChatConsts::CHAT_MESSAGE_MAX_CHAT);
    setTitle("laba");
}

void ChatLabaView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent(mEditBox, engine::WidgetEvents::TextChanged, [this](const engine::WidgetEvent&) { updateLastCount(); });
    bindEvent<&ChatLabaView::onClickAdd>(mBtnAdd, engine::WidgetEvents::Clicked);
    bindEvent<&ChatLabaView::onClickSend>(mBtnSend, engine::WidgetEvents::Clicked);
    // The bag manager does not belong to this window, so the listener is added by hand, and
    // unbindAllEvents must remove it with the same event and method.
    AppContext::current().modules().get<BagManager>().addEventListener<&ChatLabaView::onBagUpdate>(
        BagManager::EventName::UPDATE_COMPLETE, this);
}

void ChatLabaView::unbindAllEvents() {
    AppContext::current().modules().get<BagManager>().removeEventListener<&ChatLabaView::onBagUpdate>(
        BagManager::EventName::UPDATE_COMPLETE, this);
    BaseViewT103::unbindAllEvents();
}

void ChatLabaView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    // The events report changes only, so both counters are filled once at each opening.
    updateLastCount();
    updateNum();
    AppContext::current().engine().uiSystem().setFocus(mEditBox);
}

bool ChatLabaView::deactive() { return BaseViewT103::deactive(); }

void ChatLabaView::updateLastCount() {
    // Both counts are made signed before subtracting, so a text over the limit gives a negative
    // number. With a limit of, say, 50, 48 characters leave 2, and 50 leave 0, which takes the
    // warning colour.
    const int64_t left =
        static_cast<int64_t>(ChatConsts::CHAT_MESSAGE_MAX_CHAT) - static_cast<int64_t>(mEditBox->getCharCount());
    const std::string number = std::to_string(left);
    // A rich label reads markup, so the language text is escaped; the number holds digits and at
    // most a minus sign and needs no escaping.
    mLabLastCount->setText(HtmlUtil::escape(LanguageUtil::getLanguage(60038)) +
                           (left <= 0 ? HtmlUtil::color(number, kNoneLeftColour) : number));
}

void ChatLabaView::updateNum() {
    const int64_t owned =
        AppContext::current().modules().get<BagManager>().getPropsNumByTid(PropsConst::PropsTid::Laba);
    mLabNum->setText(LanguageUtil::getLanguage(60039) + std::to_string(owned));
}

void ChatLabaView::onBagUpdate(const BagUpdateRecord&) { updateNum(); }

void ChatLabaView::onClickAdd() { PropsConst::openPropsTipsAndAccess(PropsConst::PropsTid::Laba); }

void ChatLabaView::onClickSend() {
    AppContext& ctx = AppContext::current();
    // The count before the text: without a loudspeaker nothing else matters.
    if (ctx.modules().get<BagManager>().getPropsNumByTid(PropsConst::PropsTid::Laba) <= 0) {
        PropsConst::openPropsTipsAndAccess(PropsConst::PropsTid::Laba);
        return;
    }
    const std::string text = mEditBox->getText();
    if (text.empty()) {
        ctx.modules().get<Message>().show(LanguageUtil::getLanguage(2300));
        return;
    }
    ctx.globalEvents().dispatchEvent(Event::CHAT_SEND_LABA, text);
    // Emptied only once the text has been handed on; a refused send leaves it in the box.
    mEditBox->setText("");
    close();
}
