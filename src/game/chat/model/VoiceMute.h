#pragma once

class AppContext;

// Silences music and sound effects while a voice plays or a recording runs, and brings back
// the volumes from before the first of the two began once neither runs. Each window owns one.
class VoiceMute {
public:
    enum class Reason { Playback, Recording };

    explicit VoiceMute(AppContext& ctx) : mCtx(ctx) {}

    void start(Reason reason);
    // Ending a reason not in force changes nothing.
    void end(Reason reason);
    bool isOn(Reason reason) const { return (mReasons & bit(reason)) != 0; }
    bool any() const { return mReasons != 0; }

private:
    static unsigned bit(Reason r) { return r == Reason::Playback ? 1u : 2u; }

    AppContext& mCtx;
    unsigned mReasons = 0;
    // mLastAudio: sound effects; mLastSound: music.
    double mLastAudio = 0;
    double mLastSound = 0;
};
