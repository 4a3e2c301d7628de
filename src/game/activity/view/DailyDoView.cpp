/*
 * Keeps two sets of target cells: must-do cells built once from the table, and activity cells that
 * go back to a pool and are drawn out again at each refresh. Both pass through fillCell, which
 * writes the texts and the red point and binds the click to onGo, where the target's window is
 * opened. Manager events either refresh both sets or touch the one detail that changed. The
 * tutorial pointers sit on finished cells, so updateGuide runs after the refresh when the page
 * shows, and hiding the page removes them.
 */
#include "game/activity/view/DailyDoView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/DynTable.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/props/BagUpdateRecord.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"

namespace {
namespace Id = ActivityConst::DailyActivityId;
namespace F = ModuleOpenConst::FunctionId;

template <class T = engine::Widget>
std::shared_ptr<T> part(const engine::Widget& cell, std::string_view name) {
    return cell.seek<T>(name);
}

bool quickFlag() {
    return app().modules().get<PlaceBossManager>().getFlagValue(PlaceBossConst::RedPointKey::Quick);
}

int64_t roleId() { return app().modules().get<RoleManager>().getRoleBaseVo().getID(); }

// Half the size, meant as a position inside the widget itself: (100, 40) for a cell of 200 by 80.
engine::Vector2 centreOf(const engine::Widget& w) {
    const engine::Size s = w.getSize();
    return {s.width / 2, s.height / 2};
}
} // namespace

// Role 42 gets "TimeDreamlandDupGuide42", so roles sharing a device keep separate marks.
std::string DailyDoView::timeGuideKey(int64_t id) { return std::string(kTimeGuideKey) + std::to_string(id); }

void DailyDoView::configUI() {
    View::configUI();
    mSvContent = getWidget<engine::ScrollView>("svContent");
    mConDaily = getWidget("conDaily");
    mConActivity = getWidget("conActivity");
    mDailyTemplate = getWidget("itemDailyTemplate");
    mActivityTemplate = getWidget("itemActivityTemplate");
    mDropTemplate = getWidget("dropTemplate");
    mDailyTemplate->setVisible(false);
    mActivityTemplate->setVisible(false);
    mDropTemplate->setVisible(false);
    // Comes last because it measures and clones the templates fetched above.
    buildDailySection();
}

std::shared_ptr<DailyDoView::Cell> DailyDoView::makeCell(const std::shared_ptr<engine::Widget>& ui) {
    auto cell = std::make_shared<Cell>();
    cell->ui = ui;
    cell->imgBg = part<engine::Picture>(*ui, "imgBg");
    // A layout without imgBg offers its imgName instead, and the rest of the view loads pictures
    // into either without telling them apart.
    if (!cell->imgBg) {
        cell->imgBg = part<engine::Picture>(*ui, "imgName");
    }
    cell->imgLock = part(*ui, "imgLock");
    cell->labPoints = part<engine::RichLabel>(*ui, "labPoints");
    cell->labCount = part<engine::RichLabel>(*ui, "labCount");
    cell->dropArea = part(*ui, "dropArea");
    cell->btnState = part<engine::Button>(*ui, "btnState");
    // The lock and the button may be absent, and their users test for null. The widgets asserted
    // here are used unchecked afterwards.
    GAME_ASSERT(cell->imgBg && cell->labPoints && cell->labCount && cell->dropArea, "a daily cell without its widgets");
    return cell;
}

