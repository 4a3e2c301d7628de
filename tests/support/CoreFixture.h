#pragma once
#include <memory>

#include "core/common/AppContext.h"
#include "support/EngineFixture.h"

class Game;

// An engine and a client context over it, not started: the core's own tests run on it, and
// the client's fixture starts it.
class CoreFixture : public EngineFixture {
public:
    explicit CoreFixture(FixtureOptions options = {});
    ~CoreFixture() override;

    AppContext& ctx() { return *mCtx; }
    Game& game();
    // Ends this client's context, as a restart does; the engine stays.
    virtual void resetContext();

private:
    std::unique_ptr<AppContext> mCtx;
};
