#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The player's settings as the rest of the game reads them: the display switches, the music
// and effect volumes (0 to 1) and the render-quality level. The settings window and the
// login's brightness settings write them through the setters.
class SettingsManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SettingsManager";
    struct LocalEvent {
        // The player switched music on or off.
        static constexpr EventName<> BORBID_MUSIC_CHANGE{"BORBID_MUSIC_CHANGE"};
    };

    explicit SettingsManager(AppContext& ctx);

    bool getIsHideSkillEffect() const { return mHideSkillEffect; }
    void setIsHideSkillEffect(bool hide) { mHideSkillEffect = hide; }
    bool getIsHideOtherPlayer() const { return mHideOtherPlayer; }
    void setIsHideOtherPlayer(bool hide) { mHideOtherPlayer = hide; }
    bool getIsHideNormalMonster() const { return mHideNormalMonster; }
    void setIsHideNormalMonster(bool hide) { mHideNormalMonster = hide; }
    // The information over players' heads.
    bool getIsHidePlayerTitle() const { return mHidePlayerTitle; }
    void setIsHidePlayerTitle(bool hide) { mHidePlayerTitle = hide; }

    double getMusicVal() const { return mMusicVal; }
    void setMusicVal(double v) { mMusicVal = v; }
    double getEffectVal() const { return mEffectVal; }
    void setEffectVal(double v) { mEffectVal = v; }

    // Whether the player follows the phone's own brightness; the application's brightness
    // (1..255) otherwise.
    bool getIsUsePhoneBrightness() const { return mUsePhoneBrightness; }
    void setIsUsePhoneBrightness(bool v) { mUsePhoneBrightness = v; }
    int getBrightnessVal() const { return mBrightnessVal; }
    // Stores the value and applies it through the device bridge.
    void setBrightnessVal(int v);

    // The render-quality level the scene bootstrap chose; the player's level still while a
    // UI stage holds its raised preset.
    int getQualityLevel() const;
    // How many UI stages hold the raised preset now.
    int getStageQualityHolders() const { return mStageQualityHolders; }

    // Team voice messages of others play as they arrive; talk bubbles show over players.
    bool getTeamVoiceAutoPlay() const { return mTeamVoiceAutoPlay; }
    void setTeamVoiceAutoPlay(bool on) { mTeamVoiceAutoPlay = on; }
    // The chat window's name for the same setter.
    void setTeamVocieAutoPlay(bool on) { setTeamVoiceAutoPlay(on); }
    bool getIsShowPlayerTalkBubble() const { return mShowPlayerTalkBubble; }
    void setIsShowPlayerTalkBubble(bool on) { mShowPlayerTalkBubble = on; }

    bool getIsForbidMusic() const { return mForbidMusic; }
    // Switches the sound service's music and sends BORBID_MUSIC_CHANGE when the switch changes.
    void setIsForbidMusic(bool forbid);

private:
    // A stage's raise puts the preset in force; the player's level comes back with the last
    // restore, so that one stage closing leaves the others' raise in force.
    void onOpenChangeRendererQuality(int level);
    void onCloseChangeRendererQuality();

    int mStageQualityHolders = 0;
    int mPlayerQualityLevel = 0;
    bool mHideSkillEffect = false;
    bool mHideOtherPlayer = false;
    bool mHideNormalMonster = false;
    bool mHidePlayerTitle = false;
    double mMusicVal = 1;
    double mEffectVal = 1;
    bool mForbidMusic = false;
    bool mTeamVoiceAutoPlay = true;
    bool mShowPlayerTalkBubble = true;
    bool mUsePhoneBrightness = false;
    // The application brightness the start-up sets on Android.
    int mBrightnessVal = 125;
};