void DailyDoView::buildDailySection() {
    const double width = mDailyTemplate->getSize().width;
    // The first four cells stand side by side: with a width of 150 the fourth starts at x 450.
    // Clones come from a hidden template, so each has to be made visible.
    for (size_t i = 0; i < kClonedDaily; ++i) {
        auto ui = mDailyTemplate->clone();
        mConDaily->addChild(ui);
        ui->setPosition({static_cast<double>(i) * width, mDailyTemplate->getPositionY()});
        ui->setVisible(true);
        mDailyCells[i] = makeCell(ui);
    }
    double fixedHeight = 0;
    // The other three, itemDaily_5 to itemDaily_7, already have their places in the layout, and
    // their names count from 1. The tallest of them plus the template's height becomes the height
    // of the whole section, from which refreshActivity places everything below.
    for (size_t i = kClonedDaily; i < kDailyCount; ++i) {
        auto ui = getWidget("itemDaily_" + std::to_string(i + 1));
        mDailyCells[i] = makeCell(ui);
        fixedHeight = std::max(fixedHeight, ui->getSize().height);
    }
    mDailyHeight = mDailyTemplate->getSize().height + fixedHeight;

    // Rows are matched to cells by order, so a row past the seventh is not shown.
    const std::vector<const DailyDoBaseVo*>& list = app().modules().get<DailyDoManager>().getDailyDoList();
    if (list.size() < kDailyCount) {
        log_error("DailyDoView: the must-do table holds ", list.size(), " rows, the section shows ", kDailyCount);
    }
    for (size_t i = 0; i < kDailyCount; ++i) {
        Cell& cell = *mDailyCells[i];
        // A cell without a row stays hidden and takes no clicks.
        cell.vo = i < list.size() ? list[i] : nullptr;
        cell.ui->setVisible(cell.vo != nullptr);
        cell.ui->setTouchEnabled(cell.vo != nullptr);
        if (!cell.vo) {
            continue;
        }
        cell.functionId = cell.vo->getFunctionId();
        cell.drops.fill(*mDropTemplate, cell.dropArea, cell.vo->getDropTypeArr(), 0);
        cell.imgBg->loadTexture(URLManager::getDailyDoItemBg(std::to_string(cell.functionId)));
    }
}

void DailyDoView::active(const ViewArgs& args) {
    View::active(args);
    refresh();
    if (mScrollTop) {
        mSvContent->jumpToTop();
        mScrollTop = false;
    }
    // A camp guide in an earlier showing may have left scrolling locked. It is released before
    // updateGuide, which may lock it again; the other order would undo that lock.
    mSvContent->setDirection(engine::ScrollView::Direction::Vertical);
    updateGuide();
}

bool DailyDoView::deactive() {
    ++mShowing;
    removePointerEffects();
    removeExpEffects();
    // The flag is still set only when no target was opened from the guide, since onGo clears it.
    // The guide is then closed here, so that it does not outlive the page it points into.
    if (mCampGuideShown) {
        if (auto* guide = app().modules().find<Guide>()) {
            guide->closeGuideView();
        }
        mCampGuideShown = false;
    }
    mGuide = false;
    return View::deactive();
}

