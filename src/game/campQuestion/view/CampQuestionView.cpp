/*
 * Draws the quiz as one of three pages: waiting, question or finish. Activation and the manager's
 * state and finish events meet in onStateChangeHandler, which picks the page from the data held by
 * CampQuestionManager; the view keeps no copy of the question or result. A new question redraws
 * the living page, and a result then swaps its tip and countdown for the right answer until the
 * next question swaps them back. Three separate timers drive the start, answer and next-question
 * countdowns, and deactive stops them all. Keyboard events move the whole block up or back to
 * mInitY.
 */
#include "game/campQuestion/view/CampQuestionView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/campQuestion/CampQuestionEvents.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/sdk/SdkEvents.h"

namespace {
namespace C = CampQuestionConst;
using E = CampQuestionManager::LocalEvent;
int64_t campQuestionViewNow() { return AppContext::current().gameManager().getClientTime(); }
void debugLog(const std::string& line) {
    DebugManager::log(AppContext::current(), DebugManager::DebugLogType::System, line);
}
// The seconds are a duration, so they are formatted in UTC to keep a local time offset out: 95
// gives "01:35".
std::string campQuestionViewMmss(int64_t seconds) { return TimeUtil::timeConversion(seconds, "mm:ss", TimeUtil::Zone::Utc); }
constexpr const char* kOptionColour = "#462d23";
constexpr const char* kRightColour = "#229904";
constexpr double kTickGap = 5;
constexpr double kTickY = 15;
// The pages exclude one another. A new page has to be listed here, or showPage will neither show
// nor hide it.
constexpr std::string_view kPages[] = {"wtReady", "wtLiving", "wtFinish"};
} // namespace

void CampQuestionView::configUI() {
    View::configUI();
    // Held here: it moves from one option label to another.
    mRightIcon = getWidget("wtSel")->seek<engine::Picture>("iconRight");
    getWidget<engine::Label>("labFinish")->setText(LanguageUtil::getLanguage(kFinishText));
    // Taken before any keyboard move, as resetPositionHgiht returns the block to this height.
    mInitY = getUI()->getPosition().y;
}

// Lets go of the tick along with the rest of the cached widgets. showLivingView and
// updateResultStr test mRightIcon for null because of this.
void CampQuestionView::clearCache() {
    View::clearCache();
    mRightIcon.reset();
}

void CampQuestionView::active(const ViewArgs& args) {
    View::active(args);
    AppContext::current().globalEvents().dispatchEvent(Event::CAMP_QUESTION_VIEW_OPEN);
    service<CampQuestionManager>().setChatShowState(false, true);
    // The listeners report changes only, so a view opened in the middle of the quiz has to draw
    // the current state itself.
    onStateChangeHandler();
}

bool CampQuestionView::deactive() {
    const bool done = View::deactive();
    AppContext::current().globalEvents().dispatchEvent(Event::CAMP_QUESTION_VIEW_EIXT);
    // The timer callbacks hold a bare this, so none may keep running once the view is inactive.
    stopTimer(mStartTimeTimerId);
    stopTimer(mNextTimeTimerId);
    stopTimer(mResultTimeTimerId);
    UIEffectManager::disposeIfLive(mTimeEffect);
    return done;
}

void CampQuestionView::bindAllEvents() { View::bindAllEvents(); }

void CampQuestionView::unbindAllEvents() { View::unbindAllEvents(); }

void CampQuestionView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampQuestionView::onPhoneKeyboardChangeHandler>(Event::PHONE_KEYBORAD_CHANGE);
    addGlobalEventHandler<&CampQuestionView::onKeyboardChangeHandler>(Event::CHAT_KEYBOARD_CHNAGE);
    CampQuestionManager& m = service<CampQuestionManager>();
    // State change and finish share one handler, which checks for a finish record first, so the
    // order in which the two events arrive does not matter.
    m.addEventListener<&CampQuestionView::onStateChangeHandler>(E::CAMP_STATE_CHANGE, this);
    m.addEventListener<&CampQuestionView::onStateChangeHandler>(E::CAMP_FINISH, this);
    m.addEventListener<&CampQuestionView::showLivingView>(E::CAMP_QUESTION_CHANGE, this);
    m.addEventListener<&CampQuestionView::onUpdateResultHandler>(E::CAMP_RESULT_CHANGE, this);
}

