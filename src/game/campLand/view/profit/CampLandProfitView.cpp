/*
 * Fills a page with three blocks: post privileges grouped by kind and class, a grid of item totals
 * beside a claim button, and a tip listing the stations behind a tapped group. Opening requests
 * the station details and draws the claim state and totals from what the manager holds, while the
 * privilege groups are built only when the detail event comes in. Both grids fill their cells on
 * ItemEnter by reading mAwards or mTipList at the cell's index, so the list changes first and the
 * item count follows. Titles and privilege cells are made on demand, hidden when unused and reused
 * by later builds.
 */
#include "game/campLand/view/profit/CampLandProfitView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"
#include "game/common/ThingTipIcon.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
namespace Day = CampLandConst::DayAwardState;
constexpr int64_t kGetDescText = 40059;
constexpr int64_t kHelpText = 40060;
constexpr int64_t kNothingToClaimText = 40018;
constexpr int64_t kOpeningText = 70028;

// A sum of hundredths of a percent as a percentage, without trailing zeros.
std::string percentText(int64_t sum) {
    // Two decimals are printed first, so cutting zeros stops at the point at the latest and whole
    // tens survive: 1250 gives "12.50", then "12.5%"; 1000 gives "10.00", then "10.", then "10%".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(sum) / 100);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s + "%";
}
} // namespace

// Folds a group's entries into one icon, text id and value string. An entry counts in one way
// only, the first that fits: a positive value, else its awards, else a named shop item. The result
// has one form too, picked in the order shop name, awards, percentage, plain sum; when none
// applies the value stays empty.
CampLandProfitView::Summary CampLandProfitView::summarize(const std::vector<SummaryEntry>& entries) {
    Summary summary;
    if (entries.empty()) {
        return summary;
    }
    // The first entry speaks for the whole group; icons and text ids of later entries are not
    // looked at.
    summary.icon = entries.front().icon;
    summary.textId = entries.front().textId;
    int64_t sum = 0;
    bool percent = false;
    std::vector<SummaryAward> awards; // by first appearance
    std::optional<std::string> shopName;
    for (const SummaryEntry& e : entries) {
        if (e.value > 0) {
            sum += e.value;
            // A single percentage entry turns the whole sum into one: 500 with isPre and 250
            // without add up to 750 and read "7.5%".
            percent = percent || e.isPre;
        } else if (e.awardId > 0) {
            for (const SummaryAward& a : e.awards) {
                // Awards of one tid are merged under the name seen first: counts 2 and 3 of the
                // same tid become one award of 5. A linear search over a vector keeps the order of
                // first appearance, which a map by tid would lose.
                auto it = std::find_if(awards.begin(), awards.end(),
                                       [&](const SummaryAward& known) { return known.tid == a.tid; });
                if (it == awards.end()) {
                    awards.push_back(a);
                } else {
                    it->count += a.count;
                }
            }
        } else if (e.shopTid > 0 && e.shopName) {
            // With several named shop items the last one is shown.
            shopName = e.shopName;
        }
    }
    if (shopName) {
        summary.value = *shopName;
    } else if (!awards.empty()) {
        for (const SummaryAward& a : awards) {
            // The value is empty only before the first award, so commas fall between awards and
            // not in front of them.
            summary.value += (summary.value.empty() ? "" : ",") + a.name + "*" +
                             ExtendString::convertNumberUnit(double(a.count), 0.01);
        }
    } else if (percent) {
        // The flag is set only together with a positive value, so a group without values cannot
        // end up as "0%".
        summary.value = percentText(sum);
    } else if (sum > 0) {
        summary.value = std::to_string(sum);
    }
    return summary;
}

