#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/global/GameManager.h"
#include "game/fight/FightEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// The skill bars' requests as the recorded lines show them.
std::string busText(const BusRecorder&, const Event::UseSkillRecord& r);
std::string busText(const BusRecorder&, const Event::SkillCalcAreaRecord& r);
std::string busText(const BusRecorder&, const Event::UseSkillOnlyIdRecord& r);
std::string busText(const BusRecorder&, Event::SprintMove m);
std::string busText(const BusRecorder&, const AutoFightVo&);
std::string busText(const BusRecorder&, const Event::RideRequest&);

namespace hudskill {

// Into a scene of the type; the HUD opens with it.
inline void enterScene(ClientFixture& t, SceneConst::SceneType type) {
    SceneBaseVo scene;
    scene.tid = 1001;
    scene.type = type;
    t.module<SceneManager>().setCurSceneBaseVo(scene);
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
}

// The toasts the act shows, after the last ones have gone.
inline std::vector<std::string> toastsOf(ClientFixture& t, const std::function<void()>& act) {
    t.advance(3.0);
    const size_t before = t.toasts().size();
    act();
    t.advance(0.1);
    const auto all = t.toasts();
    return {all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end()};
}

} // namespace hudskill
