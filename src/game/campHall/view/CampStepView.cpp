/*
 * Draws the rank screen and works out whether the next rank can be claimed. The four data
 * listeners all lead to onUpdateStepInfoHandler, which redraws from the managers: heading,
 * attributes, awards, then the condition rows. setRow counts those rows into mMaxNum and mCusNum,
 * which the progress bar, the red marks and isCanLevelUp read afterwards, so the order matters.
 * The tutorial runs alongside: checkGuide shows the hint for the current guide step and
 * updateGuide moves it on. Attribute and award cells are cloned on demand and hidden when not
 * needed.
 */
#include "game/campHall/view/CampStepView.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepTaskVo.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campHall/view/CampStepLabel.h"
#include "game/common/ThingTipIcon.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/consts/FightNumColorTxt.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/duplicate/model/vo/DupBaseVo.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/tip/PropsGrid.h"

namespace {
using E = CampHallManager::LocalEvent;
namespace Step = GuideConst::GuideStep;

// Fetched anew on each call, because the role's record can be replaced and a kept reference would
// go stale.
const RoleBaseVo& role() { return app().modules().get<RoleManager>().getRoleBaseVo(); }

// A zero target counts as met: a full bar rather than a division by zero.
double percentOf(int64_t have, int64_t need, bool capped) {
    if (need <= 0) {
        return 100;
    }
    // 5 of 20 gives 25. 30 of 20 gives 100 when capped and 150 when not.
    const double p = 100.0 * double(have) / double(need);
    return capped ? std::min(100.0, p) : p;
}

// The search resumes behind the inserted text, so a replacement that contains the searched word
// can't loop. The searched word must not be empty: it would match at each position and the loop
// would never end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
} // namespace

CampStepView::~CampStepView() = default;

void CampStepView::configUI() {
    BaseFullScreenViewT::configUI();
    setTitle(kTitle);
    setBg(kBg);
    getWidget("wtAttTemplate")->setVisible(false);
    getWidget("wtItemTeamplate")->setVisible(false);
    // Records the laid-out heights before a refresh moves any row. Later placement reads these
    // slots, not the rows' current positions, so repeated refreshes don't drift.
    for (size_t i = 0; i < mItemPosYArr.size(); ++i) {
        mItemPosYArr[i] = getWidget("wtstep" + std::to_string(i + 1))->getPosition().y;
    }
}

void CampStepView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    // The refresh comes first because checkGuide asks isCanLevelUp, which depends on the counts it
    // makes.
    onUpdateStepInfoHandler();
    checkGuide();
}

bool CampStepView::deactive() {
    for (const auto& cell : mAttItemCacheArr) {
        cell->setVisible(false);
    }
    for (const auto& cell : mAwardItemCacheArr) {
        cell->setVisible(false);
    }
    releaseAwards();
    disposeGuideEffect();
    // The base clears the guide flag and closes the tutorial's arrow.
    return BaseFullScreenViewT::deactive();
}

void CampStepView::dtor() {
    releaseAwards();
    BaseFullScreenViewT::dtor();
}