// Mirrors the four manager listeners added above, with the same pairs of event and method. A
// listener added there needs its counterpart here, or the manager keeps calling this view.
void CampQuestionView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    CampQuestionManager& m = service<CampQuestionManager>();
    m.removeEventListener<&CampQuestionView::onStateChangeHandler>(E::CAMP_STATE_CHANGE, this);
    m.removeEventListener<&CampQuestionView::onStateChangeHandler>(E::CAMP_FINISH, this);
    m.removeEventListener<&CampQuestionView::showLivingView>(E::CAMP_QUESTION_CHANGE, this);
    m.removeEventListener<&CampQuestionView::onUpdateResultHandler>(E::CAMP_RESULT_CHANGE, this);
}

// Nothing moves here. The new state is handed to ChatManager, and the move follows in
// onKeyboardChangeHandler through CHAT_KEYBOARD_CHNAGE.
void CampQuestionView::onPhoneKeyboardChangeHandler(bool up) {
    debugLog(std::string("campQuestion phone keyboard ") + (up ? "up" : "down"));
    modules().get<ChatManager>().setKeyboardUp(up);
}

// The chat reports a change only when the stored state changes.
void CampQuestionView::onKeyboardChangeHandler() {
    if (PlatformUtil::isWin32()) {
        return;
    }
    if (modules().get<ChatManager>().getKeyboardState()) {
        setPositionHight();
    } else {
        resetPositionHgiht();
    }
}

// The height is scaled to screen size before it is subtracted: a block 200 high at scale 1.5 takes
// 300, so a keyboard position of 900 gives y = 600. The result does not depend on the present y,
// so repeated calls do not add up.
void CampQuestionView::setPositionHight() {
    const auto block = getWidget("wt1");
    const double height = block->getSize().height * block->getScreenScale().y;
    const double y = service<CampQuestionManager>().getKeyboardUpPosition() - height;
    getUI()->setPosition(getUI()->getPosition().x, y);
    debugLog("campQuestion above the keyboard y = " + std::to_string(y));
}

void CampQuestionView::resetPositionHgiht() {
    getUI()->setPosition(getUI()->getPosition().x, mInitY);
    debugLog("campQuestion back to y = " + std::to_string(mInitY));
}

void CampQuestionView::showPage(std::string_view page) {
    for (std::string_view name : kPages) {
        getWidget(name)->setVisible(name == page);
    }
}

// A finish record wins over any state. Without one, a missing state counts as Ready, and every
// state other than Ready shows the living page.
void CampQuestionView::onStateChangeHandler() {
    if (service<CampQuestionManager>().getCusFinishInfo()) {
        onFinishHandler();
        return;
    }
    if (service<CampQuestionManager>().getCusQuestionStateInfo().state.value_or(C::PartyState::Ready) == C::PartyState::Ready) {
        showReadyView();
    } else {
        showLivingView();
    }
}

void CampQuestionView::showReadyView() {
    showPage("wtReady");
    updateReadyInfo();
}

void CampQuestionView::updateReadyInfo() {
    stopTimer(mStartTimeTimerId);
    // A missing next time counts as 0, which makes the difference negative and shows "00:00"
    // without a timer.
    const int64_t start = service<CampQuestionManager>().getCusQuestionStateInfo().nextStateTime.value_or(0) - campQuestionViewNow();
    auto label = getWidget<engine::Label>("labReadyTime");
    if (start < 0) {
        label->setText("00:00");
        return;
    }
    label->setText(campQuestionViewMmss(start));
    // Two ticks a second keep the shown second close to the clock, since showReadyLeft computes
    // the time anew instead of counting ticks.
    mStartTimeTimerId = setTimer(0.5, [this] { showReadyLeft(); });
}

// Read again from the server clock, so that late ticks catch up.
void CampQuestionView::showReadyLeft() {
    const int64_t left = service<CampQuestionManager>().getCusQuestionStateInfo().nextStateTime.value_or(0) - campQuestionViewNow();
    getWidget<engine::Label>("labReadyTime")->setText(campQuestionViewMmss(std::max<int64_t>(left, 0)));
    if (left <= 0) {
        stopTimer(mStartTimeTimerId);
    }
}

// Undoes what onUpdateResultHandler and updateResultStr changed for the previous question: the tip
// and countdown return, the answer line and the tick go.
void CampQuestionView::showLivingView() {
    showPage("wtLiving");
    getWidget("labTip")->setVisible(true);
    getWidget("wtNextTip")->setVisible(true);
    getWidget("wtRight")->setVisible(false);
    if (mRightIcon) {
        mRightIcon->setVisible(false);
    }
    onUpdataTitleDateHandler();
}

