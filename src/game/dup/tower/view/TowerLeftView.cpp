/*
 * Keeps the panel of a running tower floor in step with the trace held by TowersManager.
 * updateView() looks up the traced floor, fills its texts, merges the awards for the current star
 * count, redraws the stars and then starts a countdown, shows a fixed time or, once finished,
 * leaves the time as it is. The countdown lives in mLeft, mRemain and mTimer and is restarted by
 * each update that finds a star time. Award cells are taken as grid items enter and released as
 * they leave or the view closes.
 */
#include "game/dup/tower/view/TowerLeftView.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/att/AttConst.h"
#include "game/att/FightComColor.h"
#include "game/att/model/AttManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/tip/AwardCells.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"

namespace {

// Does nothing more when play() returns no effect. The centre is half the widget's own size, so 40
// by 30 gives (20, 15).
void playCentred(int64_t effect, const engine::Widget::Ptr& on) {
    if (auto played = app().modules().get<UIEffectManager>().play(effect, on)) {
        const auto size = on->getSize();
        played->setPosition(size.width / 2, size.height / 2);
    }
}
} // namespace

TowerLeftView::~TowerLeftView() = default;

TowersManager& TowerLeftView::towers() const { return app().modules().get<TowersManager>(); }

void TowerLeftView::configUI() {
    TeamAndAutoView::configUI();
    mBasePanel = getWidget("basePanel");
    mTxtName = getWidget<engine::Label>("txtName");
    mLabAttr = getWidget<engine::Label>("labAttr");
    mLabFightNum = getWidget<engine::Label>("labFightNum");
    mImgStarIcon = getWidget<engine::Picture>("imgStarIcon");
    for (size_t k = 0; k < mStars.size(); ++k) {
        mStars[k] = getWidget<engine::Picture>("star" + std::to_string(k + 1));
    }
    mLabTime = getWidget<engine::Label>("labTime");
    mGvAward = getWidget<engine::GridView>("gvAward");
    mTemplate = getWidget("wtTemplete");
    mTemplate->setVisible(true);
    mGvAward->setItemModel(mTemplate);
    setAutoPanel(*mBasePanel);
}

void TowerLeftView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    // Reset before updateView(), which compares against it: starting from three lit stars, a view
    // opened at two stars plays the loss effect on the third.
    mStarLit = {true, true, true};
    mLoggedNoTrace = false;
    updateView({});
}

bool TowerLeftView::deactive() {
    const bool done = TeamAndAutoView::deactive();
    stopTimedown();
    cacheCells();
    return done;
}

void TowerLeftView::dtor() {
    stopTimedown();
    cacheCells();
    TeamAndAutoView::dtor();
}

void TowerLeftView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&TowerLeftView::onItemEnter>(mGvAward, engine::WidgetEvents::ItemEnter);
    bindEvent<&TowerLeftView::onItemLeave>(mGvAward, engine::WidgetEvents::ItemLeave);
}

void TowerLeftView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    // The flag keeps a single registration however often this is called, and lets the removal skip
    // a view that is not registered.
    if (!mListening) {
        towers().addEventListener<&TowerLeftView::onTraceChange>(TowersManager::LocalEvent::TRACE_INFO_CHANGE, this);
        mListening = true;
    }
}

void TowerLeftView::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    if (mListening) {
        if (auto* model = app().modules().find<TowersManager>()) {
            model->removeEventListener<&TowerLeftView::onTraceChange>(TowersManager::LocalEvent::TRACE_INFO_CHANGE,
                                                                      this);
        }
        mListening = false;
    }
}

std::string TowerLeftView::starCountPicture(int64_t stars) {
    return "tower_icon.drop" + std::to_string(stars) + ".png";
}

