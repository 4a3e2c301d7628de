/*
 * Drives the camp land station page, the prerequisite window and the clear-award window through a
 * test client. Server state comes in as protocol messages or direct manager calls, a window is
 * opened, and the tests read its widgets, tap them, and check the requests and events that follow.
 * The shared fixture puts the player in camp 1 and records jump and attack events; derived
 * fixtures change a table, load a guide or open modules. A few rules of the page are tested first
 * as plain functions without a client.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "camp/CampWire.h"
#include "camp_land/CampLandGuideTable.h"
#include "camp_land/CampLandOpen.h"
#include "core/common/Lifetime.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/model/CampLandDupManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/campLand/view/station/CampLandStationAwardView.h"
#include "game/campLand/view/station/CampLandStationRequireView.h"
#include "game/campLand/view/station/CampLandStationView.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "pt.pb.h"

namespace {

using namespace camptest;
namespace L = CampLandProtocol;
using E = CampLandManager::LocalEvent;
using Station = CampLandStationView;
using Controls = CampLandStationView::Controls;
constexpr const char* kPage = "CampLandStationView";
constexpr const char* kRequire = "CampLandStationRequireView";
constexpr const char* kAwards = "CampLandStationAwardView";

// Own faction 1's stations of the shipped tables: 14002 needs 520 and follows 14001; 11001
// follows 12001 and 12002, and its first level-1 post needs 33 members of rank 4 (an item
// privilege), its fourth a shop item, its sixth a value privilege (5 %).
constexpr int64_t kCampLandStationTestStation = 14002;
constexpr int64_t kPre = 14001;
constexpr int64_t kBig = 11001;
// Lies outside the territory of camp 1, which the fixture makes the player's own, so the attack
// stays hidden here whoever holds the station.
constexpr int64_t kForeign = 24002;

// Camp 0 stands for a station nobody has taken; any other camp is the owner. The value is the
// capture progress, shown on the page against the station's maximum.
L::pt_camp_land record(int64_t id, int camp, int64_t value, int lvl = 1) {
    L::pt_camp_land r;
    r.set_station_id(id);
    r.set_camp_id(camp);
    r.set_lvl(lvl);
    r.set_value(value);
    return r;
}

pt::pt_item item(int64_t tid, int64_t count) {
    pt::pt_item i;
    i.set_tid(tid);
    i.set_count(count);
    return i;
}

// State 0 can be claimed and state 1 makes the row leave the award window. Progress 40 and rank 2
// are fixed because the window test reads them back, and the name is built from the id, such as
// 站11001 for 11001.
L::pt_camp_land_award award(int64_t station, std::vector<pt::pt_item> items, int state = 0) {
    L::pt_camp_land_award a;
    a.set_land_id(station);
    a.set_land_name("站" + std::to_string(station));
    a.set_process(40);
    a.set_rank(2);
    a.set_state(state);
    for (const auto& i : items) {
        *a.add_award_list() = i;
    }
    return a;
}

// Reads either kind of text widget. A missing widget fails both casts and so is reported as a test
// failure, which matters where the expected text is itself empty: returning an empty string alone
// would let such a check pass.
std::string text(const std::shared_ptr<engine::Widget>& root, const char* name) {
    auto w = root->seekByName(name);
    if (auto* l = dynamic_cast<engine::Label*>(w.get())) {
        return l->getText();
    }
    if (auto* r = dynamic_cast<engine::RichLabel*>(w.get())) {
        return r->getText();
    }
    ADD_FAILURE() << "no text widget " << name;
    return {};
}

// The name must belong to a Label below root, as the result of the search is used directly.
engine::Color4F colour(const std::shared_ptr<engine::Widget>& root, const char* name) {
    return root->seek<engine::Label>(name)->getTextColor();
}

// Collects events in arrival order so that tests can check both how many came and what they
// carried. The fixture registers this object by address, which is why it lives as a member there.
struct StationJumps : Lifetime {
    std::vector<CampLandManager::AdjustStation> list;
    std::vector<int64_t> dups;
    void onJump(const CampLandManager::AdjustStation& a) { list.push_back(a); }
    void onDup(const int64_t& id, const std::optional<bool>& atk) {
        // An attack started from the station page carries no value for the second argument; each
        // attack event heard is checked for that.
        EXPECT_FALSE(atk.has_value());
        dups.push_back(id);
    }
};

// Base fixture for the page and both windows. Tests first give it records through remote() and
// detail(), then open the page with page(), and afterwards read widgets through w(), shown() and
// cell(). Those three look up the opened page again on each call, so they need it to have been
// opened before.
struct CampLandStation : CampWire {
    CampLandStation() = default;
    explicit CampLandStation(FixtureOptions options) : CampWire(std::move(options)) {}
    StationJumps heard;
    void SetUp() override {
        // Runs first, since the steps below already use the client and the wire that the base
        // prepares.
        CampWire::SetUp();
        // Makes 14002 and 11001 stations of the own territory; whether the attack is offered
        // depends on it.
        setOwnCamp(1);
        info(1, 40);
        lands().addEventListener<&StationJumps::onJump>(E::ADJUST_STATION_POSITION, &heard);
        t.module<CampLandDupManager>().addEventListener<&StationJumps::onDup>(CampLandDupManager::LocalEvent::CS_STATION_DUP,
                                                                              &heard);
        // Enough stamina for an attack, so tests that are not about the cost are not stopped by
        // it. The stamina test lowers it itself.
        lands().setPhysical(10);
        // Lets everything started by the setup finish before a test takes its first count of sent
        // requests.
        wire.settle();
    }
    CampLandManager& lands() { return t.module<CampLandManager>(); }
    // Hands the record straight to the manager without passing the wire. Calling it again for the
    // same station updates it, also while the page is open.
    void remote(int64_t id, int camp, int64_t value, int lvl = 1) {
        lands().parseCampLandListMsg(std::vector{record(id, camp, value, lvl)});
    }
    // Goes over the wire as a server message, unlike remote(). It brings posts, ranking and awards
    // but neither owner nor value, so tests pair it with a record.
    void detail(int64_t id, std::vector<int64_t> posts, std::vector<std::pair<std::string, int64_t>> ranking = {},
                std::vector<pt::pt_item> awards = {}) {
        L::SC_CAMP_LAND_DETAIL m;
        m.set_station_id(id);
        for (int64_t p : posts) {
            m.add_post_station_ids(p);
        }
        int64_t player = 9000;
        for (const auto& [name, process] : ranking) {
            L::pt_camp_land_process* p = m.add_process_list();
            p->set_name(name);
            p->set_process(process);
            // The name 我 marks the player and gets the real role id, which lets the page find the
            // own entry. The others are numbered from 9001 upwards.
            p->set_player_id(name == "我" ? t.module<RoleManager>().getRoleBaseVo().getID() : ++player);
        }
        for (const auto& a : awards) {
            *m.add_award_list() = a;
        }
        wire.receive(m);
    }
    Station* page(int64_t id) {
        // The selection must come before the event: the event carries no id, so the page takes the
        // station that is selected at that moment.
        lands().setSelectStationId(id);
        lands().dispatchEvent(E::OPEN_STATION_VIEW);
        return t.ui().getView<Station>(kPage);
    }
    std::shared_ptr<engine::Widget> w(const char* name) { return t.ui().getView<Station>(kPage)->getWidget(name); }
    bool shown(const char* name) { return w(name)->isVisible(); }
    std::shared_ptr<engine::Widget> cell(const char* grid, size_t i) {
        return t.ui().getView<Station>(kPage)->getWidget<engine::GridView>(grid)->getCell(i);
    }
    size_t sent(const char* kind) {
        // Requests still under way have to go out before they are counted; otherwise a before and
        // after comparison could miss one.
        wire.settle();
        // Just "list" counts the list requests; any other word, such as "detail", counts the
        // requests for a single station.
        if (std::string(kind) == "list") {
            return wire.sent<L::CS_CAMP_LAND_LIST>();
        }
        return wire.sent<L::CS_CAMP_LAND_STATION>();
    }
};

// --- pure rules -----------------------------------------------------------------------------------

TEST(CampLandStationRules, ControlsFollowTerritoryAndOwner) {
    // An unset own camp means a player without a camp, and owner 0 a station nobody has taken.
    struct Case {
        std::optional<int64_t> own;
        int64_t stationCamp, owner;
        Controls expected;
    };
    // The first two flags need own territory and no owner. The third needs own territory and an
    // owner, even if that owner is another camp. The fourth is set when the territory is not the
    // player's, which includes a player without a camp. The fifth follows the owner alone.
    const Case cases[] = {
        {1, 1, 0, {true, true, false, false, false}},
        {1, 1, 1, {false, false, true, false, true}},
        {1, 1, 2, {false, false, true, false, true}},
        {1, 2, 0, {false, false, false, true, false}},
        {1, 2, 2, {false, false, false, true, true}},
        {std::nullopt, 1, 0, {false, false, false, true, false}},
        {std::nullopt, 1, 1, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Station::controlsFor(c.own, c.stationCamp, c.owner), c.expected)
            << c.own.value_or(-1) << " " << c.stationCamp << " " << c.owner;
    }
}

TEST(CampLandStationRules, TheRightPanelAndThePrerequisiteOrder) {
    // Three records that differ in one thing each: no data at all, progress 5 without an owner,
    // and an owner without progress.
    StationRemoteVo none(1);
    StationRemoteVo progress(1);
    L::pt_camp_land r = record(1, 0, 5);
    progress.parseBaseMsg(r);
    StationRemoteVo owned(1);
    r = record(1, 2, 0);
    owned.parseBaseMsg(r);
    EXPECT_FALSE(Station::showsRanking(nullptr, true)) << "no record: the prerequisites";
    EXPECT_FALSE(Station::showsRanking(&none, std::nullopt));
    EXPECT_FALSE(Station::showsRanking(&none, false));
    EXPECT_TRUE(Station::showsRanking(&none, true));
    // Progress or an owner is enough for the ranking, even when the prerequisites are unmet or
    // unknown. Without both, only met prerequisites bring it up.
    EXPECT_TRUE(Station::showsRanking(&progress, false));
    EXPECT_TRUE(Station::showsRanking(&owned, std::nullopt));

    // The flags say which ids are taken. Untaken ones come first and each group keeps its order: 2
    // and 4 are untaken, then follow 1 and 3.
    EXPECT_EQ(Station::orderPrerequisites({1, 2, 3, 4}, {true, false, true, false}), (std::vector<int64_t>{2, 4, 1, 3}));
    EXPECT_EQ(Station::orderPrerequisites({}, {}), std::vector<int64_t>{});

    // Each award takes 75 until the strip reaches its limit of 310: four give 4 * 75 = 300, while
    // five would give 375 and are held at 310.
    for (const auto& [count, width] : std::vector<std::pair<size_t, double>>{{0, 0}, {3, 225}, {4, 300}, {5, 310}, {9, 310}}) {
        EXPECT_DOUBLE_EQ(Station::awardStripWidth(count), width) << count;
    }
}

// --- the page ---------------------------------------------------------------------------------------

TEST_F(CampLandStation, AnUntakenOwnStationOffersTheAttackAndItsCost) {
    remote(kCampLandStationTestStation, 0, 30);
    Station* v = page(kCampLandStationTestStation);
    ASSERT_NE(v, nullptr);
    // 30 of 520 is about 5.77 percent; the tolerance covers rounding inside the bar.
    EXPECT_NEAR(v->getWidget<engine::ProgressBar>("pb")->getPercent(), 100.0 * 30 / 520, 0.01);
    EXPECT_EQ(text(v->getUI(), "labpb"), "30/520");
    EXPECT_TRUE(shown("btnCapture"));
    EXPECT_TRUE(shown("wtCast"));
    EXPECT_FALSE(shown("imgMax"));
    EXPECT_FALSE(shown("wtOtherCamp"));
    EXPECT_TRUE(shown("imgNoOne"));
    EXPECT_FALSE(shown("imgCampName"));
    const CampStepVo* rank = t.module<CampHallManager>().getStepCfgInfo(t.module<CampHallManager>().getStep());
    ASSERT_NE(rank, nullptr);
    // The cost is a product of two values of the player's current step, so the expected text is
    // worked out from the same table row instead of being written down.
    EXPECT_EQ(text(v->getUI(), "richCast"), LanguageUtil::getLanguage(40087, rank->getCastPhysical() * rank->getRangePhysical()));
    EXPECT_EQ(text(v->getUI(), "labStationName"), "北原据点");
    EXPECT_EQ(text(v->getUI(), "labLev"), "1" + lang(2031));
}

TEST_F(CampLandStation, ATakenStationShowsTheFullMarkAndNoAttack) {
    // The value stays at 30 of 520 on purpose: once a station has an owner, the bar must be full
    // whatever the value says, and at either level.
    for (int level : {1, 3}) {
        remote(kCampLandStationTestStation, 1, 30, level);
        Station* v = page(kCampLandStationTestStation);
        EXPECT_DOUBLE_EQ(v->getWidget<engine::ProgressBar>("pb")->getPercent(), 100) << level;
        EXPECT_EQ(text(v->getUI(), "labpb"), lang(40022)) << level;
        EXPECT_FALSE(shown("btnCapture")) << level;
        EXPECT_FALSE(shown("wtCast")) << level;
        EXPECT_TRUE(shown("imgMax")) << level;
        EXPECT_TRUE(shown("imgCampName")) << level;
        // Closed so that the next round builds the page from its own record.
        t.ui().close(kPage);
    }
}

TEST_F(CampLandStation, AForeignStationNeverOffersTheAttack) {
    // Covers an untaken station, one held by its own side and one held by the player's camp. Even
    // the last keeps the other-camp note, because territory decides and not the owner.
    for (int owner : {0, 2, 1}) {
        remote(kForeign, owner, 30);
        page(kForeign);
        EXPECT_FALSE(shown("btnCapture")) << owner;
        EXPECT_TRUE(shown("wtOtherCamp")) << owner;
        t.ui().close(kPage);
    }
}

TEST_F(CampLandStation, TooLittleStaminaOpensTheAccessTipAndSendsNothing) {
    // Pins the cost to 1, which makes the 0 and 1 used below the values just under and exactly at
    // the limit.
    ASSERT_EQ(t.module<CampHallManager>().getStepCfgInfo(t.module<CampHallManager>().getStep())->getCastPhysical(), 1);
    remote(kCampLandStationTestStation, 0, 30);
    page(kCampLandStationTestStation);
    lands().setPhysical(0);
    TipsHelper::TipsRequestLog& tips = t.ctx().modules().get<TipsHelper::TipsRequestLog>();
    // The log may already hold requests, so the test compares with the count taken here rather
    // than with zero.
    const size_t before = tips.requests.size();
    t.tap(*w("btnCapture"));
    ASSERT_EQ(tips.requests.size(), before + 1);
    EXPECT_EQ(tips.requests.back().type, TipsConst::TipsType::Access);
    EXPECT_EQ(std::get<TipsConst::AccessData>(tips.requests.back().data).accessId, 122);
    EXPECT_TRUE(heard.dups.empty());
    // Put away so that the second tap starts with no tip open.
    TipsHelper::hideTips(TipsConst::TipsType::Access);
    lands().setPhysical(1);
    t.tap(*w("btnCapture"));
    EXPECT_EQ(heard.dups, (std::vector<int64_t>{kCampLandStationTestStation})) << "the cost itself is enough";
}

TEST_F(CampLandStation, WithoutAServerRecordThePageAsksAndShowsLevelOnePostsInactive) {
    // Counts taken before the page opens; no record has been given for the station, so opening it
    // must add one request of each kind.
    const size_t lists = sent("list");
    const size_t details = sent("detail");
    Station* v = page(kCampLandStationTestStation);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(sent("list"), lists + 1);
    EXPECT_EQ(sent("detail"), details + 1);
    EXPECT_TRUE(shown("wtPreStation"));
    EXPECT_FALSE(shown("wtRank"));
    auto post = cell("gvPost", 0);
    ASSERT_TRUE(post);
    // Without a detail no post counts as active, so the inactive icon and the half-transparent
    // text are expected.
    EXPECT_EQ(post->seek<engine::Picture>("imgActive")->getTexture(), "campHall.land.icon.active1.png");
    EXPECT_DOUBLE_EQ(post->seekByName("richPostDesc")->getOpacity(), 0.5);
    // The record arrives: the panel fills.
    remote(kCampLandStationTestStation, 0, 30);
    EXPECT_EQ(text(v->getUI(), "labpb"), "30/520");
}

TEST_F(CampLandStation, UnmetPrerequisitesListUntakenFirstAndATapCentresTheMap) {
    remote(kBig, 0, 0);
    // With no progress and no owner, this flag alone decides that the prerequisites are shown
    // instead of the ranking.
    lands().setPreState(kBig, false);
    // Reports 12002 as taken and leaves 12001 untaken, which gives one row of each state and puts
    // 12001 first.
    lands().parseMiniStationMsg({12002});
    Station* v = page(kBig);
    EXPECT_TRUE(shown("wtPreStation"));
    EXPECT_FALSE(shown("wtRank"));
    EXPECT_EQ(v->getPreStationIds(), (std::vector<int64_t>{12001, 12002}));
    auto first = cell("gvPreStation", 0);
    EXPECT_EQ(text(first, "labState"), lang(70020));
    EXPECT_EQ(colour(first, "labState"), Color::convertToColor("#ff5f5f"));
    EXPECT_EQ(text(cell("gvPreStation", 1), "labState"), lang(70019));
    EXPECT_EQ(colour(cell("gvPreStation", 1), "labState"), Color::convertToColor("#74fd54"));
    t.tap(*first->seekByName("jumpArea"));
    ASSERT_EQ(heard.list.size(), 1u);
    EXPECT_EQ(heard.list[0].stationId, 12001);
    // The jump asks the map to mark the station but not to open its page, and the current page
    // closes on the tap.
    EXPECT_TRUE(heard.list[0].isTarget);
    EXPECT_FALSE(heard.list[0].openPage);
    EXPECT_FALSE(t.ui().isOpened(kPage));
    // With progress the next details update shows the ranking instead.
    remote(kBig, 0, 10);
    page(kBig);
    EXPECT_TRUE(shown("wtRank"));
    EXPECT_FALSE(shown("wtPreStation"));
}

TEST_F(CampLandStation, PostsShowTheirRequirementsPrivilegesAndActivity) {
    remote(kBig, 0, 10);
    L::SC_CAMP_STEP_PLAYER_NUM num;
    // Points into num, which is changed through it and sent a second time near the end of the
    // test. The message must therefore stay in place until then.
    pt::pt_kv* kv = num.add_list();
    kv->set_key(4);
    kv->set_value(12);
    wire.receive(num);
    // Posts are numbered from one and grid cells from zero, so post 6 is cell 5. Post 1 is not
    // listed and stays inactive.
    detail(kBig, {6});
    page(kBig);
    const CampStepVo* rank4 = t.module<CampHallManager>().getStepCfgInfo(4);
    const std::string shortName = rank4 ? rank4->getSimpleName() : std::string();
    auto first = cell("gvPost", 0);
    ASSERT_TRUE(first);
    // Only the current count is coloured: 12 of 33 is too few and turns red, and the 33 sent later
    // turns green because reaching the number is enough.
    EXPECT_EQ(text(first, "richPostRequire"), shortName + ":" + HtmlUtil::color("12", "#ff5f5f") + "/33");
    EXPECT_EQ(text(first, "richPostDesc"), "") << "an item privilege shows its item";
    PropsGrid* shownItem = PropsGrid::findItem(*first->seekByName("wtItem")->getChildByName("postItem0"));
    ASSERT_NE(shownItem, nullptr);
    // Item and amount are compared with the privilege's own table row, so the check holds for
    // whatever that row grants.
    const auto& granted = lands().getProfitVo(400101)->getPostItemArr();
    ASSERT_EQ(granted.size(), 1u);
    ASSERT_NE(shownItem->getVo(), nullptr);
    EXPECT_EQ(shownItem->getVo()->getTid(), granted[0].tid);
    EXPECT_TRUE(shownItem->getLblNum()->isVisible());
    EXPECT_NE(shownItem->getLblNum()->getText().find(std::to_string(granted[0].count)), std::string::npos);
    EXPECT_EQ(first->seek<engine::Picture>("imgActive")->getTexture(), "campHall.land.icon.active1.png");
    EXPECT_DOUBLE_EQ(first->seekByName("richPostDesc")->getOpacity(), 0.5);
    // The sixth post is scrolled to first, so that the grid has a cell for it when it is asked
    // for.
    t.ui().getView<Station>(kPage)->getWidget<engine::GridView>("gvPost")->jumpToItem(5);
    auto sixth = cell("gvPost", 5);
    ASSERT_TRUE(sixth);
    EXPECT_EQ(text(sixth, "richPostDesc"), *lands().getProfitVo(400106)->getDesc());
    EXPECT_NE(text(sixth, "richPostDesc"), "");
    EXPECT_EQ(sixth->seek<engine::Picture>("imgActive")->getTexture(), "campHall.land.icon.active2.png");
    EXPECT_DOUBLE_EQ(sixth->seekByName("richPostDesc")->getOpacity(), 1);

    // The earlier message is reused with just the count raised from 12 to 33, the exact
    // requirement. The page is then opened anew to read it.
    kv->set_value(33);
    wire.receive(num);
    t.ui().close(kPage);
    page(kBig);
    EXPECT_EQ(text(cell("gvPost", 0), "richPostRequire"), shortName + ":" + HtmlUtil::color("33", "#74fd54") + "/33");
    // Leaving the page gives the item cells back.
    t.ui().close(kPage);
    // The item icons come from a shared list, and each one taken for a post must be back in it
    // once the page is closed.
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), 0u);
}

TEST_F(CampLandStation, AClaimableClearAwardShakesTheButtonAndATapClaimsIt) {
    remote(kCampLandStationTestStation, 1, 520);
    // The player is second with 40 behind 90, which puts the own entry in cell 1 and makes the own
    // row read rank 2.
    detail(kCampLandStationTestStation, {}, {{"甲", 90}, {"我", 40}}, {item(10013, 5), item(1000106, 1)});
    L::SC_CAMP_LAND_AWARD_LIST list;
    *list.add_list() = award(kCampLandStationTestStation, {item(10013, 5)});
    wire.receive(list);
    Station* v = page(kCampLandStationTestStation);
    EXPECT_TRUE(shown("wtRank"));
    EXPECT_TRUE(shown("wtMyRankItem"));
    EXPECT_FALSE(shown("wtMyRankNone"));
    auto mine = w("wtMyRankItem");
    EXPECT_EQ(text(mine, "labRankNum"), "2");
    EXPECT_EQ(colour(mine, "labPlayerName"), Color::convertToColor("#74fd54"));
    EXPECT_EQ(colour(cell("gvRank", 0), "labPlayerName"), Color::convertToColor("#a7a5a5"));
    EXPECT_EQ(colour(cell("gvRank", 1), "labPlayerName"), Color::convertToColor("#74fd54"));
    // The band goes by rank and not by cell index: cell 0 is rank 1 and stays plain, cell 1 is
    // rank 2.
    EXPECT_FALSE(cell("gvRank", 0)->seekByName("imgItemBg")->isVisible());
    EXPECT_TRUE(cell("gvRank", 1)->seekByName("imgItemBg")->isVisible()) << "even rows carry the band";
    EXPECT_TRUE(v->isAwardShaking());
    auto button = mine->seekByName("btnGetAward");
    t.tap(*button);
    wire.settle();
    const auto claims = wire.sentOf<L::CS_CAMP_LAND_GET_AWARD>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].station_id(), kCampLandStationTestStation);
    // The test feeds in no award update here, so the shaking has to stop and the icon has to
    // change from the claim itself.
    EXPECT_FALSE(v->isAwardShaking());
    EXPECT_DOUBLE_EQ(button->getRotation(), 0);
    EXPECT_EQ(button->seek<engine::Picture>("imgAward")->getTexture(), "campHall.land.IconAward1.png");
    EXPECT_FALSE(shown("wtAward")) << "a claim opens no pop-up";
    t.ui().close(kPage);
    // The view is read after it was closed, so its object has to remain usable beyond closing.
    EXPECT_FALSE(v->isAwardShaking());
}

TEST_F(CampLandStation, NothingToClaimOpensThePopUpWithTakenMarksOnATakenStation) {
    // No award list is sent in either round, so there is nothing to claim and the button opens the
    // pop-up. The owner then decides the icon and the taken marks.
    for (int owner : {1, 0}) {
        remote(kCampLandStationTestStation, owner, 200);
        // Item 10013 comes twice with different amounts. Both must appear, which makes three
        // cells: awards of the same item are not merged.
        detail(kCampLandStationTestStation, {}, {{"我", 40}}, {item(10013, 5), item(1000106, 1), item(10013, 2)});
        Station* v = page(kCampLandStationTestStation);
        auto button = w("wtMyRankItem")->seekByName("btnGetAward");
        EXPECT_FALSE(v->isAwardShaking());
        EXPECT_EQ(button->seek<engine::Picture>("imgAward")->getTexture(),
                  owner ? "campHall.land.IconAward1.png" : "campHall.land.IconAward.png");
        t.tap(*button);
        EXPECT_TRUE(shown("wtAward"));
        EXPECT_TRUE(shown("wtClick"));
        std::vector<double> xs;
        size_t visible = 0;
        // The pop-up may hold hidden cells besides the shown ones, so positions are gathered from
        // the visible ones only.
        for (const auto& c : v->getPopUpCells()) {
            if (c->isVisible()) {
                ++visible;
                xs.push_back(c->getPosition().x);
                EXPECT_EQ(c->seekByName("wtGet")->isVisible(), owner == 1) << owner;
            }
        }
        EXPECT_EQ(visible, 3u);
        ASSERT_EQ(xs.size(), 3u);
        // Three cells stand 80 apart with the second at half the width of the pop-up, so the row
        // is centred around it.
        EXPECT_DOUBLE_EQ(xs[1] - xs[0], 80);
        EXPECT_DOUBLE_EQ(xs[1], w("wtAward")->getSize().width / 2) << "centred";
        // A tap beside the pop-up.
        t.tap(20, 700);
        EXPECT_FALSE(shown("wtAward"));
        EXPECT_FALSE(shown("wtClick"));
        wire.settle();
        // The count is still zero in the second round too, so neither opening nor dismissing the
        // pop-up may send a claim.
        EXPECT_EQ(wire.sent<L::CS_CAMP_LAND_GET_AWARD>(), 0u);
        t.ui().close(kPage);
    }
}

TEST_F(CampLandStation, NoContributionShowsThePlaceholders) {
    remote(kCampLandStationTestStation, 0, 30);
    detail(kCampLandStationTestStation, {});
    page(kCampLandStationTestStation);
    EXPECT_TRUE(shown("wtNone"));
    EXPECT_FALSE(shown("gvRank"));
    EXPECT_TRUE(shown("wtMyRankNone"));
    EXPECT_FALSE(shown("wtMyRankItem"));
    // On an own station the own-rank area is shown even without a contribution, and the list is
    // limited to 138.
    EXPECT_DOUBLE_EQ(w("gvRank")->getSize().height, 138);
    t.ui().close(kPage);
    remote(kForeign, 0, 30);
    detail(kForeign, {}, {{"甲", 3}});
    page(kForeign);
    EXPECT_FALSE(shown("wtMyRankNone"));
    EXPECT_FALSE(shown("wtMyRankItem"));
    // On a foreign station both forms of the own-rank area are hidden, and the list is 184 - 138 =
    // 46 higher.
    EXPECT_DOUBLE_EQ(w("gvRank")->getSize().height, 184);
}

TEST_F(CampLandStation, MissingRowsShowEmptyNamesAndNoDivisionByZero) {
    // A prerequisite id without a row, and a station whose rows are missing, read nothing.
    lands().applyAtkList({{77001, 0}, {kPre, 1}});
    t.ui().open(kRequire);
    auto* require = t.ui().getView<CampLandStationRequireView>(kRequire);
    ASSERT_NE(require, nullptr);
    auto row = require->getWidget<engine::GridView>("gvAccess")->getCell(0);
    EXPECT_EQ(text(row, "labName"), "");
    EXPECT_EQ(text(row, "labState"), lang(70020));
    t.ui().close(kRequire);
    // The same id opened as a station: the page must still come up, with an empty post list
    // instead of cells.
    Station* v = page(77001);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWidget<engine::GridView>("gvPost")->getItemCount(), 0u);
}

// The shipped stations with 14002 completing at 0: a table the page must survive.
FixtureOptions withoutMaximum() {
    std::ifstream in(std::string(CLIENT_RES_DIR) + "/config/camp_region.tbl");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    // The row is found first and the number is searched from there on, so the same text in an
    // earlier station's row is not changed by mistake.
    const size_t row = table.find("[14002] =");
    const size_t at = table.find("sum_range = 520", row);
    // If the table no longer holds this text, the search gives npos. The failure is reported here,
    // and the replace below then throws std::out_of_range. ASSERT_NE cannot be used, as the
    // function returns a value.
    EXPECT_NE(at, std::string::npos);
    table.replace(at, std::string("sum_range = 520").size(), "sum_range = 0");
    return {.files = {{"config/camp_region.tbl", table}}};
}

struct CampLandStationNoMaximum : CampLandStation {
    // The changed table goes in through the constructor, because the options belong to the base
    // fixture's construction and come too late in SetUp.
    CampLandStationNoMaximum() : CampLandStation(withoutMaximum()) {}
};

TEST_F(CampLandStationNoMaximum, AStationWithoutAMaximumShowsAnEmptyBarAndTheRawValues) {
    // Proves that the changed table was really loaded; with the shipped maximum of 520 the rest
    // would test nothing new.
    ASSERT_EQ(lands().getStationVo(kCampLandStationTestStation)->getMaxValue(), 0);
    remote(kCampLandStationTestStation, 0, 30);
    Station* v = page(kCampLandStationTestStation);
    ASSERT_NE(v, nullptr);
    // A maximum of 0 cannot be divided by, so the bar stays at 0 although the value is 30, and the
    // label shows both numbers as they are.
    EXPECT_DOUBLE_EQ(v->getWidget<engine::ProgressBar>("pb")->getPercent(), 0);
    EXPECT_EQ(text(v->getUI(), "labpb"), "30/0");
}

// --- guide -----------------------------------------------------------------------------------------

struct CampLandStationGuide : CampLandStation {
    CampLandStationGuide() : CampLandStation(withMapGuide()) {}
    // Chooses the guide before the step, since the step belongs to the current guide. The final
    // check catches a step that was not accepted; being an ASSERT, it leaves only this helper and
    // the calling test goes on.
    void guideAt(int64_t step) {
        GuideManager& g = t.module<GuideManager>();
        g.setCurrentGuideTid(GuideConst::GuideType::CampLandMap);
        // The last step is reached only by going on from the one before.
        g.setCurrentGuideStepId(step, true);
        ASSERT_EQ(g.getCurrentGuideStepId(), step);
    }
    bool arrowShown() { return t.module<Guide>().getGuideView() != nullptr; }
};

TEST_F(CampLandStationGuide, TheArrowPointsAtTheAttackOnlyAtStepSixOnAnOpenStation) {
    struct Case {
        int64_t step;
        int owner;
        bool pre;
        bool arrow;
    };
    // The first row meets all conditions. Each of the others breaks exactly one: the step, the
    // untaken station, or the met prerequisites.
    const Case cases[] = {{GuideConst::GuideStep::Six, 0, true, true},
                          {GuideConst::GuideStep::Five, 0, true, false},
                          {GuideConst::GuideStep::Six, 1, true, false},
                          {GuideConst::GuideStep::Six, 0, false, false}};
    for (const Case& c : cases) {
        guideAt(c.step);
        remote(kCampLandStationTestStation, c.owner, 0);
        // Guide step, record and this flag are all set before the page opens, so the arrow is
        // decided with everything in place.
        lands().setPreState(kCampLandStationTestStation, c.pre);
        page(kCampLandStationTestStation);
        EXPECT_EQ(arrowShown(), c.arrow) << c.step << " " << c.owner << " " << c.pre;
        t.ui().close(kPage);
        // A short time passes before the check, so that the removal of the arrow can take effect.
        t.advance(0.1);
        EXPECT_FALSE(arrowShown()) << "gone with the page";
    }
}

// --- the prerequisite window ----------------------------------------------------------------------

TEST_F(CampLandStation, ARefusedAttackListsThePrerequisitesUntakenFirst) {
    L::SC_CAMP_LAND_ATK m;
    // State 1 means taken. 12001 is sent first but is the only taken one, so it has to end up in
    // the last row, index 2.
    for (const auto& [id, state] : std::vector<std::pair<int, int>>{{12001, 1}, {12002, 0}, {13001, 0}}) {
        pt::pt_kv* kv = m.add_list();
        kv->set_key(id);
        kv->set_value(state);
    }
    wire.receive(m);
    auto* v = t.ui().getView<CampLandStationRequireView>(kRequire);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(t.ui().isOpened(kRequire));
    auto grid = v->getWidget<engine::GridView>("gvAccess");
    ASSERT_EQ(grid->getItemCount(), 3u);
    std::vector<std::string> names;
    // Names are gathered for one comparison of the whole order, while state text and colour are
    // checked row by row.
    for (size_t i = 0; i < 3; ++i) {
        names.push_back(text(grid->getCell(i), "labName"));
        const bool taken = i == 2;
        EXPECT_EQ(text(grid->getCell(i), "labState"), lang(taken ? 70019 : 70020)) << i;
        EXPECT_EQ(colour(grid->getCell(i), "labState"), Color::convertToColor(taken ? "#74fd54" : "#ff5f5f"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"平原1487号", "东谷据点", "西林据点"}));
}

TEST_F(CampLandStation, APrerequisiteTapClosesBothWindowsAndSelectsItOnTheMap) {
    // The map has to be open beneath the page, because the end of the test counts its selection
    // markers.
    openCampLand(t);
    remote(kBig, 0, 0);
    page(kBig);
    L::SC_CAMP_LAND_ATK m;
    pt::pt_kv* kv = m.add_list();
    kv->set_key(12001);
    kv->set_value(0);
    // The refusal itself opens the prerequisite window on top of the page, so both are open when
    // the row is tapped.
    wire.receive(m);
    ASSERT_TRUE(t.ui().isOpened(kPage));
    auto* v = t.ui().getView<CampLandStationRequireView>(kRequire);
    ASSERT_NE(v, nullptr);
    t.tap(*v->getWidget<engine::GridView>("gvAccess")->getCell(0)->seekByName("jumpArea"));
    EXPECT_FALSE(t.ui().isOpened(kPage));
    EXPECT_FALSE(t.ui().isOpened(kRequire));
    ASSERT_EQ(heard.list.size(), 1u);
    EXPECT_EQ(heard.list[0].stationId, 12001);
    // The jump reaches the map over the following frames, so a few are run before its markers are
    // counted.
    t.frames(3);
    auto* map = t.ui().getView<CampLandMapView>("CampLandMapView");
    ASSERT_NE(map, nullptr);
    // Selecting a station puts one marker on each of its points, so the count must equal the
    // station's point list.
    EXPECT_EQ(map->livingCount(CampLandMapView::CacheType::Select),
              lands().getStationVo(12001)->getStationPointList().size())
        << "the prerequisite is selected on the map";
}

TEST_F(CampLandStation, ATapBesideThePrerequisiteWindowClosesIt) {
    // The list is set directly in the manager and the window opened by hand, without a refused
    // attack.
    lands().applyAtkList({{12001, 0}});
    t.ui().open(kRequire);
    ASSERT_TRUE(t.ui().isOpened(kRequire));
    t.tap(5, 5);
    EXPECT_FALSE(t.ui().isOpened(kRequire));
}

// --- the clear-award window -------------------------------------------------------------------------

struct CampLandStationAwards : CampLandStation {
    // Extends the base setup, which must run first because the modules are reached through its
    // client. Both functions are opened for every test of this group.
    void SetUp() override {
        CampLandStation::SetUp();
        for (int64_t f : {ModuleOpenConst::FunctionId::ForceLand, ModuleOpenConst::FunctionId::Forces}) {
            t.module<ModuleOpenManager>().setModuleOpen(f, true);
        }
    }
    // Sends the claimable stations in a single list message, in the order given, so that a test
    // can choose an order that differs from the expected one.
    void awards(std::vector<L::pt_camp_land_award> list) {
        L::SC_CAMP_LAND_AWARD_LIST m;
        for (const auto& a : list) {
            *m.add_list() = a;
        }
        wire.receive(m);
    }
    CampLandStationAwardView* open() {
        t.ui().open(kAwards);
        return t.ui().getView<CampLandStationAwardView>(kAwards);
    }
    std::shared_ptr<engine::GridView> grid() {
        return t.ui().getView<CampLandStationAwardView>(kAwards)->getWidget<engine::GridView>("gvStation");
    }
    // Counts the filled slots of a row. An empty slot has no item to find and adds nothing, so the
    // result lies between 0 and 3.
    size_t icons(const std::shared_ptr<engine::Widget>& row) {
        size_t n = 0;
        for (const char* slot : {"wtItem1", "wtItem2", "wtItem3"}) {
            n += PropsGrid::findItem(*row->seekByName(slot)) != nullptr;
        }
        return n;
    }
};

TEST_F(CampLandStationAwards, ListsByStationIdWithAtMostThreeItems) {
    // Sent with the higher id first, so the expected order 11001, 34032 shows that the window
    // sorts. The four items of 11001 go beyond the three slots.
    awards({award(34032, {item(10013, 1)}), award(11001, {item(10013, 1), item(10013, 2), item(10013, 3), item(10013, 4)})});
    CampLandStationAwardView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getWidget("wtNone")->isVisible());
    ASSERT_EQ(grid()->getItemCount(), 2u);
    auto first = grid()->getCell(0);
    EXPECT_EQ(text(first, "labName"), "站11001");
    EXPECT_EQ(text(first, "labValue"), "40");
    EXPECT_EQ(text(first, "labRank"), "2");
    EXPECT_EQ(icons(first), 3u) << "the fourth is not shown";
    EXPECT_EQ(icons(grid()->getCell(1)), 1u) << "one icon and two empty slots";
    PropsGrid* cell = PropsGrid::findItem(*first->seekByName("wtItem1"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getUI()->getOrder(), 99);
}

TEST_F(CampLandStationAwards, ClaimingRowByRowLeavesThePlaceholderAndTheWindowOpen) {
    awards({award(34032, {item(10013, 1)}), award(11001, {item(10013, 1)})});
    open();
    // Row 0 is 11001 because rows are ordered by station id, although 34032 was sent first.
    t.tap(*grid()->getCell(0)->seekByName("btnAward"));
    wire.settle();
    auto claims = wire.sentOf<L::CS_CAMP_LAND_GET_AWARD>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].station_id(), 11001);
    L::SC_CAMP_LAND_AWARD_UPDATE done;
    *done.mutable_award() = award(11001, {}, 1);
    // An update with state 1 takes the row out while the window stays open, and 34032 moves up to
    // row 0.
    wire.receive(done);
    ASSERT_EQ(grid()->getItemCount(), 1u);
    EXPECT_EQ(text(grid()->getCell(0), "labName"), "站34032");
    *done.mutable_award() = award(34032, {}, 1);
    // The same message object is reused with its award replaced. This removes the last row, so the
    // placeholder takes the place of the grid.
    wire.receive(done);
    EXPECT_TRUE(t.ui().isOpened(kAwards));
    EXPECT_TRUE(t.ui().getView<CampLandStationAwardView>(kAwards)->getWidget("wtNone")->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    t.ui().close(kAwards);
    EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), 0u) << "every slot's icon went back";
}

TEST_F(CampLandStationAwards, TheHudLinkOpensTheHallTheMapAndTheWindow) {
    awards({award(11001, {item(10013, 1)})});
    // The helper open() is left out on purpose: the event alone has to bring up the window with
    // its row.
    lands().dispatchEvent(E::OPEN_STATION_AWARD_VIEW);
    EXPECT_TRUE(t.ui().isOpened(kAwards));
    ASSERT_EQ(grid()->getItemCount(), 1u);
}

} // namespace
