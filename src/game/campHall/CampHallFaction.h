#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/common/Lifetime.h"

// What the hall asks of the faction core, which sits above it: its flag store, the faction's
// number and level. The faction's registration publishes the one implementation; with nothing
// published the flags read off and writes are dropped.
class CampHallFaction {
public:
    static constexpr std::string_view kModuleName = "CampHallFaction";
    virtual ~CampHallFaction() = default;

    // Keys are the numbers of the faction's flag table (`CampHallConst::FlagKey`).
    virtual bool getFlagValue(int key) = 0;
    // Sends the faction's flag event only when the value changes.
    virtual void setFlagValue(int key, bool value) = 0;
    // The own faction's level, none before the faction's information has come.
    virtual std::optional<int64_t> campLevel() = 0;
    // The own faction's number, none before the faction's information has come.
    virtual std::optional<int64_t> campId() = 0;
    // The highest faction level, 0 until the faction's level table is read.
    virtual int64_t campMaxLevel() = 0;

    // The armour the faction shop's pre-sale shows: its part and its item template.
    struct ShowArmor {
        int64_t partyId = 0;
        int64_t itemId = 0;
    };
    // None while no pre-sale row is shown.
    virtual std::optional<ShowArmor> showArmor() = 0;

    // The own faction's figures; the upgrade experience of its level's row, none without one.
    struct CampFigures {
        int64_t campId = 0;
        int64_t level = 0;
        int64_t curExp = 0;
        std::optional<int64_t> upgradeExp{};
    };
    // None before the faction's information has come.
    virtual std::optional<CampFigures> campFigures() = 0;
    // Calls `fn` on each update of the faction's information, and on each flag change with the
    // key (0 for none), until the token's owner goes.
    virtual void onCampInfoUpdate(std::function<void()> fn, const LifetimeToken& owner) = 0;
    virtual void onFlagValueChange(std::function<void(int key)> fn, const LifetimeToken& owner) = 0;
    // The faction core's windows: the armour pre-sale and the event book; and the entry the
    // activity tab selects when it opens next.
    virtual void openArmorPreSale() = 0;
    virtual void openEventView() = 0;
    virtual void selectDefaultActivity(int64_t tab) = 0;
};
