/*
 * Draws the mailbox from MailManager's list and turns clicks into global events; no mail is
 * changed here. setList gives the grid its count, the grid's enter notices fill the rows, and the
 * first row filled without a selection becomes the selected one. setSelect then has setMailInfo
 * fill the detail area or request the missing detail, and the manager's events bring the answers
 * back. The selection is kept as an id that outlasts scrolling, a row held while it is in view,
 * and the mail record. configUI must run before active, since it connects the notices that fill
 * the grids.
 */
#include "game/friend/view/tab/FriendMailTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/mail/MailEvents.h"
#include "game/mail/model/MailConsts.h"
#include "game/mail/model/MailManager.h"
#include "game/mail/model/vo/MailVo.h"
#include "game/message/Message.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"

namespace {

namespace S = MailConsts::State;

// The numbers down to kNothingToDeleteText are language ids: they become text through
// LanguageUtil::getLanguage and are not shown themselves.
constexpr int64_t kDeleteAllAsk = 501;
constexpr int64_t kTakeAllAsk = 502;
constexpr int64_t kLastTimeText = 60119;
constexpr int64_t kSenderText = 60120;
constexpr int64_t kSystemSenderText = 60121;
constexpr int64_t kNothingToTakeText = 60122;
constexpr int64_t kTakeFirstText = 60123;
constexpr int64_t kNothingToDeleteText = 60124;
constexpr const char* kContentColour = "#c6c3ba";
// Written on a row at each filling and read back by setSelect and onDeleteMailBack. Rows are
// reused, so the params, not the widget, tell which mail a row shows now.
constexpr const char* kMailIdParam = "mailId";
constexpr const char* kIndexParam = "index";

MailManager& mail() { return app().modules().get<MailManager>(); }

// Callers use the result without a null test. A part renamed in the layout therefore stops at this
// assertion, which names it, and not at a null pointer later.
template <class T = engine::Widget>
std::shared_ptr<T> friendMailTabPart(const engine::Widget& cell, std::string_view name) {
    auto w = cell.seek<T>(name);
    GAME_ASSERT(w != nullptr, "the widget is nil! " + std::string(name));
    return w;
}

// Empty both when the param is absent and when it holds another type. A plain int would read as
// absent, which is why the row index is stored as int64_t.
std::optional<int64_t> intParam(const engine::Widget& w, std::string_view name) {
    const engine::WidgetParam* p = w.getParam(name);
    const int64_t* v = p ? std::get_if<int64_t>(p) : nullptr;
    return v ? std::optional<int64_t>(*v) : std::nullopt;
}

// Nothing is sent until the player agrees, since the event is dispatched inside the yes callback.
// The callbacks passed in this file capture nothing, so they hold no pointer to the tab.
void ask(const Lifetime* sender, int64_t text, std::function<void()> yes) {
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(text);
    data.sender = sender;
    data.yesCallback = std::move(yes);
    app().modules().get<Alert>().show(std::move(data));
}

void toast(int64_t text) { app().modules().get<Message>().show(LanguageUtil::getLanguage(text)); }

} // namespace

void FriendMailTab::configUI() {
    View::configUI();
    mHasListArea = getWidget("hasListArea");
    mGvList = getWidget<engine::GridView>("gvList");
    mBtnAllGet = getWidget("btnAllGet");
    mBtnAllDelete = getWidget("btnAllDelete");
    mNoListArea = getWidget("noListArea");
    mMidArea = getWidget("midArea");
    getWidget("contentArea");
    mLabViewTitle = getWidget<engine::Label>("labViewTitle");
    mLabContent = getWidget<engine::RichLabel>("labContent");
    mSendInfoArea = getWidget("sendInfoArea");
    mLabViewSendName = getWidget<engine::Label>("labViewSendName");
    mLabViewSendTime = getWidget<engine::Label>("labViewSendTime");
    mAttachArea = getWidget("attachArea");
    mGvAttach = getWidget<engine::GridView>("gvAttach");
    mBtnGet = getWidget("btnGet");
    mBtnDelete = getWidget("btnDelete");
    // The list ends a gap above the take-all button.
    const double height = mBtnAllGet->getPositionY() - kListGap - mGvList->getPositionY();
    // With the button at 500 and the list at 100 the height is 500 - 15 - 100 = 385. With the
    // button at 110 the sum is -5, and the list gets 0 instead of a negative size.
    mGvList->setSize({mGvList->getSize().width, std::max(0.0, height)});
    // Stays hidden until setList finds mails or a row is selected, so the layout's placeholder
    // content does not show.
    mMidArea->setVisible(false);
    // Rows and cells are filled and released by the grids' own notices, not by input: they
    // must not be dropped while input is off.
    mGridConnections.push_back(mGvList->connect(engine::WidgetEvents::ItemEnter,
                                                [this](const engine::WidgetEvent& e) { onListItemEnter(e); }));
    mGridConnections.push_back(mGvList->connect(engine::WidgetEvents::ItemLeave,
                                                [this](const engine::WidgetEvent& e) { onListItemLeave(e); }));
    mGridConnections.push_back(mGvAttach->connect(engine::WidgetEvents::ItemEnter,
                                                  [this](const engine::WidgetEvent& e) { onAttachItemEnter(e); }));
    mGridConnections.push_back(mGvAttach->connect(engine::WidgetEvents::ItemLeave,
                                                  [this](const engine::WidgetEvent& e) { onAttachItemLeave(e); }));
}

void FriendMailTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&FriendMailTab::onScrollToBottom>(mGvList, engine::WidgetEvents::ScrollToBottom);
    bindEvent<&FriendMailTab::onClickAllGet>(mBtnAllGet, engine::WidgetEvents::Clicked);
    bindEvent<&FriendMailTab::onClickAllDelete>(mBtnAllDelete, engine::WidgetEvents::Clicked);
    bindEvent<&FriendMailTab::onClickGet>(mBtnGet, engine::WidgetEvents::Clicked);
    bindEvent<&FriendMailTab::onClickDelete>(mBtnDelete, engine::WidgetEvents::Clicked);
}

// The detail reply and a successful take share onMailRefresh, because both change one mail and
// need the same redraw. Each listener added here has its partner in removeAllGlobalEventHandler;
// keep the two lists in step.
void FriendMailTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    MailManager& m = mail();
    m.addEventListener<&FriendMailTab::onListChange>(MailManager::LocalEvent::LIST_CHANGE, this);
    m.addEventListener<&FriendMailTab::onNewMail>(MailManager::LocalEvent::NEW_MAIL, this);
    m.addEventListener<&FriendMailTab::onDeleteMailBack>(MailManager::LocalEvent::DELETE_MAIL_BACK, this);
    m.addEventListener<&FriendMailTab::onMailRefresh>(MailManager::LocalEvent::MAIL_DETAIL_BACK, this);
    m.addEventListener<&FriendMailTab::onMailRefresh>(MailManager::LocalEvent::EXTRACT_ATTACH_SUCCESS, this);
}

void FriendMailTab::removeAllGlobalEventHandler() {
    MailManager& m = mail();
    m.removeEventListener<&FriendMailTab::onListChange>(MailManager::LocalEvent::LIST_CHANGE, this);
    m.removeEventListener<&FriendMailTab::onNewMail>(MailManager::LocalEvent::NEW_MAIL, this);
    m.removeEventListener<&FriendMailTab::onDeleteMailBack>(MailManager::LocalEvent::DELETE_MAIL_BACK, this);
    m.removeEventListener<&FriendMailTab::onMailRefresh>(MailManager::LocalEvent::MAIL_DETAIL_BACK, this);
    m.removeEventListener<&FriendMailTab::onMailRefresh>(MailManager::LocalEvent::EXTRACT_ATTACH_SUCCESS, this);
    View::removeAllGlobalEventHandler();
}

// deactive cleared the selection, so the refill started here lets the first row filled become the
// selected mail.
void FriendMailTab::active(const ViewArgs& args) {
    View::active(args);
    setList(true);
}

bool FriendMailTab::deactive() {
    // The item cells go back to their pool.
    mGvAttach->setItemCount(0);
    bool was = View::deactive();
    // Takes the highlight off the row, which would otherwise still be lit when the tab opens
    // again.
    setSelect(nullptr);
    // Needed although setSelect was just called: if the selected row had scrolled out, mSelectRow
    // was already null and setSelect returned early, leaving the id and the record in place.
    mSelectId.reset();
    mSelectRow.reset();
    mSelectVo.reset();
    return was;
}

// Each row in view is filled once: the rows held refill at the old count, then the count
// brings in the new ones or drops those past the end.
void FriendMailTab::refill(engine::GridView& grid, size_t count) {
    grid.reloadData();
    grid.setItemCount(count);
}

