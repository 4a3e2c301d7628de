/*
 * Shows the daily activity awards with the score each one needs, and requests an award when its
 * button is clicked. refresh rebuilds the list and the progress bar from DailyDoManager, both on
 * showing and on either of two manager events. Rows are recycled: each rebuild parks the placed
 * ones (mRows) in a hidden holder (mPool), takes rows back from there and clones the template only
 * when the pool is empty. The cells inside the rows are given back when the view is destroyed.
 */
#include "game/activity/view/ActivityAwardView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

void ActivityAwardView::configUI() {
    BaseViewT103::configUI();
    setTitle("jiangli");
    mSvAward = getWidget<engine::ScrollView>("svAward");
    mRowTemplate = getWidget("awardTemplate");
    mPoolHolder = getWidget("poolHolder");
    mPbScore = getWidget<engine::ProgressBar>("pbScore");
    mLabProgress = getWidget<engine::Label>("labProgress");
    // The template serves only for cloning and measuring, and the holder keeps parked rows out of
    // sight. updateList makes each placed row visible itself.
    mRowTemplate->setVisible(false);
    mPoolHolder->setVisible(false);
}

void ActivityAwardView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    refresh();
}

bool ActivityAwardView::deactive() {
    // Parks the rows instead of destroying them, so the next showing can reuse them.
    returnRows();
    return BaseViewT103::deactive();
}

void ActivityAwardView::dtor() {
    // Rows may be placed or parked at this moment, so both lists are walked. The cells must be
    // given back before the rows are dropped, as they are reached through each row's itemArea.
    for (const auto* list : {&mRows, &mPool}) {
        for (const auto& row : *list) {
            if (auto ref = row->itemArea->getParamObject<PropsGrid::CellRef>(PropsGrid::kCellParam)) {
                ref->giveBack();
            }
        }
    }
    mRows.clear();
    mPool.clear();
    BaseViewT103::dtor();
}

void ActivityAwardView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    auto& daily = app().modules().get<DailyDoManager>();
    // Both events run the same refresh; each pair added here has its counterpart in
    // removeAllGlobalEventHandler.
    daily.addEventListener<&ActivityAwardView::refresh>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO, this);
    daily.addEventListener<&ActivityAwardView::refresh>(DailyDoManager::LocalEvent::UPDATE_SCORE, this);
}

void ActivityAwardView::removeAllGlobalEventHandler() {
    // The modules may already be gone when the view is taken down, so this asks for them and for
    // the manager with null checks. The base is called either way.
    ModulesDefine* m = liveModules();
    if (auto* daily = m ? m->find<DailyDoManager>() : nullptr) {
        daily->removeEventListener<&ActivityAwardView::refresh>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO,
                                                                this);
        daily->removeEventListener<&ActivityAwardView::refresh>(DailyDoManager::LocalEvent::UPDATE_SCORE, this);
    }
    BaseViewT103::removeAllGlobalEventHandler();
}

void ActivityAwardView::refresh() {
    updateList();
    updateProgress();
}

void ActivityAwardView::updateProgress() {
    const auto& daily = app().modules().get<DailyDoManager>();
    const int64_t max = daily.getMaxScore();
    // Capped for display: a score of 130 with a maximum of 100 fills the bar and reads 100/100.
    const int64_t value = std::min(daily.getScore(), max);
    // The range is set before the value, so that the value is not applied against the previous
    // maximum.
    mPbScore->setMaxValue(static_cast<double>(max));
    mPbScore->setValue(static_cast<double>(value));
    mLabProgress->setText(std::to_string(value) + "/" + std::to_string(max));
}

void ActivityAwardView::returnRows() {
    for (auto& row : mRows) {
        // Detached from the scroll view before it gets its new parent, the holder.
        row->ui->removeFromParent();
        mPoolHolder->addChild(row->ui);
        mPool.push_back(std::move(row));
    }
    // The moves above left empty pointers behind; clearing removes them.
    mRows.clear();
}

