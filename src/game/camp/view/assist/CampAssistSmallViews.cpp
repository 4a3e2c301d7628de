/*
 * Runs the small windows around faction assistance: the choice between doing a dungeon alone or
 * asking for help, the finish notice that closes itself, the thanks to helpers and the letters of
 * thanks received. They draw from CampAssistManager and CampTaskManager and answer by dispatching
 * events, so the requests themselves are handled elsewhere. The thank and letter windows hold back
 * item pop-ups from active until a successful deactive, and those two calls must stay paired. Gift
 * cells are fetched while drawing and cached again on closing.
 */
#include "game/camp/view/assist/CampAssistSmallViews.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/CampFriendHooks.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/camp/view/assist/CampAssistViewUtil.h"
#include "game/common/CommonEvents.h"
#include "game/message/Message.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/vo/TaskVo.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace CampAssistViewUtil;
using E = CampAssistManager::LocalEvent;

constexpr int64_t kTipDescText = 17181;
constexpr int64_t kCampAssistSmallViewsTipText = 17182;
constexpr int64_t kAskedText = 16015;
constexpr int64_t kFinishDescText = 10922;
constexpr int64_t kFinishCountText = 70129;
constexpr int64_t kIsFriendText = 70127;
constexpr int64_t kSentText = 70128;
constexpr int64_t kLetterDescText = 16012;
constexpr int64_t kLetterTakenText = 10942;
constexpr const char* kIsFriendColour = "#79654d";
constexpr const char* kSentColour = "#2d60a0";
constexpr double kCampAssistSmallViewsCellScale = 0.8;
constexpr int kGiftBgStyle = 2;

// The module is optional, so callers must cope with null; the functions inside it may be unset as
// well.
const CampFriendHooks* friendHooks() { return app().modules().find<CampFriendHooks>(); }

bool isFriend(int64_t playerId) {
    const CampFriendHooks* hooks = friendHooks();
    // Without the module or its function the answer is false, so the player is treated as someone
    // who can still be added.
    return hooks && hooks->isFriend && hooks->isFriend(playerId);
}

// A player without an id counts as id 0.
int64_t idOf(const PlayerShowBaseVo& player) { return player.getPlayerID().value_or(0); }

// A gift cell showing the item without a number, in the gem hole's frame (background style
// 2); empty for a tid without a template.
void showGift(const std::shared_ptr<engine::Widget>& slot, int64_t tid, std::optional<double> scale) {
    // Looked up before getItem fills the slot, so that the scale is applied once, to a new cell,
    // and only if the caller gave one.
    const bool fresh = PropsGrid::findItem(*slot) == nullptr;
    PropsGrid& cell = PropsGrid::getItem(slot);
    if (fresh && scale) {
        cell.setScale(*scale);
    }
    cell.setBgStyle(kGiftBgStyle);
    cell.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(tid));
    cell.setIsShowNumLabel(false);
}

void cacheCell(const std::shared_ptr<engine::Widget>& slot) {
    // Uses findItem rather than getItem, so a slot that was never filled does not get a cell
    // merely to be cached.
    if (PropsGrid* cell = PropsGrid::findItem(*slot)) {
        cell->cache();
    }
}

// Item-gain pop-ups wait while a thank window is open.
void holdItemPopUps(bool hold) { app().globalEvents().dispatchEvent(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, !hold); }

} // namespace

// ---------------------------------------------------------------- different-dungeon tip

void CampAssistDiffDupTipView::configUI() {
    BaseViewT104::configUI();
    setTitle("diffAssistDup");
    getWidget<engine::RichLabel>("richdesc")->setText(LanguageUtil::getLanguage(kTipDescText));
    getWidget<engine::RichLabel>("richTip")->setText(LanguageUtil::getLanguage(kCampAssistSmallViewsTipText));
}

void CampAssistDiffDupTipView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent<&CampAssistDiffDupTipView::onSingle>(getWidget("btnSingle"), engine::WidgetEvents::Clicked);
    bindEvent<&CampAssistDiffDupTipView::onTeam>(getWidget("btnTeam"), engine::WidgetEvents::Clicked);
}

void CampAssistDiffDupTipView::onSingle() {
    // Without a task there is nothing to start, yet the windows still close. onTeam differs: there
    // a missing task leaves the window open.
    if (const auto& task = app().modules().get<CampTaskManager>().getAssistDupTaskVo()) {
        app().globalEvents().dispatchEvent(Event::DO_TASK, Event::DoTaskRecord{task->getTaskId()});
    }
    leave();
}

