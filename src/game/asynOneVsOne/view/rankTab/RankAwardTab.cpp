/*
 * Shows the award lists for first-time, day and week ranks in one page, rebuilt in full by
 * showAwardList whenever the tab is set or an award update arrives. First-time awards are sorted
 * and one of them is chosen as the target, whose row carries the shared panel with the claim
 * button. The other tabs show rank brackets and the player's own bracket in a separate row. The
 * panel, cells and rows move between pool and list, so they are detached and given back before a
 * rebuild. onGet relies on the index and state noted when the panel was placed.
 */
#include "game/asynOneVsOne/view/rankTab/RankAwardTab.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/message/Message.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

namespace {

namespace Tab = AsynOneVeOneConst::AwardTab;
using Event_ = AsynOneVsOneManager::LocalEvent;

constexpr int64_t kFirstTime = 10609;
constexpr int64_t kRankTime = 10610;
constexpr int64_t kOwnDesc = 10608;
constexpr int64_t kOwnCaption = 10657;
constexpr int64_t kNotReached = 10605;
constexpr double kRankAwardTabCellScale = 0.7;

// Reduces day and week entries to their rank limits in the same order, so an index found by
// bracketOf is also valid in the source list.
template <class Rows>
std::vector<RankAwardTab::Bracket> bracketsOf(const Rows& rows) {
    std::vector<RankAwardTab::Bracket> out;
    for (const auto& r : rows) {
        out.push_back({r.getMinRank(), r.getMaxRank()});
    }
    return out;
}

} // namespace

// Returns positions into rows instead of moving them. Unclaimed awards come first, and within both
// groups the lower index wins. Rows with indexes 1, 2 and 3, the first one claimed, give the
// positions 1, 2, 0.
std::vector<size_t> RankAwardTab::firstOrder(const std::vector<FirstRow>& rows) {
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (rows[a].claimed != rows[b].claimed) {
            return !rows[a].claimed;
        }
        return rows[a].index < rows[b].index;
    });
    return order;
}

// Chooses the award to put forward. A reached but unclaimed one has priority, and with several the
// last in the list wins. Otherwise it is the closest better rank: at rank 200 with awards for 500,
// 100 and 50 it is 100. If no award lies below the rank, as with rank 0, the last row's is taken.
// Only an empty list gives no target.
std::optional<int64_t> RankAwardTab::targetRankOf(const std::vector<FirstRow>& rows, int64_t rank) {
    if (rows.empty()) {
        return std::nullopt;
    }
    std::optional<int64_t> target;
    for (const FirstRow& r : rows) {
        if (r.reached && !r.claimed) {
            target = r.needRank;
        }
    }
    if (target) {
        return target;
    }
    for (const FirstRow& r : rows) {
        if (r.needRank < rank && (!target || r.needRank > *target)) {
            target = r.needRank;
        }
    }
    return target ? target : std::optional<int64_t>(rows.back().needRank);
}

// Both limits belong to the bracket, and the last match wins. With 1-1, 2-3 and 4-10, rank 3 gives
// index 1. A rank outside all of them, such as 0 or 50, gives the last index, 2; only an empty
// list gives none.
std::optional<size_t> RankAwardTab::bracketOf(const std::vector<Bracket>& brackets, int64_t rank) {
    if (brackets.empty()) {
        return std::nullopt;
    }
    std::optional<size_t> found;
    for (size_t i = 0; i < brackets.size(); ++i) {
        if (brackets[i].minRank <= rank && rank <= brackets[i].maxRank) {
            found = i;
        }
    }
    return found ? found : std::optional<size_t>(brackets.size() - 1);
}

std::string RankAwardTab::badgeOf(const Bracket& b) {
    return std::to_string(b.minRank) + "弧" + std::to_string(b.maxRank);
}

