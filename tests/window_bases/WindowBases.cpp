/*
 * Supplies the resources, windows and tab pages that the window-base tests run on. A test passes
 * windowBasesRes() to its fixture, calls addWindowBaseViews, adjusts a window's setup by name and
 * then opens it. Windows and test share one setup object per name, so later changes reach the live
 * window. Pages write what they are told into a common log, which take() hands over and empties.
 * Everything shared hangs on the current AppContext, so a separate context has separate setups.
 */
#include "WindowBases.h"

#include <memory>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "support/PngWriter.h"

FixtureOptions windowBasesRes() {
    // These durations decide how long a test must advance the clock before an effect has ended.
    const std::string shortFx = R"({"duration": 0.3})";
    const std::string halfSecond = R"({"duration": 0.5})";
    // CLIENT_TESTS_DIR must be a string literal, as it is joined to the path at compile time. In
    // the effect table, 7305 and 6001 use the same glow but differ in authored height, 100 against
    // 50, which lets scaling differ per axis.
    return {.folders = {{"", CLIENT_TESTS_DIR "/window_bases/layouts"}},
            .files = {
                {"image/viewTitle/bag.png", pngfile::png(213, 47)},
                {"image/viewTitle/pageTitle.png", pngfile::png(180, 50)},
                {"image/baseViewTTitle/award.png", pngfile::png(300, 70)},
                {"image/baseViewTTitle/wide.png", pngfile::png(500, 90)},
                {"image/tabBarLabel/lab_1.png", pngfile::png(60, 30)},
                {"image/tabBarLabel/lab_2.png", pngfile::png(64, 34)},
                {"common2.imageset", R"({"frames": {"Icon_17.png": [30, 28]}})"},
                {"ui/interface/common/ui_close_to_return.effect", shortFx},
                {"ui/interface/common/ui_return_to_close.effect", shortFx},
                {"ui/interface/common/ui_title_glow.effect", halfSecond},
                {"ui/interface/common/ui_click.effect", halfSecond},
                {"config/uieffect.tbl", R"(return {
        [2001] = { type = 1, resource = "common/ui_close_to_return", circulation = 0, width = 100, height = 100 },
        [2002] = { type = 1, resource = "common/ui_return_to_close", circulation = 0, width = 100, height = 100 },
        [2003] = { type = 1, resource = "common/ui_click", circulation = 0, width = 100, height = 100 },
        [2022] = { type = 1, resource = "common/ui_login_start", circulation = 1, width = 100, height = 100 },
        [2023] = { type = 1, resource = "common/ui_loading_glow", circulation = 1, width = 100, height = 100 },
        [7305] = { type = 1, resource = "common/ui_title_glow", circulation = 0, width = 100, height = 100 },
        [6001] = { type = 1, resource = "common/ui_title_glow", circulation = 1, width = 100, height = 50 },
        [2302] = { type = 1, resource = "main/ui_icon_attention", circulation = 1, width = 100, height = 100 },
    })"},
                {"config/audio.tbl", R"(return {
        ["ui_button"] = { res = "ui/ui_button" },
        ["ui_qiehuan"] = { res = "ui/ui_qiehuan" },
        ["ui_tab_custom"] = { res = "ui/ui_tab_custom" },
        [102] = { res = "music/music_DL", priority = 0, change_time = 3, time = 0, fadein = 0 },
    })"},
            }};
}

// Moves the record out and leaves an empty one, so each call returns what was logged since the
// previous call.
std::vector<std::string> WindowSetups::take() { return std::exchange(log, {}); }

// Works only after addWindowBaseViews has published the module in the current context.
WindowSetups& windowSetups() { return AppContext::current().modules().get<WindowSetups>(); }

std::shared_ptr<WindowSetup> WindowSetups::shared(const std::string& name) {
    // Indexing adds a null pointer for a new name; held refers to that slot in the map, so filling
    // it stores the setup for later callers.
    auto& held = mSetups[name];
    if (!held) {
        held = std::make_shared<WindowSetup>();
    }
    return held;
}

