#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/common/Lifetime.h"
#include "core/utils/LanguageUtil.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/event/Event.h"
#include "game/findPath/FindPathEvents.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/scene/TransferManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneManager.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

namespace {

using namespace chattest;
namespace Fn = ModuleOpenConst::FunctionId;

// What the map and the territory models raise.
struct ModelEar : Lifetime {
    std::vector<std::string> lines;
    void onPath(const FindVo& r) {
        lines.push_back("path " + std::to_string(r.sceneTid) + " " + std::to_string(int(r.targetPos.x)) + "," +
                        std::to_string(int(r.targetPos.y)) + "," + std::to_string(int(r.targetPos.z)) +
                        (r.needAlert ? " alert" : ""));
    }
    void onShopEffect() { lines.push_back("shop effect"); }
};

// An ordinary item and a piece of role equipment.
constexpr int64_t kChatLinkTestPotion = 100001;
constexpr int64_t kChatLinkTestSword = 200001;
FixtureOptions itemTables() {
    auto row = [](int64_t tid, const char* name, int64_t type, int64_t color) {
        return "    [" + std::to_string(tid) + "] = { name = \"" + name + "\", type = " + std::to_string(type) +
               ", subtype = 2, sort = 1, default_color = " + std::to_string(color) + ", icon = {1} },\n";
    };
    FixtureOptions o;
    o.files = {{"config/item_data.tbl",
                "local item_data = {\n" + row(kChatLinkTestPotion, "经验药水", PropsConst::PropsType::Normal, 2) +
                    row(kChatLinkTestSword, "龙牙剑", PropsConst::PropsType::RoleEquip, 5) + "}\nreturn item_data\n"},
               // The scenes map links may name.
               {"config/map_config.tbl", "return { [1001] = { name = \"主城\" }, [1002] = { name = \"荒野\" } }\n"}};
    return o;
}

struct ChatLink : ::testing::Test {
    ClientFixture t{itemTables(), Start::NoWindows};
    BusRecorder bus{t.bus()};
    ModelEar ear;
    void SetUp() override {
        t.advance(1.0);
        bus.listen(Event::FLY_TREASURE_MAP_BOSS_POS);
        bus.listen(Event::TEAM_APPLY_IN_CHAT);
        bus.listen(Event::BOSS_HOME_BE_INVITE);
        bus.listen(Event::CAMP_OPEN_REDPOCKET_VIEW);
        bus.listen(Event::CAMP_WAR_REQ_ENTER);
        bus.listen(Event::CAMP_OPEN_LAND_VIEW);
        bus.listen(Event::CAMP_OPTN_TASK_VIEW);
        t.bus().addEventListener<&ModelEar::onPath>(Event::FIND_ELEMENT, &ear);
        t.module<CampLandManager>().addEventListener<&ModelEar::onShopEffect>(
            CampLandManager::LocalEvent::ADD_SHOP_EFFECT, &ear);
        // Scene 1001's default circle is activated, 1002's not.
        auto& transfers = t.module<TransferManager>();
        transfers.setDefaultTransfer(1001, 41);
        transfers.setDefaultTransfer(1002, 42);
        transfers.setActivedTransfer(41);
        t.module<SceneManager>().addTransferLayout(1001, 41, {5, 0, 6});
        t.module<SceneManager>().addTransferLayout(1002, 42, {0, 0, 0});
        for (int64_t fn : {Fn::ForceLand, Fn::ForcesTask}) {
            t.module<ModuleOpenManager>().setModuleOpen(fn, true);
        }
        PetEquipVo::Base collar{801, "龙鳞", 3, 0};
        PetEquipVo::Base horn{802, "龙角", 4, 2};
        t.module<PetEquipManager>().addBaseVo(collar);
        t.module<PetEquipManager>().addBaseVo(horn);
        t.log().clear();
    }
    std::vector<TipsHelper::TipsRequest>& tips() { return t.module<TipsHelper::TipsRequestLog>().requests; }
    void TearDown() override {
        t.bus().removeEventListener<&ModelEar::onPath>(Event::FIND_ELEMENT, &ear);
        t.module<CampLandManager>().removeEventListener<&ModelEar::onShopEffect>(
            CampLandManager::LocalEvent::ADD_SHOP_EFFECT, &ear);
    }
    // Taps the one link of a rendered parameter, as the label reports it.
    void tapRendered(ChatParam p) {
        const std::vector<std::string> values = linkValues(LinkHelp::parseParam("{0}", {p}, false, false));
        ASSERT_EQ(values.size(), 1u);
        LinkHelp::parseLinkValue(values[0]);
    }
    // The warnings of refused links (the fixture's own start-up may warn of other things).
    size_t refusals() {
        size_t n = 0;
        for (const std::string& l : t.log().at(1)) {
            n += l.find("chat link refused") != std::string::npos;
        }
        return n;
    }
    std::vector<std::string> toastsNow() {
        t.advance(0.1);
        return t.toasts();
    }
};

TEST_F(ChatLink, MapLinksTravel) {
    LinkHelp::parseLinkValue("20#&1001#&10.5#&-20");
    LinkHelp::parseLinkValue("20#&1001#&10#&20#&42");
    LinkHelp::parseLinkValue("10#&1001");
    LinkHelp::parseLinkValue("21#&1001#&more#&fields");
    EXPECT_EQ(ear.lines,
              (std::vector<std::string>{"path 1001 10,0,-20 alert", "path 1001 5,0,6 alert", "path 1001 5,0,6 alert"}));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"FLY_TREASURE_MAP_BOSS_POS 42"});
    LinkHelp::parseLinkValue("21#&1002");
    EXPECT_EQ(ear.lines.size(), 3u) << "a point not activated";
    EXPECT_EQ(toastsNow(), std::vector<std::string>{LanguageUtil::getLanguage(60134)});
    EXPECT_EQ(refusals(), 0u);
}

