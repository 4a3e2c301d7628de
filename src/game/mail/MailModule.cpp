/*
 * Registers the mailbox's model, its controller and its protocol name with the registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/mail/MailController.h"
#include "game/mail/model/MailManager.h"

void registerMail(FeatureRegistry& r) {
    r.model<MailManager>();
    r.controller<MailController>();
    r.protocol("MailProtocol");
}
