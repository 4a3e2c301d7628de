/*
 * Shows the damage ranking in one of two areas, simple or detail; from activation on exactly one
 * of them is visible, and that visibility is the only record of the current mode. showSimple and
 * showDetail swap the areas, refill the one shown, then lay out the reward text and move the task
 * area under it. Hurt changes from the model arrive through listenModels and task changes through
 * global events, and both lead to handlers that read the current data afresh instead of keeping
 * copies. configUI has to run first, since the other methods use the widgets it stores without a
 * check.
 */
#include "game/boss/devilSquare/view/DevilSquareHurtRankView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareViewUtil.h"
#include "game/boss/model/BossManager.h"
#include "game/role/model/RoleManager.h"
#include "game/task/TaskEvents.h"

namespace {
using LE = DevilSquareManager::LocalEvent;
namespace U = DevilSquareViewUtil;

// A child of the area itself: the grid's rows hold widgets of the same names.
template <class T = engine::Widget>
std::shared_ptr<T> part(const std::shared_ptr<engine::Widget>& in, std::string_view name) {
    // Direct children win over seek, so a row's widget of the same name is not taken by mistake. A
    // child with the right name but another type gives null at once, without a further search;
    // callers dereference the result, so name and type must match the layout.
    for (const auto& child : in->getChildren()) {
        if (child->getName() == name) {
            return std::dynamic_pointer_cast<T>(child);
        }
    }
    return in->seek<T>(name);
}
// The lowest edge of the widget's children, in its own space.
double contentBottom(const engine::Widget& w) {
    // Starting from 0 means that a widget with no visible children yields 0. Children at y 10 with
    // height 30 and at y 35 with height 20 give 55, and a hidden child below them would not count.
    double bottom = 0;
    for (const auto& child : w.getChildren()) {
        if (child->isVisible()) {
            bottom = std::max(bottom, child->getPositionY() + child->getSize().height);
        }
    }
    return bottom;
}
} // namespace

std::string DevilSquareHurtRankView::descriptionOf(int state) {
    // Any state that is not a boss stage falls through to the second text, so there is no empty
    // result.
    if (U::isBossStage(state)) {
        return "◆ 终极BOSS" + HtmlUtil::color("第1名", "#74fd54") + HtmlUtil::color("获得超级掉落，", "#fac376") +
               HtmlUtil::color("第2~5名", "#74fd54") + HtmlUtil::color("获得主要掉落", "#fac376");
    }
    return "◆ 蛮荒地界" + HtmlUtil::color("第1名", "#74fd54") + HtmlUtil::color("获得掉落", "#fac376");
}

void DevilSquareHurtRankView::configUI() {
    View::configUI();
    mSimpleArea = getWidget("simpleArea");
    mDetailArea = getWidget("detailArea");
    mGridHurt = getWidget<engine::GridView>("gridHurt");
    mTaskArea = getWidget("taskArea");
    auto row = getWidget("templateHurtItem");
    // The template is made visible before the grid receives it and hidden afterwards, so the grid
    // is given a visible row while the template itself does not show in the window.
    row->setVisible(true);
    mGridHurt->setItemModel(row);
    row->setVisible(false);
    mSimpleArea->setVisible(false);
    mDetailArea->setVisible(false);
    // The own row under the list stays hidden until updateDetailHurt counts enough records. part
    // is used because the grid's rows hold a txtName and a txtHurt too.
    for (const char* name : {"imgMyBg", "txtName", "txtHurt"}) {
        part(mDetailArea, name)->setVisible(false);
    }
    mGridHurt->setVisible(true);
}

void DevilSquareHurtRankView::active(const ViewArgs& args) {
    View::active(args);
    // Each activation falls back to the simple mode, whichever mode was open before.
    showSimple();
    updateTaskContent();
}

bool DevilSquareHurtRankView::deactive() { return View::deactive(); }

void DevilSquareHurtRankView::dtor() {
    // The model listeners are dropped here as well as in removeAllGlobalEventHandler; mListening
    // decides whether there is still something to undo.
    listenModels(false);
    View::dtor();
}

