/*
 * Registers the quiz's model, protocol, controller and two windows, then ties its function id to
 * the event that opens the quiz.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/exam/ExamEvents.h"
#include "game/exam/PersonExamController.h"
#include "game/exam/model/PersonExamManager.h"
#include "game/exam/view/PersonExamResultView.h"
#include "game/exam/view/PersonExamView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerExam(FeatureRegistry& r) {
    r.model<PersonExamManager>();
    r.protocol("ExamProtocol");
    r.controller<PersonExamController>();
    // Not closed by a touch beside it: leaving a running quiz asks first.
    r.view<PersonExamView>(UIRow::of("game/exam/view/PersonExamView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<PersonExamResultView>(
        UIRow::of("game/exam/view/PersonExamResultView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    // The link does no more than send the event. The controller's handler decides whether the
    // window opens, so a link meets the same unlock and already-taken checks as other senders of
    // the event.
    r.modules().get<OpenLinkUtil>().route(ModuleOpenConst::FunctionId::PersonExam,
                                          OpenLinkUtil::plain(Event::OPEN_PERSON_EXAM_VIEW));
}
