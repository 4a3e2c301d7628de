/*
 * Checks how chat text with placeholders and parameters becomes coloured text, links and images,
 * and how faces, items and strings are packed into parameters. ChatRender puts sample records into
 * the client's managers, and its tests compare the flattened output of LinkHelp::parseParam and
 * ChatVo::getContent with expected strings. In that notation braces hold a link with its coloured
 * label, round brackets hold coloured text, and square brackets hold an image and its size. The
 * packing tests pass one PackList through a row of calls, so the order of those calls decides
 * which labels get a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/utils/LanguageUtil.h"
#include "game/chat/model/ChatManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/LinkHelp.h"
#include "game/chat/model/vo/ChatVo.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/scene/SceneManager.h"
#include "game/title/TitleManager.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

namespace {

using namespace chattest;

// Expected labels are looked up by id, so the tables below follow the language data and do not
// repeat its wording.
std::string chatRenderTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The client with a record in each table a link reads. Item 100001 "经验药水" of quality 2
// ships in item_data.
struct ChatRender : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so this client is created again and
    // SetUp has to add the records each time.
    ClientFixture t{Start::NoWindows};
    void SetUp() override {
        PetEquipVo::Base scale;
        scale.tid = 801;
        scale.name = "龙鳞";
        scale.color = 3;
        t.module<PetEquipManager>().addBaseVo(scale);
        PetBaseVo::Data beast;
        beast.tid = 501;
        beast.name = "小龙";
        beast.quality = 4;
        t.module<PetInfoManager>().addPetBaseVo(beast);
        TitleVo title;
        title.id = 9;
        title.name = "屠龙者";
        t.module<TitleManager>().setBaseVo(title);
        PlaceBossManager& boss = t.module<PlaceBossManager>();
        // Checkpoint 7 is on layer 2 in fort 3. The addFortInfo and setFloorName calls further
        // down supply the names 东堡 and 二层, so a fort link for 7 reads 二层东堡.
        boss.addCheckPoint({7, 2, 3, "龙穴"});
        // Fort 99 has no record, handed in or shipped.
        boss.addCheckPoint({8, 2, 99, "无名"});
        boss.addFortInfo({3, "东堡"});
        boss.setFloorName(2, "二层");
        SceneManager::SceneConfigData city;
        city.tid = 1001;
        city.name = "主城";
        t.module<SceneManager>().addSceneConfigData(city);
    }
    // Either flag changes the colours: the quality 2 item is #1e7c04 with both false and #74fd54
    // when isSystem or isMain is true. isMain also shrinks the icon in front of a player's name.
    std::string render(const std::string& text, std::vector<ChatParam> ps, bool isSystem = false, bool isMain = false) {
        return shown(LinkHelp::parseParam(text, ps, isSystem, isMain));
    }
};

TEST_F(ChatRender, FacesAndPlaceholders) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<ChatParam> params;
        std::string want;
    };
    const std::string face7 = "[image/chatFace/7.png 28*28]";
    // A face code is /f and exactly three digits, so /f0421 gives face 42 and leaves the 1 as
    // text. Numbers past the last face show face 153, while 000 stays as typed. A placeholder with
    // no parameter at its index is kept, and a face code inside a parameter's value is not
    // replaced.
    const std::vector<Case> cases = {
        {"face 7 twice", "a/f007b/f007", {}, "a" + face7 + "b" + face7},
        {"999 shows the last face", "/f999", {}, "[image/chatFace/153.png 28*28]"},
        {"two digits are text", "/f12", {}, "/f12"},
        {"face 0 does not exist", "/f000", {}, "/f000"},
        {"a code after a false start", "/f/f007", {}, "/f" + face7},
        {"four digits: a face and a digit", "/f0421", {}, "[image/chatFace/42.png 28*28]1"},
        {"one parameter keeps {1}", "{0}{1}", {param(PT::String, "x")}, "x{1}"},
        {"both filled", "{1}-{0}", {param(PT::String, "a"), param(PT::String, "b")}, "b-a"},
        {"a face code in a name stays text",
         "{0}/f007",
         {param(PT::Player, "5#&/f007#&1")},
         "{4#&5#&/f007#&1|#6ed1ff:/f007}" + face7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render(c.text, c.params), c.want) << c.name;
    }
}

TEST_F(ChatRender, EveryParameterTypeWithItsColourAndLink) {
    struct Case {
        ChatParam p;
        std::string want;
        // A row that stops after want leaves both flags false.
        bool isSystem = false;
        bool isMain = false;
    };
    const std::string green = "#74fd54";
    // One label serves OneVsMany and all the types in the loop after the table.
    const std::string go = chatRenderTestLang(60059);
    // A link starts with a type number and usually repeats the value's parts after it. An id
    // without a record mostly renders as ? without a link, but the layer or the fort of a known
    // checkpoint can be missing and the link stays. An Equip link takes its colour from the fourth
    // part, here 4, not from the item's quality 2. With isMain the camp icon is drawn at nine
    // tenths: 58*27 becomes 52.2*24.3. Red pocket types 1 to 4 use texts 17918 to 17921, which is
    // 17917 plus the type.
    std::vector<Case> cases = {
        {param(PT::Number, "10#&3"), "(#4ffdff:10)"},
        {param(PT::Number, "10"), "(#ffffff:10)"},
        {param(PT::Props, "100001#&1#&0"), "{2#&100001#&1#&0|#1e7c04:[经验药水]}"},
        {param(PT::Props, "100001#&1#&0"), "{2#&100001#&1#&0|#74fd54:[经验药水]}", true},
        {param(PT::Props, "100001#&1#&0"), "{2#&100001#&1#&0|#74fd54:[经验药水]}", false, true},
        {param(PT::Props, "99#&1#&0"), "(#ffffff:?)"},
        {param(PT::Equip, "100001#&77#&501#&4"), "{3#&100001#&77#&501#&4|#a422a9:[经验药水]}"},
        {param(PT::Player, "5#&阿明#&1"), "{4#&5#&阿明#&1|#6ed1ff:阿明}"},
        {param(PT::Player, "5#&阿明#&1#&2"), "[common2.Icon_70.png 58*27]{4#&5#&阿明#&1#&2|#6ed1ff:阿明}"},
        {param(PT::String, "hi"), "hi"},
        {param(PT::TeamMission, "3"), "?"},
        {param(PT::TeamApply, "12#&8"), "{7#&12#&8|" + green + ":" + chatRenderTestLang(60056) + "}"},
        {param(PT::BossHomeInvite, "1#&2"), "{9#&1#&2|" + green + ":" + chatRenderTestLang(60056) + "}"},
        {param(PT::PlaceBossFortId, "7"), "{11#&7|#fff396:二层东堡}"},
        {param(PT::PlaceBossFortId, "8"), "{11#&8|#fff396:二层" + chatRenderTestLang(60057) + "}"},
        {param(PT::PlaceBossFortId, "6"), "(#fff396:?)"},
        {param(PT::PlaceBossCheckPointId, "7"), "(#fff396:龙穴)"},
        {param(PT::PlaceBossCheckPointId, "6"), "(#fff396:" + chatRenderTestLang(60058) + ")"},
        // Shipped checkpoints and forts; layer 1 has no name handed in.
        {param(PT::PlaceBossCheckPointId, "1002205"), "(#fff396:第5关)"},
        {param(PT::PlaceBossFortId, "100201"), "{11#&100201|#fff396:?第2章}"},
        {param(PT::CampName, "1#&2"), "(#ff78f0:无双战盟)"},
        {param(PT::CampName, "2#&5"), "精锐二级"},
        {param(PT::CampName, "3#&86"), "?"},
        {param(PT::CampName, "9#&1"), ""},
        {param(PT::CampWarAwardShow, ""), "{16|" + green + ":" + chatRenderTestLang(60061) + "}"},
        {param(PT::CampWarEnter, ""), "{17|" + green + ":" + chatRenderTestLang(60062) + "}"},
        {param(PT::CampRedPocketType, "1"), "{18|#ff0000:" + chatRenderTestLang(17918) + "}"},
        {param(PT::CampRedPocketType, "2"), "{18|#ff0000:" + chatRenderTestLang(17919) + "}"},
        {param(PT::CampRedPocketType, "3"), "{18|#ff0000:" + chatRenderTestLang(17920) + "}"},
        {param(PT::CampRedPocketType, "4"), "{18|#ff0000:" + chatRenderTestLang(17921) + "}"},
        {param(PT::CampRedPocketOpen, ""), "{19|" + green + ":" + chatRenderTestLang(60063) + "}"},
        {param(PT::PetEquip, "801#&3"), "{22#&801#&3|#0f5b90:[龙鳞]}"},
        {param(PT::MoonCard, "月卡"), "月卡"},
        {param(PT::Vip, "V5"), "V5"},
        {param(PT::Title, "9"), "{32#&9|" + green + ":屠龙者}"},
        {param(PT::Title, "10"), "(" + green + ":?)"},
        {param(PT::SuperPet, "501"), "{33|#f372ff:小龙}"},
        {param(PT::CampBoss, ""), "{34|" + green + ":" + chatRenderTestLang(60060) + "}"},
        {param(PT::OneVsMany, ""), "{36|" + green + ":" + go + "}"},
        {param(PT::PlayerCamp, "5#&阿明#&1#&3"), "[common2.Icon_71.png 58*27]{37#&5#&阿明#&1#&3|#6ed1ff:阿明}"},
        {param(PT::PlayerCamp, "5#&阿明#&1#&3"), "[common2.Icon_71.png 52.2*24.3]{37#&5#&阿明#&1#&3|#6ed1ff:阿明}", false,
         true},
        {param(PT::MapName, "1001#&9"), "(#fff396:主城)"},
        {param(PT::MapName, "1002"), "(#fff396:?)"},
    };
    // These types share one form: the whole value goes into the link, and the label is the same
    // green text whatever the value is.
    for (PT goType :
         {PT::MapId, PT::PlaceBoss, PT::CampActivity, PT::MapAndPos, PT::GoMap, PT::WarOrder, PT::DailyLuxuryGift,
          PT::ExtractSuperPet, PT::WeekPreferential, PT::MoonPreferential, PT::TreasureMapDup, PT::ThreeVsThree,
          PT::CampLandPanel, PT::CampLandShop, PT::CampTaskPrivilege, PT::FirstRecharge}) {
        // The link number is taken from ChatConsts, so this loop checks that link and parameter
        // use the same id without fixing its value.
        const std::string type = std::to_string(ChatConsts::id(goType));
        cases.push_back({param(goType, "1001"), "{" + type + "#&1001|" + green + ":" + go + "}"});
    }
    // The type is set as a bare number here. For 77 the value comes out unchanged, and its angle
    // brackets are not read as markup.
    ChatParam offTable;
    offTable.type = 77;
    offTable.value = "v<b>";
    cases.push_back({offTable, "v<b>"});
    for (const Case& c : cases) {
        // The outer angle brackets prove that text around a parameter survives, and they make an
        // empty result visible: CampName 9#&1 must give exactly <>.
        EXPECT_EQ(render("<{0}>", {c.p}, c.isSystem, c.isMain), "<" + c.want + ">")
            << "type " << c.p.type << " value " << c.p.value;
    }
}

TEST_F(ChatRender, AnUnknownIdLeavesTheRestOfTheMessage) {
    // A failed lookup costs only its own placeholder. The item becomes a white ?, and the text and
    // the player link after it render as usual.
    EXPECT_EQ(render("{0} 和 {1}", {param(PT::Props, "99#&0#&0"), param(PT::Player, "5#&甲#&1")}),
              "(#ffffff:?) 和 {4#&5#&甲#&1|#6ed1ff:甲}");
}

TEST_F(ChatRender, TheRecordRendersOnceAsASystemMessageWithoutASender) {
    auto vo = std::make_shared<ChatVo>();
    vo->channel = ChatConsts::id(Ch::World);
    vo->content = "{0}";
    vo->params = params({param(PT::Props, "100001#&1#&0")});
    // No sender: item links take label colours on every channel.
    EXPECT_EQ(shown(vo->getContent(false)), "{2#&100001#&1#&0|#74fd54:[经验药水]}");
    // Comparing addresses works because getContent returns a reference. Equal addresses mean that
    // the second call handed back the stored result.
    EXPECT_EQ(&vo->getContent(false), &vo->getContent(false)) << "rendered once and kept";
    // A second record is needed because the first one has already kept the rendering it made
    // without a sender.
    auto fresh = std::make_shared<ChatVo>();
    fresh->channel = ChatConsts::id(Ch::World);
    fresh->playerId = 5;
    fresh->content = "{0}";
    fresh->params = vo->params;
    EXPECT_EQ(shown(fresh->getContent(false)), "{2#&100001#&1#&0|#1e7c04:[经验药水]}");
    // Asking the same record for the other form after the first still gives the other colour, so
    // one kept rendering must not be returned for both arguments.
    EXPECT_EQ(shown(fresh->getContent(true)), "{2#&100001#&1#&0|#74fd54:[经验药水]}");
}

TEST_F(ChatRender, PackingFacesAndItems) {
    // The number is padded to three digits because parseParam leaves a shorter code such as /f12
    // as plain text.
    EXPECT_EQ(LinkHelp::packageFace(5), "/f005");
    EXPECT_EQ(LinkHelp::packageFace(42), "/f042");
    EXPECT_EQ(LinkHelp::packageFace(153), "/f153");
    // The list carries what is already packed from one call to the next. Label numbers and the
    // reuse of an earlier entry both depend on it, so it must stay the same object throughout.
    LinkHelp::PackList input;
    EXPECT_EQ(LinkHelp::packageParam(PT::Face, int64_t{7}, input).display, "/f007");
    // A face travels as its code inside the text, so there is no parameter to send with it.
    EXPECT_FALSE(LinkHelp::packageParam(PT::Face, int64_t{7}, input).param);

    PetEquipVo::Base base;
    base.tid = 801;
    base.name = "龙鳞";
    const PetEquipVo scale(base, 3);
    // Changing base after scale was built does not affect scale, which still packs as 801 below.
    base.tid = 802;
    const PetEquipVo other(base, 3);
    // Identity is the packed value and the label is only a name. 801#&3 comes first and gets the
    // plain name, and packing it again finds that entry. 802#&3 and 802#&4 have the same name but
    // other values, so they become 龙鳞1 and 龙鳞2.
    const LinkHelp::Packed first = LinkHelp::packagePetEquip(scale, input);
    const LinkHelp::Packed again = LinkHelp::packageParam(PT::PetEquip, &scale, input);
    const LinkHelp::Packed second = LinkHelp::packagePetEquip(other, input);
    const LinkHelp::Packed third = LinkHelp::packagePetEquip(PetEquipVo(base, 4), input);
    EXPECT_EQ(first.display, "[龙鳞]");
    EXPECT_EQ(again.display, "[龙鳞]");
    EXPECT_EQ(second.display, "[龙鳞1]");
    EXPECT_EQ(third.display, "[龙鳞2]");
    // Both optionals are checked with ASSERT because the next lines dereference them, which is
    // undefined for an empty optional.
    ASSERT_TRUE(first.param && second.param);
    EXPECT_EQ(*first.param, param(PT::PetEquip, "801#&3"));
    EXPECT_EQ(*second.param, param(PT::PetEquip, "802#&3"));
    EXPECT_EQ(input.size(), 3u) << "the same item twice is one parameter";

    const LinkHelp::Packed text = LinkHelp::packageParam(PT::String, std::string("喊话"), input);
    EXPECT_EQ(text.display, "喊话");
    ASSERT_TRUE(text.param);
    // The typed text is returned as the display only, and the parameter that goes with it has an
    // empty value.
    EXPECT_EQ(*text.param, param(PT::String, ""));
    // With no payload the display is empty, yet a parameter of the requested type still comes
    // back.
    const LinkHelp::Packed other2 = LinkHelp::packageParam(PT::Title, std::monostate{}, input);
    EXPECT_EQ(other2.display, "");
    ASSERT_TRUE(other2.param);
    EXPECT_EQ(other2.param->type, ChatConsts::id(PT::Title));
}

TEST(ChatConstsTest, LookupsAndTheFreshTabList) {
    ClientFixture t{Start::NoWindows};
    using namespace ChatConsts;
    auto tabs = getViewShowList();
    EXPECT_EQ(tabs, (std::vector<Channels>{Channels::All, Channels::World, Channels::Camp, Channels::Team,
                                           Channels::Near, Channels::System}));
    // Emptying the copy held here must leave the list that the next call returns at its six tabs.
    tabs.clear();
    EXPECT_EQ(getViewShowList().size(), 6u);
    // Lookups without an entry return an empty result, not a default. Private has neither name nor
    // colour, All has a name but no colour, and 42 is no known channel.
    EXPECT_FALSE(getChannelName(id(Channels::Private)));
    EXPECT_FALSE(getColorByChannel(id(Channels::Private)));
    EXPECT_FALSE(getColorByChannel(id(Channels::All)));
    EXPECT_FALSE(getChannelName(42));
    EXPECT_EQ(getChannelName(id(Channels::All)), LanguageUtil::getLanguage(60045));
    EXPECT_EQ(getColorByChannel(id(Channels::Laba)), "#ff8400");
    EXPECT_TRUE(checkChannelIsShowLaba(id(Channels::World)));
    EXPECT_FALSE(checkChannelIsShowLaba(id(Channels::Laba)));
    // Titles differ from the other lookups: an unknown type gives an empty string, while an
    // unknown spacing type gives an empty result.
    EXPECT_EQ(getFaceViewTypeTitle(3), "");
    ASSERT_TRUE(getFaceViewSpacingByType(id(FaceViewTypes::Props)));
    EXPECT_EQ(getFaceViewSpacingByType(id(FaceViewTypes::Props))->perRow, 6);
    EXPECT_FALSE(getFaceViewSpacingByType(0));
}

} // namespace

namespace {

using namespace chattest;

// Goes through the protocol record so that the item is filled the way a bag message fills it. id
// marks the single item and tid its kind, so two items may share a tid.
std::shared_ptr<PropsVo> item(int64_t id, int64_t tid, int bind, int color, int64_t deadline) {
    PropsProtocol::pt_bag_props rec;
    rec.set_id(id);
    rec.set_tid(tid);
    rec.set_count(1);
    rec.set_bind(bind);
    rec.set_color(color);
    rec.set_deadline(deadline);
    auto vo = std::make_shared<PropsVo>();
    vo->setPropsBagMsgData(rec, 1);
    return vo;
}

TEST(ChatPacking, ItemsAndEquipmentKeepOneTextPerItemAndNumberTheOthers) {
    ClientFixture t{Start::NoWindows};
    // The role id must be set before equipment is packed, since it becomes the second part of the
    // Equip value.
    t.module<RoleManager>().getRoleBaseVo().setID(100);
    LinkHelp::PackList input;
    // Both potions have tid 100001 but differ in bind state and deadline. Those are the second and
    // third parts of the Props value, so they count as two entries and the later one is labelled
    // with a 1.
    const auto potion = item(1, 100001, 1, 0, 1767225600);
    const auto other = item(2, 100001, 0, 0, 0);
    const LinkHelp::Packed first = LinkHelp::packageProps(*potion, input);
    const LinkHelp::Packed again = LinkHelp::packageParam(PT::Props, potion.get(), input);
    const LinkHelp::Packed second = LinkHelp::packageProps(*other, input);
    EXPECT_EQ(first.display, "[经验药水]");
    EXPECT_EQ(again.display, "[经验药水]");
    EXPECT_EQ(second.display, "[经验药水1]");
    ASSERT_TRUE(first.param && second.param);
    EXPECT_EQ(*first.param, param(PT::Props, "100001#&1#&1767225600"));
    EXPECT_EQ(*second.param, param(PT::Props, "100001#&0#&0"));
    // The temporary pointer lives until the end of this statement, so the raw pointer is valid
    // during the call. Equipment shares the numbering with ordinary items, which makes this the
    // third 经验药水 and gives it the 2.
    const LinkHelp::Packed equip = LinkHelp::packageParam(PT::Equip, item(55, 100001, 0, 4, 0).get(), input);
    EXPECT_EQ(equip.display, "[经验药水2]");
    ASSERT_TRUE(equip.param);
    // The parts are tid 100001, role 100, item id 55 and colour 4.
    EXPECT_EQ(*equip.param, param(PT::Equip, "100001#&100#&55#&4"));
    EXPECT_EQ(input.size(), 3u);
    // What the sender packs, every receiver renders with the item's own name.
    EXPECT_EQ(shown(LinkHelp::parseParam("{0}", {*equip.param}, false, false)),
              "{3#&100001#&100#&55#&4|#a422a9:[经验药水]}");

    ChatManager& chat = t.module<ChatManager>();
    // The item is stored under the owner's id 77 together with its own id 1. tryShowEquipTips then
    // leaves the matching key ready, and that key leads back to the same object.
    chat.saveLinkEquip(77, potion);
    chat.tryShowEquipTips(77, 1);
    ASSERT_TRUE(chat.getReadyShowEquipKey());
    EXPECT_EQ(chat.getLinkEquip(*chat.getReadyShowEquipKey()), potion);
    // Only item 1 of owner 77 was stored, so a key for item 2 finds nothing and gives null.
    EXPECT_EQ(chat.getLinkEquip("77#&2"), nullptr);
}

} // namespace