void DevilSquareHurtRankView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&DevilSquareHurtRankView::showDetail>(getWidget("btnDetail"), engine::WidgetEvents::Clicked);
    bindEvent<&DevilSquareHurtRankView::showSimple>(getWidget("btnSimple"), engine::WidgetEvents::Clicked);
    bindEvent<&DevilSquareHurtRankView::onClickTaskAreaHandler>(mTaskArea, engine::WidgetEvents::Clicked);
    // Rows are filled when they enter the grid, so updateDetailHurt only has to set the count and
    // reload.
    bindEvent<&DevilSquareHurtRankView::onDetailHurtItemEnterHandler>(mGridHurt, engine::WidgetEvents::ItemEnter);
}

void DevilSquareHurtRankView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    listenModels(true);
    addGlobalEventHandler<&DevilSquareHurtRankView::onTaskUpdateHandler>(Event::TASK_UPDATE);
    addGlobalEventHandler<&DevilSquareHurtRankView::onTaskListChangeHandler>(Event::TASK_LIST_CHANGE);
}

void DevilSquareHurtRankView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    listenModels(false);
}

void DevilSquareHurtRankView::listenModels(bool on) {
    if (mListening.turn(on)) {
        // The same two handlers are passed for joining and leaving, with the flag choosing the
        // direction; a handler added here is therefore removed by the same line.
        U::followHurt<&DevilSquareHurtRankView::onBossHurtChangeHandler,
                      &DevilSquareHurtRankView::onMyHurtChangeHandler>(on, this);
    }
}

void DevilSquareHurtRankView::showSimple() {
    // wtDetail is visible in simple mode and wtSimple in detail mode, the reverse of the two
    // areas.
    getWidget("wtDetail")->setVisible(true);
    getWidget("wtSimple")->setVisible(false);
    mSimpleArea->setVisible(true);
    mDetailArea->setVisible(false);
    updateSimpleHurt();
    updateDesAndLayouTask(mSimpleArea, false);
}

void DevilSquareHurtRankView::showDetail() {
    getWidget("wtDetail")->setVisible(false);
    getWidget("wtSimple")->setVisible(true);
    mSimpleArea->setVisible(false);
    mDetailArea->setVisible(true);
    // The list is updated before the layout because it shows or hides the own row, and
    // contentBottom measures visible children only.
    updateDetailHurt();
    updateDesAndLayouTask(mDetailArea, true);
}

void DevilSquareHurtRankView::fillOwnRow(const std::shared_ptr<engine::Widget>& area) {
    // The own record belongs to the boss currently engaged, so it is looked up again at each call
    // and follows a change of boss.
    const BossHurtRecord& own = service<DevilSquareManager>().getMyHurt(service<BossManager>().getBossTidForTrigger());
    part<engine::Label>(area, "txtName")->setText(U::rankName(own.rank, own.player_name));
    part<engine::Label>(area, "txtHurt")->setText(U::hurtText(own.hurt));
}

void DevilSquareHurtRankView::updateSimpleHurt() { fillOwnRow(mSimpleArea); }

void DevilSquareHurtRankView::onMyHurtChangeHandler() {
    // Both areas are written, the hidden one too, so a later switch of mode does not reveal an
    // outdated own row.
    fillOwnRow(mSimpleArea);
    fillOwnRow(mDetailArea);
}

void DevilSquareHurtRankView::updateDetailHurt() {
    const size_t n = U::triggerHurtCount();
    mGridHurt->setItemCount(n);
    mGridHurt->reloadData();
    for (const char* name : {"imgMyBg", "txtName", "txtHurt"}) {
        // The own row appears from five records on: with 4 it is hidden, with 5 it is shown.
        part(mDetailArea, name)->setVisible(n >= 5);
    }
}

