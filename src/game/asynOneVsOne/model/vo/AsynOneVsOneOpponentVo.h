/*
 * Holds one opponent offered for a challenge, extending the common player data with what the offer
 * adds. `parseMsgData` fills it from a server record, and the setters can replace single values
 * afterwards.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/base/vo/PlayerShowBaseVo.h"
#include "pt.pb.h"

namespace AsynOneVsOneProtocol {
class pt_lx_opponent;
}

// An opponent on offer: the player, its appearance kept whole, score, combat power and grade
// (0 weak, 1 normal, 2 strong).
class AsynOneVsOneOpponentVo : public PlayerShowBaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneOpponentVo";

    void parseMsgData(const AsynOneVsOneProtocol::pt_lx_opponent& record);

    Number getScore() const { return mScore; }
    void setScore(Number v) { mScore = v; }
    Number getFight() const { return mFight; }
    void setFight(Number v) { mFight = v; }
    const std::optional<pt::pt_player_display>& getPlayerDisplay() const { return mPlayerDisplay; }
    void setPlayerDisplay(std::optional<pt::pt_player_display> v) { mPlayerDisplay = std::move(v); }
    Number getType() const { return mType; }
    void setType(Number v) { mType = v; }

private:
    Number mScore;
    Number mFight;
    // Stored by value, so it stays valid after the message is gone; this needs the complete type,
    // hence the full protobuf include.
    std::optional<pt::pt_player_display> mPlayerDisplay;
    Number mType;
};