void FriendMailTab::setList(bool jumpToTop) {
    const size_t n = mail().getMailList().size();
    mMidArea->setVisible(n != 0);
    // An empty list that has not been fully fetched is not yet known to be an empty mailbox. The
    // tab asks for data and leaves the list areas as they are; LIST_CHANGE runs this method again.
    // The "no mails" area appears only after the whole list is known to be empty.
    if (n == 0 && !mail().getWasGetAllList()) {
        app().globalEvents().dispatchEvent(Event::MAIL_GET_LIST_DATA);
        return;
    }
    mHasListArea->setVisible(n > 0);
    mNoListArea->setVisible(n == 0);
    refill(*mGvList, n);
    if (jumpToTop) {
        mGvList->jumpToTop();
    }
}

void FriendMailTab::onListItemEnter(const engine::WidgetEvent& e) {
    const MailManager::List& list = mail().getMailList();
    // During refill the held rows are refilled at the old count while the list may already be
    // shorter. With an old count of 5 and 3 mails left, indices 3 and 4 are turned away here, and
    // the new count then drops their rows.
    if (e.index < 0 || static_cast<size_t>(e.index) >= list.size() || !e.item) {
        return;
    }
    const std::shared_ptr<MailVo>& vo = list[static_cast<size_t>(e.index)];
    const engine::Widget::Ptr& cell = e.item;
    // Both params must be set before setSelect is reached below, which learns the mail from the
    // row alone.
    cell->setParam(kMailIdParam, vo->getId());
    cell->setParam(kIndexParam, int64_t(e.index));
    friendMailTabPart<engine::Label>(*cell, "labTitle")->setText(vo->getTitle());
    friendMailTabPart<engine::Label>(*cell, "labSendTime")
        ->setText(TimeUtil::timeConversion(vo->getSendTime(), "yy/mm/dd", TimeUtil::Zone::Device));
    // Computed at filling; a mail past its expiry shows no time left rather than a negative one.
    const int64_t left = std::max<int64_t>(0, vo->getExpireTime() - app().gameManager().getClientTime());
    friendMailTabPart<engine::Label>(*cell, "labLastTime")
        ->setText(LanguageUtil::getLanguage(kLastTimeText) + TimeUtil::secondChineseTime1(left));
    // A reused row still has the handler of its last filling; without this, one tap would run
    // several. The new handler holds the row weakly, so that a handler stored for a row does not
    // keep that row alive.
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    bindEvent(cell, engine::WidgetEvents::Clicked,
              [this, weak = std::weak_ptr<engine::Widget>(cell)](const engine::WidgetEvent&) {
                  if (auto c = weak.lock()) {
                      setSelect(c);
                  }
              });
    // Compared by mail id, not by row: a selected mail that scrolls out and comes back in a
    // different row is still recognised.
    const bool selected = mSelectId && *mSelectId == vo->getId();
    friendMailTabPart(*cell, "imgSelect")->setVisible(selected);
    // The selected mail has come into a new row, so the row and record are taken over and the
    // detail is redrawn. If the row is the one already held, a plain reload leaves the detail
    // alone.
    if (selected && mSelectRow != cell) {
        mSelectRow = cell;
        mSelectVo = vo;
        setMailInfo();
    }
    refreshItemState(cell, *vo);
    // Has to follow the lines above: the highlight was just switched off for this row, and
    // setSelect switches it on.
    if (!mSelectId) {
        setSelect(cell);
    }
    // Lets onMailRefresh find the row of a mail by id without asking the grid.
    mVisibleRows[vo->getId()] = cell;
}

void FriendMailTab::onListItemLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // The map is keyed by mail id but the notice brings a widget, so the entry is found by its
    // value.
    for (auto it = mVisibleRows.begin(); it != mVisibleRows.end(); ++it) {
        if (it->second == e.item) {
            mVisibleRows.erase(it);
            break;
        }
    }
    // Only the row is let go. The id and the record stay, so the detail area keeps showing the
    // mail, and onListItemEnter picks the row up again when it returns.
    if (e.item == mSelectRow) {
        friendMailTabPart(*e.item, "imgSelect")->setVisible(false);
        mSelectRow.reset();
    }
}

