/*
 * Runs the daily quiz window between the player's taps and PersonExamManager. A start request
 * leads to question events, each of which fills the answer slots, sets the right slot and restarts
 * the countdown; a tap is judged here at once and its request is handed to the model with a delay;
 * score events move the bar and a result event closes the window. clickMask is the lock between
 * questions: a tap sets it and the next known question lifts it. mIsHasAsk turns true with the
 * first question, and from then on the ranking is blocked and closing asks for confirmation.
 */
#include "game/exam/view/PersonExamView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/exam/model/ExamConst.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

namespace {
PersonExamManager& model() { return app().modules().get<PersonExamManager>(); }
using Ev = PersonExamManager::EventName;

constexpr int64_t kRulesText = 4103;
constexpr int64_t kLeaveText = 4107;
constexpr int64_t kVipText = 4108;
constexpr int64_t kNumberText = 4111;
constexpr int64_t kStreakText = 4112;
constexpr int64_t kTimeText = 4113;
constexpr int64_t kOneKeyText = 4116;
constexpr int64_t kRankLockedText = 4117;
constexpr double kTierCellScale = 0.8;
constexpr int64_t kRightDelayMs = 1000;
constexpr int64_t kWrongDelayMs = 2000;

std::string slotName(int slot) { return "awserCon_" + std::to_string(slot); }
std::string tierName(int tier) { return "scoreBg_" + std::to_string(tier); }
} // namespace

// Maps the score to the bar piecewise: the tier picks two neighbouring stops in PB_PROSS, and the
// points between the two tiers are stretched over the gap between those stops. For example, with
// tiers at 100 and 200 points and stops at 50 and 100, a score of 151 gives a ratio of 0.5 and 50
// + floor(25.5) = 75; on a bar of 500 the marker then stands at 0.15 of the width.
PersonExamView::BarPosition PersonExamView::barPosition(int64_t score, const PersonExamManager& m) {
    const auto& B = ExamConst::PB_PROSS;
    const int level = m.getAwardLvByScore(score);
    // Both l and l + 1 are read below, so the index stops at the last stop but one; the tier in
    // the result keeps the unclamped level.
    const size_t l = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(B.size()) - 2));
    const double span = static_cast<double>(m.getScoreByAwardLv(level + 1) - m.getScoreByAwardLv(level));
    // Two tiers at equal points (or the last tier) leave the bar where the tier stands.
    const double ratio = span > 0 ? (B[l + 1] - B[l]) / span : 0;
    double value = B[l] + std::floor(static_cast<double>(score - m.getScoreByAwardLv(level)) * ratio);
    BarPosition out;
    out.tier = level;
    if (score >= static_cast<int64_t>(ExamConst::PB_MAX) || value > ExamConst::PB_MAX) {
        value = ExamConst::PB_MAX;
    }
    out.value = value;
    out.markerFraction = value / ExamConst::PB_MAX;
    return out;
}

void PersonExamView::configUI() {
    BaseViewT104::configUI();
    setTitle("exam");
}

// The root covers the screen at any width; the panel stands in its middle.
void PersonExamView::onShow(const ViewArgs& args) {
    BaseViewT104::onShow(args);
    const engine::Size screen = getUI()->getSize();
    getWidget("conMain")->setPosition(screen.width / 2, screen.height / 2);
}

// The prop cells set up by initAwards are handed to cache() before the base class clears; a tier
// that got no cell is skipped.
void PersonExamView::clearCache() {
    for (int tier = 1; tier <= kTiers; ++tier) {
        if (auto cell = getWidget(tierName(tier))->seekByName("grid")) {
            if (PropsGrid* grid = PropsGrid::findItem(*cell)) {
                grid->cache();
            }
        }
    }
    BaseViewT104::clearCache();
}

void PersonExamView::active(const ViewArgs& args) {
    BaseViewT104::active(args);
    initView();
}

bool PersonExamView::deactive() {
    stopCountdown();
    return BaseViewT104::deactive();
}

void PersonExamView::initView() {
    mIsHasAsk = false;
    mCurScore = 0;
    initAwards();
    getWidget("examCon")->setVisible(false);
    getWidget("decCon")->setVisible(true);
    getWidget<engine::ProgressBar>("scorePb")->setValue(0);
    getWidget<engine::Label>("scoreLab")->setText("0");
    auto marker = getWidget("curScoreImg");
    const auto bg = getWidget("scorePbBg");
    marker->setPosition(bg->getPosition().x, marker->getPosition().y);
    marker->setVisible(false);
    // A mask left on by the last answer would block the taps of a new run.
    getWidget("clickMask")->setSwallowTouches(false);
    getWidget<engine::Label>("oneKeyLab")->setText(LanguageUtil::getLanguage(kOneKeyText));
    const bool oneKey = app().modules().get<RoleManager>().getRoleBaseVo().getLevel() >= ExamConst::VIP_ROLE_LV;
    auto oneKeyBtn = getWidget("oneKeyBtn");
    oneKeyBtn->setVisible(oneKey);
    // The start button alone stands in the middle, beside the one-key button otherwise.
    auto begin = getWidget("beginBtn");
    const auto dec = getWidget("decCon");
    // With a panel 600 wide and a button 200 wide, x is 80 beside the one-key button, ending 20
    // short of the middle, and 200 when the start button stands alone.
    begin->setPosition(oneKey ? dec->getSize().width / 2 - begin->getSize().width - 20
                              : (dec->getSize().width - begin->getSize().width) / 2,
                       begin->getPosition().y);
}

