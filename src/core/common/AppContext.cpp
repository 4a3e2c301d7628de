#include "core/common/AppContext.h"

#include "Game.h"
#include "core/common/EventCollector.h"
#include "core/common/FlyTextUtil.h"
#include "core/common/ScriptError.h"
#include "core/global/CommonPreloadManager.h"
#include "core/global/ConfigManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Memdetect.h"
#include "core/ui/UIList.h"
#include "engine/Engine.h"
#include "game/common/util/ResourceLoadStatics.h"
#include "game/effect/EffectManager.h"
#include "game/event/Event.h"
#include "game/base/view/FlyText.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/CameraController.h"

AppContext* AppContext::sCurrent = nullptr;

AppContext::AppContext(engine::Engine& engine)
    : mEngine(engine), mErrors(*this), mGameManager(*this), mEventCollector(std::make_unique<EventCollector>(*this)),
      mConfigTables(std::make_unique<ConfigTables>(engine.files())),
      mResourceLoadStatics(std::make_unique<ResourceLoadStatics>(*this)),
      mCameraController(std::make_unique<CameraController>()), mEffectManager(std::make_unique<EffectManager>()),
      mCommonPreloadManager(std::make_unique<CommonPreloadManager>(*this)), mUIList(std::make_unique<UIList>()),
      mMemdetect(std::make_unique<Memdetect>(*this)), mFlyTextUtil(std::make_unique<FlyTextUtil>(*this)),
      mFlyTextPool(std::make_unique<FlyTextPool>()),
      mObjectPool(std::make_unique<ObjectPool>()) {
    if (sCurrent) {
        throw std::logic_error("a second application context while one is live");
    }
    sCurrent = this;
}

AppContext::~AppContext() {
    // The published controllers and models leave first: their registrations are on the
    // bus and on the services of Game.
    mModules.reset();
    // Pooled objects go while the services they registered with still stand.
    mObjectPool.reset();
    mGame.reset();
    mErrors.setScriptErrorDispatch({});
    mGlobalEvents.reset();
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
    mModules = std::make_unique<ModulesDefine>();
}

ModulesDefine& AppContext::modules() {
    GAME_ASSERT(mModules != nullptr, "ModulesDefine not created");
    return *mModules;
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