void CampAssistDiffDupTipView::onTeam() {
    const auto task = app().modules().get<CampTaskManager>().getAssistDupTaskVo();
    if (!task) {
        return;
    }
    const SubTaskVo* sub = task->getSubTask();
    // A task without a sub-task is checked as scene 0. If the check fails, no request goes out and
    // the window stays, so the player can still choose the other button.
    if (!checkSceneRes(sub ? sub->getSceneId() : 0)) {
        return;
    }
    app().modules().get<Message>().show(LanguageUtil::getLanguage(kAskedText));
    app().globalEvents().dispatchEvent(Event::CAMP_ASSIST_REQUEST, CampConst::AssistPlayType::TaskDup, int64_t(0));
    leave();
}

void CampAssistDiffDupTipView::leave() {
    // Leaving takes three steps: the task view is told to close through its manager's event, then
    // this window closes, then the faction's main window. Both buttons end here.
    app().modules().get<CampTaskManager>().dispatchEvent(CampTaskManager::LocalEvent::CLOSE_TASK_VIEW);
    close();
    closeCampMain();
}

// ---------------------------------------------------------------- finish window

void CampAssistFinishView::configUI() {
    BaseViewT104::configUI();
    setTitle("camp_icon_finish");
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kFinishDescText));
    mLabBtn = getWidget<engine::Label>("labBtn2");
}

void CampAssistFinishView::active(const ViewArgs& args) {
    BaseViewT104::active(args);
    auto slot = getWidget("icon");
    // The window may open again with the cell still in its slot, so only a new cell is scaled.
    const bool fresh = PropsGrid::findItem(*slot) == nullptr;
    PropsGrid& cell = PropsGrid::getItem(slot);
    if (fresh) {
        cell.setScale(kCampAssistSmallViewsCellScale);
    }
    cell.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(PropsConst::PropsTid::Reputation),
                              assist().getAssistResultAward());
    // The count restarts with each opening and is written at once, because the first tick comes
    // only after a second.
    mCount = kCountFrom;
    mLabBtn->setText(LanguageUtil::getLanguage(kFinishCountText, mCount));
    Timer& timer = app().game().timer();
    // The timer repeats until its handle is reset, which happens in tick at zero or in deactive,
    // whichever comes first.
    mTimer = TimerHandle(timer, timer.addTimer(1.0, [](CampAssistFinishView& v) { v.tick(); }, this));
}

bool CampAssistFinishView::deactive() {
    // Stopped first, so that no tick writes to the label or closes the window again once it is
    // shut, for instance after the player pressed the button early.
    mTimer.reset();
    cacheCell(getWidget("icon"));
    return BaseViewT104::deactive();
}

