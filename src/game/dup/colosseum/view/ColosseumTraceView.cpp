/*
 * Keeps the in-dungeon panel in step with ColosseumManager's trace data. While the panel is
 * active, each TraceDataUpdate runs updateView, which redraws stars, boss name and awards and then
 * restarts the frame timer; onFrame rewrites the countdown until it reaches zero. mLastLit carries
 * the star states from one update to the next, so that a loss can be told from a star that was
 * already out. deactive and dtor both drop the listener and the timer, and doing it twice is
 * harmless.
 */
#include "game/dup/colosseum/view/ColosseumTraceView.h"

#include <algorithm>
#include <map>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/bag/model/BagBaseManager.h"
#include "game/dup/colosseum/ColosseumConst.h"
#include "game/dup/colosseum/model/ColosseumManager.h"
#include "game/dup/colosseum/view/ColosseumCells.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr const char* kColosseumTraceViewStarLit = "common2.Icon_55.png";
constexpr const char* kColosseumTraceViewStarUnlit = "common2.Icon_56.png";
constexpr double kLastMinute = 60;

// The text of each rating.
int64_t starText(int64_t index) { return index >= 3 ? 80004 : index == 2 ? 80005 : 80006; }

// Swaps each ASCII colon for the full-width one. Going byte by byte is fine for UTF-8 text,
// because the byte of ':' never occurs inside a multi-byte character.
std::string replaceColons(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == ':') {
            out += "：";
        } else {
            out += c;
        }
    }
    return out;
}

// The time left never reads below zero.
std::string timeText(int64_t end, int64_t left, bool hundredths) {
    if (left <= 0) {
        return TimeUtil::secondNormalTime(0, true) + (hundredths ? ":00" : "");
    }
    return TimeUtil::countDownTime(double(end), hundredths);
}

} // namespace

void ColosseumTraceView::configUI() {
    TeamAndAutoView::configUI();
    for (size_t i = 0; i < mStars.size(); ++i) {
        mStars[i] = getWidget<engine::Picture>("star" + std::to_string(i + 1));
    }
    mStarDesc = getWidget<engine::Label>("starDesc");
    mImgStarIcon = getWidget<engine::Picture>("imgStarIcon");
    mTxtName = getWidget<engine::Label>("txtName");
    mGvAward = getWidget<engine::GridView>("gvAward");
    mTemplate = getWidget("wtTemplete");
    mTemplate->setVisible(false);
    mGvAward->setItemModel(mTemplate);
    mRichTime = getWidget<engine::RichLabel>("richTime");
    mLeavePanel = getWidget("wtLeaveTimePanel");
    mLabTime = mLeavePanel->seek<engine::Label>("labTime");
    mBasePanel = getWidget("basePanel");
    mEnter =
        mGvAward->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave =
        mGvAward->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

void ColosseumTraceView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    // Each opening assumes three lit stars, so opening at a rating of 2 plays the loss effect on
    // the third star at once.
    mLastLit = {true, true, true};
    setAutoPanel(*mBasePanel);
    mLeavePanel->setVisible(false);
    listen(true);
    // The event only reports later changes, so the data already present is drawn by hand.
    updateView();
}

bool ColosseumTraceView::deactive() {
    const bool done = TeamAndAutoView::deactive();
    listen(false);
    stopTimer();
    mAwardList.clear();
    mGvAward->setItemCount(0);
    return done;
}

void ColosseumTraceView::dtor() {
    listen(false);
    stopTimer();
    TeamAndAutoView::dtor();
}

