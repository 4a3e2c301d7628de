/*
 * Stands between the server and the quiz's model: packets are unpacked into PersonExamManager, and
 * the manager's REQ_ events go out as packets. A result packet makes a round trip, since the model
 * answers it with a global event that comes back here and opens the result window. Each window is
 * held at most once at a time, tracked by pointer and lifetime token.
 */
#include "game/exam/PersonExamController.h"

#include <memory>
#include <vector>

#include "ExamProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/exam/ExamEvents.h"
#include "game/exam/model/PersonExamManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsVo.h"

namespace P = ExamProtocol;
using Ev = PersonExamManager::EventName;

namespace {
PersonExamManager& model(AppContext& ctx) { return ctx.modules().get<PersonExamManager>(); }
constexpr int64_t kLockedText = 202090;
constexpr int64_t kTakenText = 4115;
} // namespace

void PersonExamController::init() {
    Controller::init();
    registerListeners();
}

void PersonExamController::registerListeners() {
    PersonExamManager& m = model(ctx());
    m.addEventListener<&PersonExamController::onReqExamBeginHandler>(Ev::REQ_EXAM_BEGIN, this);
    m.addEventListener<&PersonExamController::onReqExamSelectHandler>(Ev::REQ_EXAM_SELECTE, this);
    m.addEventListener<&PersonExamController::onReqExamOverHandler>(Ev::REQ_EXAM_OVER, this);
    m.addEventListener<&PersonExamController::onReqExamQuickHandler>(Ev::REQ_EXAM_QUICK, this);
}

void PersonExamController::listNotification() {
    addGlobalEventHandler<&PersonExamController::onOpenPersonExamViewHandler>(Event::OPEN_PERSON_EXAM_VIEW);
    addGlobalEventHandler<&PersonExamController::onOpenPersonResultViewHandler>(Event::OPEN_PERSON_EXAM_RESULT_VIEW);
}

void PersonExamController::registerMsgHandler() {
    addMsgListener<&PersonExamController::onExamInfoMsg>();
    addMsgListener<&PersonExamController::onExamScoreMsg>();
    addMsgListener<&PersonExamController::onExamResultMsg>();
}

// Repeats the model registration done in init, then clears the old session's quiz, which also
// cancels answers still waiting on a timer.
void PersonExamController::onGameRestartedHandler() {
    registerListeners();
    model(ctx()).resetData();
}

// Windows.

void PersonExamController::onOpenPersonExamViewHandler() {
    Message& message = ctx().modules().get<Message>();
    // The unlock check comes first, so a player without the feature sees the locked text whatever
    // the activity's state is.
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::PersonExam)) {
        message.show(LanguageUtil::getLanguage(kLockedText));
        return;
    }
    if (model(ctx()).getIsPass()) {
        message.show(LanguageUtil::getLanguage(kTakenText));
        return;
    }
    open(mView, kView);
}

// Skips the checks of the quiz window: this event follows a result, when the quiz may already
// count as passed.
void PersonExamController::onOpenPersonResultViewHandler() { open(mResultView, kResultView); }

// A second request while the window is held does nothing. If the UI returns no view, the slot
// stays empty and a later request tries again.
void PersonExamController::open(Held& held, std::string_view name) {
    if (held.held()) {
        return;
    }
    View* view = ctx().game().ui().open(name);
    if (!view) {
        return;
    }
    held.view = view;
    // The token covers a view destroyed without UI_CLOSE: held() then turns false, so the stale
    // pointer is not used and the window can be opened again.
    held.token = view->lifetimeToken();
    view->addEventListener<&PersonExamController::onViewClose>(Event::UI_CLOSE, this);
}

// Serves both windows, telling them apart by the record's target. The listener is removed before
// the slot is cleared because the slot holds the pointer needed for it.
void PersonExamController::onViewClose(const ViewTargetRecord& record) {
    for (Held* held : {&mView, &mResultView}) {
        if (held->held() && held->view == record.target) {
            held->view->removeEventListener<&PersonExamController::onViewClose>(Event::UI_CLOSE, this);
            *held = Held{};
        }
    }
}

// Packets.

void PersonExamController::onExamInfoMsg(const P::SC_EXAM_INFO& msg) {
    model(ctx()).parseExamInfoMsg(msg.index(), msg.right(), msg.exam_id(), msg.end_time());
}

void PersonExamController::onExamScoreMsg(const P::SC_SCORE_UDPATE& msg) {
    model(ctx()).parseExamScoreMsg(msg.score(), msg.right(), msg.right_score());
}

// Each award becomes a PropsVo of its own, so the model keeps the list after the packet is gone.
void PersonExamController::onExamResultMsg(const P::SC_EXAM_RESULT& msg) {
    std::vector<std::shared_ptr<const PropsVo>> awards;
    for (const auto& record : msg.awards()) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(record);
        awards.push_back(std::move(item));
    }
    model(ctx()).parseExamResultMsg(msg.score(), msg.rank(), std::move(awards));
}

// Requests.

void PersonExamController::onReqExamBeginHandler() { sendNetMsg(P::CS_EXAM_START()); }

// The slot goes out unchanged, so callers pass the index as the server counts it.
void PersonExamController::onReqExamSelectHandler(const int& slot) {
    P::CS_EXAM_SELECT msg;
    msg.set_index(slot);
    sendNetMsg(msg);
}

void PersonExamController::onReqExamOverHandler() { sendNetMsg(P::CS_EXAM_OVER()); }

void PersonExamController::onReqExamQuickHandler() { sendNetMsg(P::CS_EXAM_QUICK()); }
