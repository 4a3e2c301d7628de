#pragma once
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"

namespace ExamProtocol {
class SC_EXAM_INFO;
class SC_SCORE_UDPATE;
class SC_EXAM_RESULT;
} // namespace ExamProtocol
struct ViewTargetRecord;
class View;

// The personal daily quiz: its packets into the model, the model's requests out, and its two
// windows, each held from its opening to its UI_CLOSE.
class PersonExamController : public Controller {
public:
    static constexpr std::string_view kModuleName = "PersonExamController";
    static constexpr std::string_view kView = "PersonExamView";
    static constexpr std::string_view kResultView = "PersonExamResultView";

    explicit PersonExamController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

protected:
    void onGameRestartedHandler() override;

private:
    // A held window: the view while its token lives.
    struct Held {
        View* view = nullptr;
        LifetimeToken token;
        bool held() const { return view && !token.expired(); }
    };

    void registerListeners();
    void onOpenPersonExamViewHandler();
    void onOpenPersonResultViewHandler();
    void open(Held& held, std::string_view name);
    void onViewClose(const ViewTargetRecord& record);
    void onExamInfoMsg(const ExamProtocol::SC_EXAM_INFO& msg);
    void onExamScoreMsg(const ExamProtocol::SC_SCORE_UDPATE& msg);
    void onExamResultMsg(const ExamProtocol::SC_EXAM_RESULT& msg);
    void onReqExamBeginHandler();
    void onReqExamSelectHandler(const int& slot);
    void onReqExamOverHandler();
    void onReqExamQuickHandler();

    Held mView;
    Held mResultView;
};
