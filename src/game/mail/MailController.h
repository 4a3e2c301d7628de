/*
 * Declares the link between the game's mail events and the server's mail packets. The first group
 * of private handlers takes event arguments and the second takes one protobuf message each;
 * listNotification and registerMsgHandler subscribe them. There are no data members for mail.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace MailProtocol {
// Forward declarations are enough for handlers that take references, and keep the generated
// protobuf header out of the files that include this one.
class SC_MAIL_COUNT;
class SC_MAIL_LIST;
class SC_MAIL_NEW;
class SC_MAIL_READ;
class SC_MAIL_EXTRACT;
class SC_MAIL_DELETE;
class SC_MAIL_MSG;
} // namespace MailProtocol

// The mailbox over the wire: the mailbox tab's requests as packets, the server's mail packets
// into `MailManager`, and the server's mail notices as toasts.
class MailController : public Controller {
public:
    static constexpr std::string_view kModuleName = "MailController";
    explicit MailController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onGetListDataHandler();
    void onGetDetailDataHandler(const int64_t& id);
    void onExtractHandler(const std::vector<int64_t>& ids);
    void onDeleteHandler(const std::vector<int64_t>& ids);

    void onMailCountHandler(const MailProtocol::SC_MAIL_COUNT& msg);
    void onMailListHandler(const MailProtocol::SC_MAIL_LIST& msg);
    void onMailNewHandler(const MailProtocol::SC_MAIL_NEW& msg);
    void onMailReadHandler(const MailProtocol::SC_MAIL_READ& msg);
    void onMailExtractHandler(const MailProtocol::SC_MAIL_EXTRACT& msg);
    void onMailDeleteHandler(const MailProtocol::SC_MAIL_DELETE& msg);
    void onMailMsgHandler(const MailProtocol::SC_MAIL_MSG& msg);
};