// Copies what summarize needs into plain fields, so that the folding itself touches neither the
// manager nor the item catalogue. A null profitVo yields a default entry: it adds nothing to the
// value, but as the first of its group it sets icon and text id to 0.
CampLandProfitView::SummaryEntry CampLandProfitView::summaryEntry(const CampLandManager::ProfitEntry& entry) {
    SummaryEntry s;
    const PostProfitVo* vo = entry.profitVo;
    if (!vo) {
        return s;
    }
    s.icon = vo->getIcon();
    s.textId = vo->getLanId();
    s.value = vo->getValue();
    s.isPre = vo->isPre();
    s.awardId = vo->getAwardId();
    for (const auto& gift : vo->getDailyAwardList()) {
        if (gift) {
            s.awards.push_back({gift->getTid(), gift->getCount(), std::string(gift->getName())});
        }
    }
    s.shopTid = vo->getShopTid();
    if (s.shopTid > 0) {
        // When the catalogue has no such item the name stays unset, and summarize then passes the
        // shop over instead of showing an empty name.
        if (const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(s.shopTid)) {
            s.shopName = std::string(base->getName());
        }
    }
    return s;
}

// Rounds up to whole rows, with a floor of 20 cells: 3 records give 20, and 21 records give (21 +
// 3) / 4 * 4 = 24. Cells beyond the records are left blank by onAwardEnter.
size_t CampLandProfitView::awardCellCount(size_t records) {
    if (records < kMinAwardCells) {
        return kMinAwardCells;
    }
    return (records + kAwardColumns - 1) / kAwardColumns * kAwardColumns;
}

// Looks up the widgets, turns the layout's sample cells into grid models and clone templates, and
// takes the measurements that updateProfit steps by. It must have run before a build, or the title
// height and both pitches are still 0 and all cells land on one spot.
void CampLandProfitView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandProfit");
    mSvInfo = getWidget<engine::ScrollView>("svInfo");
    mArea = getWidget("wtArea");
    mTitleTemplate = getWidget("wtTitle");
    mCellTemplate = getWidget("wtItem");
    // This widget serves only as the source of clones and is not shown itself, unlike the title
    // template, which becomes the first section's title.
    mCellTemplate->setVisible(false);
    mGvAward = getWidget<engine::GridView>("gvAward");
    auto awardCell = getWidget("wtItemTemplate");
    awardCell->setVisible(false);
    mGvAward->setItemModel(awardCell);
    mGvStationList = getWidget<engine::GridView>("gvStationList");
    auto row = getWidget("wtTemplate");
    row->setVisible(false);
    mGvStationList->setItemModel(row);
    mTip = getWidget("wtTip");
    mHide = getWidget("wtHide");
    // The mask spans the screen and accepts touches, so that a tap on it reaches hideTip through
    // the binding in bindAllEvents.
    mHide->setSize(app().game().getScreenSize());
    mHide->setTouchEnabled(true);
    mBtnGet = getWidget("btnGet");
    mArea->setPosition(0, 0);
    mTitleHeight = mTitleTemplate->getSize().height;
    // A pitch is the distance between the origins of neighbouring cells: a cell 200 wide gives
    // 210, so the second column starts at x = 210.
    mPitchX = mCellTemplate->getSize().width + kCellGap;
    mPitchY = mCellTemplate->getSize().height + kCellGap;
    getWidget<engine::RichLabel>("richGetdesc")->setText(LanguageUtil::getLanguage(kGetDescText));
    // The grids' own notices fill their cells; they must not be dropped while input is off.
    mGridConnections.emplace_back(mGvAward->connect(engine::WidgetEvents::ItemEnter,
                                                    [this](const engine::WidgetEvent& e) { onAwardEnter(e); }));
    mGridConnections.emplace_back(mGvAward->connect(engine::WidgetEvents::ItemLeave,
                                                    [this](const engine::WidgetEvent& e) { onAwardLeave(e); }));
    mGridConnections.emplace_back(mGvStationList->connect(engine::WidgetEvents::ItemEnter,
                                                          [this](const engine::WidgetEvent& e) { onTipRowEnter(e); }));
}

void CampLandProfitView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    // Rows of an earlier opening are dropped before anything is requested, and the count goes to 0
    // with them so that no row index points past the list.
    mTipList.clear();
    mGvStationList->setItemCount(0);
    land().dispatchEvent(E::CS_ALL_STATION_DETAIL);
    hideTip();
    updateGetState();
    updateAwards();
}

