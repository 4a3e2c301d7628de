/*
 * Loads layouts from resource files and from text, and checks the widget trees that come out and
 * the errors for input that must be refused. Two helpers turn a LayoutError into its message, so
 * the failure tests can compare tables of inputs with the text they should produce. Other tests
 * follow parameters, master layouts and links in the file system. The rest give the loader very
 * deep, very long or very large input and check that depth and the number of widgets made stay
 * within fixed bounds. Grid views are also tried directly, without a layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRepeat.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Returns the message of the LayoutError, or a fixed text when the load succeeds, which then fails
// the comparison in the caller. An exception of another type is not caught and fails the test.
std::string loadError(const LayoutLoader& loader, const std::string& path) {
    try {
        loader.load(path);
    } catch (const LayoutError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string textError(const LayoutLoader& loader, const std::string& text) {
    try {
        // The path is a label here: the text is handed over directly, and the messages begin with
        // this name.
        loader.loadText(text, "ui/hostile.ui");
    } catch (const LayoutError& e) {
        return e.what();
    }
    return "(no error)";
}

// A chain of widgets `levels` deep, each the only child of the one before, named w1, w2, ...
std::string nested(int levels) {
    std::string text;
    for (int i = 1; i <= levels; ++i) {
        text += "{\"name\": \"w" + std::to_string(i) + "\", \"children\": [";
    }
    for (int i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text;
}

} // namespace

TEST(LayoutLoader, BuildsNamedWidgetsOfEachKindWithTheirProperties) {
    EngineFixture f;
    Widget::Ptr root = f.uiSystem().layouts().load("login.ui");
    // The root's size and parameters come from the file as well, not just those of the widgets
    // below it.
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
    // The root is a temporary and is gone after this line; the shared pointer keeps the button and
    // its parameters alive.
    Widget::Ptr btn = f.uiSystem().layouts().load("login.ui")->seekByName("btnStart");
    EXPECT_TRUE(std::holds_alternative<int64_t>(*btn->getParam("scale_disabled")));
    EXPECT_EQ(btn->getParamInt("scale_disabled"), 1);
    // A whole number read as real converts, and so does a real read as whole.
    EXPECT_DOUBLE_EQ(btn->getParamReal("scale_disabled"), 1.0);
    EXPECT_DOUBLE_EQ(btn->getParamReal("defaultScale"), 0.8);
    // Reading 0.8 as a whole number cuts off the fraction; rounding would give 1.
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

// A layout that is a link to a file outside the resources, or that lies in a linked folder
// leading out, is refused as a name that climbs out is; a link inside the resources is read.
TEST(LayoutLoader, ALinkLeadingOutOfTheResourcesIsRefusedAsAClimbingName) {
    TempDir res;
    TempDir outside;
    const char* layout = R"({"name": "page", "size": [600, 500]})";
    std::filesystem::create_directories(res.path() + "/ui");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(outside.file("page.ui")) << layout;
    std::ofstream(res.file("ui/page.ui")) << layout;
    // Four ways in: a link to a file outside, a link to a file inside, and, through the next line
    // but one, a linked folder leading out, next to the plain page itself.
    std::filesystem::create_symlink(outside.file("page.ui"), res.file("ui/link.ui"));
    std::filesystem::create_symlink(res.file("ui/page.ui"), res.file("ui/alias.ui"));
    std::filesystem::create_directory_symlink(outside.path(), res.file("ui/out"));
    const FileSystem files(res.path(), outside.path());
    const LayoutLoader l(files);
    // The last path stays inside when judged by its text alone; it is refused because the link it
    // ends at leads out.
    for (const char* path : {"ui/link.ui", "ui/out/page.ui", "ui/../ui/link.ui"}) {
        try {
            l.load(path);
            ADD_FAILURE() << path << " was read";
        } catch (const LayoutError& e) {
            EXPECT_EQ(std::string(e.what()), std::string(path) + ": a layout path must stay inside the resources");
        }
    }
    std::string text;
    // The file system itself refuses the same names, by returning false and not by throwing.
    EXPECT_FALSE(files.readRes("ui/link.ui", text));
    EXPECT_FALSE(files.isResFile("ui/out/page.ui"));
    // The target lies inside the resources, so being a link is no reason to refuse it.
    EXPECT_EQ(l.load("ui/alias.ui")->getName(), "page");
    EXPECT_EQ(l.load("ui/page.ui")->getName(), "page");
}

TEST(LayoutLoader, FailuresNameTheFile) {
    EngineFixture f;
    const LayoutLoader& l = f.uiSystem().layouts();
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
        // A search and not an equality, because a message may go on after the part given here, as
        // a parse error does with its line and column.
        EXPECT_NE(loadError(l, c.path).find(c.says), std::string::npos) << c.path << " -> " << loadError(l, c.path);
    }
}

TEST(LayoutLoader, MasterLayoutIsASeparateTreeBehindTheChildren) {
    EngineFixture f;
    Widget::Ptr root = Widget::create("ui/framed.ui");
    f.uiSystem().getRoot()->addChild(root);
    // loadInto() fills a widget that already exists, so the root can be in the UI tree before its
    // layout is read.
    f.uiSystem().layouts().loadInto(*root, "framed.ui");
    ASSERT_TRUE(root->masterUI());
    EXPECT_EQ(root->masterUI()->getSize(), root->getSize());
    // Not among the children, yet found by name.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->seekByName("btnClose")->getParent(), root->masterUI().get());
    root->masterUI()->setParam("View", std::string("FramedView"));
    EXPECT_EQ(root->masterUI()->getParamString("View"), "FramedView");

    // The master is behind: its touchable background does not shadow the root's button, and
    // takes touches where nothing else is.
    EXPECT_EQ(f.uiSystem().topWidgetAt({120, 110})->getName(), "btnOk");
    EXPECT_EQ(f.uiSystem().topWidgetAt({500, 300})->getName(), "imgFrameBg");

    Widget::Ptr plain = Widget::create("ui/framed.ui");
    // Must be set before loadInto(), which is where the master would be built.
    plain->setMasterUIEnabled(false);
    f.uiSystem().layouts().loadInto(*plain, "framed.ui");
    EXPECT_EQ(plain->masterUI(), nullptr);
    EXPECT_EQ(plain->seekByName("btnClose"), nullptr);
}

TEST(LayoutLoader, LoadIntoKeepsTheRootsName) {
    EngineFixture f;
    Widget::Ptr root = Widget::create("ui/login.ui");
    f.uiSystem().layouts().loadInto(*root, "login.ui");
    EXPECT_EQ(root->getName(), "ui/login.ui");
    EXPECT_TRUE(root->seekByName("btnStart"));
}

TEST(LayoutLoader, NestingIsLimitedAndTheErrorNamesTheWidgetPath) {
    EngineFixture f;
    const LayoutLoader& l = f.uiSystem().layouts();
    const int limit = static_cast<int>(LayoutReader::kMaxDepth);
    // Exactly at the limit the layout still loads; one level more is the first case below.
    Widget::Ptr deepest = l.loadText(nested(limit), "ui/deep.ui");
    EXPECT_TRUE(deepest->seekByName("w" + std::to_string(limit)));

    // A long path is shortened to its first four and last four names. In the item model case the
    // outer widget is level 1 and the grid, which has no name and shows as ?, is level 2. The 99
    // nested levels then end at 101.
    struct Case {
        std::string text;
        std::string says;
    } cases[] = {
        {nested(limit + 1),
         "ui/hostile.ui: widget path 'w1/w2/w3/w4/.../w98/w99/w100/w101 (101 levels)': "
         "widgets nested deeper than 100 levels"},
        // Deep enough to overflow the stack of a recursive reader.
        {nested(30000), "widgets nested deeper than 100 levels"},
        // An item model counts as a level too.
        {"{\"name\": \"a\", \"children\": [" + std::string("{\"kind\": \"GridView\", \"itemModel\": ") +
             nested(limit - 1) + "}]}",
         "widget path 'a/?/w1/w2/.../w96/w97/w98/w99 (101 levels)'"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(textError(l, c.text).find(c.says), std::string::npos) << textError(l, c.text);
    }
}

TEST(LayoutLoader, NumbersOutOfRangeFailWithTheFileAndThePlace) {
    EngineFixture f;
    const LayoutLoader& l = f.uiSystem().layouts();
    struct Case {
        // The first and third numbers are too large for a double, so parsing fails, and the column
        // is that of the number's last character: 1e400 fills columns 11 to 15. The second, 2^64 -
        // 1, is readable as a number but does not fit an order, so the message names the widget
        // and the property.
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"name\": \"root\",\n \"size\": [1e400, 5]}", "ui/hostile.ui: not a valid layout file: line 2, column 15: "},
        {"{\"children\": [{\"name\": \"btnA\", \"order\": 18446744073709551615}]}",
         "ui/hostile.ui: widget 'btnA': 'order' is out of range"},
        {"{\"params\": {\"n\": -1e999}}", "ui/hostile.ui: not a valid layout file: line 1, column 23: "},
    };
    for (const Case& c : cases) {
        EXPECT_NE(textError(l, c.text).find(c.says), std::string::npos) << c.text << " -> " << textError(l, c.text);
    }
}

TEST(LayoutLoader, AListOfManyChildrenIsLaidOutInOrder) {
    EngineFixture f;
    std::string text = "{\"kind\": \"ListView\", \"name\": \"lv\", \"size\": [100, 50], \"children\": [";
    for (int i = 0; i < 2000; ++i) {
        // The comma goes before each entry but the first, which keeps the list valid.
        text += std::string(i ? "," : "") + "{\"name\": \"i" + std::to_string(i) + "\", \"size\": [100, 10]}";
    }
    text += "]}";
    auto lv = std::dynamic_pointer_cast<ListView>(f.uiSystem().layouts().loadText(text, "ui/long.ui"));
    ASSERT_TRUE(lv);
    ASSERT_EQ(lv->getItemCount(), 2000u);
    EXPECT_EQ(lv->getItem(1999)->getName(), "i1999");
    // 1999 items of 10 lie above the last one, and with its own height the content comes to 20000.
    EXPECT_EQ(lv->getItem(1999)->getPosition(), (Vector2{0, 19990}));
    EXPECT_EQ(lv->getContentHeight(), 20000);
}

// Counts the widgets below w on all levels, without w itself.
size_t widgetsUnder(const Widget& w) {
    size_t n = 0;
    for (const Widget::Ptr& c : w.getChildren()) {
        n += 1 + widgetsUnder(*c);
    }
    return n;
}

TEST(LayoutLoader, AGridBuildsNoMoreCellsThanItsBound) {
    EngineFixture f;
    const size_t cap = GridView::kMaxCellWidgets;
    // A grid 0.001 high with cells of 1e-9 would have a million rows in view, so by itself it
    // already reaches the bound.
    const std::string tinyGrid =
        "{\"kind\": \"GridView\", \"size\": [10, 1e-3], \"itemCount\": 1000000000, "
        "\"itemModel\": {\"size\": [10, 1e-9]}}";
    struct Case {
        const char* what;
        std::string grid; // the grid's own properties
        size_t cells;     // made in view
        // The grid is 100 high or wide and the cells 1e-6, so a hundred million would be in view
        // in the first two cases; the bound stops them at `cap`.
        size_t widgets;   // in the cells, all levels
    } cases[] = {
        {"a billion cells a millionth high",
         "\"size\": [100, 100], \"itemCount\": 1000000000, \"itemModel\": {\"size\": [10, 1e-6]}", cap, cap},
        {"a billion columns in one row",
         "\"size\": [100, 100], \"columns\": 1000000000, \"itemCount\": 1000000000, "
         "\"itemModel\": {\"size\": [1e-6, 10]}",
         cap, cap},
        // The model's own cells weigh on the outer grid, so that grids in grids do not multiply.
        {"grids of tiny cells in a grid of tiny cells",
         "\"size\": [100, 100], \"itemCount\": 1000000000, \"itemModel\": " + tinyGrid, 1, 1 + cap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = "{\"kind\": \"GridView\", \"name\": \"gv\", " + c.grid + "}";
        auto gv = std::dynamic_pointer_cast<GridView>(f.uiSystem().layouts().loadText(text, "ui/grid.ui"));
        ASSERT_TRUE(gv);
        std::vector<size_t> shown = gv->getVisibleIndices();
        ASSERT_EQ(shown.size(), c.cells);
        for (size_t i = 0; i < shown.size(); ++i) {
            ASSERT_EQ(shown[i], i) << "the first cells in index order";
        }
        // Counting the children shows that cells beyond the bound were not made at all, rather
        // than made and not reported.
        EXPECT_EQ(gv->getInnerContainer()->getChildrenCount(), c.cells);
        EXPECT_EQ(widgetsUnder(*gv->getInnerContainer()), c.widgets);
    }
}

TEST(GridView, FindsTheRowsInViewFarDownWithoutMakingTheOthers) {
    EngineFixture f;
    auto gv = GridView::create("gv");
    auto cell = Widget::create("cell");
    cell->setSize({10, 10});
    gv->setSize({30, 25});
    gv->setItemModel(cell);
    gv->setColumns(3);
    // 2100000000 cells in 3 columns are 700000000 rows and a content height of 7e9. A 32-bit float
    // moves in steps of 512 at that size, far more than a row, so positions need a double.
    gv->setItemCount(2100000000u);
    gv->jumpToBottom(); // rows of 10: the view holds the last two and the foot of the third last
    std::vector<size_t> shown = gv->getVisibleIndices();
    ASSERT_EQ(shown.size(), 9u);
    // Rows count from 0, so the last three are 699999997 to 699999999, and three rows of three
    // cells make the nine.
    EXPECT_EQ(shown.front(), 3 * 699999997u);
    EXPECT_EQ(shown.back(), 2100000000u - 1);
    EXPECT_EQ(gv->getInnerContainer()->getChildrenCount(), 9u);
}

TEST(LayoutLoader, TheRepeatPropertySwitchesOnALongPressRepeat) {
    EngineFixture f;
    Widget::Ptr root = f.uiSystem().layouts().loadText(
        R"({"name": "page", "children": [{"name": "held", "kind": "Button", "repeat": true},)"
        R"( {"name": "plain", "kind": "Button"}]})",
        "ui/repeat.ui");
    auto held = root->seek<Button>("held");
    auto plain = root->seek<Button>("plain");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(plain, nullptr);
    // The property acts on the button that carries it; its sibling from the same layout stays
    // without a repeat.
    EXPECT_TRUE(ButtonRepeat::isEnabled(*held));
    EXPECT_FALSE(ButtonRepeat::isEnabled(*plain));
}
