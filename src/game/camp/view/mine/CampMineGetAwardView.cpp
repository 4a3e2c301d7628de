/*
 * Draws the current dig from CampMineManager without keeping a copy: state, type and log id are
 * read again on each refresh. Opening the window and INFO_CHANGE run the full refresh, which ends
 * in refreshLog, while LOG_LIST_CHANGE redraws the log row alone. Collecting leaves as a global
 * event, after which the window closes and, with digs left, asks for the next mine windows.
 */
#include "game/camp/view/mine/CampMineGetAwardView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/vo/CampMineLogVo.h"
#include "game/camp/model/vo/CampMineVo.h"
#include "game/camp/view/CampMineViewUtil.h"
#include "game/camp/view/mine/CampMineLogRow.h"
#include "game/event/Event.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/PropsGrid.h"

namespace {
using CampMineViewUtil::mine;
namespace CampState = CampConst::MineDigState;

constexpr int64_t kNotRobbedText = 23106;
constexpr int64_t kCollectAndDigText = 70323;
constexpr int64_t kCollectText = 29013;

int ownRebirthLevel() {
    return static_cast<int>(app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel());
}
} // namespace

void CampMineGetAwardView::configUI() {
    BaseViewT103::configUI();
    setTitle("campMineGetAward");
    getWidget<engine::Label>("labNoBeLoot")->setText(LanguageUtil::getLanguage(kNotRobbedText));
    for (const char* name : {"propsItem1", "propsItem2"}) {
        PropsGrid::getItem(getWidget(name)).setScale(kAwardScale);
    }
    // Both take the current dig's log: the one the window shows.
    CampMineLogRow::bindButtons(
        *this, getWidget("logItem"), [](int64_t) { return mine().getNowDigLogId(); }, [this] { close(); });
}

void CampMineGetAwardView::clearCache() {
    for (const char* name : {"propsItem1", "propsItem2"}) {
        // findItem can return null, so a cell that has no grid is passed over.
        if (PropsGrid* grid = PropsGrid::findItem(*getWidget(name))) {
            grid->cache();
        }
    }
    BaseViewT103::clearCache();
}

void CampMineGetAwardView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    refresh();
}

void CampMineGetAwardView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&CampMineGetAwardView::onCollect>(getWidget("btnGetAward"), engine::WidgetEvents::Clicked);
}

// The manager is handed this window's pointer, so the two method and event pairs added here must
// match those that removeAllGlobalEventHandler takes away.
void CampMineGetAwardView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    CampMineManager& m = mine();
    m.addEventListener<&CampMineGetAwardView::refresh>(CampMineManager::LocalEvent::INFO_CHANGE, this);
    m.addEventListener<&CampMineGetAwardView::refreshLog>(CampMineManager::LocalEvent::LOG_LIST_CHANGE, this);
}

void CampMineGetAwardView::removeAllGlobalEventHandler() {
    // The modules may already be gone when the window is torn down, so both lookups are checked
    // for null instead of going through mine(), which returns a reference.
    if (ModulesDefine* modules = liveModules()) {
        if (CampMineManager* m = modules->find<CampMineManager>()) {
            m->removeEventListener<&CampMineGetAwardView::refresh>(CampMineManager::LocalEvent::INFO_CHANGE, this);
            m->removeEventListener<&CampMineGetAwardView::refreshLog>(CampMineManager::LocalEvent::LOG_LIST_CHANGE,
                                                                      this);
        }
    }
    BaseViewT103::removeAllGlobalEventHandler();
}

void CampMineGetAwardView::refresh() {
    CampMineManager& m = mine();
    const std::optional<int> state = m.getNowDigState();
    // Without a state, or with Noops or Digging, nothing is touched: the widgets keep what they
    // showed, and refreshLog is not reached from here.
    if (!state || *state == CampState::Noops || *state == CampState::Digging) {
        return;
    }
    const std::optional<int> type = m.getNowType();
    // Type 2 gives campMine.Pickax2_2.png; a missing type counts as 0. The _2 ending is fixed and
    // does not depend on the type.
    getWidget<engine::Picture>("imgIcon")->loadTexture("campMine.Pickax" + std::to_string(type.value_or(0)) + "_2.png");
    const CampMineVo* config = m.getConfigDataByType(type);
    auto name = getWidget<engine::Label>("labPickaxName");
    name->setText(config ? std::string(config->getName()) : std::string());
    // Without a type, or for a type without a colour, the label keeps the colour it had.
    if (const auto colour = type ? CampConst::getMinePickaxTypeColor(*type) : std::nullopt) {
        Color::setLabelColor(*name, *colour);
    }
    const int zsLv = ownRebirthLevel();
    // A robbed dig reads the be-loot list and the other states that pass the check above read the
    // dig list, both at the player's own rebirth level. Without a config the pointer stays null,
    // which the loop below treats as no awards.
    const CampMineVo::AwardList* awards =
        !config ? nullptr : (*state == CampState::BeLoot ? config->getBeLootAwardList(zsLv) : config->getDigAwardList(zsLv));
    PropsManager& props = app().modules().get<PropsManager>();
    for (size_t i = 0; i < 2; ++i) {
        const engine::Widget::Ptr cell = getWidget("propsItem" + std::to_string(i + 1));
        const bool has = awards && i < awards->size();
        // The first cell is visible whatever the list holds, the second when there is a second
        // award. With one award, i = 1 fails the size test and propsItem2 is hidden; a third award
        // would not be shown.
        cell->setVisible(i == 0 || has);
        if (has) {
            PropsGrid::getItem(cell).setDataByPropsBaseVo(props.getPropsBaseVoByTid((*awards)[i].getKey()),
                                                          (*awards)[i].getValue());
        }
    }
    // The text follows the same test as onCollect: with a count above 0 the press also leads on to
    // the pickaxe window.
    getWidget("btnGetAward")
        ->seek<engine::Label>("btnLab")
        ->setText(LanguageUtil::getLanguage(m.getLastDigTimes() > 0 ? kCollectAndDigText : kCollectText));
    refreshLog();
}

// The log row and the not-robbed label exclude each other, so one of them shows at a time. This
// also runs without the full refresh, so a log that arrives after the dig's data still replaces
// the label.
void CampMineGetAwardView::refreshLog() {
    const CampMineLogVo* log = mine().getLogVoById(mine().getNowDigLogId());
    const engine::Widget::Ptr row = getWidget("logItem");
    row->setVisible(log != nullptr);
    getWidget("labNoBeLoot")->setVisible(log == nullptr);
    if (log) {
        CampMineLogRow::fill(row, *log, ownRebirthLevel());
    }
}

void CampMineGetAwardView::onCollect() {
    // The count known before the server answers.
    const bool digsLeft = mine().getLastDigTimes() > 0;
    auto& events = app().globalEvents();
    events.dispatchEvent(Event::CAMP_MINE_GET_AWARD);
    close();
    // With one dig left, the mine view and then the pickaxe view are requested, after this window
    // has closed. With none left, collecting ends with the close.
    if (digsLeft) {
        events.dispatchEvent(Event::OPEN_CAMP_MINE_VIEW);
        events.dispatchEvent(Event::OPEN_CAMP_MINE_PICKAX_VIEW);
    }
}