void ColosseumTraceView::listen(bool on) {
    // Registering twice would run updateView twice per event, so a call that changes nothing
    // returns here.
    if (on == mListening) {
        return;
    }
    using LE = ColosseumManager::LocalEvent;
    if (on) {
        app().modules().get<ColosseumManager>().addEventListener<&ColosseumTraceView::updateView>(LE::TraceDataUpdate,
                                                                                                  this);
    } else if (AppContext* ctx = AppContext::currentOrNull()) {
        // Removal also runs from dtor, when the context, the modules or the manager may already be
        // gone, so each is looked up without being required. mListening is cleared either way.
        if (ModulesDefine* modules = ctx->modulesOrNull()) {
            if (auto* model = modules->find<ColosseumManager>()) {
                model->removeEventListener<&ColosseumTraceView::updateView>(LE::TraceDataUpdate, this);
            }
        }
    }
    mListening = on;
}

void ColosseumTraceView::updateView() {
    const ColosseumManager& model = app().modules().get<ColosseumManager>();
    const std::optional<int64_t>& id = app().modules().get<DupMainManager>().getCurDupData().id;
    const ColosseumManager::TraceData* trace = model.getTraceData();
    if (!id || !trace) {
        return;
    }
    const int64_t rating = trace->star;
    // The stars follow the raw rating, while text, icon and awards use the clamped one. At rating
    // 0 all stars are unlit, yet the panel shows the text, icon and awards of one star.
    const int64_t index = std::clamp<int64_t>(rating, 1, ColosseumConst::MAX_STAR);
    mStarDesc->setText(LanguageUtil::getLanguage(starText(index)));
    // The index ends the picture name: 1 gives Icon_113 and 3 gives Icon_115.
    mImgStarIcon->loadTexture("common2.Icon_11" + std::to_string(index + 2) + ".png");
    for (size_t i = 0; i < mStars.size(); ++i) {
        const bool lit = int64_t(i + 1) <= rating;
        mStars[i]->loadTexture(lit ? kColosseumTraceViewStarLit : kColosseumTraceViewStarUnlit);
        // Only the change from lit to unlit plays the effect. A star that stays out is silent on
        // later updates, and one that is regained just changes its texture.
        if (mLastLit[i] && !lit) {
            if (engine::Widget::Ptr effect = app().modules().get<UIEffectManager>().play(kStarLoseEffect, mStars[i])) {
                const engine::Size size = mStars[i]->getSize();
                effect->setPosition(size.width / 2, size.height / 2);
            }
        }
        mLastLit[i] = lit;
    }
    const ColosseumFloorBaseVo* floor = model.getFloorData(*id);
    if (!floor) {
        return;
    }
    const MonsterBaseVo* boss = app().modules().get<SceneManager>().getMonsterBaseDataByTid(floor->getBossTid());
    mTxtName->setText(boss ? boss->getName() : std::string());

    // The configured records are shared: counts add up on clones.
    std::vector<std::shared_ptr<PropsVo>> merged;
    std::map<int64_t, size_t> byTid;
    // The awards of all star counts up to the rating are added together, one entry per item id. If
    // star 1 gives 10 of an item and star 2 gives 20 of it, a rating of 2 shows one cell with 30.
    // byTid holds positions in merged, which only grows here, so they stay valid.
    for (int64_t stars = 1; stars <= index; ++stars) {
        for (const auto& item : floor->getStarAwardList(stars)) {
            auto it = byTid.find(item->getTid());
            if (it == byTid.end()) {
                byTid.emplace(item->getTid(), merged.size());
                merged.push_back(item->clone());
            } else {
                merged[it->second]->setCount(merged[it->second]->getCount() + item->getCount());
            }
        }
    }
    mAwardList.assign(merged.begin(), merged.end());
    // The sort is stable, so items that compare equal stay in the order in which the star lists
    // brought them.
    std::stable_sort(mAwardList.begin(), mAwardList.end(), &BagBaseManager::sortPropList);

    mGvAward->jumpToLeft();
    const size_t n = mAwardList.size();
    // Up to four cells the grid is as wide as its content: three cells of width 50 take (50 + 5.5)
    // * 3 = 166.5. Beyond that it keeps a fixed width and scrolls sideways.
    if (n <= 4) {
        mGvAward->setDirection(engine::ScrollView::Direction::None);
        mGvAward->setSize({(mTemplate->getSize().width + kCellGap) * double(n), mGvAward->getSize().height});
    } else {
        mGvAward->setDirection(engine::ScrollView::Direction::Horizontal);
        mGvAward->setSize({kScrollWidth, mGvAward->getSize().height});
    }
    // One column per award keeps them in a single row; an empty list still asks for one column.
    mGvAward->setColumns(int(std::max<size_t>(n, 1)));
    mGvAward->setItemCount(n);
    mGvAward->reloadData();
    startTimer();
}

