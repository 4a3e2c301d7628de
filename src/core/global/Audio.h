#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/audio/SoundHandle.h"

// The sound service: music, 2D effects, chat voices and sounds of any named channel through
// the engine's audio controller, with the player's switches and the 3D distances. A play
// that is switched off answers the null handle.
class Audio {
public:
    // The channels: sound types of the audio controller.
    struct Channel {
        static constexpr const char* BGM = "B";
        static constexpr const char* Effect = "E";
        static constexpr const char* UIEffect = "UE";
        static constexpr const char* FightEffect = "F";
        static constexpr const char* RoleFootStep = "FS";
        static constexpr const char* RoleFightEffect = "RF";
        static constexpr const char* Chat = "C";
    };
    static constexpr int kBgmLoops = 100000;
    // Scene sources of `FightEffect` mixed at once.
    static constexpr int kFightEffectMixerLimit = 3;

    using Handle = engine::SoundHandle;

    // The controller attaches its scene sources to the node.
    Audio(AppContext& ctx, const std::shared_ptr<engine::Node>& sourceParent);
    // Stops every sound of the controller.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    Handle playBgm(const std::string& path);
    Handle playBgmAtTime(const std::string& path, double seconds);
    Handle playBgmAtRandomTime(const std::string& path);
    const std::string& getBgmPath() const { return mBgmPath; }

    Handle playEffect(const std::string& path, int loops = 1, int priority = 1);
    Handle playEffectWithFrequency(const std::string& path, double frequency, int loops = 1, int priority = 1);
    Handle playChatVoice(const std::string& path, double frequency, int loops = 1, int priority = 1);
    Handle playInChannel(std::string_view channel, const std::string& path, int loops = 1, int priority = 1);
    void stop(Handle h);
    bool isPlaying(Handle h) const;

    double getBGMVolume() const;
    void setBGMVolume(double volume);
    double getEffectVolume() const;
    // Every effect channel, footsteps included.
    void setEffectVolume(double volume);
    double getChatVolume() const;
    void setChatVolume(double volume);
    double getChannelVolume(std::string_view channel) const;
    void setChannelVolume(std::string_view channel, double volume);

    void pauseBGM();
    void resumeBGM();
    // Footsteps and chat go on.
    void pauseEffect();
    void resumeEffect();
    void pauseChannel(std::string_view channel);
    void resumeChannel(std::string_view channel);
    void pauseAll();
    void resumeAll();

    void setIsOpenBgm(bool on);
    bool getIsOpenBgm() const { return mIsOpenBgm; }
    void setIsOpen2DEffect(bool on) { mIsOpen2DEffect = on; }
    bool getIsOpen2DEffect() const { return mIsOpen2DEffect; }
    void setIsOpen3DEffect(bool on) { mIsOpen3DEffect = on; }
    bool getIsOpen3DEffect() const { return mIsOpen3DEffect; }
    void setIsOpenAll(bool on);
    bool getIsOpenAll() const { return mIsOpenBgm && mIsOpen2DEffect && mIsOpen3DEffect; }

    void setNearDistance(double d) { mNearDistance = d; }
    double getNearDistance() const { return mNearDistance; }
    void setFarDistance(double d) { mFarDistance = d; }
    double getFarDistance() const { return mFarDistance; }

private:
    Handle play(std::string_view channel, const std::string& path, int loops, int priority,
                std::optional<double> frequency, bool recordLoad);

    AppContext& mCtx;
    engine::AudioController& mController;
    std::string mBgmPath;
    bool mIsOpenBgm = true;
    bool mIsOpen2DEffect = true;
    bool mIsOpen3DEffect = true;
    double mNearDistance = 600;
    double mFarDistance = 1800;
};
