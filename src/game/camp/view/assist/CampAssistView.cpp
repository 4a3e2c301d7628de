/*
 * Draws the assist requests kept by CampAssistManager as a tabbed list and hands an accepted
 * request back to it. Opening the window asks for the panel and starts a repeating timer that asks
 * again; the manager's update event then runs onPanelUpdate, which picks a tab if none is chosen
 * and otherwise redraws the current one. showList copies the chosen type's requests into
 * mShownList, and drawRow reads its row from that copy by index, so the copy and the grid's item
 * count have to change together. Drawing a row also marks its request as read, so the red points
 * on the tabs depend on what has been drawn.
 */
#include "game/camp/view/assist/CampAssistView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/view/assist/CampAssistViewUtil.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/team/TeamConsts.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace CampAssistViewUtil;
using Type = CampConst::AssistPlayType;
using CampAssistE = CampAssistManager::LocalEvent;
using RedPoint = CampAssistManager::RedPointType;

// Ids for LanguageUtil::getLanguage. kReputationText and kCountText take two arguments, the
// current value and then the maximum.
constexpr int64_t kReputationLabel = 70121;
constexpr int64_t kHadAssistText = 70122;
constexpr int64_t kCountLabel = 70123;
constexpr int64_t kCountText = 70124;
constexpr int64_t kOwnText = 70125;
constexpr int64_t kReputationText = 70126;
constexpr int64_t kCampAssistViewLevelText = 2031;
constexpr int64_t kCampAssistViewHelpText = 10946;
constexpr int64_t kTeamCampTaskText = 17179;
constexpr int64_t kTeamText = 17175;
constexpr const char* kOwnColour = "#74fd54";
constexpr const char* kOtherColour = "#c6c4bb";
constexpr const char* kAwardView = "CampAssistAwardView";
constexpr double kAwardScale = 0.8;

// A request without a player id counts as id 0, so it is not taken for the player's own as long as
// ownId is not 0.
bool ownRequest(const CampAssistVo& vo, int64_t ownId) { return vo.getPlayerInfo().getPlayerID().value_or(0) == ownId; }

// Returns a reference, so a type without an entry needs the static empty list to refer to.
// Otherwise the reference points into the caller's map and is good only while that entry stays
// unchanged.
const std::vector<CampAssistVo>& listOf(const CampAssistView::Lists& lists, int type) {
    static const std::vector<CampAssistVo> none;
    const auto it = lists.find(type);
    return it == lists.end() ? none : it->second;
}

// The type of smallest sort among those whose list holds a request the test accepts; 0 for none.
template <class Test>
int smallestSortWith(const CampAssistView::Lists& lists, Test test) {
    std::optional<int> best;
    for (const auto& [type, list] : lists) {
        // none_of is true for an empty list, so a type that has an entry but no requests is
        // skipped as well.
        if (type == int(Type::Default) || std::none_of(list.begin(), list.end(), test)) {
            continue;
        }
        // The strict comparison keeps the first type found when two sorts are equal, which is the
        // lower type number because the map is ordered. With sorts 3, 1 and 1 the second type
        // wins.
        if (!best || CampConst::AssistPlaySort(Type(type)) < CampConst::AssistPlaySort(Type(*best))) {
            best = type;
        }
    }
    return best.value_or(0);
}

} // namespace

// The tabs are built once and keep the order of getTypeList. onPanelUpdate falls back to the first
// of them, so that list must not be empty.
CampAssistView::CampAssistView(const ViewInit& init) : BaseViewT101(init) {
    for (const CampConst::AssistTab& tab : CampConst::getTypeList()) {
        TabEntry e;
        e.type = int(tab.type);
        e.tabLabel = tab.tabLabel;
        mTabs.push_back(std::move(e));
    }
}

const std::vector<TabEntry>& CampAssistView::getTabBtnList() { return mTabs; }

const std::vector<ShopConst::CurrencyType>& CampAssistView::getCurrencyTypeList() {
    static const std::vector<ShopConst::CurrencyType> types{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::TavrinCoin,
                                                            ShopConst::CurrencyType::Reputation};
    return types;
}

// Each pass runs only if the one before it found nothing, so an unread request beats a smaller
// sort. If type 2 holds only read requests and type 5 an unread one, 5 is returned whatever their
// sorts. The first pass does not look at the owner, unlike tabRedPoint.
int CampAssistView::defaultType(const Lists& lists, int64_t ownId, const IsRead& isRead) {
    if (int t = smallestSortWith(lists, [&](const CampAssistVo& v) { return !isRead(v.getHelpId()); })) {
        return t;
    }
    if (int t = smallestSortWith(lists, [&](const CampAssistVo& v) { return !ownRequest(v, ownId); })) {
        return t;
    }
    return smallestSortWith(lists, [&](const CampAssistVo& v) { return ownRequest(v, ownId); });
}