void DevilSquareHurtRankView::onDetailHurtItemEnterHandler(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    const BossHurtRecord* record = U::triggerHurtAt(e.index);
    auto name = part<engine::RichLabel>(e.item, "txtName");
    auto hurt = part<engine::Label>(e.item, "txtHurt");
    // With no record for this index both texts are blanked, so the row does not keep what it
    // showed before.
    if (!record) {
        name->setText("");
        hurt->setText("");
        return;
    }
    const bool own = app().modules().get<RoleManager>().checkIsRole(record->player_id);
    // A record with rank 3 reads "3." and the name, in kOwnColour if the id is the player's and in
    // kOtherColour otherwise.
    name->setText(
        HtmlUtil::color(std::to_string(record->rank) + "." + record->player_name, own ? kOwnColour : kOtherColour));
    hurt->setText(U::hurtText(record->hurt));
}

void DevilSquareHurtRankView::onBossHurtChangeHandler() {
    // Only the visible mode is refreshed; the other one catches up when showSimple or showDetail
    // opens it.
    if (mSimpleArea->isVisible()) {
        updateSimpleHurt();
    } else {
        updateDetailHurt();
    }
}

void DevilSquareHurtRankView::updateDesAndLayouTask(const std::shared_ptr<engine::Widget>& area, bool detail) {
    auto des = part<engine::RichLabel>(area, "txtDes");
    auto bg = part(area, "imgBg");
    // The text must be set before anything is measured, because its content height drives all the
    // sizes below. With the text at y 6, a content height of 40 and the gap of 4, bottom is 50,
    // and a background at y 0 becomes 50 high.
    des->setText(descriptionOf(service<DevilSquareManager>().getActivityState()));
    const double bottom = des->getPositionY() + des->getContentSize().height + kDesGap;
    bg->setSize({bg->getSize().width, bottom - bg->getPositionY()});
    // This comes after the background's resize so that contentBottom sees the new height.
    area->setSize({area->getSize().width, contentBottom(*area)});
    // The task area is placed in the space the area itself is positioned in, hence the sum of both
    // offsets. An area at y 100 with that background gives 150, and detail mode adds the gap for
    // 154.
    const double under = area->getPositionY() + bg->getPositionY() + bg->getSize().height;
    mTaskArea->setPosition(mTaskArea->getPositionX(), under + (detail ? kDesGap : 0));
}

void DevilSquareHurtRankView::onTaskUpdateHandler(const TaskVo& task) {
    if (U::isDevilTask(task)) {
        updateTaskContent();
    }
}

void DevilSquareHurtRankView::onTaskListChangeHandler(const std::vector<TaskVo>& tasks) {
    // The callback does not need to know which task matched, since updateTaskContent fetches the
    // goals itself.
    U::eachDevilTask(tasks, [this] { updateTaskContent(); });
}

void DevilSquareHurtRankView::updateTaskContent() {
    const U::DevilTaskGoals goals = U::getDevilTaskGoals();
    // fill dereferences goals.task, so it may run only when the goal handed to it came from the
    // same goals; both calls below check that goal first.
    auto fill = [&](const SubTaskVo& sub, const char* nameWidget, const char* countWidget) {
        getWidget<engine::Label>(nameWidget)->setText(U::goalText(*goals.task, sub));
        getWidget<engine::Label>(countWidget)
            ->setText(std::to_string(sub.getCount()) + "/" + std::to_string(U::goalTarget(*goals.task, sub)));
    };
    if (goals.first) {
        fill(*goals.first, "txtTaskName1", "txtCount1");
    }
    // The second line needs its own switch, as the task area can be shown with a single goal.
    getWidget("txtTaskName2")->setVisible(goals.second != nullptr);
    getWidget("txtCount2")->setVisible(goals.second != nullptr);
    if (goals.second) {
        fill(*goals.second, "txtTaskName2", "txtCount2");
    }
    // Without a first goal the old text of line one stays in place, but the whole area is hidden
    // then. Boss stages hide it even when goals exist.
    const bool shown = goals.first != nullptr && !U::isBossStage(service<DevilSquareManager>().getActivityState());
    mTaskArea->setVisible(shown);
    if (shown) {
        auto bg = getWidget("imgTaskBg");
        bg->setSize({bg->getSize().width, goals.second ? kTaskBgTwoLines : kTaskBgOneLine});
    }
}

void DevilSquareHurtRankView::onClickTaskAreaHandler() { U::clickDevilTask(); }
