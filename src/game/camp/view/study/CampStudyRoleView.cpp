/*
 * Draws and runs the role tree page: nodes with locks and level labels, connecting lines, upgrade
 * arrows and a detail panel for one selected node. What is learned, open or selected is read from
 * CampStudyManager on each redraw; the view keeps just the selection widgets. Opening unlights the
 * lines, draws the nodes, lets chooseNode pick one and then fills the panel. Later the manager,
 * bag, camp and role events lead back to the same draw methods. A level-up click merely dispatches
 * a request; drawing follows when ACTIVE_SKILL reaches onActiveSkill.
 */
#include "game/camp/view/study/CampStudyRoleView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampStudyManager.h"
#include "game/camp/view/study/CampStudyPage.h"
#include "game/effect/UIEffectManager.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/tip/PropsTipsConst.h"

namespace {

constexpr int64_t kCampStudyRoleViewLevelText = 2031;
constexpr int64_t kUpgradeText = 2405;
constexpr int64_t kLearnText = 2411;
constexpr int64_t kCampStudyRoleViewSelectEffect = 100304;
constexpr int64_t kCampStudyRoleViewLearnEffect = 100302;

BagManager& bag() { return app().modules().get<BagManager>(); }
RoleBaseVo& campStudyRoleViewOwnRole() { return app().modules().get<RoleManager>().getRoleBaseVo(); }
// Gives 0 when there is no camp info, so drawLock has a number to pass on in either case.
int64_t campStudyRoleViewCampLevel() {
    const CampInfoVo* info = service<CampManager>().getCampInfoVo();
    return info ? info->getLevel() : 0;
}
int64_t itemCount() { return bag().getPropsNumByTid(CampConst::STUDY_ROLE_ITEM); }
// The result of seek is dereferenced at once, so the named label must exist under the given
// widget.
engine::Label& campStudyRoleViewLabel(const engine::Widget::Ptr& in, std::string_view name) { return *in->seek<engine::Label>(name); }
// Learned level over the node's maximum: a node at level 3 of 10 reads "3/10", and one not yet
// learned starts with whatever getRoleLearnedLev reports for it.
std::string levelLabel(int node) {
    return std::to_string(service<CampStudyManager>().getRoleLearnedLev(node)) + "/" + std::to_string(service<CampStudyManager>().getRoleMaxLev(node));
}
// Several keys share one picture; its image name is the same for all of them.
const CampConst::StudyLineEntry* lineOfWidget(std::string_view widget) {
    // The first match is enough, and the result points into the table itself rather than at a
    // copy. A name that no entry carries gives nullptr, which lightLines tests before it asks for
    // an image.
    for (const CampConst::StudyLineEntry& e : CampConst::StudyLine) {
        if (e.widget == widget) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace

engine::Widget::Ptr CampStudyRoleView::node(int n) const { return getWidget("skillItem" + std::to_string(n)); }

void CampStudyRoleView::configUI() {
    mSelect = getWidget("iconSelect");
    mAttrEnter =
        CampStudyPage::setUpAttrGrid(*this, []() -> const std::vector<KeyValueVo>& { return service<CampStudyManager>().getAttr(); });
    auto scroll = getWidget<engine::ScrollView>("svSkill");
    const auto area = getWidget("wtSkillArea");
    // The tree is laid out beside the scroll view and moved into it here. The local pointer keeps
    // the area alive between the two parents, its position is zeroed because it now counts from
    // the scroll content's origin, and the inner size must match the area for the whole tree to be
    // reachable.
    area->removeFromParent();
    area->setPosition(0, 0);
    scroll->addChild(area);
    scroll->setInnerContainerSize(area->getSize());
    // The tree starts right of the side buttons: the reference widget's left plus the width
    // handed over; the right edge stays where the layout has it.
    const CampStudyManager::ScreenX& margin = service<CampStudyManager>().getScreenXByRole();
    // The margin is held weakly: if the reference widget is gone, the scroll view stays as laid
    // out. Otherwise, with the reference at x 0, a margin of 180 and a scroll view at x 100 that
    // is 900 wide, the right edge is 1000, so the view moves to 180 and shrinks to 820. A left
    // edge at or past the right one is ignored, which keeps the width positive.
    if (const auto ref = margin.widget.lock()) {
        const double left = ref->getPosition().x + margin.width;
        const double right = scroll->getPosition().x + scroll->getSize().width;
        if (left < right) {
            scroll->setPosition(left, scroll->getPosition().y);
            scroll->setSize({right - left, scroll->getSize().height});
        }
    }
}

// The order matters. The lines go dark before drawNodes lights those that are due, since nothing
// else here turns a line off. The scroll view jumps left before chooseNode moves it to the picked
// node, and drawDetail comes after chooseNode because it needs a stored selection. The selection
// frame stays hidden until drawDetail has placed it.
void CampStudyRoleView::active(const ViewArgs& args) {
    View::active(args);
    service<CampManager>().dispatchEvent(CampManager::LocalEvent::SHOW_TITLE, std::string("campStudyRole"));
    mSelect->setVisible(false);
    mSelectEffect = app().modules().get<UIEffectManager>().play(kCampStudyRoleViewSelectEffect, mSelect);
    if (mSelectEffect) {
        mSelectEffect->setScale(1.7);
    }
    getWidget<engine::ScrollView>("svSkill")->jumpToLeft();
    for (const CampConst::StudyLineEntry& e : CampConst::StudyLine) {
        if (auto line = getUI()->seek<engine::Picture>(e.widget)) {
            line->loadTexture(CampConst::studyLineImage(e, false));
        }
    }
    drawNodes();
    closeAttrPanel();
    drawPower();
    chooseNode();
    drawDetail();
}

// Gives back what opening and drawing acquired: the looping selection effect started in active,
// and the cost item that drawCost puts into wtItem. Both are released before the base class closes
// the view.
bool CampStudyRoleView::deactive() {
    UIEffectManager::disposeIfLive(mSelectEffect);
    CampStudyPage::releaseCostItem(getWidget("wtItem"));
    return View::deactive();
}

void CampStudyRoleView::bindAllEvents() {
    View::bindAllEvents();
    for (int n : service<CampStudyManager>().getRoleNodes()) {
        // The manager may list a node that the layout has no widget for; such a node gets no click
        // handler. The number is captured by value because the loop variable is gone by the time
        // of a click.
        if (getUI()->seekByName("skillItem" + std::to_string(n))) {
            bindEvent(node(n), engine::WidgetEvents::Clicked,
                      [this, n](const engine::WidgetEvent&) { onNodeClick(n); });
        }
    }
    bindEvent<&CampStudyRoleView::onLevUpClick>(getWidget("btnLevUp"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStudyRoleView::onAttrClick>(getWidget("btnAttr"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStudyRoleView::closeAttrPanel>(getWidget("wtHidden"), engine::WidgetEvents::Clicked);
}

// Every listener added here is removed with the same event and method in
// removeAllGlobalEventHandler. Keep the two lists paired: the managers are handed a raw this, and
// a leftover entry would call into a view that is no longer there.
void CampStudyRoleView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    using E = CampStudyManager::LocalEvent;
    service<CampStudyManager>().addEventListener<&CampStudyRoleView::onActiveSkill>(E::ACTIVE_SKILL, this);
    service<CampStudyManager>().addEventListener<&CampStudyRoleView::drawDetail>(E::ROLE_SELECT_CHANGE, this);
    campStudyRoleViewOwnRole().addEventListener<&CampStudyRoleView::drawPower>(LivethingVoEvent::FIGHT_CHANGE, this);
    bag().addEventListener<&CampStudyRoleView::onBagChange>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    bag().addEventListener<&CampStudyRoleView::onBagChange>(BagBaseManager::EventName::INIT_COMPLETE, this);
    service<CampManager>().addEventListener<&CampStudyRoleView::drawDetail>(CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
}

void CampStudyRoleView::removeAllGlobalEventHandler() {
    using E = CampStudyManager::LocalEvent;
    service<CampStudyManager>().removeEventListener<&CampStudyRoleView::onActiveSkill>(E::ACTIVE_SKILL, this);
    service<CampStudyManager>().removeEventListener<&CampStudyRoleView::drawDetail>(E::ROLE_SELECT_CHANGE, this);
    campStudyRoleViewOwnRole().removeEventListener<&CampStudyRoleView::drawPower>(LivethingVoEvent::FIGHT_CHANGE, this);
    bag().removeEventListener<&CampStudyRoleView::onBagChange>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
    bag().removeEventListener<&CampStudyRoleView::onBagChange>(BagBaseManager::EventName::INIT_COMPLETE, this);
    service<CampManager>().removeEventListener<&CampStudyRoleView::drawDetail>(CampManager::LocalEvent::CAMP_INFO_UPDATE, this);
    View::removeAllGlobalEventHandler();
}

void CampStudyRoleView::showQs() { closeAttrPanel(); }

void CampStudyRoleView::drawNodes() {
    for (int n : service<CampStudyManager>().getRoleNodes()) {
        const auto item = getUI()->seekByName("skillItem" + std::to_string(n));
        if (!item) {
            continue;
        }
        const CampStudyRoleVo* shown = service<CampStudyManager>().getActiveSkillVo(n);
        // A node not yet learned has no active row, so its level 1 row supplies the icon.
        if (!shown) {
            shown = service<CampStudyManager>().getRoleRow(n, 1);
        }
        // A shut node keeps its colours; the lock sign alone tells it.
        const bool open = service<CampStudyManager>().isOpen(n).open;
        item->seekByName("iconLock")->setVisible(!open);
        item->seekByName("bgLv")->setVisible(open);
        item->seekByName("labLv")->setVisible(open);
        campStudyRoleViewLabel(item, "labLv").setText(levelLabel(n));
        if (shown) {
            item->seek<engine::Picture>("iconSkill")
                ->loadTexture("image/campStudy/" + std::string(shown->getIcon()) + ".png");
        }
    }
    // Both steps belong to a node redraw: learned levels decide the lines as well as the arrows.
    // drawDetail relies on this when it calls drawNodes for a learned node.
    lightLines();
    checkUpState();
}

// Lines are only ever lit while the page is open; the page's activation unlights them.
void CampStudyRoleView::lightLines() {
    for (int n : service<CampStudyManager>().getRoleNodes()) {
        for (const std::string& widget : service<CampStudyManager>().studyLinesToLight(n)) {
            const CampConst::StudyLineEntry* e = lineOfWidget(widget);
            if (auto line = getUI()->seek<engine::Picture>(widget); line && e) {
                line->loadTexture(CampConst::studyLineImage(*e, true));
            }
        }
    }
}

// Sets the upgrade arrows and reports what chooseNode needs. An arrow needs an open node, enough
// items for its next level and a level below its maximum. Costs are compared one by one and not
// added up: with 50 items, nodes costing 30 and 40 both get an arrow. If nodes 1 to 4 are open and
// 2 and 3 can be learned, the result is 2 and 4.
CampStudyRoleView::UpState CampStudyRoleView::checkUpState() {
    const int64_t count = itemCount();
    // The starting value doubles as the mark for "nothing learnable", which works as long as node
    // numbers stay below it, because std::min keeps the smaller of the two.
    UpState state{CampConst::CAMP_STUDY_MAX_LEVEL, 0};
    for (int n : service<CampStudyManager>().getRoleNodes()) {
        const auto item = getUI()->seekByName("skillItem" + std::to_string(n));
        const auto up = item ? item->seekByName("iconUp") : nullptr;
        bool show = false;
        if (service<CampStudyManager>().isOpen(n).open) {
            state.highestOpen = std::max(state.highestOpen, n);
            if (count >= service<CampStudyManager>().getRoleNextCast(n) && service<CampStudyManager>().getRoleLearnedLev(n) < service<CampStudyManager>().getRoleMaxLev(n)) {
                show = true;
                state.lowestLearnable = std::min(state.lowestLearnable, n);
            }
        }
        if (up) {
            up->setVisible(show);
        }
    }
    return state;
}

// Selects the lowest learnable node, else the highest open one, else node 1. With 2 and 4 from
// checkUpState it takes 2; with nothing learnable it takes 4.
void CampStudyRoleView::chooseNode() {
    const UpState state = checkUpState();
    int chosen = 1;
    if (state.lowestLearnable != CampConst::CAMP_STUDY_MAX_LEVEL) {
        chosen = state.lowestLearnable;
    } else if (state.highestOpen != 0) {
        chosen = state.highestOpen;
    }
    if (const auto item = getUI()->seekByName("skillItem" + std::to_string(chosen))) {
        auto scroll = getWidget<engine::ScrollView>("svSkill");
        // Subtracting half the view's width brings the node's x to the middle: a node at 900 in a
        // view 600 wide gives an offset of 600.
        scroll->setScrollOffset({item->getPosition().x - scroll->getSize().width / 2, 0});
    }
    service<CampStudyManager>().setCusSkillItemType(chosen);
}

// Fills the panel for the stored selection and leaves it untouched if there is none or the node
// has no widget. Three cases follow: learned, open but not learned, and locked. In each, next is
// the row for one level higher; it stays null at the maximum, which blanks the next-level texts
// further down.
void CampStudyRoleView::drawDetail() {
    const std::optional<int> selected = service<CampStudyManager>().getCusSkillItemType();
    if (!selected) {
        return;
    }
    const int n = *selected;
    const auto item = getUI()->seekByName("skillItem" + std::to_string(n));
    if (!item) {
        return;
    }
    mSelect->setPosition(item->getPosition());
    mSelect->setVisible(true);
    const CampStudyRoleVo* learned = service<CampStudyManager>().getActiveSkillVo(n);
    const CampStudyRoleVo* named = learned ? learned : service<CampStudyManager>().getFirstSkillCfgVo(n);
    getWidget<engine::Label>("labSkillName")->setText(named ? std::string(named->getName()) : std::string());
    const auto show = [this](std::string_view name, bool on) { getWidget(name)->setVisible(on); };
    // Shown up front because only the maximum-level case hides it; without this, it would stay
    // hidden after moving from a finished node to another.
    show("wtUp", true);
    const int level = learned ? learned->getLv() : 0;
    const CampStudyRoleVo* next = nullptr;
    if (learned) {
        if (level >= service<CampStudyManager>().getRoleMaxLev(n)) {
            show("wtunLock", false), show("iconMax", true), show("wtLevUp", false), show("wtUp", false);
        } else {
            next = service<CampStudyManager>().getRoleRow(n, level + 1);
            show("wtunLock", false), show("iconMax", false), show("wtLevUp", true);
            if (next) {
                drawCost(*next);
            }
        }
        drawNodes();
    } else {
        next = service<CampStudyManager>().getRoleRow(n, 1);
        if (service<CampStudyManager>().isOpen(n).open) {
            show("wtunLock", false), show("iconMax", false), show("wtLevUp", true);
            if (next) {
                drawCost(*next);
            }
        } else {
            show("wtunLock", true), show("iconMax", false), show("wtLevUp", false);
            if (next) {
                drawLock(*next);
            }
        }
    }
    // Only the node's first attribute shows here.
    const CampStudyRoleVo* display = learned ? learned : service<CampStudyManager>().getRoleRow(n, 1);
    const std::string lv = LanguageUtil::getLanguage(kCampStudyRoleViewLevelText);
    getWidget<engine::Label>("labSKillLv")->setText(std::to_string(level) + lv);
    getWidget<engine::Label>("labBtnLevUp")->setText(LanguageUtil::getLanguage(level == 0 ? kLearnText : kUpgradeText));
    const KeyValueVo* first = display && !display->getAttrList().empty() ? &display->getAttrList().front() : nullptr;
    if (first) {
        // An unlearned node borrows its level 1 row for the attribute's name, but its current
        // value must read as 0. If that row gives 50, the panel shows 0 now and 50 as the next
        // value.
        const double now = learned ? static_cast<double>(first->getValue()) : 0;
        getWidget<engine::Label>("labAttrName")->setText(AttConst::getAttStr(first->getKey()));
        getWidget<engine::Label>("labAttr")->setText(AttConst::autoConvertAttValueStr(first->getKey(), now));
    }
    const KeyValueVo* up = next && !next->getAttrList().empty() ? &next->getAttrList().front() : nullptr;
    getWidget<engine::Label>("labNextLv")->setText(next ? std::to_string(level + 1) + lv : std::string());
    // The next value is formatted with the displayed row's key, so successive rows of a node are
    // expected to list the same attribute first.
    getWidget<engine::Label>("labAttrUp")
        ->setText(up && first ? AttConst::autoConvertAttValueStr(first->getKey(), static_cast<double>(up->getValue()))
                              : std::string());
}

void CampStudyRoleView::drawCost(const CampStudyRoleVo& next) {
    getWidget<engine::RichLabel>("rhNum")->setText(CampStudyPage::costText(itemCount(), next.getCast()));
    CampStudyPage::showCostItem(getWidget("wtItem"), CampConst::STUDY_ROLE_ITEM);
}

// Turns each prerequisite row into a line with its name, its level and whether it is met. A
// prerequisite at level 3 of node 2 is unmet while that node stands at 2. Ids without a row give
// no line but still count in the total passed on, which is the number of ids plus one.
void CampStudyRoleView::drawLock(const CampStudyRoleVo& first) {
    std::vector<CampStudyPage::LockLine> lines;
    for (int64_t id : first.getUnLockArr()) {
        if (const CampStudyRoleVo* p = service<CampStudyManager>().getSkillCfgVo(id)) {
            lines.push_back(
                {std::string(p->getName()), p->getLv(), service<CampStudyManager>().getRoleLearnedLev(p->getType()) >= p->getLv()});
        }
    }
    CampStudyPage::fillLock(getWidget("wtunLock"), first.getCampLv(), campStudyRoleViewCampLevel(), lines,
                            first.getUnLockArr().size() + 1);
}

void CampStudyRoleView::drawPower() {
    getWidget<engine::Label>("labPower")
        ->setText(ExtendString::convertFightNumber(static_cast<double>(campStudyRoleViewOwnRole().getFight())));
}

void CampStudyRoleView::closeAttrPanel() { CampStudyPage::closeAttrPanel(*this); }

void CampStudyRoleView::onAttrClick() { CampStudyPage::openAttrPanel(*this, service<CampStudyManager>().getAttr().size()); }

// Stores the choice and draws nothing itself; drawDetail is registered for ROLE_SELECT_CHANGE.
void CampStudyRoleView::onNodeClick(int n) { service<CampStudyManager>().setCusSkillItemType(n); }

void CampStudyRoleView::onLevUpClick() {
    const std::optional<int> selected = service<CampStudyManager>().getCusSkillItemType();
    if (!selected) {
        return;
    }
    const CampStudyRoleVo* next = service<CampStudyManager>().getRoleRow(*selected, service<CampStudyManager>().getRoleLearnedLev(*selected) + 1);
    // No row above the learned level means there is nothing further to learn, so the click ends
    // here. Too few items open the item's tips instead of sending a request.
    if (!next) {
        return;
    }
    if (itemCount() < next->getCast()) {
        PropsConst::openPropsTipsAndAccess(CampConst::STUDY_ROLE_ITEM);
        return;
    }
    service<CampStudyManager>().dispatchEvent(CampStudyManager::LocalEvent::CS_LevUp_Skill, CampConst::StudyType::Role, next->getId());
}

// Reacts to a newly learned level. The node's own label is set here because n need not be the
// selected node.
void CampStudyRoleView::onActiveSkill(const int& n) {
    const auto item = getUI()->seekByName("skillItem" + std::to_string(n));
    if (!item || !service<CampStudyManager>().getActiveSkillVo(n)) {
        return;
    }
    campStudyRoleViewLabel(item, "labLv").setText(levelLabel(n));
    item->seekByName("bgLv")->setVisible(true);
    item->seekByName("labLv")->setVisible(true);
    if (auto effect = app().modules().get<UIEffectManager>().play(kCampStudyRoleViewLearnEffect, item->seekByName("bgSkill"))) {
        effect->setScale(1.1);
        effect->setAlwaysOnTop(true);
    }
    // drawDetail reaches lightLines and checkUpState through drawNodes only when the selected node
    // is learned, so both are also called directly.
    lightLines();
    drawDetail();
    checkUpState();
    const size_t entries = service<CampStudyManager>().getAttr().size();
    auto grid = getWidget<engine::GridView>("gvAttr");
    // The new level may add attributes to the total, so the grid gets its item count before it
    // reloads.
    grid->setItemCount(entries);
    grid->reloadData();
    // Once a node is finished, say at 10 of 10, the selection moves on to one that can still be
    // learned, if there is one.
    if (service<CampStudyManager>().getRoleLearnedLev(n) >= service<CampStudyManager>().getRoleMaxLev(n)) {
        chooseNode();
    }
}

void CampStudyRoleView::onBagChange() {
    // The arrows are refreshed separately because drawDetail skips the nodes while the selected
    // one is unlearned.
    checkUpState();
    drawDetail();
}
