/*
 * Tests the debug console window: typed commands, the module and command lists, the one-key
 * batches and the item request. Commands leave the window as DEBUG_SEND_MSG events, which the
 * recorder keeps as text lines, so the tests compare those lines and their toast flag.
 * DebugManager holds the command table and the last inspected item, and the tests fill these
 * before they open the window. The view is looked up by name at each use, as several tests close
 * and reopen it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/debug/DebugEvents.h"
#include "game/debug/model/DebugManager.h"
#include "game/debugTools/view/DebugView.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

struct DebugConsole : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    BusRecorder bus{t.bus(), Event::DEBUG_SEND_MSG};

    DebugManager& dm() { return t.module<DebugManager>(); }
    DebugView* view() { return t.ui().getView<DebugView>("DebugView"); }
    // ASSERT_NE would not compile here, as it needs a function that returns void.
    DebugView& open() {
        t.ui().open("DebugView");
        EXPECT_NE(view(), nullptr);
        return *view();
    }
    engine::Widget& w(const char* name) { return *view()->getWidget(name); }
    engine::EditBox& text() { return *view()->getWidget<engine::EditBox>("tbText"); }
    // The recorder's text for one event: the quoted command, then whether a toast goes with it, as
    // in DEBUG_SEND_MSG "set lvl 1" true.
    static std::string sent(const std::string& line, bool toast) {
        return "DEBUG_SEND_MSG \"" + line + "\" " + (toast ? "true" : "false");
    }
};

TEST_F(DebugConsole, SubmitSendsEachLineWithItsToast) {
    open();
    // Both CR LF and a bare LF split the text and blank lines are dropped, so three commands
    // remain of it.
    text().setText("set lvl 1\r\nset hp 2\n\n\r\nadd gold 3");
    t.tap(w("btnSubmit"));
    EXPECT_EQ(bus.lines, (std::vector<std::string>{sent("set lvl 1", true), sent("set hp 2", true),
                                                   sent("add gold 3", true)}));
    t.advance(3); // the toasts come one after another
    const std::vector<std::string> toasts = t.toasts();
    ASSERT_GE(toasts.size(), 3u);
    // Only the last three are compared, so toasts from before the submit do not matter.
    EXPECT_EQ(std::vector<std::string>(toasts.end() - 3, toasts.end()),
              (std::vector<std::string>{"请求使用gm命令：set lvl 1", "请求使用gm命令：set hp 2", "请求使用gm命令：add gold 3"}));
    EXPECT_TRUE(t.ui().isOpened("DebugView"));
    EXPECT_EQ(text().getText(), "set lvl 1\r\nset hp 2\n\n\r\nadd gold 3") << "the text stays";
    bus.clear();
    for (const char* empty : {"", "\r\n\n"}) {
        text().setText(empty);
        t.tap(w("btnSubmit"));
    }
    EXPECT_TRUE(bus.lines.empty());
}

TEST_F(DebugConsole, TheModulesAreOrderedByteWiseAndACommandClickReplacesTheText) {
    // Each row is module, command, name and example. The name and command fill the cell, and a
    // click puts the example into the text box.
    dm().saveGmCmd({{"zeta", "z1", "zeta one", "z1 eg"}, {"alpha", "a1", "alpha one", "a1 eg"},
                    {"alpha", "a2", "alpha two", "a2 eg"}});
    DebugView& v = open();
    // sortModule orders the expected list too, so this proves that the window agrees with it; the
    // check on alpha below tests the order itself.
    std::vector<std::string> want{"alpha", "zeta", std::string(DebugManager::kClientModule),
                                  std::string(DebugManager::kMonitorModule)};
    DebugManager::sortModule(want);
    EXPECT_EQ(v.moduleNames(), want);
    ASSERT_EQ(v.selectedModule(), want.front());
    EXPECT_EQ(v.moduleNames().front(), "alpha") << "ASCII before the Chinese group names";
    auto grid = v.getWidget<engine::GridView>("gvCommond");
    ASSERT_EQ(grid->getItemCount(), 2u);
    // Commands keep the order they were saved in, so index 1 is a2.
    auto cell = grid->getCell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->seek<engine::Label>("lblName")->getText(), "alpha two");
    EXPECT_EQ(cell->seek<engine::Label>("lblCmd")->getText(), "命令：a2");
    text().setText("typed");
    t.tap(*cell);
    EXPECT_EQ(text().getText(), "a2 eg");
    // A module click shows that module's commands.
    auto modules = v.getWidget<engine::GridView>("gvLeftList");
    auto zeta = modules->getCell(1);
    ASSERT_NE(zeta, nullptr);
    EXPECT_EQ(zeta->seek<engine::Label>("labModule")->getText(), "zeta");
    t.tap(*zeta);
    EXPECT_EQ(v.selectedModule(), "zeta");
    ASSERT_EQ(grid->getItemCount(), 1u);
    t.tap(*grid->getCell(0));
    EXPECT_EQ(text().getText(), "z1 eg");
    // Kept for the life of the window instance.
    t.ui().close("DebugView");
    t.advance(1.0);
    // The same address shows that closing kept the window object, and with it the selection and
    // the text.
    ASSERT_EQ(&open(), &v) << "the cached window";
    EXPECT_EQ(v.selectedModule(), "zeta");
    EXPECT_EQ(text().getText(), "z1 eg");
    // Its cells, bound as they were first filled, still take their presses.
    t.tap(*modules->getCell(0));
    EXPECT_EQ(v.selectedModule(), "alpha");
    ASSERT_EQ(grid->getItemCount(), 2u);
    t.tap(*grid->getCell(0));
    EXPECT_EQ(text().getText(), "a1 eg");
}

TEST_F(DebugConsole, EachOneKeyButtonSendsItsLinesInOrderThenCloses) {
    struct Case {
        const char* button;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"btnOneKey3", {"set speed 2000"}},
        {"btnOneKey4",
         {"set atk 0", "set hit 0", "set dodge 0", "set crit 0", "set anti_crit 0", "set phy_atk_pen 0", "set real_atk 0"}},
    };
    for (const Case& c : cases) {
        bus.clear();
        // Opened for each case, because a one-key button closes the window after sending.
        open();
        t.tap(w(c.button));
        std::vector<std::string> want;
        for (const std::string& line : c.lines) {
            want.push_back(sent(line, false));
        }
        EXPECT_EQ(bus.lines, want) << c.button;
        EXPECT_FALSE(t.ui().isOpened("DebugView")) << c.button;
    }
    bus.clear();
    open();
    t.tap(w("btnOneKey2"));
    ASSERT_EQ(bus.lines.size(), 12u);
    EXPECT_EQ(bus.lines.front(), sent("set hp_max 99999999", false));
    EXPECT_EQ(bus.lines.back(), sent("set real_def 10000", false));
}

TEST_F(DebugConsole, TheFirstBatchPicksItsRandomPartsWithinTheirRanges) {
    // A fixed seed repeats the same 40 draws on each run, so the check for more than one pet
    // cannot fail by chance.
    t.ctx().random().seed(7);
    std::set<std::string> pets;
    for (int i = 0; i < 40; ++i) {
        const std::vector<std::string> lines = DebugView::oneKeyLines(1, t.ctx());
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0], "module_all");
        EXPECT_EQ(lines[6], "pet addexp 130000000");
        // The number follows a prefix of fixed length; std::stoi throws if none is there.
        const int pet = std::stoi(lines[5].substr(8));
        const int wing = std::stoi(lines[7].substr(9));
        const int gold = std::stoi(lines[10].substr(9));
        EXPECT_TRUE(pet >= 6 && pet <= 15) << lines[5];
        EXPECT_TRUE(wing >= 201 && wing <= 205) << lines[7];
        EXPECT_TRUE(gold >= 30 && gold <= 500) << lines[10];
        pets.insert(lines[5]);
    }
    EXPECT_GT(pets.size(), 1u) << "the picks differ between presses";
}

TEST_F(DebugConsole, TheItemRequestAreaAsksForTheLastInspectedItem) {
    open();
    EXPECT_FALSE(w("getPropsArea").isVisible()) << "no item recorded yet";
    t.ui().close("DebugView");
    struct Case {
        int64_t tid;
        int64_t num;
    };
    // The amount depends on the item: one of 100002 but a hundred of 100001, which is sent as add
    // item 100001 100 0 0.
    for (const Case c : {Case{100002, 1}, Case{100001, 100}}) {
        bus.clear();
        dm().setLastCheckPropsTid(c.tid);
        open();
        ASSERT_TRUE(w("getPropsArea").isVisible());
        const std::string label = view()->getWidget<engine::RichLabel>("btnLab")->getText();
        EXPECT_NE(label.find("我要" + std::to_string(c.num) + "个"), std::string::npos) << label;
        EXPECT_NE(label.find("#ffdfe2"), std::string::npos) << label;
        t.advance(1);
        t.tap(w("btnGetProps"));
        const std::vector<std::string> shown = t.toasts();
        EXPECT_EQ(shown.back(), "你说要就给你？");
        // find returning 0 means that the toast begins with the text, so this counts the GM toasts
        // among those shown.
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const std::string& s) { return s.find("请求使用gm命令") == 0; }), 0)
            << "no GM toast for the request";
        EXPECT_EQ(bus.lines, std::vector<std::string>{sent("add item " + std::to_string(c.tid) + " " +
                                                          std::to_string(c.num) + " 0 0",
                                                      false)});
        t.ui().close("DebugView");
    }
}

TEST_F(DebugConsole, AnItemTipRecordsTheItemTheConsoleOffers) {
    EXPECT_EQ(dm().getLastCheckPropsTid(), std::nullopt);
    // Showing the tip is enough to record 100002 in the manager, and the console offers it when it
    // opens next.
    TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr, TipsConst::NormalPropsData{nullptr, 0, 100002});
    EXPECT_EQ(dm().getLastCheckPropsTid(), 100002);
    open();
    EXPECT_TRUE(w("getPropsArea").isVisible());
}

} // namespace
