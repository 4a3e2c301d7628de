/*
 * Drives the strengthen tab of the equipment window inside a client fixture and checks what it
 * draws, picks and sends. A test puts pieces and their records in place through the forge helper,
 * opens the window by an event on the global bus, then reads the tab's widgets by name. The
 * generated tables tie attribute values to the level, so expected texts can be worked out from the
 * case alone. Looped cases share one client, which is why they close the window before the next
 * round. One test goes through a fake server and compares counts of live objects around a whole
 * opening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EquipProtocol.pb.h"
#include "ForgeTestSupport.h"
#include "core/common/Network.h"
#include "core/common/Lifetime.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/OpenEquipArgs.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/view/EquipView.h"
#include "game/equip/view/tab/EquipStrengthenTab.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "support/FakeGameServer.h"
#include "game/props/PropsConst.h"

namespace {

using namespace forgetest;
namespace Sub = PropsConst::EquipSubType;
namespace F = ModuleOpenConst::FunctionId;
// Rows are generated from level 0 up to and including this one. A piece at this level has no next
// row, which is what switches the panel to its top display.
constexpr int kEquipStrengthenPanelTestTop = 20;

// Attack grows 10 a level; the special attribute (penetration, the second entry) is 50 for
// every five levels and next changes at the next multiple of five. Gloves name a special
// entry the rows lack; arm guards a change level without a row.
std::string equipStrengthenPanelTestStrengthenTable() {
    std::string t = "local equip_strengthen = {\n";
    for (int pos = 2; pos <= 11; ++pos) {
        for (int lv = 0; lv <= kEquipStrengthenPanelTestTop; ++lv) {
            // Integer division yields the next multiple of five above the level: 4 gives (0 + 1) *
            // 5 = 5, 5 gives 10 and 19 gives 20. The top level is tested first, so it gets 0 for
            // the arms as well.
            const int change = lv == kEquipStrengthenPanelTestTop ? 0 : pos == Sub::Arms ? 99 : (lv / 5 + 1) * 5;
            const int rare = pos == Sub::Glove ? 5 : 2;
            // The key is position times 1000 plus level, so position 2 at level 6 becomes 2006 and
            // positions cannot collide with levels this small. The order of operations in the
            // second value matters: 6 / 5 * 50 is 50 in integers, while 6 * 50 / 5 would be 60.
            t += "    [" + std::to_string(pos * 1000 + lv) + "] = { pos = " + std::to_string(pos) +
                 ", strengthen_level = " + std::to_string(lv) +
                 ", limit_star = 0, attr = { { type1 = 103, val1 = " + std::to_string(lv * 10) +
                 " }, { type1 = 104, val1 = " + std::to_string(lv / 5 * 50) +
                 " } }, consume = " + (lv == 0 ? "{}" : "{ { tid = 1030001, num = 4 } }") +
                 ", add = {}, rare_attr_num = " + std::to_string(rare) +
                 ", rare_attr_change = " + std::to_string(change) + " },\n";
        }
    }
    return t + "}\nreturn equip_strengthen\n";
}

// Two short bracketed templates, one filled with a level and one with a level and a value. Their
// common "(at" lets a test compare the end of a line exactly, or prove that no such tail was
// added.
std::string languageTable() {
    return "local language = {\n"
           "    [2198] = { show = 1, string = \"(at {0})\" },\n"
           "    [2199] = { show = 1, string = \"(at {0}: {1})\" },\n"
           "}\nreturn language\n";
}

// The strengthen guides, of five steps each.
std::string guideTable() {
    std::string g = "return {\n";
    // The guide types are the table keys, so the tid that the guide test makes current finds its
    // row here.
    for (int64_t tid :
         {GuideConst::GuideType::StrengThen, GuideConst::GuideType::StrengThen1, GuideConst::GuideType::StrengThen2}) {
        g += "    [" + std::to_string(tid) + "] = { id = 0, open_mode = 2, guide_step = { ";
        for (int s = 1; s <= 5; ++s) {
            g += "{ taskword = " + std::to_string(s) + ", open_module = 0, item_id = {} }, ";
        }
        g += "} },\n";
    }
    return g + "}\n";
}

// Counts the widgets of that name in the whole subtree, the root included. The comparison gives 0
// or 1 and starts the sum, so a lone matching root returns 1.
size_t equipStrengthenPanelTestCountNamed(const engine::Widget& w, const std::string& name) {
    size_t n = w.getName() == name;
    for (const auto& c : w.getChildren()) {
        n += equipStrengthenPanelTestCountNamed(*c, name);
    }
    return n;
}

struct Panel : ::testing::Test {
    // The fixture must be declared before the forge helper: members are built in order and the
    // helper is constructed from the fixture, then destroyed before it.
    ClientFixture t{options({{"config/equip_strengthen.tbl", equipStrengthenPanelTestStrengthenTable()},
                             {"config/language.tbl", languageTable()},
                             {"config/guide.tbl", guideTable()}}),
                    Start::Loaded};
    Forge forge{t};

    void SetUp() override {
        t.standInView("EquipEvolutionTab");
        forge.open(F::EquipStrengthen);
        forge.open(F::EquipEvolution);
    }
    // Wears the piece first and then edits the record of that same position. A test calls it
    // before opening the window, so the tab is built from the level given here.
    void piece(int pos, int lv) {
        forge.wear(0, {pos});
        forge.record(0, pos, [lv](auto& m) { m.set_strengthen_lv(lv); });
    }
    // Opens the window the way other modules do, by an event carrying a tab request. Without a
    // position the tab makes its own choice. The result is null when the window or the strengthen
    // tab is not showing, so callers assert on it before using it.
    EquipStrengthenTab* open(std::optional<int> pos = std::nullopt) {
        TabRequest r;
        r.tabType = 1;
        if (pos) {
            r.tabParam = int64_t(*pos);
        }
        t.bus().dispatchEvent(Event::OPEN_EQUIP_VIEW, std::optional<TabRequest>(r));
        auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
        return view ? dynamic_cast<EquipStrengthenTab*>(view->getNowTabShowView()) : nullptr;
    }
    template <class W = engine::Widget>
    std::shared_ptr<W> w(EquipStrengthenTab& tab, const std::string& name) {
        auto found = tab.getUI()->seek<W>(name);
        // Only a non-fatal check fits here, since gtest's fatal assertions need a function
        // returning void. The name is printed to tell which lookup failed.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

// Level 4 has a special value of 0, so the line borrows the 50 of level 5 and is drawn at half
// opacity. Level 6 has its own 50 and announces the 100 of level 10. The arms name level 99, which
// has no row, so their value stands alone.
TEST_F(Panel, TheSpecialAttributeLine) {
    struct Case {
        const char* what;
        int pos;
        int lv;
        bool shown;
        double alpha;
        std::optional<std::string> tail; // the text after the value, none: the value alone
        std::string value;
    };
    const std::vector<Case> cases{
        {"not yet active: the value at the change level", Sub::Clothes, 4, true, 0.5, "(at 5)", "50"},
        {"active: its value and the next one", Sub::Clothes, 6, true, 1.0, "(at 10: 100)", "50"},
        {"a change level without a row", Sub::Arms, 6, true, 1.0, std::nullopt, "50"},
        {"a special entry the row lacks", Sub::Glove, 6, false, 1.0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piece(c.pos, c.lv);
        EquipStrengthenTab* tab = open(c.pos);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), c.pos);
        EXPECT_TRUE(w(*tab, "attrArea")->isVisible());
        auto rare = w<engine::RichLabel>(*tab, "rlblRare");
        EXPECT_EQ(rare->isVisible(), c.shown);
        // A hidden line is not examined further, so the empty value in the glove case is never
        // compared.
        if (c.shown) {
            const std::string& text = rare->getText();
            EXPECT_DOUBLE_EQ(rare->getOpacity(), c.alpha);
            EXPECT_NE(text.find(c.value), std::string::npos) << text;
            if (c.tail) {
                EXPECT_EQ(text.substr(text.size() - c.tail->size()), *c.tail) << text;
            } else {
                EXPECT_EQ(text.find("(at"), std::string::npos) << text;
            }
        }
        // The two main attributes: the current and the next value.
        const std::string attack = w<engine::RichLabel>(*tab, "rlblAttr1")->getText();
        // Attack is ten times the level, so level 4 must show 40 and 50, and level 6 must show 60
        // and 70.
        EXPECT_NE(attack.find(std::to_string(c.lv * 10)), std::string::npos) << attack;
        EXPECT_NE(attack.find(std::to_string(c.lv * 10 + 10)), std::string::npos) << attack;
        t.ui().close("EquipView");
    }
}

// At level 20 both attributes come to 200, attack as 20 * 10 and the special one as 20 / 5 * 50.
// The two lines therefore have to be told apart by colour and by the break between them, not by
// their numbers.
TEST_F(Panel, TheTopLevelListsEveryAttribute) {
    piece(Sub::Clothes, kEquipStrengthenPanelTestTop);
    EquipStrengthenTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(w(*tab, "topArea")->isVisible());
    EXPECT_FALSE(w(*tab, "attrArea")->isVisible());
    EXPECT_FALSE(w(*tab, "strengthenArea")->isVisible());
    const std::string text = w<engine::RichLabel>(*tab, "rlblTop")->getText();
    const size_t br = text.find("<br/>");
    ASSERT_NE(br, std::string::npos) << text;
    // Searching on from just behind the first break proves there is no second one.
    EXPECT_EQ(text.find("<br/>", br + 1), std::string::npos) << "two lines";
    EXPECT_NE(text.substr(0, br).find("#fff396"), std::string::npos) << "a plain value in the top colour";
    EXPECT_EQ(text.substr(br).find("#fff396"), std::string::npos) << "the special value in its own colour";
    EXPECT_NE(text.find("200"), std::string::npos);
}

TEST_F(Panel, TheLevelIsDrawnInTheFontAndPicturesOfItsColour) {
    piece(Sub::Clothes, 7);
    EquipStrengthenTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // The colour is asked from the manager instead of being written down, so the test checks that
    // font and pictures agree with it and does not fix which colour level 7 has.
    const int64_t colour = t.module<EquipStrengthenManager>().getSuitColorByPosAndStrengthenLv(Sub::Clothes, 7);
    auto lv = std::dynamic_pointer_cast<engine::Label>(w(*tab, "itemArea")->getChildByName("labLv"));
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->getText(), "7");
    EXPECT_EQ(lv->getFontName(), EquipConst::getFontNameByColor(colour));
    EXPECT_EQ(w<engine::Picture>(*tab, "imgLvName")->getTexture(),
              "equip.StrengthenName" + std::to_string(colour) + ".png");
    EXPECT_EQ(w<engine::Picture>(*tab, "imgLvName2")->getTexture(),
              "equip.StrengthenName" + std::to_string(colour) + "_2.png");
}

// The success compares the special attribute at the level the record holds when it is heard.
TEST_F(Panel, TheSpecialRiseEffectFollowsTheRecordsLevel) {
    struct Case {
        const char* what;
        int from;
        int to;
        bool recordFirst;
        size_t effects;
    };
    const std::vector<Case> cases{
        {"to 5, record first", 4, 5, true, 1},
        {"to 4, record first", 3, 4, true, 0},
        {"to 5, success first", 4, 5, false, 0},
        {"to the top, record first", kEquipStrengthenPanelTestTop - 1, kEquipStrengthenPanelTestTop, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piece(Sub::Clothes, c.from);
        EquipStrengthenTab* tab = open();
        ASSERT_NE(tab, nullptr);
        const auto record = [&] { forge.record(0, Sub::Clothes, [&](auto& m) { m.set_strengthen_lv(c.to); }); };
        if (c.recordFirst) {
            record();
        }
        t.bus().dispatchEvent(Event::EQUIP_STRENGTHEN_SUCCESS, Forge::pieceId(0, Sub::Clothes), c.to);
        if (!c.recordFirst) {
            record();
        }
        // At the top level the attributes move to another label, and the effect has to appear
        // there.
        const std::string on = c.to == kEquipStrengthenPanelTestTop ? "rlblTop" : "rlblRare";
        EXPECT_EQ(equipStrengthenPanelTestCountNamed(*w(*tab, on), "eff8017"), c.effects);
        // The same count over the whole tab shows that no effect landed outside the expected
        // label.
        EXPECT_EQ(equipStrengthenPanelTestCountNamed(*tab->getUI(), "eff8017"), c.effects);
        t.ui().close("EquipView");
    }
}

TEST_F(Panel, TheStrengthenGuidePointsAndPicksAPieceBelowItsLevel) {
    struct Case {
        const char* what;
        int64_t guide;
        int64_t step;
        std::optional<std::string> target; // none: no arrow
        int pos;
    };
    const std::vector<Case> cases{
        {"no guide", 0, 0, std::nullopt, Sub::Shoes},
        {"third step: the button, on a piece below the level", GuideConst::GuideType::StrengThen1, 3, "btnStrengthen",
         Sub::Clothes},
        {"another step: the window's close button", GuideConst::GuideType::StrengThen, 2, "imgClose", Sub::Shoes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened on the shoes, above the guide's level; the clothes are below it.
        piece(Sub::Clothes, 2);
        piece(Sub::Shoes, 8);
        // The calls above named one position each; this one names both together, so the guide can
        // move from the shoes to the clothes.
        forge.wear(0, {Sub::Clothes, Sub::Shoes});
        GuideManager& guide = t.module<GuideManager>();
        guide.setCurrentGuideTid(c.guide);
        // Without a guide there is no step to set.
        if (c.guide) {
            guide.setCurrentGuideStepId(c.step, true);
        }
        EquipStrengthenTab* tab = open(Sub::Shoes);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowSelectPos(), Sub::Shoes);
        // The guide was set before the window opened, so this event is what makes the open tab
        // look at it. The position is asserted as the shoes just before, which ties any change to
        // the guide.
        t.bus().dispatchEvent(Event::GUIDE_EVENT_GUIDE_UPDATE, std::nullopt);
        EXPECT_EQ(tab->getNowSelectPos(), c.pos);
        GuideView* arrow = t.module<Guide>().getGuideView();
        if (!c.target) {
            EXPECT_FALSE(tab->mGuide);
        } else {
            ASSERT_NE(arrow, nullptr);
            // The arrow box is attached to the widget it points at, so its parent's name tells the
            // target.
            EXPECT_EQ(arrow->getArrowBox()->getParent()->getName(), *c.target);
        }
        t.ui().close("EquipView");
        // The client outlives the loop round, so the guide is cleared to keep it out of the next
        // case.
        guide.setCurrentGuideTid(0);
    }
}

} // namespace

namespace {

// Notes the levels of successes heard while it exists. The destructor must remove the same method
// and event that the constructor added, and the bus has to outlive the object.
struct SuccessEar : Lifetime {
    explicit SuccessEar(GlobalEventSet& bus) : bus(bus) {
        bus.addEventListener<&SuccessEar::on>(Event::EQUIP_STRENGTHEN_SUCCESS, this);
    }
    ~SuccessEar() { bus.removeEventListener<&SuccessEar::on>(Event::EQUIP_STRENGTHEN_SUCCESS, this); }
    void on(const int64_t&, const int& lv) { levels.push_back(lv); }
    GlobalEventSet& bus;
    std::vector<int> levels;
};

// Through the wire: the link opens the forge, the button's request reaches the server, its
// answer and the new record come back, and closing leaves nothing behind.
TEST_F(Panel, AStrengthenThroughTheServerLeavesNothingBehind) {
    piece(Sub::Clothes, 4);
    forge.bag({{kStrengthenStone, 40}});
    t.game().network().connect("127.0.0.1", t.server().port());
    // Runs up to 600 frames until the condition holds and returns its final state, so a timeout
    // fails the caller's assertion instead of hanging. The condition is tested before a frame is
    // run, so one already met costs none.
    const auto pump = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            t.frames(1);
        }
        return done();
    };
    ASSERT_TRUE(pump([&] { return t.server().accepted() == 1; }));
    t.advance(1.0);
    // A first opening starts what the window system keeps for good (its cache sweep).
    t.module<OpenLinkUtil>().open(F::EquipStrengthen);
    t.ui().close("EquipView");
    t.advance(double(UI::kCacheSeconds) + 60);
    t.frames(2);
    // The baseline is taken after one full opening, closing and cache expiry, with the connection
    // already up. What stays for good is thus in both counts and only leftovers of the second
    // opening can differ.
    const LiveCounts before = t.liveCounts();

    t.module<OpenLinkUtil>().open(F::EquipStrengthen);
    auto* view = dynamic_cast<EquipView*>(t.ui().getOpenedUI("EquipView"));
    ASSERT_NE(view, nullptr);
    auto* tab = dynamic_cast<EquipStrengthenTab*>(view->getNowTabShowView());
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowSelectPos(), Sub::Clothes);
    t.tap(*w(*tab, "btnStrengthen"));
    ASSERT_TRUE(pump([&] { return t.server().lastOf<EquipProtocol::CS_EQUIP_STRENGTHEN>().has_value(); }));
    EXPECT_EQ(t.server().lastOf<EquipProtocol::CS_EQUIP_STRENGTHEN>()->equip_id(), Forge::pieceId(0, Sub::Clothes));

    EquipDataProtocol::SC_EQUIP_DETAIL detail;
    detail.set_player_id(kRole);
    detail.set_id(Forge::pieceId(0, Sub::Clothes));
    detail.set_source(PropsConst::SourceType::Figure);
    detail.set_tid(wornTid(Sub::Clothes));
    detail.set_sub_type(Sub::Clothes);
    detail.set_strengthen_lv(5);
    // The record goes out before the answer, so level 5 is already stored when the success is
    // handled.
    t.server().send(detail);
    EquipProtocol::SC_EQUIP_STRENGTHEN answer;
    answer.set_equip_id(Forge::pieceId(0, Sub::Clothes));
    answer.set_equip_level(5);
    t.server().send(answer);
    // The one-shot effects come and go within frames: the success is seen on the bus.
    {
        // No frame runs between the sends and this line, so the ear is in place before the pump
        // starts. Its block ends before the final counts, which keeps its own listener out of
        // them.
        SuccessEar ear(t.bus());
        ASSERT_TRUE(pump([&] { return !ear.levels.empty(); }));
        EXPECT_EQ(ear.levels, std::vector<int>{5});
    }
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(w(*tab, "itemArea")->getChildByName("labLv"))->getText(), "5");

    t.ui().close("EquipView");
    // Closed windows stay cached for a while before they are dropped.
    t.advance(double(UI::kCacheSeconds) + 60);
    t.frames(3);
    const LiveCounts after = t.liveCounts();
    EXPECT_EQ(after.views, before.views);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.listeners, before.listeners);
}

} // namespace

namespace {

// The level and the active steps are set separately: pieces at level 3 fill all five bars, yet
// with an empty active list the text still names the first step's level 2. Expected texts come
// through the same language lookup as the panel's, so no wording is fixed here.
TEST_F(Panel, TheMasterSuitLineByTheGroupsSteps) {
    struct Case {
        const char* what;
        int lv;
        std::vector<int64_t> active;
        std::string text;
        size_t bars;
    };
    const std::vector<Case> cases{
        {"no step yet", 1, {}, LanguageUtil::getLanguage(60103) + "2", 0},
        {"no step yet, all past the first", 3, {}, LanguageUtil::getLanguage(60103) + "2", 5},
        {"every step, every piece at the last",
         kEquipStrengthenPanelTestTop,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         LanguageUtil::getLanguage(86006),
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> armour{Sub::Clothes, Sub::Glove, Sub::Arms, Sub::Belt, Sub::Shoes};
        forge.wear(0, armour);
        for (int pos : armour) {
            forge.record(0, pos, [&](auto& m) { m.set_strengthen_lv(c.lv); });
        }
        // Feeds the active steps straight to the manager, in place of a server message, and does
        // so before opening because the text is read right after.
        t.module<EquipStrengthenManager>().parseStrengthenSuitListMsg(c.active);
        EquipStrengthenTab* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(w<engine::Label>(*tab, "labSuit")->getText(), c.text);
        size_t bars = 0;
        for (int k = 1; k <= 5; ++k) {
            // Each visible bar adds 1, so the sum counts bars without saying which ones are lit.
            bars += w(*tab, "bar" + std::to_string(k))->isVisible();
        }
        EXPECT_EQ(bars, c.bars);
        t.ui().close("EquipView");
    }
}

} // namespace
