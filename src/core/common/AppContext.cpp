#include "core/common/AppContext.h"

#include "Game.h"
#include "core/common/ScriptError.h"

AppContext* AppContext::sCurrent = nullptr;

AppContext::AppContext(engine::Engine& engine) : mEngine(engine), mErrors(*this), mGameManager(*this) {
    if (sCurrent) {
        throw std::logic_error("a second application context while one is live");
    }
    sCurrent = this;
}

AppContext::~AppContext() {
    mGame.reset();
    sCurrent = nullptr;
}

AppContext& AppContext::current() {
    GAME_ASSERT(sCurrent != nullptr, "no application context");
    return *sCurrent;
}

Game& AppContext::createGame() {
    GAME_ASSERT(mGame == nullptr, "Game already created");
    mGame = std::make_unique<Game>(*this);
    return *mGame;
}

Game& AppContext::game() {
    GAME_ASSERT(mGame != nullptr, "Game not created");
    return *mGame;
}

Game& theGame() { return AppContext::current().game(); }
