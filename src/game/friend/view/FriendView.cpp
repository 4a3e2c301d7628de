/*
 * Chooses the tab the window opens on and keeps the red points of the friend and mail tabs in step
 * with the models. active() takes the tab and its parameter from the arguments, or picks a tab by
 * what is waiting when none is given, and then sets both points once. From then on the models'
 * change events call the same two refresh methods, which read the models afresh each time, so no
 * count is kept here. Every listener added when the handlers go on is taken off again when they
 * come off.
 */
#include "game/friend/view/FriendView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "game/chat/model/ChatManager.h"
#include "game/friend/model/FriendConsts.h"
#include "game/friend/model/FriendManager.h"
#include "game/mail/model/MailManager.h"

namespace {

// Null while the client shuts down.

std::optional<int64_t> optionalAt(const ViewArgs& args, size_t index) {
    // A slot for which find() gives no pointer reads the same as one holding an empty optional, so
    // a caller that passes only the tab simply gets no parameter.
    if (const auto* v = args.find<std::optional<int64_t>>(index)) {
        return *v;
    }
    return std::nullopt;
}

bool mailWaits() {
    const MailManager& mail = app().modules().get<MailManager>();
    return mail.getUnReadNum() > 0 || mail.getUnReceiveNum() > 0;
}

// Unread private chat and unanswered friend requests share the one red point of the friend tab.
bool friendWaits() {
    return app().modules().get<ChatManager>().checkPrivateHasUnread() ||
           !app().modules().get<FriendManager>().getApplyList().empty();
}

} // namespace

void FriendView::configUI() {
    BaseFullScreenViewT::configUI();
    mBtnQs->setVisible(false);
}

const std::vector<TabEntry>& FriendView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = tabEntriesOf(FriendConsts::getTabShowList());
    return kTabs;
}

void FriendView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    std::optional<int64_t> tab;
    std::optional<int64_t> param;
    // Positional values win when slot 0 is present. Otherwise the arguments are read as the Args
    // struct, whose int tab widens to int64_t.
    if (args.has(0)) {
        tab = optionalAt(args, 0);
        param = optionalAt(args, 1);
    } else {
        const Args& typed = args.as<Args>();
        tab = typed.tab;
        param = typed.param;
    }
    if (!tab) {
        // Mail is chosen only when nothing else waits: two unread mails and one friend request
        // still open the friend tab, and so does having nothing waiting at all.
        const bool mailFirst = !app().modules().get<ChatManager>().checkPrivateHasUnread() &&
                               app().modules().get<FriendManager>().getApplyList().empty() && mailWaits();
        tab = mailFirst ? FriendConsts::TabType::Mail.type : FriendConsts::TabType::Friend.type;
    }
    setTab(tab, param ? ViewArgs::of(*param) : ViewArgs{});
    // The events report later changes only, so both points are set once by hand on opening.
    checkThingTip();
    onMailNumChangeHandler();
}

bool FriendView::deactive() { return BaseFullScreenViewT::deactive(); }

void FriendView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    app().modules().get<ChatManager>().addEventListener<&FriendView::onFriendTipChange>(
        ChatManager::LocalEvent::PRIVATE_UNREAD_CHANGE, this);
    app().modules().get<FriendManager>().addEventListener<&FriendView::onFriendTipChange>(
        FriendManager::LocalEvent::APPLY_LIST_CHANGE, this);
    MailManager& mail = app().modules().get<MailManager>();
    mail.addEventListener<&FriendView::onMailNumChangeHandler>(MailManager::LocalEvent::UNREAD_NUM_CHANGE, this);
    mail.addEventListener<&FriendView::onMailNumChangeHandler>(MailManager::LocalEvent::UNRECEIVE_NUM_CHANGE, this);
}

void FriendView::removeAllGlobalEventHandler() {
    BaseFullScreenViewT::removeAllGlobalEventHandler();
    ModulesDefine* modules = liveModules();
    if (!modules) {
        return;
    }
    // Each model is looked up and tested on its own, so a missing one does not keep the listeners
    // on the others in place.
    if (auto* chat = modules->find<ChatManager>()) {
        chat->removeEventListener<&FriendView::onFriendTipChange>(ChatManager::LocalEvent::PRIVATE_UNREAD_CHANGE, this);
    }
    if (auto* friends = modules->find<FriendManager>()) {
        friends->removeEventListener<&FriendView::onFriendTipChange>(FriendManager::LocalEvent::APPLY_LIST_CHANGE,
                                                                     this);
    }
    if (auto* mail = modules->find<MailManager>()) {
        mail->removeEventListener<&FriendView::onMailNumChangeHandler>(MailManager::LocalEvent::UNREAD_NUM_CHANGE,
                                                                       this);
        mail->removeEventListener<&FriendView::onMailNumChangeHandler>(MailManager::LocalEvent::UNRECEIVE_NUM_CHANGE,
                                                                       this);
    }
}

void FriendView::checkThingTip() {
    const int64_t type = FriendConsts::TabType::Friend.type;
    if (friendWaits()) {
        showTabThingTip(type);
    } else {
        hideTabThingTip(type);
    }
}

void FriendView::onMailNumChangeHandler() {
    const int64_t type = FriendConsts::TabType::Mail.type;
    if (mailWaits()) {
        showTabThingTip(type);
    } else {
        hideTabThingTip(type);
    }
}
