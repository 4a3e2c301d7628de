/*
 * Fills a grid with the scene's bosses and counts down to their revival. Entering cells are
 * written from the model's detail list, and those still waiting join one shared timer that
 * rewrites their state labels each second. Row slots run parallel to the grid's indices, while the
 * waiting list holds template ids. The grid has to be configured and bound before the list is
 * updated, since cells get their content through the enter event.
 */
#include "game/boss/devilSquare/view/DevilSquareBossList.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareViewUtil.h"
#include "game/scene/SceneManager.h"

DevilSquareBossList::DevilSquareBossList(View& owner, Style style, std::function<void(int64_t)> onClick)
    : mOwner(owner), mStyle(style), mOnClick(std::move(onClick)) {}

DevilSquareBossList::~DevilSquareBossList() = default;

void DevilSquareBossList::configUI(const std::shared_ptr<engine::GridView>& grid,
                                   const std::shared_ptr<engine::Widget>& rowTemplate) {
    mGrid = grid;
    rowTemplate->setVisible(true);
    if (auto frame = rowTemplate->seek<engine::Widget>("imgBossSelect")) {
        frame->setVisible(false);
    }
    mGrid->setItemModel(rowTemplate);
    rowTemplate->setVisible(false);
    mGrid->setVisible(true);
}

void DevilSquareBossList::updateBossList() {
    // Must come before the reload: an id left in the waiting list would mark its new row as
    // already waiting, and addBossCd would then return without starting a timer.
    stop();
    mRows.clear();
    mGrid->setItemCount(service<DevilSquareManager>().getBossDetailInfoList().size());
    mGrid->reloadData();
}

void DevilSquareBossList::bindGrid() {
    mOwner.bindEvent(mGrid, engine::WidgetEvents::ItemEnter,
                     [this](const engine::WidgetEvent& e) { onGridStateItemEnterHandler(e); });
    mOwner.bindEvent(mGrid, engine::WidgetEvents::ItemLeave,
                     [this](const engine::WidgetEvent& e) { onGridStateItemLeaveHandler(e); });
}

void DevilSquareBossList::onGridStateItemEnterHandler(const engine::WidgetEvent& e) {
    const auto& list = service<DevilSquareManager>().getBossDetailInfoList();
    // The index is checked against the current list, which may be shorter than when the grid was
    // laid out.
    if (!e.item || e.index < 0 || size_t(e.index) >= list.size()) {
        return;
    }
    const DevilSquareDetailInfo& info = list[size_t(e.index)];
    const engine::Widget::Ptr& cell = e.item;
    cell->setParam("bossTid", info.tid);
    // Cells are reused for other rows; without this an earlier handler would remain and one click
    // would be reported more than once.
    mOwner.unbindEvent(cell, engine::WidgetEvents::Clicked);
    // The handler is tied to the cell, so a strong pointer in it could keep the cell alive. The
    // boss id is read from the cell at click time for the same reason of reuse.
    std::weak_ptr<engine::Widget> weak = cell;
    mOwner.bindEvent(cell, engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
        if (auto row = weak.lock()) {
            mOnClick(row->getParamInt("bossTid"));
        }
    });

    // A template missing from the scene's table leaves the name empty and no level.
    const MonsterBaseVo* monster = app().modules().get<SceneManager>().getMonsterBaseDataByTid(info.tid);
    if (auto name = cell->seek<engine::Label>("txtName")) {
        name->setText(monster ? ExtendString::GetMaxLenStrWithDot(monster->getName(), kNameChars) : std::string());
    }
    if (auto lv = cell->seek<engine::Label>("txtLv")) {
        lv->setText(monster ? std::to_string(monster->getLevel()) + "级" : std::string());
    }
    auto state = cell->seek<engine::Label>("txtState");
    // Rows may enter out of order: index 4 arriving first grows the slots to 5, the others left at
    // their defaults. The reference below is taken after the resize, which can move the slots.
    if (size_t(e.index) >= mRows.size()) {
        mRows.resize(size_t(e.index) + 1);
    }
    Row& row = mRows[size_t(e.index)];
    // A boss already counting down when its cell enters again keeps its place, so it is not listed
    // twice.
    const bool waiting = std::find(mWaitCdBossList.begin(), mWaitCdBossList.end(), info.tid) != mWaitCdBossList.end();
    // A row counts as built only with a state label, which the timer dereferences unchecked.
    row = Row{state, info.tid, info.relive_time, state != nullptr, waiting};
    if (!state) {
        return;
    }
    const int64_t left = DevilSquareViewUtil::timeLeft(info.relive_time);
    if (info.relive_time > 0 && left > 0) {
        showTime(*state, left);
        addBossCd(row, left);
    } else {
        showStateText(*state, info.tid);
    }
}

void DevilSquareBossList::onGridStateItemLeaveHandler(const engine::WidgetEvent& e) {
    if (e.index >= 0 && size_t(e.index) < mRows.size()) {
        // Only the flag drops; the slot's data and its place in the waiting list remain.
        mRows[size_t(e.index)].built = false;
    }
}

void DevilSquareBossList::addBossCd(Row& row, int64_t left) {
    if (left <= 0 || row.waiting) {
        return;
    }
    row.waiting = true;
    mWaitCdBossList.push_back(row.tid);
    // One timer serves all rows, so later countdowns join the one already running.
    if (!mCdTimerId) {
        mCdTimerId = mOwner.setTimer(1, [this] { bossCdTimerCallBack(); });
    }
}

void DevilSquareBossList::bossCdTimerCallBack() {
    // The tick after the last countdown ends finds the list empty and kills the timer.
    if (mWaitCdBossList.empty()) {
        stop();
        return;
    }
    const int64_t now = app().gameManager().getClientTime();
    for (Row& row : mRows) {
        if (!row.built) {
            break;
        }
        if (!row.waiting) {
            continue;
        }
        // Recomputed from the clock rather than decremented, so late ticks cause no drift: a
        // revival at 1000 with the clock at 940 shows 60 seconds.
        const int64_t left = row.reliveTime - now;
        if (left > 0) {
            showTime(*row.state, left);
        } else {
            showStateText(*row.state, row.tid);
            row.waiting = false;
            std::erase(mWaitCdBossList, row.tid);
        }
    }
}

void DevilSquareBossList::stop() {
    if (mCdTimerId) {
        mOwner.killTimer(*mCdTimerId);
        mCdTimerId.reset();
    }
    // Both the list and the row flags are reset; a flag left set would keep addBossCd from
    // starting that row again.
    mWaitCdBossList.clear();
    for (Row& row : mRows) {
        row.waiting = false;
    }
}

void DevilSquareBossList::showTime(engine::Label& label, int64_t left) const {
    label.setText(TimeUtil::secondNormalTime(left));
    // In other styles the label keeps the colour it already has.
    if (mStyle == Style::StateList) {
        label.setTextColor(Color::RED);
    }
}

void DevilSquareBossList::showStateText(engine::Label& label, int64_t tid) const {
    // Any state but 1 reads as refreshed, including the 0 returned for an unknown template.
    const bool fighting = service<DevilSquareManager>().getDetailBossState(tid) == 1;
    label.setText(fighting ? kFighting : kRefreshed);
    if (mStyle == Style::StateList) {
        Color::setLabelColor(label, fighting ? kFightingColour : kRefreshedColour);
    }
}
