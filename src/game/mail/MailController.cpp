/*
 * Translates between the mail events, the mail packets and MailManager. A request event becomes
 * one packet and changes nothing locally; the mailbox follows only when the server's answer
 * arrives and its handler passes the content to MailManager. The controller keeps no mail data of
 * its own, and notices from the server go to Message as toasts.
 */
#include "game/mail/MailController.h"

#include "MailProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/mail/MailEvents.h"
#include "game/mail/model/MailConsts.h"
#include "game/mail/model/MailManager.h"
#include "game/message/Message.h"

namespace {

namespace P = MailProtocol;

constexpr int64_t kDeletedText = 503;
// The deletion kind that asks for no notice.
constexpr int kSilentDelete = 2;

// Looked up at each use, so the controller stores no pointer to the manager.
MailManager& mail(AppContext& ctx) { return ctx.modules().get<MailManager>(); }

} // namespace

void MailController::listNotification() {
    addGlobalEventHandler<&MailController::onGetListDataHandler>(Event::MAIL_GET_LIST_DATA);
    addGlobalEventHandler<&MailController::onGetDetailDataHandler>(Event::MAIL_GET_DETAIL_DATA);
    addGlobalEventHandler<&MailController::onExtractHandler>(Event::MAIL_EXTRACT);
    addGlobalEventHandler<&MailController::onDeleteHandler>(Event::MAIL_DELETE);
}

// No message id is given: the parameter type of each handler decides which packet it receives, so
// changing a signature changes the subscription.
void MailController::registerMsgHandler() {
    addMsgListener<&MailController::onMailCountHandler>();
    addMsgListener<&MailController::onMailListHandler>();
    addMsgListener<&MailController::onMailNewHandler>();
    addMsgListener<&MailController::onMailReadHandler>();
    addMsgListener<&MailController::onMailExtractHandler>();
    addMsgListener<&MailController::onMailDeleteHandler>();
    addMsgListener<&MailController::onMailMsgHandler>();
}

// Clears the stored mail data, so that nothing from before the restart remains in the manager.
void MailController::onGameRestartedHandler() { mail(ctx()).resetData(); }

void MailController::onGetListDataHandler() {
    P::CS_MAIL_LIST out;
    // Read from the manager at the moment of sending; the event itself carries no id.
    out.set_last_id(mail(ctx()).getListLastId());
    sendNetMsg(out);
}

void MailController::onGetDetailDataHandler(const int64_t& id) {
    P::CS_MAIL_READ out;
    out.set_id(id);
    sendNetMsg(out);
}

void MailController::onExtractHandler(const std::vector<int64_t>& ids) {
    P::CS_MAIL_EXTRACT out;
    // An empty list still sends a packet, only without ids.
    for (int64_t id : ids) {
        out.add_ids(id);
    }
    sendNetMsg(out);
}

void MailController::onDeleteHandler(const std::vector<int64_t>& ids) {
    P::CS_MAIL_DELETE out;
    for (int64_t id : ids) {
        out.add_ids(id);
    }
    sendNetMsg(out);
}

void MailController::onMailCountHandler(const P::SC_MAIL_COUNT& msg) {
    MailManager& m = mail(ctx());
    m.setUnReadNum(msg.unread_num());
    m.setUnReceiveNum(msg.unreceive_num());
    // Only the value 1 counts as true; 0 or 2 would both give false.
    m.setHasCanDelete(msg.is_can_del() == 1);
}

void MailController::onMailListHandler(const P::SC_MAIL_LIST& msg) { mail(ctx()).parseListMsg(msg.mail_list()); }

void MailController::onMailNewHandler(const P::SC_MAIL_NEW& msg) { mail(ctx()).parseNewMailMsg(msg.mail()); }

void MailController::onMailReadHandler(const P::SC_MAIL_READ& msg) { mail(ctx()).parseMailDetailInfoMsg(msg.mail()); }

void MailController::onMailExtractHandler(const P::SC_MAIL_EXTRACT& msg) {
    // Any other result leaves the mailbox as it was, and no notice is shown from here.
    if (msg.result() == MailConsts::ExtractResult::Success) {
        mail(ctx()).parseExtractBackMsg(std::vector<int64_t>(msg.ids().begin(), msg.ids().end()));
    }
}

void MailController::onMailDeleteHandler(const P::SC_MAIL_DELETE& msg) {
    // The notice needs at least one deleted mail and a kind other than 2. A packet of kind 2 with
    // three ids shows nothing, yet the three ids still go to the manager below.
    if (!msg.ids().empty() && msg.type() != kSilentDelete) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kDeletedText));
    }
    mail(ctx()).parseDeleteBackMsg(std::vector<int64_t>(msg.ids().begin(), msg.ids().end()));
}

// The packet carries a text id, not the text, so the notice appears in whatever wording
// LanguageUtil returns for it.
void MailController::onMailMsgHandler(const P::SC_MAIL_MSG& msg) {
    ctx().modules().get<Message>().show(LanguageUtil::getLanguage(msg.msg_id()));
}
