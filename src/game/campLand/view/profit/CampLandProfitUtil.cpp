/*
 * Holds the pieces the profit views share: item icons in cells, the jump to a station, button taps
 * in grid cells, and the filter by post state. A view calls CellTaps::bind whenever a cell is
 * filled, and a tap is answered with the index the cell has at that moment. FilterPanel needs
 * configUI before its other calls that touch widgets; a tap on an option closes the panel and
 * passes the choice to the view, which calls refresh to mark it.
 */
#include "game/campLand/view/profit/CampLandProfitUtil.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace CampLandProfitUtil {
namespace {
namespace S = CampLandConst::PostState;
constexpr const char* kChosenColour = "#f1d593";
constexpr const char* kOtherColour = "#c6c4bb";
} // namespace

void showItem(const std::shared_ptr<engine::Widget>& holder, int64_t tid, int64_t count) {
    PropsGrid& grid = PropsGrid::getItem(holder);
    grid.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(tid), count);
    grid.setScale(kItemScale);
}

// May be called on a holder that is null or has no grid in it, so a view can release a cell
// without knowing whether an item was shown.
void releaseItem(const std::shared_ptr<engine::Widget>& holder) {
    if (!holder) {
        return;
    }
    if (PropsGrid* grid = PropsGrid::findItem(*holder)) {
        grid->cache();
    }
}

void goToStation(int64_t stationId) {
    using E = CampLandManager::LocalEvent;
    CampLandManager& land = CampLandViewUtil::land();
    // The station is brought into position before the profit view is told to close.
    land.dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{stationId, true, false, true});
    land.dispatchEvent(E::CLOSE_PROFIT_VIEW);
}

void CellTaps::bind(const std::shared_ptr<engine::Widget>& cell, size_t index,
                    std::initializer_list<const char*> buttons, const Tap& tap) {
    const engine::Widget* key = cell.get();
    // Written before the early return, so a cell bound again gets its new index without a second
    // connection. A cell filled as row 2 and later as row 7 keeps its first connections, and a tap
    // then reports 7. The buttons and tap of later calls for a connected cell are ignored.
    mIndex[key] = index;
    if (mTaps.count(key)) {
        return;
    }
    auto& taps = mTaps[key];
    for (const char* name : buttons) {
        taps.emplace_back(cell->seekByName(name)->connect(engine::WidgetEvents::Clicked,
                                                          [this, key, tap](const engine::WidgetEvent&) {
                                                              // Looked up at the time of the tap and not captured,
                                                              // since the cell's row may have changed. A cell with
                                                              // no index lets the tap pass without effect.
                                                              auto it = mIndex.find(key);
                                                              if (it != mIndex.end()) {
                                                                  tap(it->second);
                                                              }
                                                          }));
    }
}

// Choice 1 has no case and admits all states, as does a choice outside 2 to 4. None counts as open
// to attack here, though the details list ranks it with the not open posts.
bool filterAdmits(int64_t choice, int64_t state) {
    switch (choice) {
    case 2: return state == S::Living;
    case 3: return state == S::None || state == S::Attack;
    case 4: return state == S::Opening;
    default: return true;
    }
}

void FilterPanel::configUI(View& view, Chosen chosen) {
    mView = &view;
    // The callbacks connected below capture this, so the panel object must stay at its address
    // while they are connected.
    mChosen = std::move(chosen);
    mPanel = view.getWidget("wtChoosePanel");
    mPanel->setVisible(false);
    mResult = view.getWidget<engine::Label>("chooseResult");
    // Choices count from 1 and the arrays from 0: choice 1 is wtItem_1 and sits in slot 0.
    for (int64_t choice = 1; choice <= kFilterCount; ++choice) {
        auto item = mPanel->seekByName("wtItem_" + std::to_string(choice));
        item->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(kFilterTexts[size_t(choice - 1)]));
        item->setTouchEnabled(true);
        // Connected on the widget itself: the panel hangs under the mask while it is open.
        mTaps[size_t(choice - 1)] = item->connect(engine::WidgetEvents::Clicked, [this, choice](const engine::WidgetEvent&) {
            // Closed before the choice is reported, so the view's handler runs with the panel
            // already hidden.
            close();
            if (mChosen) {
                mChosen(choice);
            }
        });
        mItems[size_t(choice - 1)] = item;
    }
    mOpen = view.getWidget("btnChoose")->connect(engine::WidgetEvents::Clicked,
                                                 [this](const engine::WidgetEvent&) { open(); });
}

void FilterPanel::refresh(int64_t choice) {
    for (int64_t c = 1; c <= kFilterCount; ++c) {
        const auto& item = mItems[size_t(c - 1)];
        item->seekByName("imgSelect")->setVisible(c == choice);
        Color::setLabelColor(*item->seek<engine::Label>("labText"), c == choice ? kChosenColour : kOtherColour);
    }
    // A choice out of range leaves no option marked and the result label with its previous text.
    if (choice >= 1 && choice <= kFilterCount) {
        mResult->setText(LanguageUtil::getLanguage(kFilterTexts[size_t(choice - 1)]));
    }
}

void FilterPanel::open() { mView->showFullScreenMaskView(mPanel, nullptr, std::nullopt, true, true); }

void FilterPanel::close() {
    if (isOpen()) {
        mView->hideFullScreenMaskView(mPanel);
    }
    // Done even when no mask is up, so the panel ends hidden in either case.
    mPanel->setVisible(false);
}

// False before configUI, when there is no view. The panel's own visibility is checked too, because
// the view's mask alone does not tell that this panel is under it.
bool FilterPanel::isOpen() const { return mView && mView->getMaskViewUI() && mPanel->isVisible(); }

} // namespace CampLandProfitUtil
