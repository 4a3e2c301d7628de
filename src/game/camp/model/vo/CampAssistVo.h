#pragma once
#include <cstdint>
#include <string>

#include "game/base/vo/PlayerShowBaseVo.h"
#include "game/camp/model/CampConst.h"

class AppContext;
namespace CampAssistProtocol {
class pt_camp_help;
}

// One open assist request of the panel.
class CampAssistVo {
public:
    // Fills the fields and builds the description; server values enter it as plain text.
    void parseServierMsg(AppContext& ctx, const CampAssistProtocol::pt_camp_help& record);

    int64_t getHelpId() const { return mHelpId; }
    const PlayerShowBaseVo& getPlayerInfo() const { return mInviter; }
    int getPlayType() const { return mPlayType; }
    const std::string& getPlayDesc() const { return mPlayDesc; }
    int64_t getAwardValue() const { return mAwardValue; }
    int getState() const { return mState; }
    int64_t getSceneTid() const { return mSceneTid; }

private:
    std::string buildDesc(AppContext& ctx, const CampAssistProtocol::pt_camp_help& record) const;

    int64_t mHelpId = 0;
    PlayerShowBaseVo mInviter;
    int mPlayType = 0;
    std::string mPlayDesc;
    int64_t mAwardValue = 0;
    int mState = CampConst::AssistState::HadAssist;
    int64_t mSceneTid = 0;
};
