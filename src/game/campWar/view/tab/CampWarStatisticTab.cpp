/*
 * Shows the war's score per faction and, for the selected faction, a ranked list of its players.
 * The faction slots are redrawn on every data event and once a second until the war ends, while
 * the player list is rebuilt only by a selection or a data event. Drawing a slot also stores which
 * faction it holds, and the selection relies on this, so slots are drawn before anything is
 * selected. Player rows and their MVP badges are clones that move between a used and a free list
 * and are reused. One button leaves the war or leads to the awards, depending on the scene.
 */
#include "game/campWar/view/tab/CampWarStatisticTab.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/CommonEvents.h"
#include "game/common/ThingTipIcon.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneTypeManager.h"
#include "game/tip/Alert.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/TipsBaseView.h"

namespace {

constexpr int64_t kDescLeave = 20025;
constexpr int64_t kDescAward = 20026;
constexpr int64_t kScoreText = 20027;
constexpr int64_t kTimeText = 20028;
constexpr int64_t kGoAwardText = 20058;
constexpr int64_t kGoAwardButton = 20065;
constexpr int kHeaders = 9;

using E = CampWarManager::LocalEvent;
int64_t ownCamp() { return app().modules().get<RoleManager>().getRoleBaseVo().getCamp(); }
bool inWarScene() { return app().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::CampWar); }
// Asks for the award tab through a global event, so this tab does not open or switch anything
// itself.
void openAwardTab() {
    app().globalEvents().dispatchEvent(Event::OPEN_CAMP_WAR_STATISTIC_VIEW,
                                       std::optional<int>(CampWarConst::StatisticViewTab::Award));
}
// A label that the parent does not contain is skipped, and without a colour the present one stays.
void setLabel(const std::shared_ptr<engine::Widget>& parent, std::string_view name, const std::string& text,
              std::optional<engine::Color4F> colour = std::nullopt) {
    if (auto lab = parent->seek<engine::Label>(name)) {
        lab->setText(text);
        if (colour) {
            lab->setTextColor(*colour);
        }
    }
}
void setPicture(const std::shared_ptr<engine::Widget>& parent, std::string_view name, const std::string& file) {
    if (auto pic = parent->seek<engine::Picture>(name)) {
        pic->loadTexture(file);
    }
}

} // namespace

// Equal scores keep the order they came in: 50, 80, 50 becomes 80, then the first 50, then the
// second.
void CampWarStatisticTab::sortPlayers(std::vector<CampWarPlayerVo>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const CampWarPlayerVo& a, const CampWarPlayerVo& b) { return a.score > b.score; });
}

void CampWarStatisticTab::configUI() {
    View::configUI();
    for (size_t i = 0; i < mSlots.size(); ++i) {
        mSlots[i].root = getWidget("campItem_" + std::to_string(i + 1));
    }
    for (int i = 1; i <= kHeaders; ++i) {
        if (auto lab = getWidget<engine::Label>("lab" + std::to_string(i))) {
            // The header texts follow directly after kTimeText, so label 1 takes 20029 and label 9
            // takes 20037. Changing kTimeText shifts all of them.
            lab->setText(LanguageUtil::getLanguage(kTimeText + i));
        }
    }
    mList = getWidget<engine::ListView>("playerList");
    mRowTemplate = getWidget("playerItem");
    // Both templates stay hidden and are only cloned; the getters make each clone visible.
    mRowTemplate->setVisible(false);
    mMvpTemplate = getWidget("mvpItem");
    mMvpTemplate->setVisible(false);
    mNoListArea = getWidget("noListArea");
    mBtnLeave = getWidget("btnLeave");
}

void CampWarStatisticTab::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < mSlots.size(); ++i) {
        // Without force, a click on the slot already selected does not rebuild the list.
        bindEvent(mSlots[i].root, engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { setSelectItem(i, false); });
    }
    bindEvent<&CampWarStatisticTab::onLeaveBtnClickHandler>(mBtnLeave, engine::WidgetEvents::Clicked);
}

void CampWarStatisticTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<CampWarManager>().addEventListener<&CampWarStatisticTab::onDataUpdateHandler>(E::StatisticData, this);
    app().modules().get<CampManager>().addEventListener<&CampWarStatisticTab::onFlagValueHandler>(
        CampManager::LocalEvent::FLAG_VALUE_CHANGE, this);
}

void CampWarStatisticTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    if (auto* m = app().modules().find<CampWarManager>()) {
        m->removeEventListener<&CampWarStatisticTab::onDataUpdateHandler>(E::StatisticData, this);
    }
    if (auto* m = app().modules().find<CampManager>()) {
        m->removeEventListener<&CampWarStatisticTab::onFlagValueHandler>(CampManager::LocalEvent::FLAG_VALUE_CHANGE,
                                                                         this);
    }
}

void CampWarStatisticTab::active(const ViewArgs& args) {
    View::active(args);
    // The order matters: selectMyCampItem looks for the own faction in the slots, which this call
    // fills.
    showCampItemList();
    selectMyCampItem();
    startTimer();
    updateLeaveDot();
    setLabel(mBtnLeave, "labText", LanguageUtil::getLanguage(inWarScene() ? kDescLeave : kDescAward));
}

bool CampWarStatisticTab::deactive() {
    // Slot and faction are forgotten together, so followSelectedCamp cannot bring back a selection
    // from the last time the tab was open.
    mSelected.reset();
    mSelectedCamp.reset();
    stopTimer();
    cacheMvpList();
    cachePlayerList();
    return View::deactive();
}

void CampWarStatisticTab::clearCache() {
    // Rows and badges in use go to the free lists first, so that clearing those lists lets go of
    // all of them.
    cacheMvpList();
    cachePlayerList();
    mRowsFree.clear();
    mMvpFree.clear();
    View::clearCache();
}

void CampWarStatisticTab::showCampItemList() {
    const std::vector<CampWarScoreVo>& scores = service<CampWarManager>().getScoreList();
    // With no scores at all the slots keep what they show. With a list shorter than the slots,
    // each slot left over is drawn with zeros.
    if (scores.empty()) {
        return;
    }
    for (size_t i = 0; i < mSlots.size(); ++i) {
        renderCampItemData(mSlots[i], i < scores.size() ? &scores[i] : nullptr);
    }
}

void CampWarStatisticTab::renderCampItemData(Slot& slot, const CampWarScoreVo* record) {
    const auto& root = slot.root;
    // Both badges are hidden first, because a slot is redrawn often and may have shown a state
    // that no longer applies.
    root->seekByName("extraState_1")->setVisible(false);
    root->seekByName("extraState_2")->setVisible(false);
    auto score = root->seek<engine::RichLabel>("richScore");
    auto time = root->seek<engine::RichLabel>("richTime");
    // Only the two texts are set to zero here; the slot's faction, name and rank picture are not
    // touched.
    if (!record) {
        score->setText(LanguageUtil::getLanguage(kScoreText, 0, kOtherColour));
        time->setText(LanguageUtil::getLanguage(kTimeText, TimeUtil::secondNormalTime(0), kOtherColour));
        return;
    }
    const bool own = record->campID == ownCamp();
    const char* colour = own ? kOwnColour : kOtherColour;
    // A score of 0 shows the no-rank label in place of the rank picture.
    root->seekByName("labNoRank")->setVisible(record->score == 0);
    root->seekByName("imgRank")->setVisible(record->score > 0);
    score->setText(LanguageUtil::getLanguage(kScoreText, record->score, colour));
    time->setText(LanguageUtil::getLanguage(kTimeText, TimeUtil::secondNormalTime(record->time), colour));
    // Selection, highlight and player list all go by this value, since a slot can hold another
    // faction after the next refresh.
    slot.camp = static_cast<int>(record->campID);
    root->seekByName("imgOwn")->setVisible(own);
    setPicture(root, "imgName", "campWar_Statistics_campName_" + std::to_string(record->campID) + ".png");
    const auto badge = [&](const char* name, int state) {
        auto w = root->seek<engine::Picture>(name);
        w->setVisible(true);
        w->loadTexture("campWar_Statistics_extra_state_" + std::to_string(state) + ".png");
    };
    // State 3 is 1 and 2 together and fills both places. State 2 alone uses the first place, with
    // picture 2.
    switch (record->extraState) {
    case 1: badge("extraState_1", 1); break;
    case 2: badge("extraState_1", 2); break;
    case 3:
        badge("extraState_1", 1);
        badge("extraState_2", 2);
        break;
    default: break;
    }
}