void CampAssistFinishView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent(getWidget("btnSure"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

void CampAssistFinishView::tick() {
    // Counts down before drawing, so zero is never shown: from a start of 3 the label reads 3, 2,
    // 1, and the third tick closes the window.
    --mCount;
    if (mCount <= 0) {
        mTimer.reset();
        close();
        return;
    }
    mLabBtn->setText(LanguageUtil::getLanguage(kFinishCountText, mCount));
}

// ---------------------------------------------------------------- thank window

double CampAssistThankView::stripWidth(size_t helpers, double cellWidth) {
    // Up to kStripCells helpers the strip is just as wide as its cells, and beyond that its width
    // is fixed. Three helpers with a cell width of 100 and a gap of 10 give 330, the gap after the
    // last cell included; no helpers give 0.
    if (helpers > kStripCells) {
        return kStripWidth;
    }
    return static_cast<double>(helpers) * (cellWidth + kCellGap);
}

void CampAssistThankView::configUI() {
    auto templ = getWidget("playerTemplate");
    templ->setVisible(false);
    mGvHelp = getWidget<engine::GridView>("gvHelp");
    mGvHelp->setItemModel(templ);
    mEnter = mGvHelp->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
}

void CampAssistThankView::active(const ViewArgs& args) {
    View::active(args);
    // The event carries the opposite of hold, so this sends false; deactive sends true to let the
    // pop-ups through again.
    holdItemPopUps(true);
    mThanked = false;
    // What was sent and thanked belongs to one opening. It must be cleared before showHelpers,
    // whose cells read mSent to choose between the button and the sent label.
    mSent.clear();
    getWidget("btnAddAll")->setVisible(true);
    getWidget("wtAddFriend")->setVisible(false);
    getWidget("btnThank")->setVisible(true);
    getWidget("wtThank")->setVisible(false);
    showHelpers();
    showGift(getWidget("itemPanel"), assist().getAwardTid(), std::nullopt);
}

bool CampAssistThankView::deactive() {
    // The base may refuse to close. The window is then still in use, so the gift cell stays and
    // the pop-ups remain held; the clean-up runs only after a successful close.
    if (!View::deactive()) {
        return false;
    }
    cacheCell(getWidget("itemPanel"));
    holdItemPopUps(false);
    return true;
}

void CampAssistThankView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampAssistThankView::onAddAll>(getWidget("btnAddAll"), engine::WidgetEvents::Clicked);
    bindEvent<&CampAssistThankView::onThank>(getWidget("btnThank"), engine::WidgetEvents::Clicked);
    bindEvent(getWidget("btnExit"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

void CampAssistThankView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    // A change in the helper list rebuilds the whole strip while the window is open; mSent
    // survives that, so requests already made still show as sent.
    assist().addEventListener<&CampAssistThankView::showHelpers>(E::ASSIST_PLAYER_CHANGE, this);
}

void CampAssistThankView::removeAllGlobalEventHandler() {
    // The modules may already be gone when the window is torn down, hence the checks before the
    // listener is removed.
    if (ModulesDefine* m = liveModules()) {
        if (CampAssistManager* manager = m->find<CampAssistManager>()) {
            manager->removeEventListener<&CampAssistThankView::showHelpers>(E::ASSIST_PLAYER_CHANGE, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void CampAssistThankView::showHelpers() {
    getWidget<engine::Label>("labTarget")->setText(assist().getDescByAssistHelp(assist().getCusHelpType()));
    const size_t n = assist().getHelperList().size();
    const double cellWidth = mGvHelp->getItemModel()->getSize().width;
    // One column per helper keeps them all in a single row. An empty list still gets one column,
    // so the grid is never given zero.
    mGvHelp->setColumns(int(std::max<size_t>(n, 1)));
    mGvHelp->setSize({stripWidth(n, cellWidth), mGvHelp->getSize().height});
    mGvHelp->setItemCount(n);
    mGvHelp->reloadData();
    showAddArea();
}

void CampAssistThankView::showAddArea() {
    const auto& helpers = assist().getHelperList();
    // Shown as long as one helper is not yet a friend; a request merely sent does not count as
    // friendship. It is worked out only when the helpers are shown, so sending requests does not
    // hide it by itself.
    getWidget("wtAdd")->setVisible(
        std::any_of(helpers.begin(), helpers.end(), [](const PlayerShowBaseVo& p) { return !isFriend(idOf(p)); }));
}

void CampAssistThankView::onItemEnter(const engine::WidgetEvent& e) {
    const auto& helpers = assist().getHelperList();
    // The index is checked against the current list, as the helpers may have changed since the
    // grid was given its count.
    if (e.index < 0 || !e.item || static_cast<size_t>(e.index) >= helpers.size()) {
        return;
    }
    const PlayerShowBaseVo& p = helpers[static_cast<size_t>(e.index)];
    e.item->setVisible(true);
    e.item->seek<engine::Picture>("imgHead")->loadTexture(headUrl(p));
    e.item->seek<engine::Picture>("imgCareer")->loadTexture(careerUrl(p));
    e.item->seek<engine::Label>("labLv")->setText("Lv." + std::to_string(p.getLevel().value_or(0)));
    e.item->seek<engine::Label>("labName")->setText(nameOf(p));
    drawFriendPart(e.item, idOf(p));
}

void CampAssistThankView::drawFriendPart(const std::shared_ptr<engine::Widget>& cell, int64_t playerId) {
    auto btn = cell->seekByName("btnAddFriend");
    auto label = cell->seek<engine::Label>("labAddFriend");
    // The cell may be redrawn for the same helper or reused for another, so the old click goes
    // first; otherwise it could send a request for the wrong player or several at once.
    unbindEvent(btn, engine::WidgetEvents::Clicked);
    const bool friendAlready = isFriend(playerId);
    const bool sent = mSent.count(playerId) != 0;
    // There are three states: friend, request sent and neither. The button belongs to the last
    // one, the label to the other two, and friendship wins if both hold.
    btn->setVisible(!friendAlready && !sent);
    label->setVisible(friendAlready || sent);
    if (friendAlready) {
        label->setText(LanguageUtil::getLanguage(kIsFriendText));
        Color::setLabelColor(*label, kIsFriendColour);
    } else if (sent) {
        label->setText(LanguageUtil::getLanguage(kSentText));
        Color::setLabelColor(*label, kSentColour);
    } else if (isActived()) {
        // Held weakly: the cell owns the connection.
        bindEvent(btn, engine::WidgetEvents::Clicked,
                  [this, weak = std::weak_ptr<engine::Widget>(cell), playerId](const engine::WidgetEvent&) {
                      // Sending records the id first, so the redraw that follows finds it in
                      // mSent, swaps the button for the sent label and leaves the click unbound.
                      sendFriend(playerId);
                      if (auto c = weak.lock()) {
                          drawFriendPart(c, playerId);
                      }
                  });
    }
}

void CampAssistThankView::sendFriend(int64_t playerId) {
    // This record is what the cells are drawn from; it does not wait for an answer and is made
    // even if no hook is set.
    mSent.insert(playerId);
    if (const CampFriendHooks* hooks = friendHooks(); hooks && hooks->addFriend) {
        hooks->addFriend(playerId);
    }
}

void CampAssistThankView::onAddAll() {
    const auto& helpers = assist().getHelperList();
    for (size_t i = 0; i < helpers.size(); ++i) {
        const int64_t id = idOf(helpers[i]);
        // Friends need no request and their cells already show the right label, so they are passed
        // over.
        if (isFriend(id)) {
            continue;
        }
        sendFriend(id);
        // A helper scrolled out of view may have no cell. Its id is in mSent by now, so it is
        // drawn as sent when its cell enters.
        if (auto cell = mGvHelp->getCell(i)) {
            drawFriendPart(cell, id);
        }
    }
    getWidget("wtAddFriend")->setVisible(true);
    getWidget("btnAddAll")->setVisible(false);
}

void CampAssistThankView::onThank() {
    // Thanks go out once per opening; active resets the flag.
    if (mThanked) {
        return;
    }
    mThanked = true;
    // The ids are copied out in list order, so the event does not depend on the helper list
    // staying unchanged while it is handled.
    std::vector<int64_t> ids;
    for (const PlayerShowBaseVo& p : assist().getHelperList()) {
        ids.push_back(idOf(p));
    }
    assist().dispatchEvent(E::CS_ASSIST_THANK, ids);
    getWidget("wtThank")->setVisible(true);
    getWidget("btnThank")->setVisible(false);
}

// ---------------------------------------------------------------- thank-letter window

void CampAssistThankLetterView::configUI() {
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kLetterDescText));
}

void CampAssistThankLetterView::active(const ViewArgs& args) {
    View::active(args);
    // Must come before draw, which closes the window at once if there is no letter; the release in
    // deactive then has a hold to undo.
    holdItemPopUps(true);
    draw();
}

bool CampAssistThankLetterView::deactive() {
    // As in the thank window, a refused close keeps the gift and the hold on pop-ups.
    if (!View::deactive()) {
        return false;
    }
    cacheCell(getWidget("wtitem"));
    holdItemPopUps(false);
    return true;
}

void CampAssistThankLetterView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampAssistThankLetterView::onGet>(getWidget("btnGet"), engine::WidgetEvents::Clicked);
    bindEvent(getWidget("btnExit"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

void CampAssistThankLetterView::draw() {
    const CampAssistManager::Letter* letter = assist().getLetterInfo();
    // Reached on opening with no letters, and from onGet once the last one has been taken.
    if (letter == nullptr) {
        close();
        return;
    }
    const PlayerShowBaseVo& p = letter->player;
    getWidget<engine::Label>("labName")->setText(nameOf(p));
    getWidget<engine::Label>("labLev")->setText("Lv." + std::to_string(p.getLevel().value_or(0)));
    getWidget<engine::Picture>("iconHead")->loadTexture(headUrl(p));
    getWidget<engine::Picture>("imgCareer")->loadTexture(careerUrl(p));
    // Kept as a value because the branch below removes the letter, after which the pointer must
    // not be read.
    const bool gone = letter->state == CampConst::LetterBoxState::NotCan;
    getWidget("wtHadGet")->setVisible(gone);
    getWidget("wtCanGet")->setVisible(!gone);
    if (gone) {
        // Nothing to take: the letter is done with once seen.
        assist().removeFirstLetter();
        // The slot may still hold the gift of the letter shown before: after taking one letter,
        // the next can be one with nothing to take.
        cacheCell(getWidget("wtitem"));
        return;
    }
    // This letter stays in the manager's list until onGet removes it, so closing the window
    // without taking the gift does not use it up.
    showGift(getWidget("wtitem"), letter->tid, kCampAssistSmallViewsCellScale);
}

void CampAssistThankLetterView::onGet() {
    const CampAssistManager::Letter* letter = assist().getLetterInfo();
    if (letter == nullptr || letter->state == CampConst::LetterBoxState::NotCan) {
        return;
    }
    // Removed before draw runs, so that draw finds the next letter. With two letters waiting, the
    // first press shows the second one and the second press closes the window.
    assist().removeFirstLetter();
    // The request names no letter, and the list moves on without waiting for an answer.
    assist().dispatchEvent(E::CS_ASSIST_LETTER_AWARD);
    app().modules().get<Message>().show(LanguageUtil::getLanguage(kLetterTakenText));
    draw();
}
