/*
 * Turns an inspire record into a portrait and a rich-text line on a pooled entry, which the base
 * class then animates.
 */
#include "game/message/view/InspireMessageView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/scene/URLManager.h"

std::string InspireMessageView::lineOf(const InspireRecord& record) {
    // The name is another player's, from the server: it must not add markup to the line.
    return LanguageUtil::getLanguage(kLineText, HtmlUtil::escape(record.name),
                                     static_cast<double>(record.hurtRate) / 100);
}

void InspireMessageView::showMessage(const InspireRecord& record) {
    engine::Widget::Ptr item = takeEntry();
    // The record's icon id is not used for the URL directly; RoleInfoManager first maps it to a
    // resource id.
    const int64_t res =
        AppContext::current().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(record.headIcon);
    item->seek<engine::Picture>("heacIcon")->loadTexture(URLManager::getHeadIconURL(res));
    item->seek<engine::RichLabel>("richDesc")->setText(lineOf(record));
    flyEntry(item);
}