void CampWarStatisticTab::selectMyCampItem() {
    const int64_t own = ownCamp();
    for (size_t i = 0; i < mSlots.size(); ++i) {
        if (mSlots[i].camp && *mSlots[i].camp == own) {
            // Forced, because on a data event the own slot is often selected already and its
            // player list must still be rebuilt. This also means that a data event brings the view
            // back to the own faction. If no slot holds it, the selection stays.
            setSelectItem(i, true);
            return;
        }
    }
}

void CampWarStatisticTab::setSelectItem(size_t slot, bool force) {
    if (slot >= mSlots.size() || (mSelected == slot && !force)) {
        return;
    }
    for (const Slot& s : mSlots) {
        s.root->seekByName("imgSelect")->setVisible(false);
    }
    mSlots[slot].root->seekByName("imgSelect")->setVisible(true);
    mSelected = slot;
    // The slot number alone would not survive a change of order, so the faction is remembered as
    // well.
    mSelectedCamp = mSlots[slot].camp;
    showPlayerList(mSlots[slot].camp.value_or(0));
}

// Moves the highlight to wherever the selected faction now stands. If it was in slot 1 and the
// refresh puts it in slot 0, mSelected becomes 0. The player list needs no rebuild, since it still
// belongs to the same faction.
void CampWarStatisticTab::followSelectedCamp() {
    if (!mSelectedCamp) {
        return;
    }
    for (size_t i = 0; i < mSlots.size(); ++i) {
        const bool here = mSlots[i].camp && *mSlots[i].camp == *mSelectedCamp;
        mSlots[i].root->seekByName("imgSelect")->setVisible(here);
        if (here) {
            mSelected = i;
        }
    }
}

void CampWarStatisticTab::showPlayerList(int64_t campID) {
    // Done before the lookup, so the previous faction's rows vanish even when there is no list for
    // the new one.
    cacheMvpList();
    cachePlayerList();
    const std::vector<CampWarPlayerVo>* found = service<CampWarManager>().getStaticPlayerList(static_cast<int>(campID));
    mNoListArea->setVisible(!found || found->empty());
    if (!found) {
        return;
    }
    // Sorting works on a copy, which leaves the manager's list in its own order.
    std::vector<CampWarPlayerVo> list = *found;
    sortPlayers(list);
    for (size_t i = 0; i < list.size(); ++i) {
        auto row = getPlayerItem();
        // The rank is the place after sorting, counted from 1, so players with equal scores get
        // consecutive ranks.
        drawRow(row, i + 1, list[i]);
        mList->pushBackItem(row);
        mRowsUsed.push_back(row);
    }
    mList->jumpToTop();
}

