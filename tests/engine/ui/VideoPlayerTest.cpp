#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VideoPlayer.h"
#include "support/EngineFixture.h"

namespace {

// The video widget keeps state only: its file and double-click switch come from the layout
// and are copied, a tap is a click, and the end of the playback reaches its handlers.
TEST(VideoPlayer, ALayoutVideoClicksAndTellsTheEndOfItsPlayback) {
    EngineFixture f;
    auto root = f.uiSystem().layouts().loadText(
        R"({"name": "root", "size": [1280, 720], "children": [
            {"name": "video", "kind": "Video", "size": [1280, 720], "touchable": true, "file": "video/a.mp4"}]})",
        "ui/video.ui");
    f.uiSystem().getRoot()->addChild(root);
    auto video = root->seek<engine::VideoPlayer>("video");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->kind(), "Video");
    EXPECT_EQ(video->getFileName(), "video/a.mp4");
    EXPECT_FALSE(video->isTouchDoubleClickEnabled());
    video->setTouchDoubleClickEnabled(true);

    std::vector<std::string> heard;
    video->connect(engine::WidgetEvents::Clicked, [&](const engine::WidgetEvent& e) { heard.push_back(e.name); });
    video->connect(engine::WidgetEvents::VideoEnded, [&](const engine::WidgetEvent& e) { heard.push_back(e.name); });
    f.uiSystem().touchBegan(1, {640, 360});
    f.uiSystem().touchEnded(1, {640, 360});
    video->endPlayback();
    EXPECT_EQ(heard, (std::vector<std::string>{"Clicked", "VideoEnded"}));

    auto copy = std::dynamic_pointer_cast<engine::VideoPlayer>(video->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getFileName(), "video/a.mp4");
    EXPECT_TRUE(copy->isTouchDoubleClickEnabled());
    copy->endPlayback();
    EXPECT_EQ(heard.size(), 2u) << "a copy has no handlers";
}

} // namespace
