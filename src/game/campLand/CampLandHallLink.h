#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/campHall/CampHallTerritory.h"

class AppContext;

// The territory's answers to the hall. Each call looks the territory model up when it runs:
// the registrations run before any model exists. Its listener on the territory model is held
// by its own lifetime, so it goes with the context.
class CampLandHallLink final : public CampHallTerritory, public Lifetime {
public:
    explicit CampLandHallLink(AppContext& ctx) : mCtx(ctx) {}

    void onStepChanging() override;
    void requestProgress() override;
    int64_t landCount() override;
    std::optional<Privilege> privilege(int64_t id) override;
    void onProgressChange(std::function<void()> onChange, const LifetimeToken& owner) override;

private:
    void onProgressChanged();

    struct Subscriber {
        std::function<void()> fn;
        LifetimeToken owner;
    };
    AppContext& mCtx;
    bool mListening = false;
    std::vector<Subscriber> mSubscribers;
};
