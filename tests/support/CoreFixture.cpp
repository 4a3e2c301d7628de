#include "support/CoreFixture.h"

#include "core/global/Game.h"

CoreFixture::CoreFixture(FixtureOptions options)
    : EngineFixture(std::move(options)), mCtx(std::make_unique<AppContext>(engine())) {}

// The context goes before the engine it runs on.
CoreFixture::~CoreFixture() { mCtx.reset(); }

Game& CoreFixture::game() { return mCtx->game(); }

void CoreFixture::resetContext() {
    engine().hooks().clear();
    mCtx.reset();
    mCtx = std::make_unique<AppContext>(engine());
}