// Hands out a row without a parent, which the caller must add and fill. A parked row still carries
// its previous award until fillRow overwrites it.
std::shared_ptr<ActivityAwardView::Row> ActivityAwardView::takeRow() {
    if (!mPool.empty()) {
        auto row = std::move(mPool.back());
        mPool.pop_back();
        row->ui->removeFromParent();
        return row;
    }
    auto row = std::make_shared<Row>();
    row->ui = mRowTemplate->clone();
    row->itemArea = row->ui->seekByName("itemArea");
    row->conGot = row->ui->seekByName("conGot");
    row->imgGot = row->ui->seekByName("imgGot");
    row->btnGet = row->ui->seek<engine::Button>("btnGet");
    row->labDesc = row->ui->seek<engine::RichLabel>("labDesc");
    // Checked once per clone, so a template lacking a widget shows up here and not later as a null
    // pointer in fillRow.
    GAME_ASSERT(row->itemArea && row->conGot && row->imgGot && row->btnGet && row->labDesc,
                "an award row without its widgets");
    return row;
}

void ActivityAwardView::updateList() {
    // Has to come first: it empties the scroll view and stocks the pool from which takeRow serves
    // the rows below.
    returnRows();
    const auto& daily = app().modules().get<DailyDoManager>();
    const auto [unclaimed, claimed] = daily.getAwardList();
    const double rowHeight = mRowTemplate->getSize().height + kRowGap;
    // One row height per award, each including the gap: four awards make four row heights, with a
    // gap below the last as well.
    const double contentHeight = rowHeight * static_cast<double>(daily.getAwardCount());
    mSvAward->setInnerContainerSize({mSvAward->getSize().width, contentHeight});
    double y = 0;
    // Unclaimed awards come first and claimed ones follow, with y running on across both lists:
    // rows stand at 0, one row height, two row heights and so on.
    for (const auto* list : {&unclaimed, &claimed}) {
        for (int64_t index : *list) {
            auto row = takeRow();
            mSvAward->addChild(row->ui);
            row->ui->setPosition({0, y});
            row->ui->setVisible(true);
            fillRow(*row, index);
            // Bindings end with each showing: bound again at every placing, once.
            unbindEvent(row->btnGet, engine::WidgetEvents::Clicked);
            // The handler holds the row weakly, since a strong pointer would let a binding keep
            // its own row alive. A click on a row that no longer exists does nothing.
            bindEvent(row->btnGet, engine::WidgetEvents::Clicked,
                      [this, weak = std::weak_ptr<Row>(row)](const engine::WidgetEvent&) {
                          if (auto r = weak.lock()) {
                              onClaim(*r);
                          }
                      });
            mRows.push_back(std::move(row));
            y += rowHeight;
        }
    }
}

void ActivityAwardView::fillRow(Row& row, int64_t index) {
    auto& daily = app().modules().get<DailyDoManager>();
    // Kept for onClaim, which looks the award up again by this index.
    row.index = index;
    const int64_t zs = daily.getZs();
    const bool taken = daily.getAwardStatusByIndex(zs, index);
    row.imgGot->setVisible(taken);
    row.conGot->setVisible(taken);
    row.btnGet->setVisible(!taken);
    const DailyDoAwardBaseVo* vo = daily.getAwardBaseVoById(zs, index);
    PropsGrid& grid = PropsGrid::getItem(row.itemArea);
    grid.setScale(kGridScale);
    // A reused row may still show another award, so a missing entry clears the cell and the text.
    if (!vo) {
        grid.setDataByPropsBaseVo(nullptr);
        row.labDesc->setText({});
        return;
    }
    const int64_t count = vo->getCount();
    // A single item shows no number; a count of 5 shows 5.
    grid.setIsShowNumLabel(count > 1);
    grid.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(vo->getAwardId()),
                              count > 1 ? std::optional<int64_t>(count) : std::nullopt);
    // Equality is enough: an award for 50 is reached at score 50 and not at 49.
    const bool reached = vo->getScore() <= daily.getScore();
    const std::string_view colour = reached ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr();
    row.labDesc->setText(LanguageUtil::getLanguage(kNeedText) +
                         Color::getColorHtml(colour, std::to_string(vo->getScore())));
    // Only for the look; onClaim compares the scores again.
    row.btnGet->setGrey(!reached);
}

void ActivityAwardView::onClaim(const Row& row) {
    auto& daily = app().modules().get<DailyDoManager>();
    // Looked up anew at the click, so that the decision rests on the current score and not on the
    // one the row was filled with.
    const DailyDoAwardBaseVo* vo = daily.getAwardBaseVoById(daily.getZs(), row.index);
    if (!vo) {
        return;
    }
    if (vo->getScore() > daily.getScore()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNotReachedText));
        return;
    }
    // Sends the request and leaves the row as it is; the list is rebuilt when the manager fires
    // one of the events bound to refresh.
    daily.reqGetAwardByIndex(row.index);
}