// A bracket of a single place is written as one number: 2-2 becomes 2, while 4-10 becomes 4~10.
std::string RankAwardTab::rangeOf(const Bracket& b) {
    return b.minRank == b.maxRank ? std::to_string(b.minRank) : std::to_string(b.minRank) + "~" + std::to_string(b.maxRank);
}

void RankAwardTab::configUI() {
    View::configUI();
    mList = getWidget<engine::ListView>("listAward");
    mMyItem = getWidget("myItem");
    mMyRankArea = getWidget("myRankArea");
    mBtnGet = mMyRankArea->seek<engine::Button>("btnGet");
    mRows.setTemplate(getWidget("awardItem"));
    mCells.setTemplate(getWidget("cellTemplate"), "gridContainer", kRankAwardTabCellScale);
    mMyItem->seek<engine::Label>("labCaption")->setText(LanguageUtil::getLanguage(kOwnCaption));
    mMyRankArea->seek<engine::Label>("labCaption")->setText(LanguageUtil::getLanguage(kOwnCaption));
    // The panel starts hidden and appears only when renderAwardItem places it on a target row.
    mMyRankArea->setVisible(false);
    bindEvent<&RankAwardTab::onGet>(mBtnGet, engine::WidgetEvents::Clicked);
}

void RankAwardTab::active(const ViewArgs& args) { View::active(args); }

void RankAwardTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<AsynOneVsOneManager>().addEventListener<&RankAwardTab::onAwardUpdate>(Event_::RANK_AWARD_UPDATE, this);
}

void RankAwardTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    if (AsynOneVsOneManager* m = AsynOneVsOneManager::live()) {
        m->removeEventListener<&RankAwardTab::onAwardUpdate>(Event_::RANK_AWARD_UPDATE, this);
    }
}

void RankAwardTab::setShowType(int64_t type) {
    // Stored before the list is built, because renderAwardItem reads mType to choose between
    // needed rank and bracket.
    mType = type;
    showAwardList(type, false);
}

void RankAwardTab::detachPanel() {
    mMyRankArea->setVisible(false);
    // Held by the page, not by the row it sat on.
    if (mMyRankArea->getParentPtr()) {
        mMyRankArea->removeFromParent();
    }
}