// Unread decides brightness and background, while the attachment icon depends on whether they were
// taken. A read mail with attachments still to take is therefore dimmed to 0.5 and shows
// StateIcon2 together with ExpireIcon1.
void FriendMailTab::refreshItemState(const engine::Widget::Ptr& cell, const MailVo& vo) {
    const bool unread = vo.getState() == S::UnRead;
    const bool taken = vo.getState() == S::WasGet;
    friendMailTabPart<engine::Picture>(*cell, "imgState")->loadTexture(unread ? "mail.StateIcon1.png" : "mail.StateIcon2.png");
    auto expire = friendMailTabPart<engine::Picture>(*cell, "imgExpire");
    expire->setVisible(vo.getHasAttach());
    expire->loadTexture(taken ? "mail.ExpireIcon2.png" : "mail.ExpireIcon1.png");
    auto title = friendMailTabPart<engine::Label>(*cell, "labTitle");
    Color::setLabelColor(*title, unread ? "#f0d493" : "#a7a5a6");
    const double opacity = unread ? 1 : 0.5;
    title->setOpacity(opacity);
    friendMailTabPart(*cell, "labSendTime")->setOpacity(opacity);
    friendMailTabPart(*cell, "labLastTime")->setOpacity(opacity);
    friendMailTabPart<engine::Picture>(*cell, "imgItemBg")->loadTexture(unread ? "mail.ItemBg.png" : "mail.ItemBg2.png");
}

void FriendMailTab::setSelect(const engine::Widget::Ptr& cell) {
    mMidArea->setVisible(cell != nullptr);
    // Tapping the selected row again ends here, which keeps the scroll position of the
    // attachments. A null cell with no row held also ends here, after the detail area was hidden.
    if (cell == mSelectRow) {
        return;
    }
    if (mSelectRow) {
        friendMailTabPart(*mSelectRow, "imgSelect")->setVisible(false);
    }
    if (cell) {
        const std::optional<int64_t> id = intParam(*cell, kMailIdParam);
        mSelectRow = cell;
        // Without an id the record is null, and setMailInfo then returns without touching the
        // labels.
        mSelectVo = id ? mail().getVoById(*id) : nullptr;
        mSelectId = id;
        friendMailTabPart(*cell, "imgSelect")->setVisible(true);
        setMailInfo();
    } else {
        mSelectRow.reset();
        mSelectId.reset();
    }
    mGvAttach->jumpToLeft();
}

// Can run twice for one mail: first with what the list record holds, which sends the request for
// the detail, then from onMailRefresh, when the body can be written too.
void FriendMailTab::setMailInfo() {
    if (!mSelectVo) {
        return;
    }
    const MailVo& vo = *mSelectVo;
    const bool system = vo.getSendId() == MailConsts::SYSTEM_SENDER_ID;
    // Title and sender are plain labels: shown as the characters they are.
    mLabViewTitle->setText(vo.getTitle());
    mLabViewSendName->setText(LanguageUtil::getLanguage(kSenderText) +
                              (system ? LanguageUtil::getLanguage(kSystemSenderText) : vo.getSendName()));
    mLabViewSendTime->setText(TimeUtil::timeConversion(vo.getSendTime(), "yy/mm/dd", TimeUtil::Zone::Device) + " " +
                              TimeUtil::timeConversion(vo.getSendTime(), "hh:MM:ss", TimeUtil::Zone::Device));
    mSendInfoArea->setPosition(
        {mSendInfoArea->getPositionX(), vo.getHasAttach() ? kSendInfoYWithAttach : kSendInfoYWithout});
    mAttachArea->setVisible(vo.getHasAttach());
    // Exactly one of the two buttons shows. Untaken attachments give the take button; a mail
    // without attachments, or with them already taken, gives the delete button. So this area
    // offers no deletion while something is left to take.
    const bool canTake = vo.getHasAttach() && vo.getState() != S::WasGet;
    mBtnGet->setVisible(canTake);
    mBtnDelete->setVisible(!canTake);
    if (!vo.getHasDetailInfo()) {
        app().globalEvents().dispatchEvent(Event::MAIL_GET_DETAIL_DATA, vo.getId());
    } else {
        // A player's mail is shown as its characters; only system mail keeps the server's markup.
        const std::string content = system ? vo.getContent() : HtmlUtil::escape(vo.getContent());
        mLabContent->setText(HtmlUtil::color(content, kContentColour));
    }
    // The cells read mSelectVo, so it must already be the new mail. Going from three attachments
    // to one, the held cells 1 and 2 are refused by the range check and then dropped by the count.
    refill(*mGvAttach, vo.getAttachList().size());
}