// The reference outlives the temporary pointer, because the map keeps its own share and no entry
// is ever erased.
WindowSetup& WindowSetups::setup(const std::string& name) { return *shared(name); }

// mHeld is declared before mSetup and so is initialised first; swapping them would bind the
// reference through an empty pointer. Both are set after the base constructor, so hooks that read
// mSetup can be asked only once that has returned.
FsWindow::FsWindow(const ViewInit& init)
    : BaseFullScreenViewT(init), mHeld(windowSetups().shared(init.name)), mSetup(*mHeld) {}
T101Window::T101Window(const ViewInit& init)
    : BaseViewT101(init), mHeld(windowSetups().shared(init.name)), mSetup(*mHeld) {}
T102Window::T102Window(const ViewInit& init)
    : BaseViewT102(init), mHeld(windowSetups().shared(init.name)), mSetup(*mHeld) {}

void addWindowBaseViews(ClientFixture& t) {
    // Comes before any window is opened, since the constructors of several windows and the pages'
    // methods look the setups up.
    t.ctx().modules().publish(std::make_unique<WindowSetups>());
    UIList& list = t.uiList();
    list.add<FsWindow>("Fs", UIRow::of("test/Fs", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_FRAME));
    // One class serves three names; each window finds its own setup through the name it is built
    // with.
    for (const char* name : {"T101", "T101b", "T101c"}) {
        list.add<T101Window>(name, UIRow::of(std::string("test/") + name, UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    }
    list.add<T102Window>("T102", UIRow::of("test/T102", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    list.add<T103Window>("T103", UIRow::of("test/T103", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    list.add<T103Bare>("T103Bare", UIRow::of("test/T103Bare", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    list.add<T104Window>("T104", UIRow::of("test/T104", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    list.add<T105Window>("T105", UIRow::of("test/T105", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    list.add<SettlementWindow>("Settlement", UIRow::of("test/Settlement", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    // Pages are entered as tabs and, unlike the windows above, without an order.
    for (const char* page : {"PageA", "PageB", "PageC", "PageD", "PageE", "PageS1", "PageS2", "PageS3"}) {
        list.add<TestPage>(page, UIRow::of(std::string("test/") + page, UIDefine::TAB, std::nullopt));
    }
}

// The base runs first, so anything logged in the course of its work stands before this entry.
void TestPage::active(const ViewArgs& args) {
    View::active(args);
    windowSetups().log.push_back(getName() + " active");
}

void TestPage::onHide() {
    View::onHide();
    windowSetups().log.push_back(getName() + " hide");
}

// Logs the first argument alone, or "none" when no integer is found at position 0.
void TestPage::setParam(const ViewArgs& args) {
    const int64_t* value = args.find<int64_t>(0);
    windowSetups().log.push_back(getName() + " setParam " + (value ? numberToText(*value) : std::string("none")));
}

void TestPage::setShowType(int64_t type) {
    windowSetups().log.push_back(getName() + " setShowType " + numberToText(type));
}

// An absent subtype is logged as "nil", which keeps it apart from a subtype of 0.
void TestPage::setShowSubType(std::optional<int64_t> type) {
    windowSetups().log.push_back(getName() + " setShowSubType " + (type ? numberToText(*type) : std::string("nil")));
}

std::optional<std::string> TestPage::getViewTitle() {
    // Uses find because indexing would insert an empty title, and the page would then answer that
    // on the next call instead of none.
    auto it = windowSetups().pageTitles.find(getName());
    if (it == windowSetups().pageTitles.end()) {
        return std::nullopt;
    }
    return it->second;
}

void TestPage::clearSelectData() { windowSetups().log.push_back(getName() + " clear"); }

// With types 1, 2 and 3 and the second button hidden, the result is {1, 3} when shownOnly is set
// and {1, 2, 3} otherwise.
std::vector<int64_t> tabTypes(const std::vector<std::shared_ptr<engine::Button>>& buttons, bool shownOnly) {
    std::vector<int64_t> out;
    for (const auto& b : buttons) {
        if (!shownOnly || b->isVisible()) {
            out.push_back(b->getParamInt("type"));
        }
    }
    return out;
}