void CampWarStatisticTab::drawRow(const std::shared_ptr<engine::Widget>& row, size_t rank, const CampWarPlayerVo& vo) {
    const bool own = vo.id == app().modules().get<RoleManager>().getRoleBaseVo().getID();
    const engine::Color4F colour = Color::convertToColor(own ? kOwnColour : kOtherRowColour);
    setLabel(row, "labRank", std::to_string(rank), colour);
    setLabel(row, "labName", vo.name, colour);
    setLabel(row, "labDamage", ExtendString::convertNumberUnit(static_cast<double>(vo.damage)), colour);
    setLabel(row, "labTreat", ExtendString::convertNumberUnit(static_cast<double>(vo.treat)), colour);
    setLabel(row, "labKill", std::to_string(vo.killPlayer), colour);
    setLabel(row, "labArmor", std::to_string(vo.killArmor), colour);
    setLabel(row, "labTower", std::to_string(vo.destoryTower), colour);
    setLabel(row, "labScore", std::to_string(vo.score), colour);
    const auto badge = [&](const char* name, int64_t count) {
        auto w = row->seekByName(name);
        // The counter is shown only above zero, but its number is always written, so a reused row
        // carries no old value.
        w->setVisible(count > 0);
        setLabel(w, "labNum", "x" + std::to_string(count), colour);
    };
    badge("doorBreak", vo.destoryDoor);
    badge("doorRepair", vo.repairDoor);

    auto strip = row->seekByName("mvpGroup");
    // Badges are placed half a width apart and overlap. At a width of 40, three badges stand at 0,
    // 20 and 40, and the strip is (3 + 1) * 20 = 80 wide, just enough for the last one.
    const double half = mMvpTemplate->getSize().width / 2;
    for (size_t n = 0; n < vo.mvpList.size(); ++n) {
        auto badgeItem = getMvpItem();
        if (auto pic = std::dynamic_pointer_cast<engine::Picture>(badgeItem)) {
            pic->loadTexture("campWar_Statistics_mvp_" + std::to_string(vo.mvpList[n]) + ".png");
        }
        badgeItem->setPosition({static_cast<double>(n) * half, badgeItem->getPositionY()});
        strip->addChild(badgeItem);
        // Badges are tracked apart from the rows, so cacheMvpList can take them off before a row
        // is used again.
        mMvpUsed.push_back(badgeItem);
    }
    strip->setSize({static_cast<double>(vo.mvpList.size() + 1) * half, strip->getSize().height});
    // Weak: the strip owns its own binding.
    bindEvent(strip, engine::WidgetEvents::Clicked,
              [this, weak = std::weak_ptr<engine::Widget>(strip), mvps = vo.mvpList](const engine::WidgetEvent&) {
                  // The binding carries its own copy of the badge list, because the player data
                  // drawn here ends with showPlayerList.
                  if (auto s = weak.lock()) {
                      onMvpGroupClickHandler(s, mvps);
                  }
              });
}

void CampWarStatisticTab::onMvpGroupClickHandler(const std::shared_ptr<engine::Widget>& strip,
                                                 const std::vector<int>& mvps) {
    if (mvps.empty()) {
        return;
    }
    TipsConst::CampWarMvpData data;
    data.mvpList.assign(mvps.begin(), mvps.end());
    View* tip = TipsHelper::showTips(TipsConst::TipsType::CampWarMvpTips, nullptr, std::move(data));
    if (!tip) {
        return;
    }
    double width = 0;
    if (auto* base = dynamic_cast<TipsBaseView*>(tip)) {
        width = base->getScreenWidth();
    }
    const engine::Vector2 at = strip->getScreenPosition();
    TipsHelper::TipsPos pos;
    // Shifted left by the tip's width: a strip at 600 and a tip 250 wide give 350. A tip that is
    // not a TipsBaseView counts as width 0 and stays at 600.
    pos.x = at.x - width;
    pos.y = at.y;
    TipsHelper::setPos(TipsConst::TipsType::CampWarMvpTips, pos);
}

