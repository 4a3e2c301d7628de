#pragma once
#include <string_view>

#include "core/framework/Model.h"

// The ancient prison (personal bosses), as far as others ask so far: its red point, which
// the personal-boss mode hands in from its boss records and new-function flag.
class SingleBossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SingleBossManager";
    explicit SingleBossManager(AppContext& ctx) : Model(ctx) {}

    // Some boss can be fought for drops, or the function is new.
    bool getRedPoint() const { return mRedPoint; }
    void setRedPoint(bool state) { mRedPoint = state; }
    void reset() override { mRedPoint = false; }

private:
    bool mRedPoint = false;
};