// Tiers count from 1 in the widget names and from 0 in the list. A list shorter than kTiers leaves
// the remaining marks without a new prop cell, rows beyond kTiers are not shown, and only the
// first item of a tier's award list appears.
void PersonExamView::initAwards() {
    const auto& tiers = model().getExamAwardBaseVoList();
    PropsManager& props = app().modules().get<PropsManager>();
    for (int tier = 1; tier <= kTiers; ++tier) {
        auto mark = getWidget(tierName(tier));
        if (static_cast<size_t>(tier) <= tiers.size()) {
            const PersonExamAwardBaseVo& row = *tiers[static_cast<size_t>(tier - 1)];
            PropsGrid& grid = PropsGrid::getItem(mark->seekByName("grid"));
            const int64_t tid = row.getAwardIDList().empty() ? 0 : row.getAwardIDList().front();
            grid.setDataByPropsBaseVo(props.getPropsBaseVoByTid(tid), row.getAwardCount(),
                                      TipsConst::PropsTipsSource::JustLook);
            grid.setScale(kTierCellScale);
            grid.setIsShowNumLabel(false);
        }
        mark->seekByName("gotImg")->setVisible(false);
        mark->seekByName("maskImg")->setVisible(false);
    }
    getWidget<engine::Label>("decLab")->setText(LanguageUtil::getLanguage(kRulesText));
}

void PersonExamView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent<&PersonExamView::onClickBeginHandler>(getWidget("beginBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&PersonExamView::onClickOneKeyHandler>(getWidget("oneKeyBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&PersonExamView::onClickRankHandler>(getWidget("rankBtn"), engine::WidgetEvents::Clicked);
    for (int slot = 1; slot <= kSlots; ++slot) {
        bindEvent(getWidget(slotName(slot)), engine::WidgetEvents::Clicked,
                  [this, slot](const engine::WidgetEvent&) { onClickAwserHandler(slot); });
    }
}

void PersonExamView::addAllGlobalEventHandler() {
    BaseViewT104::addAllGlobalEventHandler();
    PersonExamManager& m = model();
    m.addEventListener<&PersonExamView::onUpdateExamInfoHandler>(Ev::UPDATE_EXAM_INFO, this);
    m.addEventListener<&PersonExamView::onUpdateExamScoreHandler>(Ev::UPDATE_EXAM_SCORE, this);
    m.addEventListener<&PersonExamView::onUpdateExamResultHandler>(Ev::UPDATE_EXAM_RESULT, this);
}

// Mirrors addAllGlobalEventHandler pair by pair. Either the modules or the model may be absent at
// this point, so each is tested before use.
void PersonExamView::removeAllGlobalEventHandler() {
    if (ModulesDefine* modules = liveModules()) {
        if (auto* m = modules->find<PersonExamManager>()) {
            m->removeEventListener<&PersonExamView::onUpdateExamInfoHandler>(Ev::UPDATE_EXAM_INFO, this);
            m->removeEventListener<&PersonExamView::onUpdateExamScoreHandler>(Ev::UPDATE_EXAM_SCORE, this);
            m->removeEventListener<&PersonExamView::onUpdateExamResultHandler>(Ev::UPDATE_EXAM_RESULT, this);
        }
    }
    BaseViewT104::removeAllGlobalEventHandler();
}

// The question panel opens without waiting for a reply; its content comes with UPDATE_EXAM_INFO.
// mIsHasAsk is not set here, so closing before the first question needs no confirmation.
void PersonExamView::onClickBeginHandler() {
    model().reqExamBegin();
    getWidget("examCon")->setVisible(true);
    getWidget("decCon")->setVisible(false);
    getWidget("curScoreImg")->setVisible(true);
}

void PersonExamView::onClickOneKeyHandler() {
    if (app().modules().get<RoleManager>().getRoleBaseVo().getVipLv() >= ExamConst::VIP_LV) {
        model().reqExamQuick();
    } else {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kVipText));
    }
}

void PersonExamView::onClickRankHandler() {
    if (mIsHasAsk) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kRankLockedText));
        return;
    }
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Rank);
}

