/*
 * Shows the current encounter records as a grid of cells that are reused between refreshes.
 * Opening the page or a change event from either manager runs rebuild, which returns the shown
 * cells to mPool, takes one per record and has fillCell set it up. A one-second timer runs while
 * the page is active and rewrites just the time texts. The cells are dropped for good in
 * clearCache, so closing the page keeps them for the next opening.
 */
#include "game/activity/view/TavrinTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/model/TavrinManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"

namespace {
namespace F = ModuleOpenConst::FunctionId;

// Turns a missing or wrongly typed widget into an assertion naming it, so a layout mistake shows
// when the cell is made and not later in fillCell.
template <class T = engine::Widget>
std::shared_ptr<T> tavrinTabPart(const engine::Widget& cell, std::string_view name) {
    auto found = cell.seek<T>(name);
    GAME_ASSERT(found != nullptr, "an encounter cell without " + std::string(name));
    return found;
}
} // namespace

std::string TavrinTab::timeText(int64_t endTime, int64_t now) {
    // An end of 1000 at time 940 leaves 60 seconds to format; at or past the end the text stays at
    // 00:00:00 and doesn't go negative.
    const int64_t left = endTime - now;
    return LanguageUtil::getLanguage(202005) + (left > 0 ? TimeUtil::secondNormalTime(left) : "00:00:00");
}

void TavrinTab::configUI() {
    View::configUI();
    mSvEvent = getWidget<engine::ScrollView>("svEvent");
    mCellTemplate = getWidget("cellTemplate");
    mDropTemplate = getWidget("dropTemplate");
    mConEmpty = getWidget("conEmpty");
    mBtnEmpty = getWidget<engine::Button>("btnEmpty");
    mCellTemplate->setVisible(false);
    mDropTemplate->setVisible(false);
}

void TavrinTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&TavrinTab::onEmptyClicked>(mBtnEmpty, engine::WidgetEvents::Clicked);
}

void TavrinTab::active(const ViewArgs& args) {
    View::active(args);
    rebuild();
    // A running timer is stopped before a new one starts, so a repeated active call can't leave
    // two ticking with just one id remembered.
    stopTimer();
    mTimer = setTimer(1, [this] { onTick(); });
}

bool TavrinTab::deactive() {
    mSvEvent->jumpToTop();
    stopTimer();
    return View::deactive();
}

void TavrinTab::clearCache() {
    for (auto& cell : mCells) {
        cell->ui->removeFromParent();
    }
    for (auto& cell : mPool) {
        cell->ui->removeFromParent();
    }
    mCells.clear();
    mPool.clear();
    View::clearCache();
}

void TavrinTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    auto& m = app().modules();
    m.get<TavrinManager>().addEventListener<&TavrinTab::rebuild>(TavrinManager::LocalEvent::UPATE_INFO, this);
    m.get<DailyDoManager>().addEventListener<&TavrinTab::rebuild>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO,
                                                                  this);
}

