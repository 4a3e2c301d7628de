/*
 * Creates, hands out and tears down the process services. The constructor makes what needs only
 * the engine or the context; the bus, the registry and `Game` each wait for their own create call,
 * which asserts against a second one, and their accessors assert before it. One context at a time
 * is reachable through `sCurrent`.
 */
#include "core/common/AppContext.h"

#include "core/common/EventCollector.h"
#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/Engine.h"

AppContext* AppContext::sCurrent = nullptr;

// Several members receive `*this` while it is still being built, so their constructors must not
// use members declared after them.
AppContext::AppContext(engine::Engine& engine)
    : mEngine(engine), mErrors(*this), mGameManager(*this), mEventCollector(std::make_unique<EventCollector>(*this)),
      mConfigTables(std::make_unique<ConfigTables>(engine.files())), mUIList(std::make_unique<UIList>()) {
    // A throw here skips the destructor, so `sCurrent` keeps pointing at the first context.
    if (sCurrent) {
        throw std::logic_error("a second application context while one is live");
    }
    sCurrent = this;
}

AppContext::~AppContext() {
    // Views closing on the way out still reach the published services.
    if (mGame && mGame->uiOrNull()) {
        mGame->uiOrNull()->destroyAll();
    }
    // The published instances leave first, pooled objects among them: their registrations
    // are on the bus and on the services of Game.
    mModules.reset();
    mGame.reset();
    // The dispatch lambda dereferences `mGlobalEvents`, so it has to go before the bus does.
    mErrors.setScriptErrorDispatch({});
    mGlobalEvents.reset();
    // Cleared after the resets, so destructors run by them still find the context through
    // `current()`.
    sCurrent = nullptr;
}

AppContext& AppContext::current() {
    GAME_ASSERT(sCurrent != nullptr, "no application context");
    return *sCurrent;
}

void AppContext::createGlobalEventSet() {
    GAME_ASSERT(mGlobalEvents == nullptr, "GlobalEventSet already created");
    mGlobalEvents = std::make_unique<GlobalEventSet>();
    mErrors.setScriptErrorDispatch(
        [this](const std::string& report) { mGlobalEvents->dispatchEvent(Event::SCRIPT_ERROR, report); });
}

GlobalEventSet& AppContext::globalEvents() {
    GAME_ASSERT(mGlobalEvents != nullptr, "GlobalEventSet not created");
    return *mGlobalEvents;
}

void AppContext::createModulesDefine() {
    GAME_ASSERT(mModules == nullptr, "ModulesDefine already created");
    mModules = std::make_unique<ModulesDefine>(*this);
}

ModulesDefine& AppContext::modules() {
    GAME_ASSERT(mModules != nullptr, "ModulesDefine not created");
    return *mModules;
}

Game& AppContext::createGame() {
    GAME_ASSERT(mGame == nullptr, "Game already created");
    // `mGame` is set only once the constructor returns; until then `game()` and `theGame()`
    // assert.
    mGame = std::make_unique<Game>(*this);
    return *mGame;
}

Game& AppContext::game() {
    GAME_ASSERT(mGame != nullptr, "Game not created");
    return *mGame;
}

Game& theGame() { return AppContext::current().game(); }