void CampStepView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    bindEvent<&CampStepView::onClickStepUpHandler>(getWidget("btnUp"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStepView::onLevelGo>(getWidget("wtstep1")->seekByName("btnGo"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStepView::onDupGo>(getWidget("wtstep2")->seekByName("btnGo"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStepView::onTaskGo>(getWidget("wtstep3")->seekByName("btnGo"), engine::WidgetEvents::Clicked);
}

void CampStepView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampStepView::onGuideUpdate>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    CampHallManager& m = service<CampHallManager>();
    RoleBaseVo& r = app().modules().get<RoleManager>().getRoleBaseVo();
    // Both listener lists are filled in the same branch, so the hall list being empty means
    // neither has been set up. Reopening restarts them instead of adding each handler again.
    if (mHallListeners.empty()) {
        mHallListeners.addEvent<&CampStepView::onUpdateStepInfoHandler>(m, E::STEP_INFO_CHANGE, this);
        mHallListeners.addEvent<&CampStepView::onUpdateStepInfoHandler>(m, E::STEP_CHANGE, this);
        mHallListeners.addEvent<&CampStepView::onUpdateStepInfoHandler>(m, E::STEP_TASK_CHANGE, this);
        mRoleListeners.addEvent<&CampStepView::onUpdateStepInfoHandler>(r, LivethingVoEvent::LEVEL_CHANGE, this);
    } else {
        mHallListeners.startAll(m);
        // The role's record is replaced at a restart: listen to the current one.
        mRoleListeners.startAll(r);
    }
}

void CampStepView::removeAllGlobalEventHandler() {
    BaseFullScreenViewT::removeAllGlobalEventHandler();
    mHallListeners.stopAll();
    mRoleListeners.stopAll();
}

std::vector<std::string> CampStepView::getQsList() { return {LanguageUtil::getLanguage(kHelpText)}; }

void CampStepView::onUpdateStepInfoHandler() {
    CampHallManager& m = service<CampHallManager>();
    const int64_t rank = m.getStep();
    const bool highest = m.isMaxLevel(rank);
    const CampStepVo* cur = m.getStepCfgInfo(rank);
    // At the top rank the next row is the current one, so the comparisons below find no rise and
    // the arrows stay hidden.
    const CampStepVo* next = m.getStepCfgInfo(highest ? rank : rank + 1);
    getWidget("labStepState")->setVisible(rank == 0);
    getWidget<engine::Label>("labTitle")->setText(LanguageUtil::getLanguage(rank == 0 ? kUncertifiedTitle : kCertifiedTitle));
    // The uncertified label and the title are already set by now, so they are right even when the
    // rank has no config row; the rest of the screen keeps its last state.
    if (cur == nullptr) {
        return;
    }
    CampStepLabel::setIcon(*getWidget<engine::Picture>("imgStepIcon"), *cur);
    CampStepLabel::setName(*getWidget<engine::Label>("labStepName"), *cur);
    auto btnLabel = getWidget("btnUp")->seek<engine::Label>("lab3");
    btnLabel->setText(rank == 0 ? LanguageUtil::getLanguage(kFirstUpText)
                                : CampHallConst::StepBtnShowStr(cur->getType()).value_or(std::string()));
    getWidget("imgMaxLevel")->setVisible(highest);
    getWidget("btnUp")->setVisible(!highest);
    onAttChangeHandler(*cur, next ? *next : *cur);
    onAwardItemChangeHandler(*cur);

    // Reset on each refresh, since setRow only adds. Without this a second refresh would show
    // totals such as 4/6 for what is really 2/3.
    mMaxNum = 0;
    mCusNum = 0;
    onUpdateLevelConditionHandler();
    onUpdataCustomViewHandler(*cur);
    // Must follow the task row's update, which decides whether wtstep3 is visible. With a task the
    // dungeon row takes the third slot; without one it moves up to the second, leaving no gap.
    onUpdateDupConditionHandler(*cur, getWidget("wtstep3")->isVisible() ? mItemPosYArr[2] : mItemPosYArr[1]);
    // The level and dungeon rows are counted on each full refresh and the task row only when there
    // is a task, so the total is 2 or 3 and picks the matching set of marks.
    getWidget("wtMark1")->setVisible(mMaxNum <= 2);
    getWidget("wtMark2")->setVisible(mMaxNum > 2);
    // With two of three conditions met the bar stands at about 66.7 and the label reads "2/3".
    getWidget<engine::ProgressBar>("pbStep")->setPercent(percentOf(mCusNum, mMaxNum, true));
    getWidget<engine::Label>("labPbStep")->setText(std::to_string(mCusNum) + "/" + std::to_string(mMaxNum));
    updatePhysicalInfo(*cur, next ? *next : *cur);
    updateBtnUpFlagState(*cur);
}

std::shared_ptr<engine::Widget> CampStepView::attItem(size_t i) {
    auto tpl = getWidget("wtAttTemplate");
    // Grows the pool until index i exists. Cells stay in creation order, so a given index returns
    // the same widget on each refresh.
    while (mAttItemCacheArr.size() <= i) {
        auto cell = tpl->clone();
        cell->setName("att" + std::to_string(mAttItemCacheArr.size() + 1));
        tpl->getParent()->addChild(cell);
        mAttItemCacheArr.push_back(cell);
    }
    return mAttItemCacheArr[i];
}

// Slot i (from 0) stands in column (i mod 2) and line i / 2 of the grid.
void CampStepView::setAttItem(const std::shared_ptr<engine::Widget>& cell, size_t slot, const std::string& name,
                              const std::string& value, std::optional<int64_t> increase, const char* color) {
    auto tpl = getWidget("wtAttTemplate");
    const auto size = tpl->getSize();
    cell->setVisible(true);
    cell->setPosition(tpl->getPosition().x + double(slot % 2) * size.width,
                      tpl->getPosition().y + double(slot / 2) * size.height);
    auto labName = cell->seek<engine::Label>("laAttName");
    auto labValue = cell->seek<engine::Label>("laAttValue");
    labName->setText(name);
    labValue->setText(value);
    // A null colour leaves the labels in the colour they already have.
    if (color) {
        Color::setLabelColor(*labName, color);
        Color::setLabelColor(*labValue, color);
    }
    // An empty increase hides both the arrow and the number, which matters because a reused cell
    // may still hold the rise of an earlier rank.
    cell->seekByName("imgArrow")->setVisible(increase.has_value());
    auto labNext = cell->seek<engine::Label>("laNextAttValue");
    labNext->setVisible(increase.has_value());
    if (increase) {
        labNext->setText(std::to_string(*increase));
    }
}

void CampStepView::onAttChangeHandler(const CampStepVo& cur, const CampStepVo& next) {
    const auto& now = cur.getAttrDic();
    size_t i = 0;
    // Walks the next rank's attributes, so one that the current rank lacks appears with a value of
    // 0 and its whole amount as the rise. Going from 120 to 150 shows 120 with a rise of 30; an
    // equal or lower next value shows no rise.
    for (const KeyValueVo& att : next.getAttrList()) {
        auto it = now.find(int(att.getKey()));
        const int64_t value = it == now.end() ? 0 : it->second;
        const std::optional<int64_t> rise =
            att.getValue() > value ? std::optional<int64_t>(att.getValue() - value) : std::nullopt;
        setAttItem(attItem(i), i, AttConst::getAttStr(att.getKey()),
                   AttConst::autoConvertAttValueStr(att.getKey(), double(value)), rise, nullptr);
        ++i;
    }
    // Cells beyond the last attribute are left from a longer list and have to be hidden.
    for (; i < mAttItemCacheArr.size(); ++i) {
        mAttItemCacheArr[i]->setVisible(false);
    }
}

void CampStepView::updatePhysicalInfo(const CampStepVo& cur, const CampStepVo& next) {
    auto area = getWidget("wtPhysical");
    const bool open =
        app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForceLand);
    area->setVisible(open);
    if (!open) {
        return;
    }
    // Makes each of the two stamina cells once. They are held apart from mAttItemCacheArr, so the
    // loop that hides surplus attribute cells doesn't touch them.
    auto make = [&](std::shared_ptr<engine::Widget>& cell, const char* name) {
        if (!cell) {
            cell = getWidget("wtAttTemplate")->clone();
            cell->setName(name);
            area->addChild(cell);
        }
    };
    make(mMaxPhysicalItem, "maxPhysical");
    make(mCastPhysicalItem, "castPhysical");
    auto rise = [](int64_t now, int64_t then) {
        return then > now ? std::optional<int64_t>(then - now) : std::nullopt;
    };
    // The fourth line of the grid, left and right.
    setAttItem(mMaxPhysicalItem, 6, LanguageUtil::getLanguage(kMaxPhysicalText), std::to_string(cur.getMaxPhysical()),
               rise(cur.getMaxPhysical(), next.getMaxPhysical()), kPhysicalColor);
    // Cast and range are multiplied before comparing, so a rise in either can show: 5 times 4
    // against 5 times 6 reads 20 with a rise of 10.
    const int64_t cast = cur.getCastPhysical() * cur.getRangePhysical();
    setAttItem(mCastPhysicalItem, 7, LanguageUtil::getLanguage(kCastPhysicalText), std::to_string(cast),
               rise(cast, next.getCastPhysical() * next.getRangePhysical()), kPhysicalColor);
}

void CampStepView::onAwardItemChangeHandler(const CampStepVo& cur) {
    auto area = getWidget("wtAward");
    auto tpl = getWidget("wtItemTeamplate");
    const auto& awards = cur.getAwardList();
    const size_t n = awards.size();
    const bool highest = service<CampHallManager>().isMaxLevel(cur.getLevel());
    const double width = area->getSize().width;
    for (size_t i = 0; i < n; ++i) {
        // The index rises by one and the pool grows with it, so at most one clone is missing at
        // each step.
        if (i == mAwardItemCacheArr.size()) {
            auto cell = tpl->clone();
            cell->setName("award" + std::to_string(i + 1));
            area->addChild(cell);
            mAwardItemCacheArr.push_back(cell);
        }
        const auto& cell = mAwardItemCacheArr[i];
        cell->setVisible(true);
        // Centres the row in the area. With a width of 600, an item width of 100 and four awards,
        // the cells stand at x = 150, 250, 350 and 450.
        cell->setPosition((width - mAwardItemWidth * double(n)) / 2 + mAwardItemWidth / 2 + mAwardItemWidth * double(i),
                          tpl->getPosition().y);
        // Has to be asked before getItem, after which the cell holds a grid in either case. The
        // shadow and order are set only on a grid that wasn't there before.
        const bool fresh = PropsGrid::findItem(*cell) == nullptr;
        PropsGrid& grid = PropsGrid::getItem(cell);
        if (fresh) {
            grid.setIsShowShadow(true);
            grid.setOrder(10);
        }
        grid.setDataByPropsVo(awards[i], std::nullopt);
        // The rank's awards are marked with wtGet only at the top rank; the flag is set both ways
        // because cells are reused.
        cell->seekByName("wtGet")->setVisible(highest);
    }
    for (size_t i = n; i < mAwardItemCacheArr.size(); ++i) {
        mAwardItemCacheArr[i]->setVisible(false);
    }
}

// Shows either the go button or the finish mark and adds the row to the totals. Call it once per
// refresh for each condition that applies; a second call would count the condition twice, and a
// hidden row must skip it.
void CampStepView::setRow(const std::shared_ptr<engine::Widget>& row, bool met) {
    row->seekByName("btnGo")->setVisible(!met);
    row->seekByName("imgFinish")->setVisible(met);
    ++mMaxNum;
    mCusNum += met ? 1 : 0;
}

void CampStepView::onUpdateLevelConditionHandler() {
    auto row = getWidget("wtstep1");
    const auto& info = service<CampHallManager>().getStepInfo();
    // Without a required level the need is 0, which fills the bar through percentOf, yet the
    // condition stays unmet because met also asks for needLev.
    const int64_t need = info && info->needLev ? *info->needLev : 0;
    const int64_t own = role().getLevel();
    // Nothing counts as met before the first rank record.
    const bool met = info && info->needLev && own >= need;
    std::string text = LanguageUtil::getLanguage(kLevelText, need);
    // The language text carries its colour as a hex code inside the markup. An unmet level swaps
    // that code for another; a text without the code is left as it is.
    if (!met) {
        replaceAll(text, "1d6309", "c42323");
    }
    row->seek<engine::RichLabel>("richLev")->setText(text);
    row->seek<engine::Label>("labLevpb")->setText(std::to_string(own) + "/" + std::to_string(need));
    row->seek<engine::ProgressBar>("levpb")->setPercent(percentOf(own, need, true));
    setRow(row, met);
}

void CampStepView::onUpdataCustomViewHandler(const CampStepVo& cur) {
    auto row = getWidget("wtstep3");
    const int64_t taskId = cur.getNeedTask();
    // A rank without a task hides the row and returns before setRow, so the task isn't counted as
    // a condition. Clearing mTaskFuncId makes onTaskGo do nothing.
    if (taskId <= 0) {
        row->setVisible(false);
        mTaskFuncId = 0;
        return;
    }
    row->setVisible(true);
    // The task row takes the second slot, and the dungeon row is later placed in the third.
    row->setPosition(row->getPosition().x, mItemPosYArr[1]);
    const CampStepTaskVo* task = service<CampHallManager>().getStepTaskCfgInfo(taskId);
    row->seek<engine::RichLabel>("richName")->setText(task ? task->getName() : std::string());
    mTaskFuncId = task ? task->getFuncId() : 0;
    const auto& info = service<CampHallManager>().getStepInfo();
    onUpdataCustomConditionHandler(info ? info->taskInfo.count : 0, info ? info->taskInfo.maxCount : 0);
}

void CampStepView::onUpdataCustomConditionHandler(int64_t count, int64_t target) {
    auto row = getWidget("wtstep3");
    const bool hasRecord = service<CampHallManager>().getStepInfo().has_value();
    // At the top rank the task counts as met whatever the numbers say. Below it a record is
    // required, since without one both numbers are 0 and 0 >= 0 would pass.
    const bool met = service<CampHallManager>().isMaxLevel(service<CampHallManager>().getStep()) || (hasRecord && count >= target);
    row->seek<engine::ProgressBar>("conditionpb")->setPercent(percentOf(count, target, false));
    row->seek<engine::Label>("labTaskpb")->setText(std::to_string(count) + "/" + std::to_string(target));
    setRow(row, met);
}

void CampStepView::onUpdateDupConditionHandler(const CampStepVo& cur, double posY) {
    auto row = getWidget("wtstep2");
    row->setPosition(row->getPosition().x, posY);
    const auto& info = service<CampHallManager>().getStepInfo();
    // Follows the same rule as the task: met at the top rank, otherwise only when a record exists
    // and its isBattle is set.
    const bool met = service<CampHallManager>().isMaxLevel(service<CampHallManager>().getStep()) || (info && info->isBattle);
    row->seek<engine::RichLabel>("labFight")
        ->setText(ExtendString::formatFightNumColorTxt(double(cur.getDupFight()), 0.1, kFightText, true));
    const DupBaseVo* dup = app().modules().get<DupMainManager>().getDupBaseVo(cur.getNeedDup());
    row->seek<engine::RichLabel>("richDup")
        ->setText(LanguageUtil::getLanguage(kDupText, dup ? std::string(dup->getName()) : std::string()));
    setRow(row, met);
}

bool CampStepView::isCanLevelUp() const {
    // The test for a positive total covers the time before any row has been counted, when 0 >= 0
    // would otherwise allow a step up.
    return !service<CampHallManager>().isMaxLevel(service<CampHallManager>().getStep()) && mMaxNum > 0 && mCusNum >= mMaxNum && service<CampHallManager>().getStepInfo();
}

void CampStepView::updateBtnUpFlagState(const CampStepVo& cur) {
    auto mark = [](const std::shared_ptr<engine::Widget>& btn, bool on) {
        if (on) {
            ThingTipIcon::show(btn, btn->getSize().width - 8, 8);
        } else {
            ThingTipIcon::hide(btn);
        }
    };
    mark(getWidget("btnUp"), isCanLevelUp());
    const auto& info = service<CampHallManager>().getStepInfo();
    const bool finished = info && info->isBattle;
    // Marks the dungeon button when the dungeon is all that is left and the player's fight value
    // reaches the rank's figure. With three conditions and two met, an unfinished dungeon must be
    // the missing one, so comparing with the total less one is enough.
    const bool ready = info && !finished && mCusNum >= mMaxNum - 1 && role().getFight() >= cur.getDupFight();
    mark(getWidget("wtstep2")->seekByName("btnGo"), ready);
}

void CampStepView::onClickStepUpHandler() {
    GuideManager& guide = app().modules().get<GuideManager>();
    const int64_t step = guide.getCurrentGuideStepId();
    // While a tutorial hint is active outside steps Four and Five, a tap that can't step up is
    // reported as a tap on the guide mask, not answered with the not-met message.
    if (mGuide && step != Step::Four && step != Step::Five && !isCanLevelUp()) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    if (mCusNum < mMaxNum || !service<CampHallManager>().getStepInfo()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNotMetText));
        return;
    }
    // Only sends the request; nothing is redrawn here, as the screen follows the listened events.
    // The tutorial is moved on after the request has gone out.
    service<CampHallManager>().dispatchEvent(E::CS_STEP_UP);
    updateGuide();
}

void CampStepView::onLevelGo() {
    TablePtr params = DynTable::make();
    params->set("showType", DynValue(int64_t(4)));
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Daily, DynValue(params));
}