void ColosseumTraceView::stopTimer() {
    // 0 means no timer, which isTiming relies on. The id is cleared even when no context is left
    // to kill the timer in.
    if (mFrameTimer != 0) {
        if (AppContext* ctx = AppContext::currentOrNull()) {
            ctx->game().timer().killFrameTimer(mFrameTimer);
        }
        mFrameTimer = 0;
    }
}

void ColosseumTraceView::startTimer() {
    // Each update comes through here, so the old timer is stopped first and at most one runs.
    stopTimer();
    const ColosseumManager::TraceData* trace = app().modules().get<ColosseumManager>().getTraceData();
    const bool timed = trace && trace->time > 0;
    mRichTime->setVisible(timed);
    if (!timed) {
        return;
    }
    mEndTime = trace->time;
    mFrameTimer = app().game().timer().addFrameTimer([](ColosseumTraceView& v, double) { v.onFrame(); }, this);
    // Draws at once instead of waiting for a frame. It must come after mFrameTimer is set: if the
    // end has already passed, onFrame stops the timer, and it can only stop one whose id is
    // stored.
    onFrame();
}

void ColosseumTraceView::onFrame() {
    if (!mEndTime) {
        return;
    }
    int64_t left = *mEndTime - app().gameManager().getClientTime();
    // The edges differ by one: at 60 left the text is already red, but the leave panel and the
    // hundredths start at 59. At 0 the text is green again.
    const bool red = left > 0 && left <= kLastMinute;
    const std::string colour(red ? Color::getNotEnoughRedStr() : Color::getEnoughGreenStr());
    if (left <= 0) {
        // No further frame will come, so the rest of this call still runs to write the final zero.
        stopTimer();
        left = 0;
    }
    const bool leaveShown = left < kLastMinute;
    if (mLeavePanel->isVisible() != leaveShown) {
        mLeavePanel->setVisible(leaveShown);
    }
    const bool hundredths = left < kLastMinute;
    const std::string rich = "<font color='#c6c4bb'>" + LanguageUtil::getLanguage(kTimeLabelText) + "：<font color='" +
                             colour + "'>" + timeText(*mEndTime, left, hundredths) + "</font></font>";
    // Runs each frame, so the labels are touched only when their text has changed.
    if (rich != mLastRichTime) {
        mLastRichTime = rich;
        mRichTime->setText(rich);
    }
    // This label carries hundredths at any time left; its panel is hidden until the last minute.
    const std::string lab = replaceColons(timeText(*mEndTime, left, true));
    if (lab != mLastLabTime) {
        mLastLabTime = lab;
        mLabTime->setText(lab);
    }
}

void ColosseumTraceView::onItemEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0 || size_t(e.index) >= mAwardList.size()) {
        return;
    }
    // Has to be asked before getItem, which attaches a cell to the list cell. Scale and level
    // label are set only for a newly attached cell; one still in place keeps them.
    const bool fresh = PropsGrid::findItem(*e.item) == nullptr;
    PropsGrid& grid = PropsGrid::getItem(e.item);
    if (fresh) {
        grid.setScale(0.6);
        grid.setIsShowLvLabel(false);
    }
    grid.setDataByPropsVo(mAwardList[size_t(e.index)], std::nullopt);
}

void ColosseumTraceView::onItemLeave(const engine::WidgetEvent& e) { ColosseumCells::giveBack(e.item); }
