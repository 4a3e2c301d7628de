#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Widget.h"
#include "game/singleBoss/demons/model/DemonsManager.h"

class PropsVo;
namespace engine {
class ProgressBar;
}

// What the heart demon's windows share: the model, toasts, the centred effects and the month
// cards.
namespace DemonsViewKit {

inline DemonsManager& demons() { return app().modules().get<DemonsManager>(); }
// Null while the client shuts down.
inline DemonsManager* liveDemons() {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    return modules ? modules->find<DemonsManager>() : nullptr;
}

void toast(const std::string& text);
// The effect centred on the widget, shifted by the offset and scaled; null when it has no row.
std::shared_ptr<engine::Widget> playCentred(int64_t effect, const engine::Widget::Ptr& on, double dx = 0,
                                            double dy = 0, double scale = 1);
// Both month cards held (in any state but not bought): no card would add a challenge.
bool bothCardsHeld();
// One month card's state is other than not bought.
bool cardHeld(bool black);
void playOpenSound();
// `EXP_COLOR_TXT` filled with the experience and the level's requirement.
std::string expText(int64_t exp, int64_t max);
// The bar follows the experience of the level: still while the rounded-up percentage stays,
// from empty again when it fell (the level rose).
void followExp(engine::ProgressBar& bar);
// The item of that template with the count; null for an unknown template.
std::shared_ptr<PropsVo> itemOf(int64_t tid, std::optional<int64_t> count = std::nullopt);

} // namespace DemonsViewKit