void FriendMailTab::onAttachItemEnter(const engine::WidgetEvent& e) {
    // The id is tested as well as the record, because setSelect with a null cell clears the id but
    // leaves the record.
    if (!mSelectId || !mSelectVo || !e.item || e.index < 0 ||
        static_cast<size_t>(e.index) >= mSelectVo->getAttachList().size()) {
        return;
    }
    const bool taken = mSelectVo->getState() == S::WasGet;
    PropsGrid& grid = PropsGrid::getItem(e.item);
    grid.setDataByPropsVo(mSelectVo->getAttachList()[static_cast<size_t>(e.index)], std::nullopt);
    grid.setIsShowTopMask(taken);
    friendMailTabPart(*e.item, "icon")->setVisible(taken);
}

void FriendMailTab::onAttachItemLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // findItem may give null for a cell that was refused at entering and got no grid. The param
    // goes too, so the reused cell does not stay tied to a grid that was handed back.
    if (PropsGrid* grid = PropsGrid::findItem(*e.item)) {
        grid->cache();
    }
    e.item->removeParam(PropsGrid::kCellParam);
}

void FriendMailTab::onScrollToBottom() {
    // Once the whole list is here, reaching the bottom asks for nothing more.
    if (!mail().getWasGetAllList()) {
        app().globalEvents().dispatchEvent(Event::MAIL_GET_LIST_DATA);
    }
}

void FriendMailTab::onClickAllGet() {
    if (mail().getUnReceiveNum() > 0) {
        // The empty id list stands for all mails. onClickGet and onClickDelete therefore send
        // nothing without a selection, and do not pass an empty list.
        ask(this, kTakeAllAsk, [] { app().globalEvents().dispatchEvent(Event::MAIL_EXTRACT, std::vector<int64_t>{}); });
    } else {
        toast(kNothingToTakeText);
    }
}

void FriendMailTab::onClickAllDelete() {
    if (mail().getHasCanDelete()) {
        ask(this, kDeleteAllAsk,
            [] { app().globalEvents().dispatchEvent(Event::MAIL_DELETE, std::vector<int64_t>{}); });
    } else {
        // Tells apart two reasons for having nothing to delete: with two mails still holding
        // attachments the player is told to take them first, with none that there is nothing to
        // delete.
        toast(mail().getUnReceiveNum() > 0 ? kTakeFirstText : kNothingToDeleteText);
    }
}

void FriendMailTab::onClickGet() {
    if (mSelectId) {
        app().globalEvents().dispatchEvent(Event::MAIL_EXTRACT, std::vector<int64_t>{*mSelectId});
    }
}

void FriendMailTab::onClickDelete() {
    if (mSelectId) {
        app().globalEvents().dispatchEvent(Event::MAIL_DELETE, std::vector<int64_t>{*mSelectId});
    }
}

// Keeps the scroll position and the selection, since the player may be reading while the list
// changes.
void FriendMailTab::onListChange() { setList(false); }

void FriendMailTab::onNewMail(const std::shared_ptr<MailVo>&) { setList(false); }

// Keeps the selection at the same place in the list, which already lacks the deleted mails. With
// five mails and index 2 deleted, index 2 is now the former fourth mail; with index 4 deleted,
// only four are left and the last is chosen. Without a selected row in view, or without mails,
// there is no place to keep and the list goes to the top.
void FriendMailTab::onDeleteMailBack(const std::vector<int64_t>&) {
    const MailManager::List& list = mail().getMailList();
    if (mSelectRow && !list.empty()) {
        const size_t pos = static_cast<size_t>(intParam(*mSelectRow, kIndexParam).value_or(0));
        mSelectId = pos < list.size() ? list[pos]->getId() : list.back()->getId();
        friendMailTabPart(*mSelectRow, "imgSelect")->setVisible(false);
        // Must come before setList. The refill may put the newly selected mail into this same row,
        // and onListItemEnter redraws the detail only if mSelectRow differs from the row being
        // filled.
        mSelectRow.reset();
        setList(false);
    } else {
        setList(true);
    }
}

void FriendMailTab::onMailRefresh(const int64_t& id) {
    // setMailInfo reads the record already held and does not fetch it again, so the model has to
    // update that record in place. It must also be marked as having its detail before
    // MAIL_DETAIL_BACK is sent, or the detail would be requested again.
    if (mSelectId && *mSelectId == id) {
        setMailInfo();
    }
    auto it = mVisibleRows.find(id);
    // A mail out of view has no entry; its row gets the current state when it is next filled.
    if (it != mVisibleRows.end()) {
        if (std::shared_ptr<MailVo> vo = mail().getVoById(id)) {
            refreshItemState(it->second, *vo);
        }
    }
}