void CampStepView::onDupGo() {
    // The rank is looked up at the moment of the tap, so the dungeon entered belongs to the
    // current rank even after a promotion.
    const CampStepVo* cur = service<CampHallManager>().getStepCfgInfo(service<CampHallManager>().getStep());
    if (cur == nullptr) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::REQUEST_ENTER_DUP, cur->getNeedDup(), int(DupConst::EnterType::View));
}

void CampStepView::onTaskGo() {
    // Zero stands for no task or a task without a config row; in both cases the tap does nothing.
    if (mTaskFuncId > 0) {
        app().modules().get<OpenLinkUtil>().open(mTaskFuncId);
    }
}

void CampStepView::onGuideUpdate() { checkGuide(); }

void CampStepView::checkGuide() {
    GuideManager& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() != GuideConst::GuideType::CampPost) {
        return;
    }
    // When the conditions are already met at step Three there is no need to point at the dungeon.
    // The flag is set first because updateGuide returns at once without it.
    if (isCanLevelUp() && guide.getCurrentGuideStepId() == Step::Three) {
        mGuide = true;
        updateGuide();
    }
    // Read again rather than reused, since updateGuide above may have moved the tutorial from
    // Three to Four.
    const int64_t step = guide.getCurrentGuideStepId();
    Guide& arrow = app().modules().get<Guide>();
    if (step == Step::Four) {
        mGuide = true;
        arrow.showGuideView(getWidget("btnUp"), GuideConst::DirectionType::Left, false, true);
    } else if (step == Step::Three) {
        mGuide = true;
        // Guide updates can arrive repeatedly at the same step, so an existing effect is kept
        // instead of stacking another. On a button of 80 by 40 it sits at (40, 20).
        if (!mGuideEffect) {
            auto go = getWidget("wtstep2")->seekByName("btnGo");
            mGuideEffect = app().modules().get<UIEffectManager>().play(kGuideEffect, go);
            if (mGuideEffect) {
                mGuideEffect->setPosition(go->getSize().width / 2, go->getSize().height / 2);
                mGuideEffect->setOrder(99);
            }
        }
    } else if (step == Step::Five) {
        mGuide = true;
        arrow.showGuideView(mBtnClose, GuideConst::DirectionType::Right);
    }
}

