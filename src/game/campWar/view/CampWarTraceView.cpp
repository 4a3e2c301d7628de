/*
 * Fills the trace panel's page for the faction war. A change of war state, or a call through the
 * HUD interface, runs showTraceInfo, which picks the ready or the started area and folds the panel
 * in or out. Damage updates go straight to updateList, which draws either three faction rows or a
 * player list, depending on the element the war manager names as target. The player list is kept
 * in the view because the grid asks for its rows one by one through onItemEnter. Panel folding is
 * passed on to the HUD through MainUIManager.
 */
#include "game/campWar/view/CampWarTraceView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/HudEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"

namespace {
using WarEvent = CampWarManager::LocalEvent;
namespace LC = LivethingConst;

// Prefers the name carried by the living monster itself. Other value objects are looked up by
// template id in the scene's base data, and an id without base data gives an empty title.
std::string monsterName(const SceneManager& scene, const LivethingVo& vo) {
    if (const auto* monster = dynamic_cast<const MonsterLivethingVo*>(&vo)) {
        return monster->getName();
    }
    const MonsterBaseVo* base = scene.getMonsterBaseDataByTid(vo.getTid());
    return base ? base->getName() : std::string();
}

// Decides in showTraceInfo whether a selected monster unfolds the panel. In updateList
// Monster_2002 is handled before this test, so there it lets through only the other three ids.
bool isWarElement(int64_t tid) {
    return tid == LC::Monster_2001 || tid == LC::Monster_2002 || tid == LC::Monster_2003 || tid == LC::Monster_2004;
}
} // namespace

CampWarTraceView::~CampWarTraceView() = default;

std::string CampWarTraceView::rankText(int64_t rank) {
    // The limit itself is still written out: rank 10 gives "10" and rank 11 gives ">10".
    return rank > int64_t(MAX_GV_ITEM_COUNT) ? ">" + numberToText(int64_t(MAX_GV_ITEM_COUNT)) : numberToText(rank);
}

void CampWarTraceView::configUI() {
    TeamAndAutoView::configUI();
    mTraceArea = getWidget("traceArea");
    mLabTitle = mTraceArea->seek<engine::Label>("labTitle");
    mReadyArea = getWidget("readyArea");
    mStartArea = getWidget("startArea");
    mTowerArea = getWidget("towerArea");
    mDoorArea = getWidget("doorArea");
    mGvPlayer = getWidget<engine::GridView>("gvPlayer");
    mSelfItem = getWidget("selfItem");
    mReadyArea->seek<engine::Label>("labDes")->setText(LanguageUtil::getLanguage(kReadyText));
    mTowerArea->setVisible(true);
    mDoorArea->setVisible(false);
    for (size_t i = 0; i < mTowerRows.size(); ++i) {
        Row& row = mTowerRows[i];
        // Widget names count from one and the array from zero, so row 0 is "camp1" and row 2 is
        // "camp3". The UI file must hold a name for every element of mTowerRows.
        row.root = mTowerArea->seekByName("camp" + std::to_string(i + 1));
        row.labName = row.root->seek<engine::Label>("labName");
        row.labHurt = row.root->seek<engine::Label>("labHurt");
        row.imgIcon = row.root->seek<engine::Picture>("imgIcon");
    }
    setAutoPanel(*mTraceArea);
}

void CampWarTraceView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    // State events tell of changes only, so the page takes the current state itself when it opens.
    showTraceInfo();
}

bool CampWarTraceView::deactive() { return TeamAndAutoView::deactive(); }

void CampWarTraceView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&CampWarTraceView::onItemEnter>(mGvPlayer, engine::WidgetEvents::ItemEnter);
    bindEvent<&CampWarTraceView::onClickRule>(getWidget("btnRule"), engine::WidgetEvents::Clicked);
}

void CampWarTraceView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    CampWarManager& war = modules().get<CampWarManager>();
    war.addEventListener<&CampWarTraceView::updateList>(WarEvent::SpecialTowerHurtUpdate, this);
    war.addEventListener<&CampWarTraceView::updateList>(WarEvent::NormlaTowerHurtUpdate, this);
    // A new state swaps the visible areas as well as the rows, so it goes to showTraceInfo and not
    // to updateList.
    war.addEventListener<&CampWarTraceView::showTraceInfo>(WarEvent::StateChange, this);
    mListening = true;
}

void CampWarTraceView::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    // Makes removal a no-op when nothing was registered or it has already been undone, so the war
    // manager is not fetched needlessly. The three removals must match the three registrations
    // above.
    if (!mListening) {
        return;
    }
    mListening = false;
    CampWarManager& war = modules().get<CampWarManager>();
    war.removeEventListener<&CampWarTraceView::updateList>(WarEvent::SpecialTowerHurtUpdate, this);
    war.removeEventListener<&CampWarTraceView::updateList>(WarEvent::NormlaTowerHurtUpdate, this);
    war.removeEventListener<&CampWarTraceView::showTraceInfo>(WarEvent::StateChange, this);
}

void CampWarTraceView::teamPanelChangeFinish() {
    // The HUD places its statistics button by the panel's state, told on a change only.
    MainUIManager& hud = modules().get<MainUIManager>();
    // mReported lets the first call through even when the HUD already holds the same value, so
    // listeners are told at least once. After that, only a real difference passes.
    if (mReported && hud.getRightTraceIsExtend() == mIsExtend) {
        return;
    }
    mReported = true;
    // Stored before the event is sent, so a listener that reads the HUD's value gets the new one.
    hud.setRightTraceIsExtend(mIsExtend);
    app().globalEvents().dispatchEvent(Event::TEAM_PANEL_CHANGE);
}