void CampQuestionView::onUpdataTitleDateHandler() {
    CampQuestionManager& m = service<CampQuestionManager>();
    const auto& question = m.getCusQuestion();
    if (!question) {
        return;
    }
    getWidget<engine::RichLabel>("richHeadLine")
        ->setText(LanguageUtil::getLanguage(kHeadLineText, question->index,
                                            std::to_string(question->correctNum) + "/" +
                                                std::to_string(C::QUESTION_NUM)));
    auto title = getWidget<engine::RichLabel>("richTitle");
    const CampQuestionVo* vo = m.getQuestionCfgVo(question->id);
    if (vo == nullptr) {
        title->setText(LanguageUtil::getLanguage(kUnknownQuestionText) + std::to_string(question->id));
        return;
    }
    title->setText(vo->getQuestionDesc());
    auto sel = getWidget("wtSel");
    auto tip = getWidget<engine::Label>("labTip");
    if (vo->getType() == C::QuestionType::Select) {
        sel->setVisible(true);
        tip->setText(LanguageUtil::getLanguage(kSelectTipText));
        const auto& options = vo->getQuestionOpt();
        // Labels are filled by optId but hidden by position, so the ids must run from 1 without
        // gaps. With options 1, 2 and 3, labSel1 to labSel3 are filled and the fourth pass hides
        // labSel4.
        for (int i = 1; i <= kOptionLabels; ++i) {
            const size_t at = size_t(i - 1);
            if (at < options.size()) {
                const CampQuestionVo::Option& option = options[at];
                if (auto label = sel->seek<engine::Label>("labSel" + std::to_string(option.optId))) {
                    label->setVisible(true);
                    label->setText(std::to_string(option.optId) + "." + option.optDesc);
                    // The label may still have the right-answer colour that updateResultStr gave
                    // it for an earlier question.
                    Color::setLabelColor(*label, kOptionColour);
                }
            } else {
                sel->seek<engine::Label>("labSel" + std::to_string(i))->setVisible(false);
            }
        }
    } else {
        tip->setText(LanguageUtil::getLanguage(kFillTipText));
        sel->setVisible(false);
    }
    udpateNextTime();
    // The effect is started once and stays for the following questions; deactive disposes of it.
    if (!mTimeEffect) {
        auto holder = getWidget("wtEffect");
        mTimeEffect = modules().get<UIEffectManager>().play(kTimeEffect, holder);
        if (mTimeEffect) {
            mTimeEffect->setPosition(holder->getSize().width / 2, holder->getSize().height / 2);
        }
    }
}

// Reads the clock once and then counts down locally: a finishTime of 1030 at 1018 starts at 12,
// and each tick takes off 1 until 0 stops the timer.
void CampQuestionView::udpateNextTime() {
    const auto& question = service<CampQuestionManager>().getCusQuestion();
    mAnswerLeft = question ? question->finishTime - campQuestionViewNow() : 0;
    // An older timer may still run here. It ends itself on its next tick, because mAnswerLeft is
    // already 0 or less.
    if (mAnswerLeft <= 0) {
        showAnswerLeft(0);
        return;
    }
    stopTimer(mNextTimeTimerId);
    showAnswerLeft(mAnswerLeft);
    mNextTimeTimerId = setTimer(1.0, [this] {
        --mAnswerLeft;
        showAnswerLeft(mAnswerLeft);
        if (mAnswerLeft <= 0) {
            stopTimer(mNextTimeTimerId);
        }
    });
}

// The bar stays within its range when the server gives more than the full answer time.
void CampQuestionView::showAnswerLeft(int64_t left) {
    auto bar = getWidget<engine::ProgressBar>("pbTime");
    auto label = getWidget<engine::Label>("labNext");
    if (left <= 0) {
        bar->setValue(0);
        label->setText(LanguageUtil::getLanguage(kTimeUpText));
        return;
    }
    label->setText(campQuestionViewMmss(left) + LanguageUtil::getLanguage(kAnswerLeftText));
    // With 15 of the 30 seconds left the bar stands at 50; 45 seconds would give 150 and is held
    // at 100.
    bar->setValue(std::clamp(100.0 * double(left) / double(kAnswerSeconds), 0.0, 100.0));
}