bool CampAssistView::tabRedPoint(const std::vector<CampAssistVo>& list, int64_t ownId, const IsRead& isRead) {
    return std::any_of(list.begin(), list.end(),
                       [&](const CampAssistVo& v) { return !isRead(v.getHelpId()) && !ownRequest(v, ownId); });
}

void CampAssistView::configUI() {
    BaseViewT101::configUI();
    setTitle("camp_assist");
    auto templ = getWidget("itemtemplate");
    // The template serves only as the grid's item model and stays hidden itself; onItemEnter makes
    // each entering row visible.
    templ->setVisible(false);
    mGvList = getWidget<engine::GridView>("gvList");
    mGvList->setItemModel(templ);
    mNoArea = getWidget("noArea");
    mRichReputation = getWidget<engine::RichLabel>("richReputation");
    mRichCount = getWidget<engine::RichLabel>("richCount");
    mBtnAward = getWidget("btnAssistAward");
    getWidget<engine::Label>("labReputation")->setText(LanguageUtil::getLanguage(kReputationLabel));
    getWidget<engine::Label>("labCount")->setText(LanguageUtil::getLanguage(kCountLabel));
    // Rows are drawn on the grid's own notice, which must not be dropped while input is off.
    mEnter = mGvList->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave = mGvList->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

void CampAssistView::active(const ViewArgs& args) {
    // The flag has to cover the whole base call, because beforeSetTab ignores tab selections while
    // it is set.
    mOpening = true;
    BaseViewT101::active(args);
    mOpening = false;
    // Type 0 means no tab is chosen, so the next panel update picks one through defaultType.
    mShowType = 0;
    // The copy and the grid are emptied together so no row of the last opening remains. An empty
    // copy also sends the next showList down its full reload branch.
    mShownList.clear();
    mGvList->setItemCount(0);
    mGvList->jumpToTop();
    // Hidden until showList has a list to judge by, so the window does not claim to be empty while
    // the answer is still on its way.
    mNoArea->setVisible(false);
    showLines();
    requestPanel();
    Timer& timer = app().game().timer();
    mRefreshTimer = TimerHandle(
        timer, timer.addTimer(kRefreshSeconds, [](CampAssistView& v) { v.requestPanel(); }, this));
    // The panel has just been requested. Clearing the flag first keeps onRedPointChange from
    // finding it set and requesting the panel a second time.
    assist().setRedPoint(RedPoint::HasData, false);
    onRedPointChange();
}

bool CampAssistView::deactive() {
    // If the base refuses to close, the window stays open and its refresh timer must keep running.
    if (!BaseViewT101::deactive()) {
        return false;
    }
    mRefreshTimer.reset();
    return true;
}

void CampAssistView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    assist().addEventListener<&CampAssistView::onPanelUpdate>(CampAssistE::ASSIST_INFO_UPDATE, this);
    assist().addEventListener<&CampAssistView::onRedPointChange>(CampAssistE::ASSIST_REPPOINT_CHANGE, this);
}

void CampAssistView::removeAllGlobalEventHandler() {
    // Both pointers are checked so that removal still reaches the base call when the modules or
    // the manager no longer exist. Listeners added in addAllGlobalEventHandler need their
    // counterpart here.
    if (ModulesDefine* m = liveModules()) {
        if (CampAssistManager* manager = m->find<CampAssistManager>()) {
            manager->removeEventListener<&CampAssistView::onPanelUpdate>(CampAssistE::ASSIST_INFO_UPDATE, this);
            manager->removeEventListener<&CampAssistView::onRedPointChange>(CampAssistE::ASSIST_REPPOINT_CHANGE, this);
        }
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void CampAssistView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    bindEvent(mBtnAward, engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { app().game().ui().open(kAwardView); });
    bindEvent(getWidget("btnHelp"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"),
                             std::vector<std::string>{LanguageUtil::getLanguage(kCampAssistViewHelpText)});
    });
}

void CampAssistView::requestPanel() { assist().dispatchEvent(CampAssistE::CS_ASSIST_INFO); }