void DailyDoView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&DailyDoView::updateGuide>(Event::UPDATE_MAIN_TASK_GUIDE_TYPE);
    auto& m = app().modules();
    auto& daily = m.get<DailyDoManager>();
    // Score and info changes can affect many cells and refresh the page. The red point and flag
    // handlers below change single widgets and leave the rest alone.
    daily.addEventListener<&DailyDoView::refresh>(DailyDoManager::LocalEvent::UPDATE_SCORE, this);
    daily.addEventListener<&DailyDoView::refresh>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO, this);
    daily.addEventListener<&DailyDoView::onRedPoint>(DailyDoManager::LocalEvent::UPDATE_RED_POINT, this);
    m.get<ModuleOpenManager>().addEventListener<&DailyDoView::onModuleOpen>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    m.get<PlaceBossManager>().addEventListener<&DailyDoView::onFlagChange>(
        PlaceBossManager::LocalEvent::FLAG_VALUE_CHANGE, this);
    m.get<BagManager>().addEventListener<&DailyDoView::onBagUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void DailyDoView::removeAllGlobalEventHandler() {
    // Managers may already be gone at teardown, so each is looked up and skipped when missing. A
    // listener added above needs its counterpart here, with the same event and method.
    if (ModulesDefine* m = liveModules()) {
        if (auto* daily = m->find<DailyDoManager>()) {
            daily->removeEventListener<&DailyDoView::refresh>(DailyDoManager::LocalEvent::UPDATE_SCORE, this);
            daily->removeEventListener<&DailyDoView::refresh>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO, this);
            daily->removeEventListener<&DailyDoView::onRedPoint>(DailyDoManager::LocalEvent::UPDATE_RED_POINT, this);
        }
        if (auto* unlock = m->find<ModuleOpenManager>()) {
            unlock->removeEventListener<&DailyDoView::onModuleOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                    this);
        }
        if (auto* boss = m->find<PlaceBossManager>()) {
            boss->removeEventListener<&DailyDoView::onFlagChange>(PlaceBossManager::LocalEvent::FLAG_VALUE_CHANGE,
                                                                  this);
        }
        if (auto* bag = m->find<BagManager>()) {
            bag->removeEventListener<&DailyDoView::onBagUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void DailyDoView::refresh() {
    refreshDaily();
    refreshActivity();
}

void DailyDoView::refreshDaily() {
    const auto& unlock = app().modules().get<ModuleOpenManager>();
    for (const auto& cell : mDailyCells) {
        // Cells without a table row are passed over, because fillCell dereferences the row.
        if (!cell->vo) {
            continue;
        }
        const bool locked = !unlock.getIsModuleOpenByTid(cell->functionId);
        if (cell->imgLock) {
            cell->imgLock->setVisible(locked);
        }
        cell->ui->setGrey(locked);
        fillCell(*cell);
    }
    // buildDailySection loaded the plain background; the quick place-boss cell needs the one that
    // fits its flag.
    updateQuickBg();
}

// Tries the pooled cell of the same function, then the last one in the pool, then a new clone. A
// cell taken over from another target still carries that target's row, and a clone carries none;
// refreshActivity notices both by comparing rows. The caller must also attach and show the cell.
std::shared_ptr<DailyDoView::Cell> DailyDoView::takeActivityCell(int64_t functionId) {
    // The cell that showed this target last keeps its name picture and badges.
    auto same = std::find_if(mActivityPool.begin(), mActivityPool.end(),
                             [functionId](const auto& c) { return c->functionId == functionId; });
    if (same == mActivityPool.end() && !mActivityPool.empty()) {
        same = mActivityPool.end() - 1;
    }
    if (same != mActivityPool.end()) {
        auto cell = std::move(*same);
        mActivityPool.erase(same);
        return cell;
    }
    return makeCell(mActivityTemplate->clone());
}

void DailyDoView::refreshActivity() {
    // Every shown cell is detached before any is reused, so the loop below can add them in the
    // order of the new list. The moves leave null pointers behind, which the clear removes.
    for (auto& cell : mActivityCells) {
        cell->ui->setVisible(false);
        cell->ui->removeFromParent();
        mActivityPool.push_back(std::move(cell));
    }
    mActivityCells.clear();
    const double width = mActivityTemplate->getSize().width;
    const double height = mActivityTemplate->getSize().height;
    for (const DailyDoBaseVo* vo : app().modules().get<DailyDoManager>().getOpenedActivityList()) {
        auto cell = takeActivityCell(vo->getFunctionId());
        // Rows are compared by address. The same row keeps its picture and badges, and only the
        // changing texts, red point and click are filled again.
        if (cell->vo != vo) {
            cell->vo = vo;
            cell->functionId = vo->getFunctionId();
            cell->imgBg->loadTexture(URLManager::getActivityItemBg(std::to_string(cell->functionId)));
            cell->imgBg->sizeToImage();
            // The badges start right of the name picture, so the picture must have its final size
            // first: at x 10 with a width of 120 they begin at 10 + 120 + 15 = 145.
            cell->drops.fill(*mDropTemplate, cell->dropArea, vo->getDropTypeArr(),
                             cell->imgBg->getPositionX() + cell->imgBg->getSize().width + kNameGap);
        }
        mConActivity->addChild(cell->ui);
        // The count before the push is this cell's index in the grid.
        cell->ui->setPosition(ActivityViewUtil::gridCellPos(mActivityCells.size(), width, height));
        cell->ui->setVisible(true);
        fillCell(*cell);
        mActivityCells.push_back(std::move(cell));
    }
    const double activityHeight = ActivityViewUtil::gridHeight(mActivityCells.size(), height);
    // With a daily section 300 high and activities 400 high, the activities start at 317 and the
    // scrolled content is 300 + 17 + 400 + 15 = 732 high.
    mConActivity->setPosition({mConActivity->getPositionX(), mDailyHeight + kSectionGap});
    mConActivity->setSize({mConActivity->getSize().width, activityHeight});
    mSvContent->setInnerContainerSize(
        {mSvContent->getSize().width, mDailyHeight + kSectionGap + activityHeight + kContentPad});
}

// Needs a cell with a row. It is called again on cells already filled, so each step also has to
// undo what an earlier filling left.
void DailyDoView::fillCell(Cell& cell) {
    auto& daily = app().modules().get<DailyDoManager>();
    const DailyDoBaseVo& vo = *cell.vo;
    const int64_t done = daily.getCompleteCountByFunctionId(cell.functionId);
    const ActivityViewUtil::CellTexts texts = ActivityViewUtil::dailyCellTexts(
        cell.functionId, vo.getAllCount(), vo.getAddScore(), done, daily.getLeftScore());
    cell.labPoints->setText(texts.points);
    cell.labCount->setVisible(texts.count.has_value());
    cell.labCount->setText(texts.count.value_or(std::string()));
    // Hiding matters as much as showing: a pooled cell may still carry the red point of its former
    // target.
    if (daily.getIsHasRedByFunctionId(cell.functionId)) {
        ThingTipIcon::show(cell.ui);
    } else {
        ThingTipIcon::hide(cell.ui);
    }
    bindGo(cell);
}

void DailyDoView::bindGo(Cell& cell) {
    // Bindings end with each showing and a refresh fills the cell again: bound afresh, once.
    const int64_t id = cell.functionId;
    // The lambda keeps the id and not the cell, because a pooled cell may later serve another
    // target.
    auto go = [this, id](const engine::WidgetEvent&) { onGo(id); };
    if (cell.btnState) {
        unbindEvent(cell.btnState, engine::WidgetEvents::Clicked);
        bindEvent(cell.btnState, engine::WidgetEvents::Clicked, go);
        return;
    }
    // Without a button the whole cell is the click area, and only while its target is ongoing. The
    // old binding goes first in either case, so a target that is no longer ongoing loses its
    // click.
    unbindEvent(cell.ui, engine::WidgetEvents::Clicked);
    const bool ongoing =
        app().modules().get<DailyDoManager>().getActiveState(*cell.vo) == ActivityConst::DailyDoStateType::Ongoing;
    cell.ui->setTouchEnabled(ongoing);
    if (ongoing) {
        bindEvent(cell.ui, engine::WidgetEvents::Clicked, go);
    }
}

void DailyDoView::onGo(int64_t functionId) {
    auto& m = app().modules();
    // An id outside the table ends here, before any pointer is removed or guide step advanced.
    if (!m.get<DailyDoManager>().getBaseVoByFunctionId(functionId)) {
        return;
    }
    removePointerEffects();
    // Opening this one target after its pointer was shown marks the pointer as done for the role,
    // and updateGuide then leaves it out in later sessions too. Opening another target only
    // removes the effects on screen.
    if (mTimeGuideShown && functionId == Id::TimeDreamlandDup) {
        app().game().userStorage().setValueBool(timeGuideKey(roleId()), true);
    }
    // Opening any target moves the guide on to its next step. The flag is cleared first, so a
    // hiding caused by the new window does not close the guide.
    if (mCampGuideShown) {
        mCampGuideShown = false;
        auto& guide = m.get<GuideManager>();
        guide.setCurrentGuideStepId(guide.getCurrentGuideStepId() + 1, true);
    }
    auto& links = m.get<OpenLinkUtil>();
    // The quick entry has no window of its own here: it opens the place-boss window, asking for
    // the guide there while the quick flag is up.
    if (functionId == Id::PlaceBossQuick) {
        if (quickFlag()) {
            auto params = DynTable::make();
            params->set("showGuide", true);
            links.open(F::PlaceBoss, DynValue(params));
        } else {
            links.open(F::PlaceBoss);
        }
        return;
    }
    links.open(functionId);
}

void DailyDoView::updateQuickBg() {
    for (const auto& cell : mDailyCells) {
        if (cell->vo && cell->functionId == Id::PlaceBossQuick) {
            // The picture is named after the function id alone while the flag is up, and has "_2"
            // appended while it is down.
            const std::string name = std::to_string(cell->functionId) + (quickFlag() ? "" : "_2");
            cell->imgBg->loadTexture(URLManager::getDailyDoItemBg(name));
        }
    }
}

// Activity cells take precedence when both sections show the function. Pooled cells are not
// searched. The row test on daily cells keeps a hidden one, whose functionId is still 0, from
// answering a search for 0.
const DailyDoView::Cell* DailyDoView::findCell(int64_t functionId) const {
    for (const auto& cell : mActivityCells) {
        if (cell->functionId == functionId) {
            return cell.get();
        }
    }
    for (const auto& cell : mDailyCells) {
        if (cell->vo && cell->functionId == functionId) {
            return cell.get();
        }
    }
    return nullptr;
}

void DailyDoView::showEffectType(int64_t showType) {
    if (showType != static_cast<int64_t>(ActivityConst::DailyDoDropType::Exp)) {
        return;
    }
    // Earlier effects go first, so repeated calls replace them and do not pile up.
    removeExpEffects();
    auto& effects = app().modules().get<UIEffectManager>();
    auto playOn = [&](const Cell& cell) {
        // A cell may hold several badges; the effect is played on those of the wanted type and
        // remembered for removal.
        for (const DropBadgeRow::Badge& badge : cell.drops.badges()) {
            if (badge.dropType != showType) {
                continue;
            }
            auto effect = effects.play(kExpEffect, badge.ui);
            effect->setScale(0.6, 0.28);
            effect->setPosition({24, 11});
            effect->setOrder(kExpEffectOrder);
            mExpEffects.push_back(std::move(effect));
        }
    };
    for (const auto& cell : mActivityCells) {
        playOn(*cell);
    }
    for (const auto& cell : mDailyCells) {
        if (cell->vo) {
            playOn(*cell);
        }
    }
}

void DailyDoView::removeExpEffects() {
    // An effect may have ended before its turn comes, hence the check for a live one; the list is
    // emptied afterwards either way.
    for (auto& effect : mExpEffects) {
        UIEffectManager::disposeIfLive(effect);
    }
    mExpEffects.clear();
}

void DailyDoView::removePointerEffects() {
    for (auto& effect : mPointerEffects) {
        UIEffectManager::disposeIfLive(effect);
    }
    mPointerEffects.clear();
}

// Adds two effects to the cell, a frame and a finger, so one call raises the pointer count by 2.
// The shift dx moves the frame alone: with the centre at (100, 40) and dx -1 the frame sits at
// (99, 40) and the finger stays at the centre. Callers guard against stacking.
void DailyDoView::pointAt(const Cell& cell, int64_t effectId, double dx, engine::Vector2 scale) {
    auto& effects = app().modules().get<UIEffectManager>();
    const engine::Vector2 centre = centreOf(*cell.ui);
    auto frame = effects.play(effectId, cell.ui);
    frame->setPosition({centre.x + dx, centre.y});
    frame->setScale(scale.x, scale.y);
    frame->setOrder(kPointerOrder);
    auto finger = effects.play(kFingerEffect, cell.ui);
    finger->setPosition(centre);
    finger->setOrder(kPointerOrder);
    mPointerEffects.push_back(std::move(frame));
    mPointerEffects.push_back(std::move(finger));
}

// The camp guide comes first and excludes the others: while it is at step two the method returns
// without looking at the main task. It also runs on an event while the page is showing, so the
// branches below must cope with repeated calls.
void DailyDoView::updateGuide() {
    auto& m = app().modules();
    const auto& guide = m.get<GuideManager>();
    if (guide.getCurrentGuideTid() == GuideConst::GuideType::CampTask &&
        guide.getCurrentGuideStepId() == GuideConst::GuideStep::Two) {
        const Cell* cell = findCell(Id::ForcesTask);
        // With no such cell or no button on it nothing is marked as shown, and a later call can
        // try again.
        if (!cell || !cell->btnState) {
            return;
        }
        // The cell's place in the scrolled content; the jump waits for the layout of this frame.
        const double y = mConActivity->getPositionY() + cell->ui->getPositionY();
        app().game().timer().delayToNextFrame(
            [showing = mShowing, y](DailyDoView& self, double) {
                // Both tests are needed: the page may be hidden by the next frame, or hidden and
                // shown again, which leaves it active under a new showing number.
                if (self.mShowing == showing && self.isActived()) {
                    self.mSvContent->setScrollOffset({0, y});
                }
            },
            this);
        mCampGuideShown = true;
        mGuide = true;
        m.get<Guide>().showGuideView(cell->btnState, GuideConst::DirectionType::Left);
        // Scrolling is locked so that the player cannot move the button away from the guide
        // pointing at it; the next active releases it.
        mSvContent->setDirection(engine::ScrollView::Direction::None);
        return;
    }
    const std::optional<int64_t> blocking = m.get<TaskManager>().getMainTaskLimitGuide();
    if (!blocking) {
        return;
    }
    if (*blocking == GuideConst::GuideType::levelUpgrede1) {
        const Cell* target = nullptr;
        // The first condition that holds decides, even when its cell is not found: a raised quick
        // flag without a quick cell does not fall through to the single boss or the tower.
        if (quickFlag()) {
            target = findCell(F::PlaceBoss_Quick);
            if (target) {
                m.get<GuideManager>().setMainTaskHaveGuideType(GuideConst::MainTaskHaveGuideType::PlaceBoss_Quick);
            }
        } else if (m.get<MainMenuManager>().getMainMenuRedPointState(F::SingleBoss)) {
            target = findCell(F::SingleBoss);
        } else if (m.get<TowerMainManager>().getThingTipStateByType(TowerConst::TabType::GrowDup.type)) {
            target = findCell(F::GrowDup);
        }
        if (target) {
            // The old pair is removed just before the new one is added, so a repeated call leaves
            // one pointer. When no target is found the existing one stays.
            removePointerEffects();
            pointAt(*target, kPointerEffect, -1, {1, 0.65});
        }
    } else if (*blocking == GuideConst::GuideType::levelUpgrede2) {
        const bool stored = app().game().userStorage().getValueBool(timeGuideKey(roleId())).value_or(false);
        const Cell* target = findCell(Id::TimeDreamlandDup);
        // Here an existing pointer blocks a new one, where the branch above replaces it. The
        // pointer also needs points left to earn and no stored mark for the role.
        if (target && m.get<DailyDoManager>().getLeftScore() > 0 && !stored && mPointerEffects.empty()) {
            pointAt(*target, kTimePointerEffect, 3, {1, 1});
            mTimeGuideShown = true;
        }
    }
}

void DailyDoView::onModuleOpen(const std::vector<int64_t>& ids) {
    const auto& daily = app().modules().get<DailyDoManager>();
    // Ids without a row in the table change nothing here, and one match is enough for a single
    // refresh of the whole page.
    if (std::any_of(ids.begin(), ids.end(), [&](int64_t id) { return daily.getBaseVoByFunctionId(id) != nullptr; })) {
        refresh();
    }
}

// The key is ignored: updateQuickBg reads the quick flag afresh, so a change of another flag costs
// only a reload of the picture.
void DailyDoView::onFlagChange(const PlaceBossConst::RedPointKey&) { updateQuickBg(); }

void DailyDoView::onBagUpdate(const BagUpdateRecord& record) {
    auto isMap = [](const std::shared_ptr<const PropsVo>& item) {
        // A null item counts as tid 0, so it is tested like the rest without being dereferenced.
        const int64_t tid = item ? item->getTid() : 0;
        return tid == PropsConst::PropsTid::TreasureMapNormal || tid == PropsConst::PropsTid::TreasureMapValuable;
    };
    // Added, changed and removed items all count. The first list with a treasure map triggers the
    // refresh and ends the search, so one bag update refreshes the page at most once.
    for (const auto* list : {&record.add_list, &record.update_list, &record.del_list}) {
        if (std::any_of(list->begin(), list->end(), isMap)) {
            refresh();
            return;
        }
    }
}

// Changes the one cell without a refresh. A function that has no cell at the moment is ignored;
// should it get one later, fillCell asks the manager for the state.
void DailyDoView::onRedPoint(const int64_t& functionId, const bool& flag) {
    const Cell* cell = findCell(functionId);
    if (!cell) {
        return;
    }
    if (flag) {
        ThingTipIcon::show(cell->ui);
    } else {
        ThingTipIcon::hide(cell->ui);
    }
}