// Rebuilds the page for one tab. With refresh set the entry animations are left out and the flag
// is passed on to the scrolling, so a claim does not replay the opening. Without panel data the
// page stays emptied.
void RankAwardTab::showAwardList(int64_t tab, bool refresh) {
    // First of the clearing steps: the panel is a child of a row and would otherwise go into the
    // pool with it.
    detachPanel();
    mCells.giveBackAll();
    mRows.giveBackAll();
    mList->removeAllItems();
    mCountdown.stop();
    mTargetRank.reset();
    const auto& panel = service<AsynOneVsOneManager>().getPanelVo();
    if (!panel) {
        return;
    }
    const int64_t rank = panel->getRank().value_or(0);
    std::vector<Shown> rows;
    if (tab == Tab::First) {
        const auto& list = service<AsynOneVsOneManager>().getFirstRankVoList();
        std::vector<FirstRow> facts;
        for (const auto& r : list) {
            facts.push_back({r.getIndex(), r.getRank(), r.getCanGet(), r.getHasGet()});
        }
        std::vector<FirstRow> ordered;
        // i is a position in the unsorted list, so facts[i] and list[i] describe the same award
        // although the rows are added in sorted order.
        for (size_t i : firstOrder(facts)) {
            ordered.push_back(facts[i]);
            const State s = facts[i].claimed ? State::HasGet : facts[i].reached ? State::CanGet : State::None;
            // Keeps a pointer to the award list, not a copy, so the manager's list must stay
            // unchanged until the rows below are rendered.
            rows.push_back({facts[i].index, facts[i].needRank, s, &list[i].getAwardList(), {}});
        }
        // Gets the sorted rows, since targetRankOf settles ties and its fallback by position: the
        // last row has to be the last one displayed.
        mTargetRank = targetRankOf(ordered, rank);
        mMyItem->setVisible(false);
        mList->setSize({mList->getSize().width, kFirstListHeight});
        mMyRankArea->seek<engine::Label>("labRank")->setText(std::to_string(panel->getMaxRank().value_or(0)));
    } else {
        auto fill = [&](const auto& list) {
            const std::vector<Bracket> brackets = bracketsOf(list);
            for (const auto& r : list) {
                rows.push_back({r.getIndex(), 0, State::None, &r.getAwardList(), {r.getMinRank(), r.getMaxRank()}});
            }
            mMyItem->seek<engine::Label>("labRank")->setText(std::to_string(rank));
            auto strip = mMyItem->seek<engine::ListView>("awardList");
            auto desc = mMyItem->seek<engine::RichLabel>("richDesc");
            // Holds a value whenever the list has entries, because bracketOf falls back to the
            // last bracket; a player without a rank therefore sees that one's awards.
            if (const std::optional<size_t> own = bracketOf(brackets, rank)) {
                fillCells(*strip, list[*own].getAwardList(), false);
                desc->setText(LanguageUtil::getLanguage(kOwnDesc, rangeOf(brackets[*own])));
            } else {
                strip->removeAllItems();
                desc->setText("");
            }
        };
        if (tab == Tab::Day) {
            fill(service<AsynOneVsOneManager>().getDayRankVoList());
        } else {
            fill(service<AsynOneVsOneManager>().getWeekRankVoList());
        }
        mMyItem->setVisible(true);
        mList->setSize({mList->getSize().width, kListHeight});
    }
    size_t targetPosition = 0;
    size_t claimed = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Shown& s = rows[i];
        engine::Widget::Ptr row = mRows.take();
        row->setParam("type", tab);
        row->setParam("index", s.index);
        mList->pushBackItem(row);
        // Matches by needed rank, as that is what targetRankOf returns; the other tabs have no
        // target.
        const bool target = tab == Tab::First && mTargetRank && s.needRank == *mTargetRank;
        if (target) {
            targetPosition = i;
        }
        // Adds 1 for a claimed row and 0 otherwise; the total decides below whether scrolling to
        // the target makes sense.
        claimed += s.state == State::HasGet;
        renderAwardItem(row, s, target);
    }
    mList->doLayout();
    if (!refresh) {
        for (size_t i = 0; i < mRows.shown().size(); ++i) {
            RankTabKit::entryTween(mRows.shown()[i], i);
        }
    }
    // If all awards are claimed, or there are no rows, the list starts at the top instead of at a
    // target.
    if (tab == Tab::First && claimed < rows.size()) {
        RankTabKit::scrollToItem(*mList, targetPosition, refresh);
    } else {
        mList->jumpToTop();
    }
    const bool day = tab == Tab::Day;
    // Only the day tab counts down to the day time. The first-time and week tabs share the week
    // time and differ in their text; an absent time is passed as 0.
    const int64_t target = (day ? panel->getDayTime() : panel->getWeekTime()).value_or(0);
    mCountdown.start(getWidget<engine::RichLabel>("richTime"), target, tab == Tab::First ? kFirstTime : kRankTime);
}