void CampWarStatisticTab::onLeaveBtnClickHandler() {
    // Outside the war there is nothing to leave, so the button goes straight to the awards,
    // matching the text set in active.
    if (!inWarScene()) {
        openAwardTab();
        return;
    }
    // An award still waiting replaces the exit with a question. Agreeing opens the award tab, and
    // no exit is requested on this path.
    if (service<CampWarManager>().getCanGetAward()) {
        AlertData data;
        data.type = 1;
        data.content = LanguageUtil::getLanguage(kGoAwardText);
        data.yesLabel = LanguageUtil::getLanguage(kGoAwardButton);
        data.sender = this;
        data.okCallback = [] { openAwardTab(); };
        app().modules().get<Alert>().show(std::move(data));
        return;
    }
    app().globalEvents().dispatchEvent(Event::COMMON_EXIT);
}

void CampWarStatisticTab::onDataUpdateHandler() {
    showCampItemList();
    selectMyCampItem();
}

void CampWarStatisticTab::onFlagValueHandler(const std::optional<CampConst::FlagKey>&) { updateLeaveDot(); }

void CampWarStatisticTab::updateLeaveDot() {
    // The dot shows only where the button leads to the awards. It sits 8 in from the right edge: a
    // button 120 wide puts it at (112, 8). Every other case hides it, so this can be called after
    // any change.
    if (!inWarScene() && app().modules().get<CampManager>().getFlagValue(CampConst::FlagKey::CampWarAward)) {
        const engine::Size size = mBtnLeave->getSize();
        ThingTipIcon::show(mBtnLeave, size.width - 8, 8);
    } else {
        ThingTipIcon::hide(mBtnLeave);
    }
}

void CampWarStatisticTab::startTimer() {
    // Ends a timer from an earlier start, so only one ever runs.
    stopTimer();
    Timer& timer = app().game().timer();
    mTimer = TimerHandle(timer, timer.addTimer(1.0, [](CampWarStatisticTab& v) { v.timerUpdate(); }, this));
    // Draws at once without waiting a second. The handle must be stored before this call, because
    // in the End state timerUpdate stops the timer immediately.
    timerUpdate();
}

void CampWarStatisticTab::timerUpdate() {
    showCampItemList();
    // Must follow the redraw, which may have put the factions into other slots.
    followSelectedCamp();
    // Checked after drawing, so the slots are refreshed once more before the ticking ends. Data
    // events still update them afterwards.
    if (service<CampWarManager>().getState() == CampWarConst::State::End) {
        stopTimer();
    }
}

void CampWarStatisticTab::stopTimer() { mTimer.reset(); }

// Clones the template only when no free row is left, so the number of rows grows to the longest
// list shown and then stays. The caller must add the row to mRowsUsed, or it never returns to the
// free list.
std::shared_ptr<engine::Widget> CampWarStatisticTab::getPlayerItem() {
    if (mRowsFree.empty()) {
        mRowsFree.push_back(mRowTemplate->clone());
    }
    auto row = std::move(mRowsFree.back());
    mRowsFree.pop_back();
    row->setVisible(true);
    return row;
}

void CampWarStatisticTab::cachePlayerList() {
    for (auto& row : mRowsUsed) {
        // drawRow binds the click anew on each use; without this, a reused row would also answer
        // with an earlier player's badges.
        unbindEvent(row->seekByName("mvpGroup"), engine::WidgetEvents::Clicked);
        row->removeFromParent();
        mRowsFree.push_back(std::move(row));
    }
    // The entries were moved from and are now empty pointers, so they are dropped.
    mRowsUsed.clear();
}

std::shared_ptr<engine::Widget> CampWarStatisticTab::getMvpItem() {
    if (mMvpFree.empty()) {
        mMvpFree.push_back(mMvpTemplate->clone());
    }
    auto item = std::move(mMvpFree.back());
    mMvpFree.pop_back();
    item->setVisible(true);
    return item;
}

// Detaches each badge from its row's strip, so that neither the row nor the badge brings old
// content into its next use.
void CampWarStatisticTab::cacheMvpList() {
    for (auto& item : mMvpUsed) {
        item->removeFromParent();
        mMvpFree.push_back(std::move(item));
    }
    mMvpUsed.clear();
}
