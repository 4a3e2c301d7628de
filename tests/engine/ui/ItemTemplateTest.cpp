/*
 * Checks list items made from a template, animated scrolling, and pictures and buttons that take
 * their size from an image. The fixture serves a small layout, a PNG and an image set as resource
 * files, loads the layout and hangs it under the UI root, where the tests seek their widgets by
 * name. Log lines are captured as well, which lets a test count how often a missing image is
 * reported. The button state test at the end needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "support/PngWriter.h"

using namespace engine;

namespace {

// lvBar has a hidden item model and a margin of 4; lvTabs has no model, for the case where no
// items can be made.
const char* kBar = R"({
  "name": "root", "size": [600, 400],
  "children": [
    {"name": "lvBar", "kind": "ListView", "direction": "horizontal", "size": [400, 50], "margin": 4,
     "itemModel": {"name": "item", "size": [100, 50], "visible": false,
                   "children": [{"name": "txtMoney", "kind": "Label", "text": "0"}]}},
    {"name": "lvTabs", "kind": "ListView", "size": [100, 200]}
  ]
})";

size_t linesWith(const CaptureSink& log, const std::string& text) {
    size_t n = 0;
    for (const auto& l : log.lines) {
        // A line counts once however often it holds the text.
        n += l.text.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

struct Bars : ::testing::Test {
    EngineFixture f{FixtureOptions{.files = {
                                       {"ui/bar.ui", kBar},
                                       {"image/title/wide.png", pngfile::png(213, 47)},
                                       {"common2.imageset", R"({"frames": {"Icon_17.png": [30, 28]}})"},
                                   }}};
    Widget::Ptr root;
    void SetUp() override {
        root = f.uiSystem().layouts().load("ui/bar.ui");
        f.uiSystem().getRoot()->addChild(root);
    }
};

TEST_F(Bars, TheLayoutsItemModelMakesShownItemsAndAFillSendsOneEventPerItem) {
    auto bar = root->seek<ListView>("lvBar");
    ASSERT_NE(bar->getItemModel(), nullptr);
    EXPECT_EQ(bar->getItemCount(), 0u) << "the model is no item";
    bar->setItemCount(3);
    ASSERT_EQ(bar->getItemCount(), 3u);
    EXPECT_TRUE(bar->getItem(2)->isVisible()) << "made from a hidden template, shown";
    // Two items of 100 and two margins of 4 lie before it: 2 * (100 + 4) = 208.
    EXPECT_EQ(bar->getItem(2)->getPosition(), (Vector2{208, 0}));
    EXPECT_NE(bar->getItem(0), bar->getItem(1));

    std::vector<int> filled;
    // Connected after setItemCount(3), so `filled` records just the events of the refill. `filled`
    // is declared before the connection and therefore outlives it.
    ScopedConnection c = bar->connect(WidgetEvents::ItemFilled, [&](const WidgetEvent& e) {
        filled.push_back(e.index);
        e.item->seek<Label>("txtMoney")->setText(std::to_string(e.index * 10));
    });
    bar->resetItems();
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bar->getItem(1)->seek<Label>("txtMoney")->getText(), "10");

    bar->setItemCount(1);
    EXPECT_EQ(bar->getItemCount(), 1u);
    EXPECT_EQ(bar->getItem(0)->seek<Label>("txtMoney")->getText(), "0") << "the first item stays";
    auto plain = root->seek<ListView>("lvTabs");
    plain->setItemCount(2);
    EXPECT_EQ(plain->getItemCount(), 0u) << "no model, no items";
}

TEST_F(Bars, AnAnimatedScrollGetsThereByAnAction) {
    auto list = root->seek<ListView>("lvTabs");
    // Five items of 80 make at least 400 in a view 200 high, so the offsets 120 and 20 are both
    // within reach and are not cut back.
    for (int i = 0; i < 5; ++i) {
        auto item = Widget::create("tab");
        item->setSize({100, 80});
        list->pushBackItem(item);
    }
    list->scrollTo({0, 120}, false);
    EXPECT_EQ(list->getScrollOffset().y, 120);
    list->scrollTo({0, 20}, true);
    EXPECT_EQ(list->getScrollOffset().y, 120) << "not at once";
    EXPECT_EQ(list->getNumberOfRunningActions(), 1u);
    // A little longer than the scroll takes, so the action has ended and is no longer counted.
    f.advance(ScrollView::kScrollTime + 0.05);
    EXPECT_EQ(list->getScrollOffset().y, 20);
    EXPECT_EQ(list->getNumberOfRunningActions(), 0u);
}

TEST_F(Bars, PicturesTakeTheSizeOfTheirPngOrImageSetFrame) {
    auto title = Picture::create("imgTitle");
    root->addChild(title);
    title->setSize({10, 10});
    title->loadTexture("image/title/wide.png");
    title->sizeToImage();
    EXPECT_EQ(title->getSize(), (Size{213, 47}));
    // The part before the first dot names the image set and the rest the frame in it:
    // common2.imageset and Icon_17.png.
    title->loadTexture("common2.Icon_17.png");
    title->sizeToImage();
    EXPECT_EQ(title->getSize(), (Size{30, 28}));

    // One missing file, one missing frame in a set that exists, and one missing set. The size of
    // 30 by 28 left by the step above must survive all three.
    for (const char* missing : {"image/title/none.png", "common2.Icon_99.png", "nosuchset.Icon_1.png"}) {
        title->loadTexture(missing);
        title->sizeToImage();
        // The second call shows that a missing image is reported once, not at every attempt.
        title->sizeToImage();
        EXPECT_EQ(title->getSize(), (Size{30, 28})) << missing << " leaves the size";
        EXPECT_EQ(linesWith(f.log(), std::string("resource file missing: ") + missing), 1u) << missing;
    }

    auto button = Button::create("btn");
    root->addChild(button);
    button->loadTextures("image/title/wide.png");
    button->sizeToImage();
    EXPECT_EQ(button->getSize(), (Size{213, 47}));
}

// Fitting keeps the picture's own size and scales each axis of the image to it.
TEST_F(Bars, PicturesFitTheirImageToTheirOwnSize) {
    auto icon = Picture::create("imgIcon");
    root->addChild(icon);
    struct Case {
        const char* image;
        Size size;
        double sx, sy;
    };
    // The scale is the picture's size over the image's: 426 / 213 = 2 and 47 / 47 = 1, then 15 /
    // 30 = 0.5 and 56 / 28 = 2. Without an image to measure both axes become 1.
    for (const Case& c : {Case{"image/title/wide.png", {426, 47}, 2, 1}, Case{"common2.Icon_17.png", {15, 56}, 0.5, 2},
                          Case{"image/title/none.png", {15, 56}, 1, 1}, Case{"", {15, 56}, 1, 1}}) {
        SCOPED_TRACE(c.image);
        // A scale that no case expects, so the values checked below must come from the fit, also
        // where the result is 1.
        icon->setScale(3);
        icon->setSize(c.size);
        icon->loadTexture(c.image);
        icon->fitToStyleSize();
        EXPECT_EQ(icon->getSize(), c.size);
        EXPECT_DOUBLE_EQ(icon->getScale().x, c.sx);
        EXPECT_DOUBLE_EQ(icon->getScale().y, c.sy);
    }
}

TEST(ButtonState, TheSelectedStateShowsThePressedLookAndAClearedPictureIsEmpty) {
    auto b = Button::create("btn");
    b->loadTextures("normal.png", "pressed.png");
    EXPECT_EQ(b->getState(), 0);
    EXPECT_EQ(b->getCurrentTexture(), "normal.png");
    b->setState(1);
    EXPECT_EQ(b->getCurrentTexture(), "pressed.png");
    EXPECT_EQ(std::static_pointer_cast<Button>(b->clone())->getState(), 1);
    // Back to the normal state, so that the picture read next is the one being cleared.
    b->setState(0);
    b->loadTextures("");
    EXPECT_EQ(b->getCurrentTexture(), "");
}

} // namespace
