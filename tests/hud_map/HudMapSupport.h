#pragma once
#include <cstdint>

#include "core/global/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "support/client/ClientFixture.h"

// Enters the scene as the scene service does: the HUD builds the scene mode's views.
inline void enterScene(ClientFixture& t, const SceneBaseVo& scene) {
    t.module<SceneManager>().setCurSceneBaseVo(scene);
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.frames(1);
}

inline SceneBaseVo fieldScene(int64_t tid = 1001) {
    SceneBaseVo scene;
    scene.tid = tid;
    scene.type = SceneConst::SceneType::Normal;
    return scene;
}

// A worked row of the map configuration: rotation 0, its world rectangle mapped onto the
// picture rectangle (238, 0) to (1021, 720).
inline SceneBaseVo scene3422() {
    SceneBaseVo s = fieldScene(3422);
    s.name = "落日荒原";
    s.resid = "3422";
    s.startPos = {76800, 77175};
    s.endPos = {89600, 88946};
    s.miniStartPos = {238, 0};
    s.miniEndPos = {1021, 720};
    return s;
}

// One finger as the platform's input notices bring it.
struct Finger {
    ClientFixture& t;
    void down(int x, int y) { t.engine().input().touchBegan(1, x, y); }
    void move(int x, int y) { t.engine().input().touchMoved(1, x, y, 0, 0); }
    void up(int x, int y) { t.engine().input().touchEnded(1, x, y); }
};
