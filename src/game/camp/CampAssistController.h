#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/camp/model/CampConst.h"

// The faction assist over the wire, as far as the boss modes ask for it: a help request goes
// out unless the same play type asked within its cool-down.
class CampAssistController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampAssistController";
    explicit CampAssistController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;

private:
    void onAssistRequestHandler(const CampConst::AssistPlayType& type, const int64_t& target);
};