void RankAwardTab::renderAwardItem(const engine::Widget::Ptr& row, const Shown& s, bool target) {
    auto medal = row->seek<engine::Picture>("rankIcon");
    auto badge = row->seek<engine::Label>("rankIcon2");
    auto strip = row->seek<engine::ListView>("awardList");
    int64_t one = 0;
    std::string badgeText;
    if (mType == Tab::First) {
        one = s.needRank;
        badgeText = std::to_string(s.needRank);
    } else {
        const Bracket& bracket = s.bracket;
        // A bracket of several places becomes 0 and so falls outside the medal range: 2-2 gets the
        // medal for 2, while 2-3 shows its badge text.
        one = bracket.minRank == bracket.maxRank ? bracket.minRank : 0;
        badgeText = badgeOf(bracket);
    }
    const bool medalShown = one >= 1 && one <= 3;
    medal->setVisible(medalShown);
    badge->setVisible(!medalShown);
    if (medalShown) {
        medal->loadTexture(RankTabKit::medalOf(one));
    } else {
        badge->setText(badgeText);
    }
    double width = kStripWidth;
    if (s.state == State::HasGet) {
        width = kNarrowStripWidth;
    }
    // A claimed target gets no panel, because there is nothing left to claim. This can happen, as
    // targetRankOf's search for the closest rank does not look at claims.
    if (target && s.state != State::HasGet) {
        width = kNarrowStripWidth;
        // There is a single panel for the whole page, so at most one row can carry it; detachPanel
        // has already taken it off its former row.
        row->addChild(mMyRankArea);
        mMyRankArea->setPosition({kPanelX, 0});
        mMyRankArea->setVisible(true);
        // Index and state are noted here for onGet, which receives no row with the click.
        mPanelIndex = s.index;
        mPanelReached = s.state == State::CanGet;
        auto caption = mBtnGet->seek<engine::Label>("labTxt");
        if (mPanelReached) {
            mBtnGet->loadTextures("component2.Btn_22.png");
            Color::setLabelColor(*caption, "#412400");
            caption->setParam("textStyle", std::string("t4"));
            ThingTipIcon::show(mBtnGet, mBtnGet->getSize().width - 5, 5);
        } else {
            mBtnGet->loadTextures("component2.Btn_53.png");
            Color::setLabelColor(*caption, "#c6c4bb");
            caption->setParam("textStyle", std::string("t3"));
            ThingTipIcon::hide(mBtnGet);
        }
    }
    // The strip is narrower where the claimed icon or the panel needs part of the row.
    strip->setSize({width, strip->getSize().height});
    row->seekByName("hasGetIcon")->setVisible(s.state == State::HasGet);
    fillCells(*strip, *s.awards, s.state == State::HasGet);
}

void RankAwardTab::fillCells(engine::ListView& strip, const std::vector<PropsVo>& awards, bool claimed) {
    strip.removeAllItems();
    for (const PropsVo& item : awards) {
        engine::Widget::Ptr cell = mCells.take(item);
        cell->seekByName("imgHasGet")->setVisible(claimed);
        // The grid may be missing from a cell, so it is checked; claimed awards are drawn at half
        // opacity. Both states are written, since cells are reused.
        if (PropsGrid* grid = mCells.gridOf(*cell)) {
            grid->getUI()->setOpacity(claimed ? 0.5 : 1);
        }
        strip.pushBackItem(cell);
    }
    strip.doLayout();
    strip.jumpToLeft();
}

// The event's value is not used: the first-time list is read afresh from the manager. The other
// tabs have no claim state to update.
void RankAwardTab::onAwardUpdate(const int64_t&) {
    if (mType == Tab::First) {
        showAwardList(mType, true);
    }
}

void RankAwardTab::onGet() {
    // The button can be clicked before the rank is reached; the player then gets a message and no
    // request is sent.
    if (!mPanelReached) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNotReached));
        return;
    }
    // Only sends the request. The row changes when RANK_AWARD_UPDATE brings the page to rebuild
    // the list.
    app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_GET_FIRST_RANK_AWARD, mPanelIndex);
}

bool RankAwardTab::deactive() {
    mCountdown.stop();
    // Takes the panel off before the rows go back, for the same reason as in showAwardList.
    detachPanel();
    mCells.giveBackAll();
    mRows.giveBackAll();
    mList->removeAllItems();
    return View::deactive();
}

void RankAwardTab::clearCache() {
    // The page empties both of its pools before the base class clears its own part.
    mCells.clear();
    mRows.clear();
    View::clearCache();
}
