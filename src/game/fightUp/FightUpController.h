#pragma once
#include <string_view>

#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"

class FightUpView;
struct FightChangeRecord;
struct ViewTargetRecord;

// Shows every change of the own role's combat power in the pop-up "FightUpView", once the
// scene has been entered. It holds the pop-up from the first change it shows until the
// pop-up closes, whoever closes it.
class FightUpController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FightUpController";

    explicit FightUpController(AppContext& ctx);
    ~FightUpController() override;

    void listNotification() override;
    // The role record is the same object after a restart: listening again is one listener.
    void onGameRestartedHandler() override;
    void onFightChangeHandler(const FightChangeRecord& record);

    // The pop-up held, while it lives.
    FightUpView* getView() const;

private:
    void listenRole();
    void onCloseViewHandler(const ViewTargetRecord& record);
    void forgetView();

    ViewRef<FightUpView> mView;
};
