#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A video player widget. Nothing is decoded on these machines: it keeps the file and whether
// a double click is detected, and sends VideoEnded when the playback is ended (by whoever
// stands in for the decoder). A tap is a click like any widget's.
class VideoPlayer : public Widget {
public:
    static std::shared_ptr<VideoPlayer> create(std::string name = {}) {
        return std::shared_ptr<VideoPlayer>(new VideoPlayer(std::move(name)));
    }
    std::string_view kind() const override { return "Video"; }

    const std::string& getFileName() const { return mFile; }
    void setFileName(std::string file) { mFile = std::move(file); }
    bool isTouchDoubleClickEnabled() const { return mDoubleClick; }
    void setTouchDoubleClickEnabled(bool on) { mDoubleClick = on; }
    // The playback reached its end: VideoEnded goes to the handlers.
    void endPlayback();

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit VideoPlayer(std::string name) : Widget(std::move(name)) {}
    VideoPlayer(const VideoPlayer&) = default;
    Ptr cloneSelf() const override { return Ptr(new VideoPlayer(*this)); }

private:
    std::string mFile;
    bool mDoubleClick = false;
};

} // namespace engine
