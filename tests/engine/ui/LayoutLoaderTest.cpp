#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::string loadError(const LayoutLoader& loader, const std::string& path) {
    try {
        loader.load(path);
    } catch (const LayoutError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(LayoutLoader, BuildsNamedWidgetsOfEachKindWithTheirProperties) {
    EngineFixture f;
    Widget::Ptr root = f.ui().layouts().load("login.ui");
    EXPECT_EQ(root->getSize(), (Size{1280, 720}));
    EXPECT_EQ(root->getParamString("View"), "LoginView");

    auto bg = root->seek<Picture>("imgBg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getTexture(), "login.bg.png");
    EXPECT_TRUE(bg->isImageSetEntry());

    auto btn = root->seek<Button>("btnStart");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->getParent()->getName(), "conPanel");
    EXPECT_EQ(btn->getTitleText(), "开始");
    EXPECT_EQ(btn->getPosition(), (Vector2{240, 240}));
    EXPECT_EQ(btn->getAnchorPoint(), (Vector2{0.5, 0.5}));
    EXPECT_EQ(btn->getCurrentTexture(), "login.btn_n.png");
    EXPECT_TRUE(btn->isTouchEnabled());
    EXPECT_FALSE(root->seekByName("btnHidden")->isVisible());
    EXPECT_TRUE(root->seek<CheckBox>("chkRemember")->isSelected());
    auto eb = root->seek<EditBox>("ebAccount");
    EXPECT_EQ(eb->getPlaceholder(), "账号");
    EXPECT_EQ(eb->getMaxLength(), 8u);
    EXPECT_EQ(root->seekByName("nothing"), nullptr);
}

TEST(LayoutLoader, ParametersKeepTheirTypesAndNumbersConvert) {
    EngineFixture f;
    Widget::Ptr btn = f.ui().layouts().load("login.ui")->seekByName("btnStart");
    EXPECT_TRUE(std::holds_alternative<int64_t>(*btn->getParam("scale_disabled")));
    EXPECT_EQ(btn->getParamInt("scale_disabled"), 1);
    // A whole number read as real converts, and so does a real read as whole.
    EXPECT_DOUBLE_EQ(btn->getParamReal("scale_disabled"), 1.0);
    EXPECT_DOUBLE_EQ(btn->getParamReal("defaultScale"), 0.8);
    EXPECT_EQ(btn->getParamInt("defaultScale"), 0);
    EXPECT_EQ(btn->getParamString("audio_name"), "ui_start");
    EXPECT_TRUE(btn->hasParam("effect_enable"));
    // Absent parameters read 0 or empty.
    EXPECT_FALSE(btn->hasParam("audio_enable"));
    EXPECT_EQ(btn->getParamInt("audio_enable"), 0);
    EXPECT_DOUBLE_EQ(btn->getParamReal("audio_enable"), 0.0);
    btn->removeParam("audio_name");
    EXPECT_FALSE(btn->hasParam("audio_name"));
}

TEST(LayoutLoader, FailuresNameTheFile) {
    EngineFixture f;
    const LayoutLoader& l = f.ui().layouts();
    struct Case {
        const char* path;
        const char* says;
    } cases[] = {
        {"missing.ui", "missing.ui: no such layout file"},
        {"broken.ui", "broken.ui: not a valid layout file"},
        {"unknownKind.ui", "unknownKind.ui: widget 'sldVolume': unknown widget kind 'Slider'"},
        {"badType.ui", "badType.ui: widget 'btnA': 'size' must be a list of numbers"},
        {"master/loop.ui", "master/loop.ui: master layout 'master/loop.ui' derives from itself"},
        {"../login.ui", "../login.ui: a layout path must stay inside the resources"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(loadError(l, c.path).find(c.says), std::string::npos) << c.path << " -> " << loadError(l, c.path);
    }
}

TEST(LayoutLoader, MasterLayoutIsASeparateTreeBehindTheChildren) {
    EngineFixture f;
    Widget::Ptr root = Widget::create("ui/framed.ui");
    f.ui().getRoot()->addChild(root);
    f.ui().layouts().loadInto(*root, "framed.ui");
    ASSERT_TRUE(root->masterUI());
    EXPECT_EQ(root->masterUI()->getSize(), root->getSize());
    // Not among the children, yet found by name.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->seekByName("btnClose")->getParent(), root->masterUI().get());
    root->masterUI()->setParam("View", std::string("FramedView"));
    EXPECT_EQ(root->masterUI()->getParamString("View"), "FramedView");

    // The master is behind: its touchable background does not shadow the root's button, and
    // takes touches where nothing else is.
    EXPECT_EQ(f.ui().topWidgetAt({120, 110})->getName(), "btnOk");
    EXPECT_EQ(f.ui().topWidgetAt({500, 300})->getName(), "imgFrameBg");

    Widget::Ptr plain = Widget::create("ui/framed.ui");
    plain->setMasterUIEnabled(false);
    f.ui().layouts().loadInto(*plain, "framed.ui");
    EXPECT_EQ(plain->masterUI(), nullptr);
    EXPECT_EQ(plain->seekByName("btnClose"), nullptr);
}

TEST(LayoutLoader, LoadIntoKeepsTheRootsName) {
    EngineFixture f;
    Widget::Ptr root = Widget::create("ui/login.ui");
    f.ui().layouts().loadInto(*root, "login.ui");
    EXPECT_EQ(root->getName(), "ui/login.ui");
    EXPECT_TRUE(root->seekByName("btnStart"));
}