void PersonExamView::onUpdateExamInfoHandler(const ExamInfoRecord& info) {
    const PersonExamBaseVo* question = model().getExamBaseVoById(info.examId);
    getWidget<engine::Label>("questionLab")->setText(question ? std::string(question->getQuestion()) : std::string());
    // All slots are wiped first: a question may be unknown or have fewer answers than slots, and
    // the flags of the previous answer are still showing.
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto w = getWidget(slotName(slot));
        w->seekByName("selectedImg")->setVisible(false);
        w->seekByName("flagImg")->setVisible(false);
        w->seek<engine::Label>("awserLab")->setText("");
    }
    mRightSlot = 0;
    if (question) {
        for (const auto& answer : question->getAllAnswer()) {
            // An answer numbered outside 1 to kSlots has no widget and is left out.
            if (answer.index >= 1 && answer.index <= kSlots) {
                getWidget(slotName(answer.index))->seek<engine::Label>("awserLab")->setText(answer.words);
            }
        }
        mRightSlot = question->getAnswerIndex();
    }
    auto streak = getWidget<engine::Label>("rightCountLab");
    streak->setVisible(info.right > 0);
    streak->setText(LanguageUtil::getLanguage(kStreakText, int64_t(info.right)));
    getWidget<engine::Label>("titleLab")->setText(LanguageUtil::getLanguage(kNumberText, int64_t(info.index)));
    // Each question starts its own timer, so the previous one is killed before its id is
    // overwritten.
    stopCountdown();
    mEndTimeId = setTimer(1, [this] { step(); });
    showCountdown(info.endTime - app().gameManager().getClientTime());
    // A question the bank lacks cannot be judged: its answers stay blocked until the next one.
    getWidget("clickMask")->setSwallowTouches(question == nullptr);
    mIsHasAsk = true;
}

void PersonExamView::showCountdown(int64_t remaining) {
    getWidget<engine::Label>("endTimeLab")->setText(LanguageUtil::getLanguage(kTimeText, std::max<int64_t>(remaining, 0)));
}

// Works the remaining time out afresh from the model's end time and the client clock, so a late
// tick causes no drift. At zero the timer stops and the label stays at 0; nothing is sent from
// here.
void PersonExamView::step() {
    const int64_t remaining = model().getEndTime() - app().gameManager().getClientTime();
    if (remaining <= 0) {
        stopCountdown();
    }
    showCountdown(remaining);
}

void PersonExamView::stopCountdown() {
    if (mEndTimeId) {
        killTimer(*mEndTimeId);
        mEndTimeId.reset();
    }
}

// With right slot 2 and a tap on 3, slot 3 gets the selection and the wrong flag, slot 2 gets the
// right flag, and the request is scheduled with kWrongDelayMs, twice the delay of a right answer.
void PersonExamView::onClickAwserHandler(int slot) {
    auto mask = getWidget("clickMask");
    if (mask->isSwallowTouches() || mRightSlot == 0) {
        return;
    }
    // Locks before the answer is judged, so a second tap on any slot returns above.
    mask->setSwallowTouches(true);
    const bool right = slot == mRightSlot;
    auto chosen = getWidget(slotName(slot));
    chosen->seekByName("selectedImg")->setVisible(true);
    auto flag = chosen->seek<engine::Picture>("flagImg");
    flag->loadTexture(right ? kRightFlag : kWrongFlag);
    flag->setVisible(true);
    if (!right && mRightSlot >= 1 && mRightSlot <= kSlots) {
        auto rightFlag = getWidget(slotName(mRightSlot))->seek<engine::Picture>("flagImg");
        rightFlag->loadTexture(kRightFlag);
        rightFlag->setVisible(true);
    }
    model().reqExamSelectAfter(slot, right ? kRightDelayMs : kWrongDelayMs, !right);
}

void PersonExamView::onUpdateExamScoreHandler(const int64_t& score) {
    const BarPosition pos = barPosition(score, model());
    getWidget<engine::ProgressBar>("scorePb")->setValue(pos.value);
    const auto bg = getWidget("scorePbBg");
    auto marker = getWidget("curScoreImg");
    marker->setPosition(bg->getPosition().x + bg->getSize().width * pos.markerFraction, marker->getPosition().y);
    mCurScore = score;
    getWidget<engine::Label>("scoreLab")->setText(std::to_string(score));
    // Marks are only switched on here; initAwards is what clears them. The cap keeps a level above
    // kTiers from asking for a mark beyond the seventh.
    for (int tier = 1; tier <= std::min(pos.tier, kTiers); ++tier) {
        auto mark = getWidget(tierName(tier));
        mark->seekByName("gotImg")->setVisible(true);
        mark->seekByName("maskImg")->setVisible(true);
    }
}

void PersonExamView::onUpdateExamResultHandler(const ExamResultRecord&) { close(); }

// Before the first question the window closes at once. Afterwards the request to end the quiz goes
// out, and the window closes from here, only if the player confirms.
void PersonExamView::onBtnCloseClickedHandler() {
    if (!mIsHasAsk) {
        close();
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kLeaveText);
    data.sender = this;
    data.yesCallback = [this] {
        model().reqExamOver();
        close();
    };
    app().modules().get<Alert>().show(std::move(data));
}
