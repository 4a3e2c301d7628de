/*
 * Drives the military strength window and the war log window from server packets and checks what
 * their widgets show. A shared fixture prepares the camp and the open module, and its helpers turn
 * short literals into packets that are received over the test wire. Each window has a derived
 * fixture whose open() dispatches the local event and keeps the opened view for the widget
 * helpers. Data may arrive before or after open(), and several tests depend on that order, because
 * a shown window has to follow a later packet. Expected texts are built with the same language and
 * markup helpers, so they follow the language table.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/view/CampLandWarInfoView.h"
#include "game/campLand/view/CampLandWarLogView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/view/HelpTipsView.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using E = CampLandManager::LocalEvent;
namespace Post = CampLandConst::PostState;
namespace Ev = CampLandConst::EventType;

// Common ground for both windows. Derived fixtures choose their client options through the
// explicit constructor and the faction through withFaction; the packets built here are for camp 1,
// the camp SetUp gives the player.
struct CampLandWarRecords : CampWire {
    CampLandWarRecords() = default;
    explicit CampLandWarRecords(FixtureOptions options) : CampWire(std::move(options)) {}
    // Read in SetUp, which gtest calls after construction, so a derived fixture has to change it
    // in its constructor; a change in the test body comes too late.
    bool withFaction = true;
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForceLand, true);
        if (withFaction) {
            // The 3 given here is the level that the war log header test later expects in labLev.
            info(1, 3);
        }
        wire.settle();
    }
    CampLandManager& land() { return t.module<CampLandManager>(); }
    template <class V>
    V* opened() {
        // Null when the window is not open or is of another type, so callers check it before use.
        return dynamic_cast<V*>(t.ui().getOpenedUI(V::kModuleName));
    }
    // The faction's detail: per station its level and its posts' states.
    struct Station {
        int64_t id;
        int lv;
        std::vector<int> states;
    };
    // Posts are numbered from 1 by their place in states: {None, Attack} sends post 1 as None and
    // post 2 as Attack. An empty states sends a station without posts.
    void details(const std::vector<Station>& stations) {
        L::SC_CAMP_LAND_DETAILS m;
        m.set_camp_id(1);
        for (const Station& s : stations) {
            L::pt_camp_land_detail* d = m.add_list();
            d->set_land_id(s.id);
            d->set_land_lv(s.lv);
            for (size_t i = 0; i < s.states.size(); ++i) {
                auto* p = d->add_privilege_list();
                p->set_station_id(int(i + 1));
                p->set_state(s.states[i]);
            }
        }
        wire.receive(m);
    }
    // Pairs of rank and member count. The strength tests that never call this expect a count of 0.
    void members(std::vector<std::pair<int, int64_t>> counts) {
        L::SC_CAMP_STEP_PLAYER_NUM m;
        for (auto [rank, n] : counts) {
            auto* kv = m.add_list();
            kv->set_key(rank);
            kv->set_value(n);
        }
        wire.receive(m);
    }
    // The id must have a configured step, since the result is dereferenced at once.
    const CampStepVo& rank(int64_t id) { return *t.module<CampHallManager>().getStepCfgInfo(id); }
};

// ---- military strength ----

struct CampLandWarRecordsInfo : CampLandWarRecords {
    // Not owned, and null until open() has run; the helpers below go through it.
    CampLandWarInfoView* view = nullptr;
    void open() {
        land().dispatchEvent(E::OPEN_WAR_INFO_VIEW);
        view = opened<CampLandWarInfoView>();
        ASSERT_NE(view, nullptr);
    }
    std::shared_ptr<engine::GridView> stations() { return view->getWidget<engine::GridView>("gvList"); }
    // Both indexes count from 0, unlike the post numbers on the wire: post(0, 1) is post 2 of the
    // first listed station. Gives null when the station has no cell.
    std::shared_ptr<engine::Widget> post(size_t station, size_t index) {
        auto cell = stations()->getCell(station);
        return cell ? cell->seek<engine::GridView>("gvPost")->getCell(index) : nullptr;
    }
    std::string postLine(size_t station, size_t index) { return post(station, index)->seek<engine::RichLabel>("richPost")->getText(); }
};

// None and Attack do not count as held, so two stations made of them leave the list empty. One
// post in Opening is enough to list its station, even beside a post in None.
TEST_F(CampLandWarRecordsInfo, StationsWithoutAHeldPostLeaveTheEmptyNotice) {
    details({{14001, 1, {Post::None, Post::Attack}}, {13001, 1, {Post::Attack}}});
    open();
    // Opening the window asks for the details itself, although some have already arrived.
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_DETAILS>(), 1u);
    EXPECT_TRUE(view->getWidget("wtNone")->isVisible());
    EXPECT_FALSE(view->getWidget("wtLiving")->isVisible());
    EXPECT_EQ(view->getWidget<engine::Label>("lab34")->getText(), lang(40065));
    EXPECT_EQ(stations()->getItemCount(), 0u);

    // The answer arrives while the window is shown.
    details({{14001, 1, {Post::Opening, Post::None}}});
    EXPECT_FALSE(view->getWidget("wtNone")->isVisible());
    EXPECT_TRUE(view->getWidget("wtLiving")->isVisible());
    ASSERT_EQ(stations()->getItemCount(), 1u);
    EXPECT_EQ(stations()->getCell(0)->seek<engine::Label>("labStationName")->getText(), "亚特兰大营地");
}

// The station is listed for its Living post, and its second post gets a line too although its
// state is None. The colour turns on count >= need: 11 of 11 takes the first colour, 7 of 8 the
// other.
TEST_F(CampLandWarRecordsInfo, EachPostCountsItsRanksMembersAgainstTheNeed) {
    // 14001 level 1: rank 4 needs 11, rank 9 needs 8.
    members({{4, 11}, {9, 7}});
    details({{14001, 1, {Post::Living, Post::None}}});
    open();
    auto posts = stations()->getCell(0)->seek<engine::GridView>("gvPost");
    ASSERT_EQ(posts->getItemCount(), 2u);
    EXPECT_EQ(postLine(0, 0), rank(4).getSimpleName() + ":" + HtmlUtil::color("11", "#74fd54") + "/11") << "equal: met";
    EXPECT_EQ(postLine(0, 1), rank(9).getSimpleName() + ":" + HtmlUtil::color("7", "#ff5f5f") + "/8") << "one short";

    // Taps the second post, so the tip has to use that post's rank and need, not those of the
    // first.
    t.tap(*post(0, 1)->seekByName("imgIcon"));
    auto* tip = opened<HelpTipsView>();
    ASSERT_NE(tip, nullptr);
    const PostProfitVo* privilege = land().getProfitVo(1400112);
    ASSERT_NE(privilege, nullptr);
    // The tip holds one string: the need sentence, a line break, then the profit sentence.
    // value_or keeps the expectation defined when the profit has no description.
    EXPECT_EQ(tip->getShownTexts(),
              (std::vector<std::string>{LanguageUtil::getLanguage(40062, rank(9).getName(), int64_t(8)) + "<br/>" +
                                        LanguageUtil::getLanguage(40063, privilege->getDesc().value_or(""))}));
}

// The second packet reaches an open window with the same station in the same row. A row that kept
// its first binding would still show 11, and a tap handler that kept the old level would open a
// tip with the old need, so both the line and the tip are read after the change.
TEST_F(CampLandWarRecordsInfo, AStationRowShownAgainFollowsItsNewLevel) {
    details({{14001, 1, {Post::Living}}});
    open();
    EXPECT_EQ(postLine(0, 0), rank(4).getSimpleName() + ":" + HtmlUtil::color("0", "#ff5f5f") + "/11");
    // Level 2 asks 12 of rank 4 for its first post.
    details({{14001, 2, {Post::Living}}});
    EXPECT_EQ(postLine(0, 0), rank(4).getSimpleName() + ":" + HtmlUtil::color("0", "#ff5f5f") + "/12");
    t.tap(*post(0, 0)->seekByName("imgIcon"));
    auto* tip = opened<HelpTipsView>();
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->getShownTexts().size(), 1u);
    // Compares just the opening of the tip, as long as the expected need sentence; the profit text
    // that follows is left out of this test.
    EXPECT_EQ(tip->getShownTexts()[0].substr(0, LanguageUtil::getLanguage(40062, rank(4).getName(), int64_t(12)).size()),
              LanguageUtil::getLanguage(40062, rank(4).getName(), int64_t(12)));
}

// ---- war log ----

struct CampLandWarRecordsLog : CampLandWarRecords {
    using CampLandWarRecords::CampLandWarRecords;
    // Not owned, and null until open() has run; text() and desc() need it set.
    CampLandWarLogView* view = nullptr;
    void open() {
        land().dispatchEvent(E::OPEN_WAR_LOG_VIEW);
        view = opened<CampLandWarLogView>();
        ASSERT_NE(view, nullptr);
    }
    struct Entry {
        int type;
        int64_t time;
        int64_t station;
        std::vector<std::string> params;
        // Last and with a default, so entries in the tests can leave it out and share one text
        // whose parameters are the thing under test.
        int lang = 70168;
    };
    // scopes gives the station counts of the header as pairs of size and count, entries the events
    // in the order sent. Either may be empty, which still sends a full answer.
    void log(std::vector<std::pair<int, int64_t>> scopes, const std::vector<Entry>& entries) {
        L::SC_CAMP_LAND_WAR_LOG m;
        m.set_camp_id(1);
        for (auto [k, v] : scopes) {
            auto* kv = m.add_list();
            kv->set_key(k);
            kv->set_value(v);
        }
        for (const Entry& e : entries) {
            auto* l = m.add_log_list();
            l->set_type(e.type);
            l->set_time(e.time);
            l->set_station_id(e.station);
            l->set_lang_id(e.lang);
            for (const auto& p : e.params) {
                l->add_param_list(p);
            }
        }
        wire.receive(m);
    }
    std::string text(const char* name) { return view->getWidget<engine::Label>(name)->getText(); }
    // The text of the event at place i as shown, newest first, not as sent.
    std::string desc(size_t i) {
        return view->getWidget<engine::GridView>("gvLog")->getCell(i)->seek<engine::RichLabel>("richDesc")->getText();
    }
};

// Level and background are there before any answer, while the counts stay blank. The answer {1: 2,
// 3: 5} then gives 2, 0, 5, 0: a size that is not in the answer turns from blank to 0. With no
// events in it, the list hides and the empty notice shows.
TEST_F(CampLandWarRecordsLog, TheHeaderShowsAndTheCountsWaitForTheAnswer) {
    open();
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_WAR_LOG>(), 1u);
    EXPECT_EQ(text("labLev"), "3" + lang(2031));
    EXPECT_EQ(view->getWidget<engine::Picture>("imgcampBg")->getTexture(), "unpack/campIconBg1.png");
    EXPECT_EQ(text("labStation1"), "");
    log({{1, 2}, {3, 5}}, {});
    EXPECT_EQ(text("labStation1"), "2");
    EXPECT_EQ(text("labStation2"), "0") << "a size the list lacks";
    EXPECT_EQ(text("labStation3"), "5");
    EXPECT_EQ(text("labStation4"), "0");
    EXPECT_FALSE(view->getWidget("gvLog")->isVisible());
    EXPECT_TRUE(view->getWidget("wtNone")->isVisible());
}

TEST_F(CampLandWarRecordsLog, EventsNewestFirstWithTheirTimeAndIcon) {
    open();
    // Sent with the newest in the middle, so neither the order sent nor its reverse would put "b"
    // first.
    log({}, {{Ev::Occupy, kNow - 60, 14001, {"a"}}, {Ev::FightLev, kNow, 14001, {"b"}}, {Ev::Fight, kNow - 60, 14001, {"c"}}});
    auto grid = view->getWidget<engine::GridView>("gvLog");
    ASSERT_EQ(grid->getItemCount(), 3u);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(view->getWidget("wtNone")->isVisible());
    auto first = grid->getCell(0);
    EXPECT_EQ(desc(0), LanguageUtil::getLanguage(70168, "b"));
    EXPECT_EQ(first->seek<engine::Picture>("imgIcon")->getTexture(), "campHall.land.logType3.png");
    EXPECT_EQ(first->seek<engine::Label>("labTime")->getText(),
              TimeUtil::timeConversion(kNow, "yyyy-mm-dd hh:MM", TimeUtil::Zone::Device));
    // Two events of one time come in either order.
    const std::vector<std::string> rest{desc(1), desc(2)};
    EXPECT_TRUE((rest == std::vector<std::string>{LanguageUtil::getLanguage(70168, "a"), LanguageUtil::getLanguage(70168, "c")}) ||
                (rest == std::vector<std::string>{LanguageUtil::getLanguage(70168, "c"), LanguageUtil::getLanguage(70168, "a")}));
}

// The conversion needs a Fight event, a fourth parameter and a station with full progress. For
// 14001 that is 520, so 65 becomes 65 / 520 = 12.5% and 520 becomes 100%. The other cases each
// lack one of these conditions and keep their value, as with the 65 that stands third.
TEST_F(CampLandWarRecordsLog, AnAttacksFourthValueBecomesItsShareOfTheStation) {
    struct Case {
        int type;
        int64_t station;
        std::vector<std::string> params;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {Ev::Fight, 14001, {"甲", "乙", "丙", "65"}, {"甲", "乙", "丙", "12.5%"}},
        {Ev::Fight, 14001, {"甲", "乙", "丙", "520"}, {"甲", "乙", "丙", "100%"}},
        {Ev::Fight, 14001, {"甲", "乙", "65"}, {"甲", "乙", "65"}},
        {Ev::Occupy, 14001, {"甲", "乙", "丙", "65"}, {"甲", "乙", "丙", "65"}},
        {Ev::FightLev, 14001, {"甲", "乙", "丙", "65"}, {"甲", "乙", "丙", "65"}},
        // A station without a row has no full progress to share.
        {Ev::Fight, 99999, {"甲", "乙", "丙", "65"}, {"甲", "乙", "丙", "65"}},
        // Markup a player may have put in a name shows as written.
        {Ev::Occupy, 14001, {"<font color='#ff0000'>x</font>", "b", "c", "d"},
         {HtmlUtil::escape("<font color='#ff0000'>x</font>"), "b", "c", "d"}},
    };
    open();
    // One window serves all the cases. They share the time kNow and cell 0 is read after each, so
    // every answer has to replace the one before it and not add to it.
    for (const Case& c : cases) {
        log({}, {{c.type, kNow, c.station, c.params}});
        ExtendString::TextValueList values(c.shown.begin(), c.shown.end());
        EXPECT_EQ(desc(0), LanguageUtil::getLanguage(70168, values)) << c.params.back();
    }
}

// Calls eventText directly, without opening a window, because the full progress is its second
// argument. 0 cannot be divided by and leaves "65" as sent; 520 gives the share.
TEST_F(CampLandWarRecordsLog, AStationWithoutFullProgressShowsTheValueAsSent) {
    CampLandManager::WarLogEntry entry{Ev::Fight, kNow, 14001, {"a", "b", "c", "65"}, 70168};
    EXPECT_EQ(CampLandWarLogView::eventText(entry, 0), LanguageUtil::getLanguage(70168, "a", "b", "c", "65"));
    EXPECT_EQ(CampLandWarLogView::eventText(entry, 520), LanguageUtil::getLanguage(70168, "a", "b", "c", "12.5%"));
}

// The event pictures in a picture set of their own sizes, none of them the layout's 50 by 50.
struct CampLandWarRecordsLogIcons : CampLandWarRecordsLog {
    // The options travel through the constructors that CampLandWarRecordsLog inherits down to
    // CampWire, so the picture set is given before SetUp runs. A texture name is the set's name
    // followed by the frame's: "campHall." and "land.logType1.png".
    CampLandWarRecordsLogIcons()
        : CampLandWarRecordsLog(FixtureOptions{
              .files = {{"campHall.imageset",
                         R"({"frames": {"land.logType1.png": [40, 32], "land.logType2.png": [46, 38],
                                        "land.logType3.png": [52, 44]}})"}}}) {}
};

// The three sizes differ from one another as well, so an icon that kept the size of another
// event's picture would fail too.
TEST_F(CampLandWarRecordsLogIcons, EachEventIconTakesTheSizeOfItsPicture) {
    open();
    struct Case {
        int type;
        engine::Size size;
    };
    const std::vector<Case> cases{{Ev::Fight, {40, 32}}, {Ev::Occupy, {46, 38}}, {Ev::FightLev, {52, 44}}};
    std::vector<Entry> entries;
    // Times fall by 60 for each entry: kNow, kNow - 60, kNow - 120. Newest first is then the order
    // of cases, and cell i can be compared with cases[i].
    for (size_t i = 0; i < cases.size(); ++i) {
        entries.push_back({cases[i].type, kNow - int64_t(i) * 60, 14001, {"a"}});
    }
    log({}, entries);
    auto grid = view->getWidget<engine::GridView>("gvLog");
    ASSERT_EQ(grid->getItemCount(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        auto icon = grid->getCell(i)->seek<engine::Picture>("imgIcon");
        EXPECT_EQ(icon->getTexture(), "campHall.land.logType" + std::to_string(cases[i].type) + ".png");
        EXPECT_DOUBLE_EQ(icon->getSize().width, cases[i].size.width) << cases[i].type;
        EXPECT_DOUBLE_EQ(icon->getSize().height, cases[i].size.height) << cases[i].type;
    }
}

struct CampLandWarRecordsNoFaction : CampLandWarRecordsLog {
    // Set here because SetUp, which reads it, runs after the constructor. The own camp is still
    // set to 1; just the faction info is left out.
    CampLandWarRecordsNoFaction() { withFaction = false; }
};

// The window opens all the same, but with a toast in place of the request, a blank level and a
// stand-by camp icon.
TEST_F(CampLandWarRecordsNoFaction, NothingIsAskedAndTheHeaderStaysEmpty) {
    open();
    EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_WAR_LOG>(), 0u);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(70063)}));
    EXPECT_EQ(text("labLev"), "");
    EXPECT_EQ(view->getWidget<engine::Picture>("imgCampIcon")->getTexture(), "common2.Icon_83.png");
}

} // namespace