// The clearing waits for the base class: if it returns false, the page keeps its widgets, items
// and lists. The tip list is not emptied here but at the next opening.
bool CampLandProfitView::deactive() {
    if (!BaseViewT101::deactive()) {
        return false;
    }
    hideBuilt();
    hideTip();
    mAwards.clear();
    mGvAward->setItemCount(0);
    return true;
}

void CampLandProfitView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    bindEvent<&CampLandProfitView::onClickGet>(mBtnGet, engine::WidgetEvents::Clicked);
    bindEvent<&CampLandProfitView::onClickHelp>(getWidget("btnHelp"), engine::WidgetEvents::Clicked);
    bindEvent<&CampLandProfitView::hideTip>(mHide, engine::WidgetEvents::Clicked);
}

void CampLandProfitView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    land().addEventListener<&CampLandProfitView::onAllStationDetail>(E::All_STATION_DETAIL, this);
    land().addEventListener<&CampLandProfitView::onDailyState>(E::DAILY_STATE_CHANGE, this);
}

void CampLandProfitView::removeAllGlobalEventHandler() {
    // The manager can be absent by the time the listeners are removed, so it is fetched in a form
    // that may be null. The base class does its own removal in either case.
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandProfitView::onAllStationDetail>(E::All_STATION_DETAIL, this);
        m->removeEventListener<&CampLandProfitView::onDailyState>(E::DAILY_STATE_CHANGE, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

// The detail event renews the groups and the item totals alike; the open tip keeps the list it was
// given.
void CampLandProfitView::onAllStationDetail() {
    updateProfit();
    updateAwards();
}

// The totals depend on the day the wages stand at, so a new wage state refills them too.
void CampLandProfitView::onDailyState() {
    updateGetState();
    updateAwards();
}

// An unset state equals neither HadGet nor HadNone, so until one is known the claim button is
// visible and carries no badge.
void CampLandProfitView::updateGetState() {
    const std::optional<int64_t> state = land().getDailyState();
    getWidget("wtHadGet")->setVisible(state == Day::HadGet);
    mBtnGet->setVisible(state != Day::HadGet);
    if (state == Day::HadNone) {
        ThingTipIcon::show(mBtnGet, mBtnGet->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(mBtnGet);
    }
}

// In state HadNone the grid shows yesterday's totals, in any other state or none at all today's.
// The keyed records are copied into a list because the grid asks for its cells by index.
void CampLandProfitView::updateAwards() {
    const bool waiting = land().getDailyState() == Day::HadNone;
    mAwards.clear();
    for (const auto& [tid, item] : land().getProfitAllItem(waiting ? "yesterday" : "today")) {
        mAwards.push_back(item);
    }
    mGvAward->setItemCount(awardCellCount(mAwards.size()));
    mGvAward->reloadData();
}

// Lays the groups out from the top down. y is the running offset, and section counts only the
// kinds that are drawn, so a kind without classes leaves neither a gap nor an empty title. The
// widgets come from takeTitle and takeCell, which may hand out ones from an earlier build, so
// position, visibility and content are set anew.
void CampLandProfitView::updateProfit() {
    const auto& info = land().getProfitInfo();
    size_t section = 0;
    double y = 0;
    std::vector<size_t> used;
    for (const auto& [kind, byClass] : info) {
        if (byClass.empty()) {
            continue;
        }
        auto title = takeTitle(section);
        title->setPosition(0, y);
        title->setVisible(true);
        if (auto* picture = dynamic_cast<engine::Picture*>(title.get())) {
            picture->loadTexture("campHall.land.profit" + std::to_string(kind) + ".png");
        }
        y += mTitleHeight;
        size_t n = 0;
        for (auto it = byClass.rbegin(); it != byClass.rend(); ++it, ++n) {
            const auto& [sumType, entries] = *it;
            const size_t line = n / 2;
            const size_t column = n % 2;
            auto cell = takeCell(section, n);
            cell->setPosition(double(column) * mPitchX, y + double(line) * mPitchY);
            cell->setVisible(true);
            std::vector<SummaryEntry> parts;
            for (const auto& entry : entries) {
                parts.push_back(summaryEntry(entry));
            }
            const Summary summary = summarize(parts);
            const std::string icon = std::to_string(summary.icon);
            cell->seek<engine::Picture>("imgIcon")->loadTexture(URLManager::getLandProfitIcon(icon));
            cell->seek<engine::Picture>("imgName")->loadTexture(URLManager::getLandProfitNameIcon(icon));
            cell->seek<engine::RichLabel>("richDesc")->setText(LanguageUtil::getLanguage(summary.textId, summary.value));
            // Cells are reused, so the group behind each is written again at every fill; the
            // handler made in takeCell reads it at the time of the tap.
            mCellGroup[cell.get()] = {kind, sumType};
        }
        // Rounds the lines up, so a half-filled one keeps its full height: 3 cells take (3 + 1) /
        // 2 = 2 lines, as do 4.
        y += double((n + 1) / 2) * mPitchY;
        used.push_back(n);
        ++section;
    }
    // What this build does not use stays out of sight.
    for (size_t s = 0; s < mTitles.size(); ++s) {
        if (s >= section) {
            mTitles[s]->setVisible(false);
        }
    }
    for (size_t s = 0; s < mCells.size(); ++s) {
        // A section in use hides the cells after its count, one beyond the build hides all of its
        // cells: with 5 cells before and 3 now, indices 3 and 4 go out of sight.
        for (size_t c = s < used.size() ? used[s] : 0; c < mCells[s].size(); ++c) {
            mCells[s][c]->setVisible(false);
        }
    }
    const bool none = section == 0;
    getWidget("wtNone")->setVisible(none);
    mSvInfo->setVisible(!none);
    if (none) {
        return;
    }
    // The area and the scroll range take the same final height, so scrolling ends with the last
    // line and its gap. Widths are left alone.
    mArea->setSize({mArea->getSize().width, y});
    mSvInfo->setInnerContainerSize({mSvInfo->getInnerContainerSize().width, y});
}

// Grows the pool up to the asked section. Slot 0 is the layout's own title; the slots after it are
// clones, which have to be added to mArea themselves.
std::shared_ptr<engine::Widget> CampLandProfitView::takeTitle(size_t section) {
    while (mTitles.size() <= section) {
        if (mTitles.empty()) {
            mTitles.push_back(mTitleTemplate);
        } else {
            auto copy = mTitleTemplate->clone();
            mArea->addChild(copy);
            mTitles.push_back(copy);
        }
    }
    return mTitles[section];
}

// Grows the section's pool up to the index. The pools never shrink, so a clone lives as long as
// the view's lists, and its address stays a valid key in mCellGroup and mCellTaps.
std::shared_ptr<engine::Widget> CampLandProfitView::takeCell(size_t section, size_t index) {
    if (mCells.size() <= section) {
        mCells.resize(section + 1);
    }
    auto& cells = mCells[section];
    while (cells.size() <= index) {
        auto copy = mCellTemplate->clone();
        copy->setTouchEnabled(true);
        mArea->addChild(copy);
        const engine::Widget* key = copy.get();
        // The handler is connected once per clone and captures the bare address merely as a map
        // key, so it does not keep its own widget alive.
        mCellTaps[key] = copy->connect(engine::WidgetEvents::Clicked, [this, key](const engine::WidgetEvent&) {
            auto it = mCellGroup.find(key);
            if (it != mCellGroup.end()) {
                showTip(it->second.first, it->second.second);
            }
        });
        cells.push_back(copy);
    }
    return cells[index];
}

// Hides the widgets instead of freeing them, so the next build finds its pools and their tap
// handlers in place.
void CampLandProfitView::hideBuilt() {
    for (size_t s = 0; s < mTitles.size(); ++s) {
        // The layout's own title stays for the next build's first section.
        if (s > 0) {
            mTitles[s]->setVisible(false);
        }
    }
    for (auto& cells : mCells) {
        for (auto& cell : cells) {
            cell->setVisible(false);
        }
    }
}

// Copies the group's entries, so the row indices keep their meaning until the next tip even if the
// manager's list changes. Without a list for the group the tip opens empty.
void CampLandProfitView::showTip(int64_t kind, int64_t sumType) {
    const auto* list = land().getProfitStation(kind, sumType);
    mTipList = list ? *list : std::vector<CampLandManager::ProfitEntry>{};
    mTip->setVisible(true);
    mHide->setVisible(true);
    mGvStationList->setItemCount(mTipList.size());
    mGvStationList->reloadData();
}

void CampLandProfitView::hideTip() {
    mTip->setVisible(false);
    mHide->setVisible(false);
}

// Only the state None is answered on the spot with a message; any other state, an unset one
// included, sends the claim request.
void CampLandProfitView::onClickGet() {
    if (land().getDailyState() == Day::None) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNothingToClaimText));
        return;
    }
    land().dispatchEvent(E::CS_GET_DAILY_PROFIT);
}

