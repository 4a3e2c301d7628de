/*
 * Fills a pooled entry with one blessing and hands it to the base class to animate, switching
 * halves on each call.
 */
#include "game/message/view/BlessMessageView.h"

#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/scene/URLManager.h"

void BlessMessageView::showMessage(const BlessRecord& record) {
    engine::Widget::Ptr item = takeEntry();
    engine::Widget::Ptr left = item->seekByName("wtLeft");
    engine::Widget::Ptr right = item->seekByName("wtRight");
    // Both halves are set each time because a reused entry may come back with the other half
    // showing.
    left->setVisible(!mIsChange);
    right->setVisible(mIsChange);
    const engine::Widget::Ptr& half = mIsChange ? right : left;
    mIsChange = !mIsChange;
    half->seek<engine::Label>("labName")->setText(record.name);
    half->seek<engine::Picture>("HeadIcon")->loadTexture(URLManager::getHeadIconURL(record.head_icon));
    half->seek<engine::Label>("labBless")->setText(LanguageUtil::getLanguage(record.lan_id));
    flyEntry(item);
}