TEST_F(ChatLink, TerritoryLinks) {
    LinkHelp::parseLinkValue("43#&x");
    LinkHelp::parseLinkValue("44");
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"CAMP_OPEN_LAND_VIEW nil", "CAMP_OPEN_LAND_VIEW nil"}));
    EXPECT_EQ(ear.lines, std::vector<std::string>{"shop effect"});
    bus.clear();
    for (SceneConst::SceneType dup : {SceneConst::SceneType::CampLandAtkDup, SceneConst::SceneType::CampLandLvUpDup}) {
        t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{7001, dup, false});
        LinkHelp::parseLinkValue("43#&x");
        EXPECT_TRUE(bus.lines.empty());
        EXPECT_EQ(toastsNow().back(), LanguageUtil::getLanguage(40099));
    }
}

TEST_F(ChatLink, FactionAndTeamLinks) {
    tapRendered(param(PT::CampRedPocketType, "1"));
    tapRendered(param(PT::CampRedPocketType, "3"));
    tapRendered(param(PT::CampRedPocketOpen, ""));
    tapRendered(param(PT::CampWarEnter, ""));
    tapRendered(param(PT::CampTaskPrivilege, "0"));
    // The label gives back the characters the renderer escaped.
    tapRendered(param(PT::TeamApply, "12#&<b>'x'"));
    tapRendered(param(PT::BossHomeInvite, "a#&b"));
    EXPECT_EQ(bus.lines,
              (std::vector<std::string>{"CAMP_OPEN_REDPOCKET_VIEW", "CAMP_OPEN_REDPOCKET_VIEW",
                                        "CAMP_OPEN_REDPOCKET_VIEW", "CAMP_WAR_REQ_ENTER", "CAMP_OPTN_TASK_VIEW true",
                                        "TEAM_APPLY_IN_CHAT \"12\" \"<b>'x'\"", "BOSS_HOME_BE_INVITE \"a\" \"b\""}));
    tapRendered(param(PT::CampWarAwardShow, ""));
    // The war's entry request is refused outside the war (its own toast), then the award link.
    t.advance(3.0); // toasts show one after another
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(20006), "点击了盟战奖励"}));
}

TEST_F(ChatLink, ItemLinksOpenTheirTips) {
    BusRecorder asked(t.module<ChatManager>(), ChatManager::LocalEvent::GET_LINK_EQUIP_INFO);
    tapRendered(param(PT::Props, "100001#&1#&1767225600"));
    tapRendered(param(PT::Props, "200001#&0#&0"));
    EXPECT_TRUE(asked.lines.empty()) << "an item link asks for nothing";
    tapRendered(param(PT::Equip, "200001#&777#&4242#&5"));
    ASSERT_EQ(tips().size(), 3u);
    EXPECT_EQ(asked.lines, std::vector<std::string>{"GET_LINK_EQUIP_INFO 777 4242"}) << "the owner's piece";

    EXPECT_EQ(tips()[0].type, TipsConst::TipsType::NormalProps);
    EXPECT_EQ(tips()[0].anchor, nullptr);
    const auto* potion = std::get_if<TipsConst::NormalPropsData>(&tips()[0].data);
    ASSERT_TRUE(potion && potion->item);
    EXPECT_EQ(potion->item->getTid(), kChatLinkTestPotion);
    EXPECT_EQ(potion->item->getName(), "经验药水");
    EXPECT_TRUE(potion->item->getIsBind());
    EXPECT_EQ(potion->item->getDeadline(), 1767225600);
    EXPECT_EQ(potion->tipsSource, TipsConst::PropsTipsSource::JustLook);

    EXPECT_EQ(tips()[1].type, TipsConst::TipsType::NormalEquips) << "an item link to equipment";
    const auto* plain = std::get_if<TipsConst::NormalEquipsData>(&tips()[1].data);
    ASSERT_TRUE(plain && plain->item);
    EXPECT_EQ(plain->item->getTid(), kChatLinkTestSword);
    EXPECT_FALSE(plain->item->getIsBind());
    EXPECT_EQ(plain->tipsSource, TipsConst::PropsTipsSource::JustLook);

    EXPECT_EQ(tips()[2].type, TipsConst::TipsType::NormalEquips);
    const auto* sword = std::get_if<TipsConst::NormalEquipsData>(&tips()[2].data);
    ASSERT_TRUE(sword && sword->item);
    EXPECT_EQ(sword->item->getTid(), kChatLinkTestSword);
    EXPECT_EQ(sword->item->getId(), 4242);
    EXPECT_EQ(sword->item->getColor(), 5);
    EXPECT_EQ(sword->tipsSource, TipsConst::PropsTipsSource::JustLookHaveCom);
    EXPECT_EQ(sword->playerId, 777);
    EXPECT_EQ(sword->sourceType, PropsConst::SourceType::Chat);
    EXPECT_EQ(refusals(), 0u);
    // Each opened its tip: the last one is on screen, none was missing.
    EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::NormalEquips));
    EXPECT_FALSE(t.log().contains("ui is not exists"));
}