void CampWarTraceView::showTraceInfo() {
    const bool ready = modules().get<CampWarManager>().getState() == CampWarConst::State::Ready;
    mReadyArea->setVisible(ready);
    mStartArea->setVisible(!ready);
    // Before the war there is no damage to list: the page shows its title and description
    // unfolded, whatever is selected.
    if (ready) {
        mLabTitle->setText(LanguageUtil::getLanguage(kReadyTitle));
        setIsExtend(true);
        return;
    }
    const Livething* target = modules().get<SceneManager>().getSelectTarget();
    const LivethingVo* vo = target ? &target->getVo() : nullptr;
    // The null test comes first because nothing may be selected. The type is tested along with the
    // id, so a living thing of another type with the same number does not count.
    if (vo != nullptr && vo->getType() == LC::Monster && isWarElement(vo->getTid())) {
        setIsExtend(true);
        updateList();
    } else {
        // Only folds the panel; the title and rows keep their last content until updateList fills
        // them again.
        setIsExtend(false);
    }
}

void CampWarTraceView::updateList() {
    ModulesDefine& m = modules();
    CampWarManager& war = m.get<CampWarManager>();
    // The target comes from the war manager, not from the scene's selection that showTraceInfo
    // tests. With no target, or one the scene does not hold, the function returns and the old rows
    // stay.
    const std::optional<int64_t> id = war.getTargetMonsterID();
    if (!id) {
        return;
    }
    const SceneManager& scene = m.get<SceneManager>();
    const Livething* thing = scene.getLivethingByID(*id, LC::Monster);
    if (thing == nullptr) {
        return;
    }
    const LivethingVo& vo = thing->getVo();
    // Damage events can call this in any state, so the ready title is chosen here too and a late
    // update cannot replace it with a monster's name.
    mLabTitle->setText(war.getState() == CampWarConst::State::Ready ? LanguageUtil::getLanguage(kReadyTitle)
                                                                      : monsterName(scene, vo));
    if (vo.getTid() == LC::Monster_2002) {
        mTowerArea->setVisible(true);
        mDoorArea->setVisible(false);
        const auto& list = war.getTowerHurtList();
        const int64_t ownCamp = m.get<RoleManager>().getRoleBaseVo().getCamp();
        for (size_t i = 0; i < mTowerRows.size(); ++i) {
            Row& row = mTowerRows[i];
            // Rows without an entry are hidden and emptied: with two factions in the list, rows 0
            // and 1 are filled and row 2 is cleared.
            if (i >= list.size()) {
                row.root->setVisible(false);
                row.labName->setText("");
                row.labHurt->setText("");
                row.imgIcon->loadTexture("");
                continue;
            }
            row.root->setVisible(true);
            // The number shown is the position in the list, so entry 0 reads as 1. Nothing is
            // sorted here; the order is the manager's.
            row.labName->setText(LanguageUtil::getLanguage(kCampRankText, int64_t(i + 1)));
            row.labName->setTextColor(Color::convertToColor(list[i].campId == ownCamp ? kOwnColour : kOtherColour));
            row.labHurt->setText(ExtendString::convertNumberUnit(double(list[i].hurtValue)));
            row.imgIcon->loadTexture(CampConst::CampIcon(list[i].campId));
        }
    } else if (isWarElement(vo.getTid())) {
        mTowerArea->setVisible(false);
        mDoorArea->setVisible(true);
        // Must be stored before reloadData, since onItemEnter reads the rows from mPlayerList. The
        // count is capped, so 25 entries give 10 rows and 4 give 4.
        mPlayerList = war.getDoorHurtList(*id);
        mGvPlayer->setItemCount(std::min(mPlayerList.size(), MAX_GV_ITEM_COUNT));
        mGvPlayer->reloadData();
        // The own line stands outside the grid and so appears even when the player ranks below the
        // tenth row. Without an own entry the pointer is null and the line is hidden.
        setPlayerItemData(*mSelfItem, war.getSelfHurtVo(*id));
    }
}

void CampWarTraceView::onItemEnter(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // An index that is negative or past the list passes null, which hides the item rather than
    // reading outside the vector.
    const bool inList = e.index >= 0 && size_t(e.index) < mPlayerList.size();
    setPlayerItemData(*e.item, inList ? &mPlayerList[size_t(e.index)] : nullptr);
}

// Shared by the grid rows and the own line, so both look the same. Items are shown again
// explicitly because an earlier call with null may have hidden them.
void CampWarTraceView::setPlayerItemData(engine::Widget& item, const DoorHurtEntry* data) {
    if (data == nullptr) {
        item.setVisible(false);
        return;
    }
    item.setVisible(true);
    item.seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(data->campId));
    auto name = item.seek<engine::Label>("labName");
    // Rank and name are joined by a dot: rank 3 gives "3." before the name, and an own line at
    // rank 12 gives ">10.".
    name->setText(rankText(data->rank) + "." + data->name);
    const bool own = data->playerId == modules().get<RoleManager>().getRoleBaseVo().getID();
    name->setTextColor(Color::convertToColor(own ? kOwnColour : kOtherColour));
    item.seek<engine::Label>("labHurt")->setText(ExtendString::convertNumberUnit(double(data->hurtValue)));
}

void CampWarTraceView::onClickRule() {
    // Only raises the event on CampManager; opening the rules is left to whoever listens there.
    modules().get<CampManager>().dispatchEvent(CampManager::LocalEvent::OPEN_WAR_RULE_VIEW);
}