void CampLandProfitView::onClickHelp() {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"),
                         std::vector<std::string>{LanguageUtil::getLanguage(kHelpText)});
}

void CampLandProfitView::onAwardEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item) {
        return;
    }
    e.item->setVisible(true);
    // A reused cell may still hold the item of its former index. Giving that back first avoids a
    // second item on the same holder and leaves the cells past the end of mAwards blank.
    CampLandProfitUtil::releaseItem(e.item);
    if (size_t(e.index) < mAwards.size()) {
        const ItemCount& item = mAwards[size_t(e.index)];
        CampLandProfitUtil::showItem(e.item, item.tid, item.count);
    }
}

void CampLandProfitView::onAwardLeave(const engine::WidgetEvent& e) { CampLandProfitUtil::releaseItem(e.item); }

// A reused row still shows its last station, so missing data is written as empty text or an empty
// texture name instead of being skipped.
void CampLandProfitView::onTipRowEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || size_t(e.index) >= mTipList.size()) {
        return;
    }
    const CampLandManager::ProfitEntry& entry = mTipList[size_t(e.index)];
    engine::Widget& row = *e.item;
    row.setVisible(true);
    const StationVo* station = entry.stationVo;
    row.seek<engine::Picture>("imgStation")->loadTexture(
        station ? URLManager::getLandStationIcon(std::to_string(station->getIcon())) : std::string());
    auto name = row.seek<engine::Label>("labName");
    name->setText(station ? std::string(station->getName()) : std::string());
    const PostProfitVo* profit = entry.profitVo;
    row.seek<engine::RichLabel>("richDesc")->setText(profit ? profit->getDesc().value_or("") : std::string());
    auto state = row.seek<engine::Label>("labState");
    const bool opening = entry.state == CampLandConst::PostState::Opening;
    state->setVisible(opening);
    if (opening) {
        state->setText(LanguageUtil::getLanguage(kOpeningText));
        Color::setLabelColor(*state, "#" + std::string(CampLandConst::PostStateColor(CampLandConst::PostState::Opening)));
        // Right after the name's text, whatever its length.
        const double nameLeft = name->getPosition().x - name->getAnchorPoint().x * name->getSize().width;
        // Positions refer to the anchor, hence the two corrections. With the name at x = 100,
        // anchor 0.5 and width 80, its left edge is 60; text 50 wide ends at 110, and a state
        // label 40 wide with anchor 0.5 goes to 110 + 20 = 130.
        state->setPosition(nameLeft + name->getContentSize().width + state->getAnchorPoint().x * state->getSize().width,
                           state->getPosition().y);
    }
    // Bound at every entry because the row may now stand for another index; the tap passes that
    // index on and the entry is looked up only then.
    mRowTaps.bind(e.item, size_t(e.index), {"btnGo"}, [this](size_t index) { onTipRowGo(index); });
}

// The index is checked again because mTipList may have been replaced or emptied since the row was
// filled. An entry without a station leaves the page open.
void CampLandProfitView::onTipRowGo(size_t index) {
    if (index >= mTipList.size() || !mTipList[index].stationVo) {
        return;
    }
    const int64_t stationId = mTipList[index].stationVo->getId();
    land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{stationId, true, false, false});
    close();
}