// Switches the living page from asking to answering. An empty player name means that nobody was
// right and selects the other text.
void CampQuestionView::onUpdateResultHandler() {
    const auto& result = service<CampQuestionManager>().getCusResultInfo();
    if (!result) {
        return;
    }
    getWidget("labTip")->setVisible(false);
    getWidget("wtNextTip")->setVisible(false);
    getWidget("wtRight")->setVisible(true);
    // A player's name is shown as written, never read as markup.
    getWidget<engine::RichLabel>("labRight")
        ->setText(result->playerName.empty()
                      ? LanguageUtil::getLanguage(kNobodyRightText)
                      : LanguageUtil::getLanguage(kRightText, HtmlUtil::escape(result->playerName)));
    udpateResultTime();
    updateResultStr();
}

void CampQuestionView::udpateResultTime() {
    const auto& result = service<CampQuestionManager>().getCusResultInfo();
    auto label = getWidget<engine::Label>("labRightNext");
    mResultLeft = result ? result->finishTime - campQuestionViewNow() : 0;
    if (mResultLeft <= 0) {
        label->setText(LanguageUtil::getLanguage(kTimeUpText));
        return;
    }
    stopTimer(mResultTimeTimerId);
    // Used for the first display and for every tick. It reads mResultLeft through this, so each
    // call shows the current value, while the label is captured by value and stays alive as long
    // as the callback does.
    auto show = [this, label] {
        label->setText(mResultLeft <= 0 ? LanguageUtil::getLanguage(kTimeUpText)
                                        : std::to_string(mResultLeft) + LanguageUtil::getLanguage(kNextQuestionText));
    };
    show();
    mResultTimeTimerId = setTimer(1.0, [this, show] {
        --mResultLeft;
        show();
        if (mResultLeft <= 0) {
            stopTimer(mResultTimeTimerId);
        }
    });
}

// Marks the right answer in the question itself: a choice question gets the tick and a colour on
// the option, any other type gets the answer written into its title. It needs both the question
// and the result, as the result alone does not tell the type.
void CampQuestionView::updateResultStr() {
    CampQuestionManager& m = service<CampQuestionManager>();
    const auto& question = m.getCusQuestion();
    const auto& result = m.getCusResultInfo();
    if (!question || !result) {
        return;
    }
    const CampQuestionVo* vo = m.getQuestionCfgVo(question->id);
    if (vo == nullptr) {
        log_error("找不到题目id，请策划检查前后端配置是否统一，id = " + std::to_string(question->id));
        return;
    }
    if (vo->getType() == C::QuestionType::Select) {
        // The result of a choice question is the option's id as text, so "2" finds labSel2. A
        // result that matches no label leaves the options unmarked.
        auto label = getWidget("wtSel")->seek<engine::Label>("labSel" + result->result);
        if (!label || !mRightIcon) {
            return;
        }
        label->addChild(mRightIcon);
        // Places the tick after the option's text: a text 100 wide and an icon 20 wide give x =
        // 100 + 10 + 5 = 115.
        mRightIcon->setPosition(label->getContentSize().width + mRightIcon->getSize().width / 2 + kTickGap, kTickY);
        mRightIcon->setVisible(true);
        Color::setLabelColor(*label, kRightColour);
        return;
    }
    // The answer comes from the server: shown as written inside our underline.
    getWidget<engine::RichLabel>("richTitle")
        ->setText(vo->getQuestionWithAnswer("<font underline = 'true' color='" + std::string(kRightColour) + "'>" +
                                            HtmlUtil::escape(result->result) + "</font>"));
}

// Shows the finish page before looking at the record, so without one the page appears with its
// labels unchanged.
void CampQuestionView::onFinishHandler() {
    showPage("wtFinish");
    const auto& finish = service<CampQuestionManager>().getCusFinishInfo();
    if (!finish) {
        return;
    }
    getWidget<engine::Label>("labCastTime")->setText(campQuestionViewMmss(finish->totalTime));
    getWidget<engine::Label>("labRank")->setText(LanguageUtil::getLanguage(kRankText, finish->rank));
}

// Killing and resetting belong together: the isReadyCounting, isAnswerCounting and isNextCounting
// getters take a held id for a running timer. An empty id is left alone, so callers need not check
// first.
void CampQuestionView::stopTimer(std::optional<int64_t>& id) {
    if (id) {
        killTimer(*id);
        id.reset();
    }
}
