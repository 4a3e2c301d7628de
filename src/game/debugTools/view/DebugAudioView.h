#pragma once
#include <string>
#include <string_view>

#include "game/base/view/BaseViewT101.h"

// The sound test: the channel switches, the music and effect volumes in tenths and the 3D
// sound distances. It keeps nothing: every value is read from the sound services when shown.
class DebugAudioView : public BaseViewT101 {
public:
    GAME_VIEW(DebugAudioView, BaseViewT101);
    static constexpr std::string_view kModuleName = "DebugAudioView";
    static constexpr const char* UI_FILENAME = "ui/gmAudio.ui";
    static constexpr double kStep = 0.1;

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // A "%d" of the labels: the number cut toward zero.
    static std::string wholeText(double v);

private:
    void refreshVolumes();
    void refreshDistances();
    void stepVolume(bool music, bool up);
    void setDistance(bool near);
};
