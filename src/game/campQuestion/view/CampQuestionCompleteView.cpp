/*
 * Shows the quiz result above a centred row of award cells. Each activation runs updateView, which
 * reads the finish record and the awards for its rank from CampQuestionManager, then takes cells
 * by position from mItemCacheArr and clones more when there are too few. Deactivation and
 * destruction both go through cacheItems, which releases the cells to AwardCells and hides them
 * but keeps them in the list for the next activation.
 */
#include "game/campQuestion/view/CampQuestionCompleteView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

void CampQuestionCompleteView::configUI() {
    BaseViewT103::configUI();
    setTitle("camp.question.title");
    mRichDesc = getWidget<engine::RichLabel>("richDesc");
    mLabRank = getWidget<engine::Label>("labRank");
    mWtAward = getWidget("wtAward");
    mTemplate = getWidget("wtItemTeamplate");
    mTemplate->setVisible(false);
    // The cache starts empty, so its cells are clones of this mTemplate and children of this
    // mWtAward.
    mItemCacheArr.clear();
}

void CampQuestionCompleteView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    updateView();
}

bool CampQuestionCompleteView::deactive() {
    const bool done = BaseViewT103::deactive();
    cacheItems();
    return done;
}

void CampQuestionCompleteView::dtor() {
    cacheItems();
    BaseViewT103::dtor();
}

void CampQuestionCompleteView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent(getWidget("btnGet"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

// With a width of 400 and 3 cells the row takes 240: (400 - 240) / 2 + 40 = 120, so the centres
// lie at 120, 200 and 280.
double CampQuestionCompleteView::getStartPositionX(size_t count) const {
    return (mWtAward->getSize().width - kCellWidth * double(count)) / 2 + kCellWidth / 2;
}

// The returned reference points into mItemCacheArr and may dangle once a later call grows it, so
// finish with it before asking for a higher index.
const std::shared_ptr<engine::Widget>& CampQuestionCompleteView::getItemTemplate(size_t index) {
    while (mItemCacheArr.size() <= index) {
        auto cell = mTemplate->clone();
        cell->setName("award" + std::to_string(mItemCacheArr.size() + 1));
        mWtAward->addChild(cell);
        mItemCacheArr.push_back(std::move(cell));
    }
    return mItemCacheArr[index];
}

void CampQuestionCompleteView::updateView() {
    ModulesDefine& m = AppContext::current().modules();
    auto& party = m.get<CampQuestionManager>();
    // Without a record: no right answers, no time, the last rank.
    const CampQuestionManager::Finish info = party.getAllFinishInfo().value_or(CampQuestionManager::Finish{});
    const int64_t rank = info.rank > 0 ? info.rank : kDefaultRank;
    mRichDesc->setText(LanguageUtil::getLanguage(kDescText, info.correct,
                                                 TimeUtil::timeConversion(info.totalTime, "mm:ss", TimeUtil::Zone::Utc)));
    mLabRank->setText(std::to_string(rank));
    // A null list counts as no awards and leaves the row empty.
    const std::vector<CampQuestionManager::Award>* awards = party.getRankAwardCfgVo(rank);
    const size_t n = awards ? awards->size() : 0;
    const double x0 = getStartPositionX(n);
    PropsManager& props = m.get<PropsManager>();
    for (size_t i = 0; i < n; ++i) {
        const auto& cell = getItemTemplate(i);
        const CampQuestionManager::Award& award = (*awards)[i];
        cell->setVisible(true);
        cell->setPosition(x0 + kCellWidth * double(i), kCellY);
        PropsGrid& grid = AwardCells::take(cell, kCellScale);
        grid.setDataByPropsBaseVo(props.getPropsBaseVoByTid(award.itemId), award.count);
    }
}

void CampQuestionCompleteView::cacheItems() {
    for (const auto& cell : mItemCacheArr) {
        AwardCells::release(cell);
        cell->setVisible(false);
    }
}