// Adds up the awards of star tiers 1 to stars, one entry per tid. If tier 1 gives 10 of a tid and
// tier 2 gives 5, two stars show one entry of 15. byTid holds each tid's place in merged, which
// stays right because sorting comes last. Equal colours keep their order of first appearance.
std::vector<std::shared_ptr<PropsVo>> TowerLeftView::mergeAwards(const TowerVo& floor, int64_t stars) {
    std::vector<std::shared_ptr<PropsVo>> merged;
    std::map<int64_t, size_t> byTid;
    for (int64_t n = 1; n <= stars; ++n) {
        for (const auto& item : floor.getAwardList(n)) {
            if (!item) {
                continue;
            }
            auto [at, fresh] = byTid.try_emplace(item->getTid(), merged.size());
            if (fresh) {
                // Cloned because the count may be raised below, which would otherwise change the
                // floor's own award.
                merged.push_back(item->clone());
            } else {
                PropsVo& kept = *merged[at->second];
                kept.setCount(kept.getCount() + item->getCount());
            }
        }
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    return merged;
}

void TowerLeftView::updateView(const TowersManager::TraceChange& change) {
    const auto& trace = towers().getTraceSceneInfo();
    if (!trace) {
        if (!mLoggedNoTrace) {
            mLoggedNoTrace = true;
            log_warn("TowerLeftView: no trace of a tower floor");
        }
        return;
    }
    const TowerVo* floor = towers().getFloorData(trace->floor);
    if (!floor) {
        log_warn("TowerLeftView: floor ", trace->floor, " is not in the tower table");
        return;
    }
    mTxtName->setText(LanguageUtil::getLanguage(kTitleText, trace->floor));
    mLabAttr->setText(LanguageUtil::getLanguage(kAttCaptionText) + AttConst::getAttStr(floor->getRecommendType()) +
                      "：");
    mLabFightNum->setText(std::to_string(floor->getRecommendValue()));
    // Without the colour factors (a table shipped without rows) the value keeps its colour.
    if (app().modules().get<AttManager>().getFightComRange() != nullptr) {
        const auto own = app().modules().get<RoleManager>().getRoleAttByType(floor->getRecommendType());
        Color::setLabelColor(*mLabFightNum, Color::getFightComColor(double(own), double(floor->getRecommendValue())));
    }

    // Keeps the picture name within drop0 to drop3 and the condition place below at 1 or more.
    const int64_t n = std::clamp<int64_t>(trace->starCount, 0, 3);
    showAwards(*floor, n);
    mImgStarIcon->loadTexture(starCountPicture(n));
    for (size_t k = 0; k < mStars.size(); ++k) {
        // With n at 2 the first two stars are lit and the third is not. The effect plays only when
        // a star goes from lit to unlit, so further updates at the same count do not repeat it.
        const bool lit = n >= int64_t(k + 1);
        mStars[k]->loadTexture(lit ? kLitStar : kUnlitStar);
        if (mStarLit[k] && !lit) {
            playCentred(kStarLossEffect, mStars[k]);
        }
        mStarLit[k] = lit;
    }

    if (change.isFinish || trace->isFinish) {
        stopTimedown();
    } else if (trace->starTime > 0) {
        // starTime is a moment, not a duration, so the client time is taken off. Recomputing it on
        // each update also corrects any drift of the timer.
        startTimedown(trace->starTime - app().gameManager().getClientTime());
    } else {
        stopTimedown();
        const auto conditions = floor->getStarList();
        // Three stars read the first condition, one star the third. No stars give place 4, past a
        // list of three, so the default time stays.
        const int64_t at = 4 - n; // 1-based place in the ascending list
        int64_t seconds = kDefaultStarSeconds;
        if (at >= 1 && at <= int64_t(conditions.size())) {
            const cfg::View& args = conditions[size_t(at - 1)]->getArgs();
            if (args && args.get(2) != nullptr) {
                seconds = args.getInt(2);
            }
        }
        showTime(seconds, std::max<int64_t>(n - 1, 0));
    }
}

void TowerLeftView::showTime(int64_t seconds, int64_t remain) {
    const std::string time = TimeUtil::secondNormalTime(seconds);
    mLabTime->setText(remain > 0 ? LanguageUtil::getLanguage(kTimeText, time, remain)
                                 : LanguageUtil::getLanguage(kLastStarTimeText, time));
}

// mAwards is replaced before reloadData(), because onItemEnter() reads it by index. Up to
// kFixedAwards the grid is sized to its content: cells 60 wide with a gap of 5 would make 130 for
// two awards. Beyond that it has a fixed width and scrolls.
void TowerLeftView::showAwards(const TowerVo& floor, int64_t stars) {
    mAwards = mergeAwards(floor, stars);
    mGvAward->jumpToLeft();
    const size_t count = mAwards.size();
    if (count <= kFixedAwards) {
        mGvAward->setDirection(engine::ScrollView::Direction::None);
        mGvAward->setSize({(mTemplate->getSize().width + kCellGap) * double(count), mGvAward->getSize().height});
    } else {
        mGvAward->setDirection(engine::ScrollView::Direction::Horizontal);
        mGvAward->setSize({kScrollWidth, mGvAward->getSize().height});
    }
    // One row: the awards stand side by side.
    mGvAward->setColumns(int(std::max<size_t>(count, 1)));
    mGvAward->setItemCount(count);
    mGvAward->reloadData();
}

void TowerLeftView::onItemEnter(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    if (e.index < 0 || size_t(e.index) >= mAwards.size()) {
        AwardCells::release(e.item);
        return;
    }
    AwardCells::take(e.item, kCellScale).setDataByPropsVo(mAwards[size_t(e.index)], std::nullopt);
}

void TowerLeftView::onItemLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }

void TowerLeftView::cacheCells() { AwardCells::releaseAll(mGvAward.get()); }

// mTimer is set before the first tick(), so that a time already run out can stop it there. mRemain
// is the number of stars left once this time ends: 3 stars give 2, and 1 or 0 give 0.
void TowerLeftView::startTimedown(int64_t seconds) {
    stopTimedown();
    const auto& trace = towers().getTraceSceneInfo();
    if (!trace) {
        return;
    }
    mRemain = std::max<int64_t>(trace->starCount - 1, 0);
    mLeft = seconds;
    mWarned = false;
    mTimer = setTimer(1, [this] { tick(); });
    tick();
}

void TowerLeftView::tick() {
    // From 3 seconds the label shows 3, 2, 1 and then stays at 1 when the time is up.
    if (mLeft <= 0) {
        showTime(1, mRemain);
        stopTimedown();
        return;
    }
    // Less or equal, as a countdown may start below the limit; mWarned keeps it to one request per
    // countdown.
    if (!mWarned && mLeft <= kWarnSeconds) {
        mWarned = true;
        const auto& trace = towers().getTraceSceneInfo();
        if (!trace) {
            return;
        }
        towers().dispatchEvent(TowersManager::LocalEvent::OPEN_STAR_WARM_VIEW,
                               OddTimeRequest{trace->starTime - 1, OwnerCallBack()});
    }
    showTime(mLeft, mRemain);
    --mLeft;
}

void TowerLeftView::stopTimedown() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}