void CampAssistView::onRedPointChange() {
    if (assist().getRedPointState(RedPoint::Award)) {
        // The icon sits 10 in from the button's right edge and at 10 on the other axis; a button
        // 120 wide puts it at x = 110.
        ThingTipIcon::show(mBtnAward, mBtnAward->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(mBtnAward);
    }
    // Requests that arrive while the window is open are fetched at once.
    if (assist().getRedPointState(RedPoint::HasData)) {
        requestPanel();
    }
}

// The only place that gives mShowType a value other than 0. The type is stored before showList,
// which reads it, and the selection itself is never refused.
bool CampAssistView::beforeSetTab(std::optional<int64_t> type) {
    if (type && !mOpening) {
        mShowType = int(*type);
        showList();
    }
    return true;
}

void CampAssistView::onPanelUpdate() {
    // Only the first update after opening chooses a tab; later refreshes keep the one the player
    // is looking at.
    if (mShowType == 0) {
        const CampAssistManager& m = assist();
        int type = defaultType(m.getAssistList(), ownId(), [&m](int64_t id) { return m.isReadAssistMsg(id); });
        // With no requests at all the first tab is still selected, so the window shows a tab with
        // the empty notice.
        if (type == 0) {
            type = int(mTabs.front().type);
        }
        setTab(type);
    } else {
        showList();
    }
    showLines();
}

void CampAssistView::showLines() {
    const CampAssistManager& m = assist();
    mRichReputation->setText(
        LanguageUtil::getLanguage(kReputationText, m.getCurReputation().value_or(0), m.getMaxReputation().value_or(0)));
    mRichCount->setText(LanguageUtil::getLanguage(kCountText, m.getProgress(), m.getMaxProgress()));
}

// Three rows followed by three new requests are redrawn in place, without the grid being reloaded;
// three followed by four set a new count and reload.
void CampAssistView::showList() {
    const std::vector<CampAssistVo>& list = listOf(assist().getAssistList(), mShowType);
    if (!list.empty() && list.size() == mShownList.size()) {
        // The same count: the rows in view are redrawn where they stand.
        mShownList = list;
        for (size_t index : mGvList->getVisibleIndices()) {
            // A visible index may have no cell, so the pointer is checked before drawing.
            if (auto row = mGvList->getCell(index)) {
                drawRow(row, index);
            }
        }
        // drawRow refreshes only the tab of mShowType, while the new panel may have changed the
        // lists of the other types too.
        updateAllTabRedPoints();
    } else {
        mShownList = list;
        mGvList->setItemCount(mShownList.size());
        mGvList->reloadData();
        // An empty list draws no rows, so drawRow cannot refresh any red point here.
        if (mShownList.empty()) {
            updateAllTabRedPoints();
        }
    }
    mNoArea->setVisible(mShownList.empty());
    mGvList->setVisible(!mShownList.empty());
}

void CampAssistView::updateTabRedPoint(int type) {
    const CampAssistManager& m = assist();
    // Reads the manager's lists rather than mShownList, so tabs that are not on display can be
    // judged too.
    if (tabRedPoint(listOf(m.getAssistList(), type), ownId(), [&m](int64_t id) { return m.isReadAssistMsg(id); })) {
        showTabThingTip(type);
    } else {
        hideTabThingTip(type);
    }
}

void CampAssistView::updateAllTabRedPoints() {
    for (const TabEntry& tab : mTabs) {
        updateTabRedPoint(int(tab.type));
    }
}

void CampAssistView::onItemEnter(const engine::WidgetEvent& e) {
    // The index is signed and must be tested before the cast, which would turn -1 into a huge row
    // number.
    if (e.index < 0 || !e.item) {
        return;
    }
    e.item->setVisible(true);
    drawRow(e.item, static_cast<size_t>(e.index));
}

void CampAssistView::onItemLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    unbindEvent(e.item->seekByName("btnAssist"), engine::WidgetEvents::Clicked);
    unbindEvent(e.item->seekByName("btnAddTime"), engine::WidgetEvents::Clicked);
    // findItem is used so that a row without an award cell does not get one just to give it up
    // again.
    if (PropsGrid* cell = PropsGrid::findItem(*e.item->seekByName("wtAward"))) {
        cell->cache();
    }
}

