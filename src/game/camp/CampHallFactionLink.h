#pragma once
#include <cstdint>
#include <optional>

#include <functional>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/camp/model/CampConst.h"
#include "game/campHall/CampHallFaction.h"

class AppContext;
class CampManager;

// The faction core's answers to the hall. The faction model is looked up on the first call:
// looking it up at registration would make it before the loading does.
class CampHallFactionLink final : public CampHallFaction, public Lifetime {
public:
    explicit CampHallFactionLink(AppContext& ctx) : mCtx(ctx) {}

    bool getFlagValue(int key) override;
    void setFlagValue(int key, bool value) override;
    std::optional<int64_t> campLevel() override;
    std::optional<int64_t> campId() override;
    int64_t campMaxLevel() override;
    std::optional<ShowArmor> showArmor() override;
    std::optional<CampFigures> campFigures() override;
    void onCampInfoUpdate(std::function<void()> fn, const LifetimeToken& owner) override;
    void onFlagValueChange(std::function<void(int key)> fn, const LifetimeToken& owner) override;
    void openArmorPreSale() override;
    void openEventView() override;
    void selectDefaultActivity(int64_t tab) override;

private:
    template <class F>
    struct Subscriber {
        F fn;
        LifetimeToken owner;
    };
    void listen();
    void onInfo();
    void onFlag(const std::optional<CampConst::FlagKey>& key);
    // Looked up on the first call, not at registration, and kept: it lives as long as the
    // registry that holds this link.
    CampManager& camp();

    AppContext& mCtx;
    CampManager* mCamp = nullptr;
    bool mListening = false;
    std::vector<Subscriber<std::function<void()>>> mInfo;
    std::vector<Subscriber<std::function<void(int)>>> mFlags;
};