void TavrinTab::removeAllGlobalEventHandler() {
    AppContext* ctx = AppContext::currentOrNull();
    // The context or its modules may already be gone at teardown, so each manager is looked up
    // with find and skipped when absent.
    if (ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr) {
        if (auto* tavrin = m->find<TavrinManager>()) {
            tavrin->removeEventListener<&TavrinTab::rebuild>(TavrinManager::LocalEvent::UPATE_INFO, this);
        }
        if (auto* daily = m->find<DailyDoManager>()) {
            daily->removeEventListener<&TavrinTab::rebuild>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void TavrinTab::stopTimer() {
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
}

double TavrinTab::getContentHeight() const { return mSvEvent->getContentHeight(); }

std::shared_ptr<TavrinTab::Cell> TavrinTab::takeCell() {
    // A pooled cell keeps its widgets but carries the look of its last record, so the caller has
    // to fill it before use.
    if (!mPool.empty()) {
        auto cell = std::move(mPool.back());
        mPool.pop_back();
        return cell;
    }
    auto cell = std::make_shared<Cell>();
    const engine::Widget::Ptr ui = mCellTemplate->clone();
    cell->ui = ui;
    cell->imgName = tavrinTabPart<engine::Picture>(*ui, "imgName");
    cell->dropArea = tavrinTabPart(*ui, "dropArea");
    cell->labInfo = tavrinTabPart<engine::Label>(*ui, "labInfo");
    cell->labTime = tavrinTabPart<engine::Label>(*ui, "labTime");
    cell->state0 = tavrinTabPart<engine::Button>(*ui, "state0");
    cell->state1 = tavrinTabPart(*ui, "state1");
    return cell;
}

void TavrinTab::rebuild() {
    const auto& list = app().modules().get<TavrinManager>().getTavrinList();
    mConEmpty->setVisible(list.empty());
    for (auto& cell : mCells) {
        cell->ui->setVisible(false);
        cell->ui->removeFromParent();
        // Letting go of the record here means a pooled cell doesn't keep old data alive, and the
        // weak pointer in its click handler can expire.
        cell->record.reset();
        mPool.push_back(std::move(cell));
    }
    mCells.clear();
    for (const auto& record : list) {
        auto cell = takeCell();
        mSvEvent->addChild(cell->ui);
        // The cell isn't in mCells yet, so the size is its own zero-based place: the first gets 0,
        // the second 1.
        cell->ui->setPosition(ActivityViewUtil::gridCellPos(mCells.size(), kCellWidth, kCellHeight));
        cell->ui->setVisible(true);
        cell->record = record;
        fillCell(*cell);
        mCells.push_back(std::move(cell));
    }
    mSvEvent->setInnerContainerSize(
        {mSvEvent->getSize().width, ActivityViewUtil::gridHeight(mCells.size(), kCellHeight)});
}

void TavrinTab::fillCell(Cell& cell) {
    const TavrinVo& record = *cell.record;
    const int64_t id = record.getId();
    // Every tavrinTabPart is set on each fill: a pooled cell may come from another kind.
    const TavrinBaseVo* base = app().modules().get<TavrinManager>().getBaseVo(id);
    cell.imgName->setVisible(base != nullptr);
    double start = cell.imgName->getPositionX();
    if (base) {
        cell.imgName->loadTexture(URLManager::getTavrinUINameURLByID(std::to_string(id)));
        cell.imgName->sizeToImage();
        // The width is read after sizeToImage so that it is that of the new picture. With the name
        // at x 20 and 100 wide, the drops start at 20 + 100 + 15 = 135; without a base they start
        // at 20.
        start += cell.imgName->getSize().width + kNameGap;
    }
    cell.drops.fill(*mDropTemplate, cell.dropArea, base ? base->getDropTypeArr() : cfg::View{}, start);

    bool go = true;
    cell.labInfo->setVisible(true);
    cell.labTime->setVisible(false);
    if (id == F::TreasureMapDup) {
        cell.labInfo->setText(LanguageUtil::getLanguage(25101, record.getInfo1()));
        cell.labTime->setVisible(true);
        cell.labTime->setText(timeText(record.getTime(), app().gameManager().getClientTime()));
        // Only a treasure-map record can swap the state0 button for state1, when its info2 isn't
        // 0.
        go = record.getInfo2() == 0;
    } else if (id == F::AncientBat) {
        const auto* scene = app().modules().get<SceneManager>().getSceneConfigDataByTid(record.getInfo1());
        cell.labInfo->setText(LanguageUtil::getLanguage(25100, scene ? scene->name : std::string()));
    } else {
        cell.labInfo->setVisible(false);
    }
    cell.state0->setVisible(go);
    cell.state1->setVisible(!go);
    // The cell may have been bound for an earlier record, and without this a click would also run
    // that older handler.
    unbindEvent(cell.state0, engine::WidgetEvents::Clicked);
    // A weak capture lets the record die with its owners; a click after that does nothing.
    std::weak_ptr<const TavrinVo> weak = cell.record;
    bindEvent(cell.state0, engine::WidgetEvents::Clicked, [weak](const engine::WidgetEvent&) {
        if (auto held = weak.lock()) {
            app().modules().get<TavrinManager>().linkToActivity(held.get());
        }
    });
}

void TavrinTab::onTick() {
    const int64_t now = app().gameManager().getClientTime();
    for (const auto& cell : mCells) {
        // The other kinds show no time line, so their hidden label is left alone.
        if (cell->record && cell->record->getId() == F::TreasureMapDup) {
            cell->labTime->setText(timeText(cell->record->getTime(), now));
        }
    }
}

void TavrinTab::onEmptyClicked() { app().modules().get<OpenLinkUtil>().open(F::Treasure); }