void CampStepView::updateGuide() {
    if (!mGuide) {
        return;
    }
    const int64_t step = app().modules().get<GuideManager>().getCurrentGuideStepId();
    if (step == Step::Three) {
        // The effect points at the dungeon button and belongs to step Three, so it goes before
        // step Four is announced.
        disposeGuideEffect();
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, Step::Four, std::optional<bool>(true),
                                           std::optional<bool>(true), std::nullopt);
    } else if (step == Step::Four) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, Step::Five, std::optional<bool>(true),
                                           std::optional<bool>(true), std::nullopt);
    }
    // Cleared whichever step was current, so another call does nothing until checkGuide sets the
    // flag again.
    mGuide = false;
}

// Covers the pooled attribute cells only; the two stamina cells are not included even when
// visible.
std::vector<std::shared_ptr<engine::Widget>> CampStepView::shownAttItems() const {
    std::vector<std::shared_ptr<engine::Widget>> out;
    for (const auto& cell : mAttItemCacheArr) {
        if (cell->isVisible()) {
            out.push_back(cell);
        }
    }
    return out;
}

void CampStepView::releaseAwards() {
    for (const auto& cell : mAwardItemCacheArr) {
        // Uses findItem so that a cell without a grid is skipped rather than given one just to be
        // cached. The cell widgets themselves stay in the pool for the next activation.
        if (PropsGrid* grid = PropsGrid::findItem(*cell)) {
            grid->cache();
        }
    }
}

void CampStepView::disposeGuideEffect() { UIEffectManager::disposeIfLive(mGuideEffect); }
