/*
 * Copies a server record into an opponent, leaving the player's common fields to the inherited
 * `parseMsgVo`.
 */
#include "game/asynOneVsOne/model/vo/AsynOneVsOneOpponentVo.h"

#include "AsynOneVsOneProtocol.pb.h"

namespace P = AsynOneVsOneProtocol;

void AsynOneVsOneOpponentVo::parseMsgData(const P::pt_lx_opponent& r) {
    parseMsgVo(r.player());
    mPlayerDisplay = r.player_display();
    mScore = r.score();
    mFight = r.fight();
    mType = r.type();
}