// Runs again for the same row on refreshes and when a row is reused, so everything an earlier
// request left on it, such as handlers, buttons, state text and award, is set anew or cleared.
void CampAssistView::drawRow(const std::shared_ptr<engine::Widget>& row, size_t index) {
    if (index >= mShownList.size()) {
        return;
    }
    const CampAssistVo& vo = mShownList[index];
    const PlayerShowBaseVo& inviter = vo.getPlayerInfo();
    const bool own = ownRequest(vo, ownId());
    auto name = row->seek<engine::Label>("labName");
    name->setText(nameOf(inviter));
    Color::setLabelColor(*name, own ? kOwnColour : kOtherColour);
    row->seek<engine::Label>("lablev")->setText(std::to_string(inviter.getLevel().value_or(0)) +
                                                 LanguageUtil::getLanguage(kCampAssistViewLevelText));
    // A rank without a row in the rank table shows no name.
    row->seek<engine::Label>("labTitle")->setText(
        app().modules().get<CampHallManager>().getStepName(inviter.getCampNoble().value_or(0)));
    row->seek<engine::Picture>("imgHead")->loadTexture(headUrl(inviter));
    row->seek<engine::Picture>("imgCareer")->loadTexture(careerUrl(inviter));
    row->seek<engine::Label>("labPlay")->setText(CampConst::AssistPlayTypeName(Type(vo.getPlayType())));
    row->seek<engine::RichLabel>("richDesc")->setText(vo.getPlayDesc());

    auto btnAssist = row->seekByName("btnAssist");
    auto btnAddTime = row->seekByName("btnAddTime");
    auto labState = row->seek<engine::Label>("labState");
    // Both buttons are unbound before one is bound, so a redrawn row keeps no handler that would
    // accept the request it showed before.
    unbindEvent(btnAssist, engine::WidgetEvents::Clicked);
    unbindEvent(btnAddTime, engine::WidgetEvents::Clicked);
    btnAssist->setVisible(false);
    btnAddTime->setVisible(false);
    labState->setVisible(false);
    // Ownership is tested before the state, so the player's own request never offers an assist
    // button, even when its state is CanAssist.
    if (own) {
        labState->setVisible(true);
        labState->setText(LanguageUtil::getLanguage(kOwnText));
    } else if (vo.getState() == CampConst::AssistState::CanAssist) {
        auto button = vo.getPlayType() == int(Type::SingleBoss_CD) ? btnAddTime : btnAssist;
        button->setVisible(true);
        if (isActived()) {
            // The handler captures a copy of the request, because mShownList is replaced on
            // refresh and a reference into it would dangle.
            bindEvent(button, engine::WidgetEvents::Clicked, [this, vo](const engine::WidgetEvent&) { onAccept(vo); });
        }
    } else {
        labState->setVisible(true);
        labState->setText(LanguageUtil::getLanguage(kHadAssistText));
    }

    auto slot = row->seekByName("wtAward");
    const CampAssistTypeAwardVo* award = assist().getAwardByType(vo.getPlayType());
    if (award != nullptr && award->getTid() != 0) {
        // Has to be asked before getItem, after which the slot holds a cell. The scale is then set
        // only on a cell that was not there before.
        const bool fresh = PropsGrid::findItem(*slot) == nullptr;
        PropsGrid& cell = PropsGrid::getItem(slot);
        if (fresh) {
            cell.setScale(kAwardScale);
        }
        // For these two types the amount comes from the request, for the others from the type's
        // award entry. With an award value of 30 and an entry of 50, a Mine row shows 30 and a
        // TaskDup row 50. A count of 0 or less is passed as no count and its label is hidden.
        const bool byRequest = vo.getPlayType() == int(Type::SingleBoss_CD) || vo.getPlayType() == int(Type::Mine);
        const int64_t count = byRequest ? vo.getAwardValue() : award->getNum();
        cell.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(award->getTid()),
                                  count > 0 ? std::optional<int64_t>(count) : std::nullopt);
        cell.setIsShowNumLabel(count > 0);
    } else if (PropsGrid* cell = PropsGrid::findItem(*slot)) {
        cell->cache();
    }

    // Drawing counts as reading. The request is marked before the tab is checked, so that it no
    // longer keeps the red point lit.
    assist().readAssistMsg(vo.getHelpId());
    updateTabRedPoint(mShowType);
}

// Each check that fails ends the accept before the manager hears of it. Only TaskDup is barred by
// being in a team, and the message shown depends on whether that team's mission is CampTask.
void CampAssistView::onAccept(const CampAssistVo& vo) {
    if (!checkSceneRes(vo.getSceneTid())) {
        return;
    }
    if (vo.getPlayType() == int(Type::TaskDup) && app().modules().get<RoleManager>().getRoleBaseVo().getHasTeam()) {
        const bool campTask = app().modules().get<TeamManager>().getMission() == TeamConsts::MissionType::CampTask;
        app().modules().get<Message>().show(LanguageUtil::getLanguage(campTask ? kTeamCampTaskText : kTeamText));
        return;
    }
    assist().setCusAssistVo(vo);
}
