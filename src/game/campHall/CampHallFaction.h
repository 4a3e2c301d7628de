#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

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
};