TEST_F(ChatLink, PetEquipmentLinksOpenTheTipOfTheirKind) {
    tapRendered(param(PT::PetEquip, "801#&3"));
    tapRendered(param(PT::PetEquip, "802#&7"));
    ASSERT_EQ(tips().size(), 2u);
    const std::pair<std::string_view, int64_t> expected[] = {{TipsConst::TipsType::PetEquipMaterialView, 3},
                                                             {TipsConst::TipsType::PetEquipView, 7}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(tips()[i].type, expected[i].first);
        const auto* data = std::get_if<TipsConst::PetEquipTipsData>(&tips()[i].data);
        ASSERT_TRUE(data && data->item);
        EXPECT_EQ(data->item->getLv(), expected[i].second);
        EXPECT_EQ(data->tipsSource, TipsConst::PetEquipTipsSource::JustLook);
    }
    EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::PetEquipView));
    EXPECT_FALSE(t.log().contains("ui is not exists"));
}

TEST_F(ChatLink, PlayerLinksOpenTheRoleMenu) {
    // A name holding "&" splits; the id is what the menu takes.
    tapRendered(param(PT::Player, "9000000123#&A&B#&1"));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0].type, TipsConst::TipsType::RoleMenu);
    EXPECT_EQ(tips()[0].anchor, nullptr);
    const auto* menu = std::get_if<RoleMenuTipsVo>(&tips()[0].data);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->isShowSkillArea);
    EXPECT_EQ(menu->module, RoleMenuTipsConst::Module::TargetHead);
    EXPECT_EQ(menu->playerId, 9000000123);
    EXPECT_TRUE(t.ui().isOpened(TipsConst::TipsType::RoleMenu)) << "the player menu";
    // A faction player's link has no action.
    tapRendered(param(PT::PlayerCamp, "5#&B#&1#&2"));
    EXPECT_EQ(tips().size(), 1u);
}

TEST_F(ChatLink, LinksToItemsThisClientDoesNotKnowOpenNothing) {
    for (const char* v : {"2#&999#&0#&0", "3#&999#&7#&1#&2", "22#&999#&1"}) {
        t.log().clear();
        LinkHelp::parseLinkValue(v);
        EXPECT_EQ(t.log().at(1).size(), 1u) << v;
    }
    EXPECT_TRUE(tips().empty());
}

TEST_F(ChatLink, MalformedValuesDoNothingAndWarnOnce) {
    const std::vector<std::string> bad = {
        "",                         // nothing
        "#&#&",                     // no fields at all
        "abc#&1",                   // a type that is no number
        "10x#&1001",                // a type with a tail
        "77#&1",                    // a type off the table
        "1#&5#&2",                  // a type without a click
        "99999999999999999999#&1",  // a type beyond any number
        "10",                       // a missing scene
        "10#&abc",                  // text where an id goes
        "10#&1001.5",               // an id that is no whole number
        "10#&99999999999999999999", // an id beyond 64 bits
        "20#&1001#&10",             // a missing position
        "20#&1001#&x#&5",           // a position that is no number
        "20#&1001#&nan#&5",         // not a finite position
        "20#&1001#&inf#&5",         // nor this
        "20#&1001#&10#&20#&boss",   // a fourth field that is no id
        "7#&12",                    // a team without its mission
        "20#&&1001#&10",            // an empty field reads as one field fewer
        "2#&100001#&1",             // an item without its expiry time
        "2#&x1#&1#&0",              // an item whose template is no id
        "3#&200001#&owner#&1#&5",   // an owner that is no id
        "3#&200001#&7#&1.5#&5",     // nor an item id
        "4#&name#&Bob#&1",          // a player that is no id
        "22#&801",                  // pet equipment without its level
    };
    for (const std::string& v : bad) {
        t.log().clear();
        LinkHelp::parseLinkValue(v);
        EXPECT_EQ(refusals(), 1u) << v;
    }
    EXPECT_TRUE(bus.lines.empty());
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_TRUE(tips().empty());
    EXPECT_TRUE(toastsNow().empty());
}

} // namespace
