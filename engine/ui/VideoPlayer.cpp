/*
 * Announces the end of playback as a VideoEnded event and takes the optional "file" entry from a
 * layout.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/ui/LayoutReader.h"

namespace engine {

void VideoPlayer::endPlayback() { emit(WidgetEvent{.name = WidgetEvents::VideoEnded}); }

void VideoPlayer::loadProperties(const nlohmann::json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.string(e, "file")) setFileName(*v);
}

} // namespace engine
