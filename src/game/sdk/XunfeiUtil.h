#pragma once
#include <functional>
#include <string>

// The voice state holder: the recogniser's last input volume and the destination tag of the
// current recording. The chat starts, stops and cancels recordings through it.
class XunfeiUtil {
public:
    // The recogniser's controls, installed by the folder's registration so that the holder
    // needs no bridge; one not installed is skipped.
    struct Recognizer {
        std::function<void()> start;
        std::function<void()> stop;
        std::function<void()> cancel;
    };
    void setRecognizer(Recognizer value) { mRecognizer = std::move(value); }

    void setVolume(double value) { mVoiceVolume = value; }
    double getVolume() const { return mVoiceVolume; }
    void setSign(std::string value) { mSign = std::move(value); }
    const std::string& getSign() const { return mSign; }

    // Keeps the tag for the announcement of this recording, then starts the recogniser.
    void startSpeechRecognizer(std::string tag = "");
    // The tag empties: a cancelled recording is announced to nobody.
    void cancelSpeechRecognizer();
    // The tag stays for the coming announcement.
    void stopSpeechRecognizer();

private:
    Recognizer mRecognizer;
    double mVoiceVolume = 0;
    std::string mSign;
};
