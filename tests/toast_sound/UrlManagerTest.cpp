/*
 * Pins the exact paths that the URLManager builders return, and checks that a path leading out of
 * the resource root cannot be read. Tables of rows pair a deferred builder call with its expected
 * result, and a loop compares them once the client fixture has loaded the audio table.
 * Compile-time asserts fix which arguments a group of builders accepts. The last test follows a
 * built path into the file system, where an id with ".." in it is joined unchanged but refused on
 * reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/utils/Utility.h"
#include "engine/storage/FileSystem.h"
#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/URLManager.h"
#include "game/transform/TransformConst.h"
#include "support/ErrorText.h"
#include "support/ResFolder.h"
#include "support/client/ClientFixture.h"

using namespace URLManager;
using TransformConst::TransType;

namespace {

// The shipped resources with sound rows of the tests' own.
FixtureOptions soundRows() {
    // The res values carry neither the "sound/" folder nor the ".ogg" ending, since the builder
    // adds both: "ui/ui_zhankai" becomes "sound/ui/ui_zhankai.ogg". Two keys are text and one is a
    // number, so that both kinds of lookup can be tried.
    return {.files = {{"config/audio.tbl", R"(return {
        ["ui_button"] = { res = "ui/ui_button" },
        ["ui_zhankai"] = { res = "ui/ui_zhankai" },
        [101] = { res = "music/music_ZC" },
    })"}}};
}

// The result is optional because builders have two ways to give nothing: an empty string and no
// value at all. The rows tell them apart. The builder name only labels failures and feeds the
// count of builders.
struct Row {
    const char* builder;
    std::function<std::optional<std::string>()> call;
    std::optional<std::string> path;
};
// The arguments come with their own parentheses, so `f args` forms the call and the commas inside
// do not split the macro. That also lets a row leave out default arguments or pass none, as with
// (). The lambda captures nothing, so arguments have to be constants or literals, not locals of
// the test. The conversion to an optional lets builders that return a plain string share the table
// with those that may return no value.
#define ROW(f, args, path) \
    Row { \
#f, [] { return std::optional<std::string>(f args); }, path \
    }

} // namespace

TEST(UrlManager, EveryBuilderJoinsItsFolderNameAndExtension) {
    ClientFixture t{soundRows(), Start::Loaded};
    // Set before the loop runs the row lambdas, so that a path depending on the current role comes
    // out the same on every run.
    t.module<RoleManager>().getRoleBaseVo().setSex(LivethingConst::Sex::Woman);
    // Most rows follow one pattern, folder plus name plus extension, but the extension is not
    // uniform: loading pictures are .jpg while most icons are .png. Some builders return an image
    // name such as "common2.Icon_33.png" with no folder. Head icons also pin the number format: -1
    // keeps its sign, and 9007199254740993 is the first whole number a double cannot hold, so an
    // id passed through a double would come out ending in 992.
    const Row rows[] = {
        ROW(getMapResURL, ("weapon_task_empty"), "scene/weapon_task_empty.scene"),
        ROW(getModelURL, ("node/h_1301/h_1301"), "avatar/node/h_1301/h_1301.avatar"),
        ROW(getViewModelURL, ("x"), "avatar/x.avatar"),
        ROW(getSceneObjectLayoutURL, (10010), "map/10010.map"),
        ROW(getNavPointsURL, (10010), "map/10010.navpoints"),
        ROW(getEffectURL, ("weapon/fx_1"), "effect/bin/weapon/fx_1.effect"),
        ROW(getUIEffectURLByEditor, ("common/ui_click"), "ui/interface/common/ui_click.effect"),
        ROW(getUIEffectURLBySpines, ("bones"), "uieffect/bones"),
        ROW(getAudioURL, ("ui_zhankai"), "sound/ui/ui_zhankai.ogg"),
        ROW(getMusicURL, ("music/music_DL"), "sound/music/music_DL.ogg"),
        ROW(getPlotURL, ("p1"), "plot/p1.plot"),
        ROW(getCampStepLevelFont, ("3"), "fonts/campStep_3.fnt"),
        ROW(getSceneLoadingURL, ("s1"), "image/loading/s1.jpg"),
        ROW(getDefaultLoadingURL, (), "image/loading/default.jpg"),
        ROW(getMiniMapURL, (2001), "image/miniMap/2001.png"),
        ROW(getMiniMapSceneURL, ("2001"), "image/miniMap/scene/2001.jpg"),
        ROW(getMiniMapAreaURL, ("2001", "north"), "image/miniMap/area/2001/north.png"),
        ROW(getViewTitleURL, ("bag"), "image/viewTitle/bag.png"),
        ROW(getBaseViewTTitleURL, ("bag"), "image/baseViewTTitle/bag.png"),
        ROW(getIconMiddleTitle, ("mid"), "image/viewMiddleTitle/mid.png"),
        ROW(getFullScreenTabBtnURL, ("2", "V", true), "image/tabBtn/V/2_1.png"),
        ROW(getBaseViewLeftTopIconURL, ("i"), "image/viewLeftTop/i.png"),
        ROW(getBaseViewLeftTopTitleURL, ("t"), "image/viewLeftTop/t.png"),
        ROW(getTabBarLabelIconURL, ("n"), "image/tabBarLabel/n.png"),
        ROW(getMainMenuIconURL, ("2010"), "image/mainMenu/2010.png"),
        ROW(getModuleOpenIconURL, ("15"), "image/moduleIcon/15.png"),
        ROW(getFailBtnIcon, ("7"), "image/failBtn/7.png"),
        ROW(getWarningImg, ("w"), "image/warning/w.png"),
        ROW(getAccessIconURL, ("a"), "image/access/a.png"),
        ROW(getPropsIconURL, (1001), "image/props/1001.png"),
        ROW(getPropsChipSignIconURL, (3), "image/props/chip_sign/3.png"),
        ROW(getPropsCorconIconURL, (4), "image/props/cornerIcon/4.png"),
        ROW(getEquipSuccessLabURL, ("ok"), "image/equip/success/ok.png"),
        ROW(getEquipSkillURL, ("sk"), "image/equip/skill/sk.png"),
        ROW(getEquipTrickIconURL, (12), "image/equip/trick/12.png"),
        ROW(getFashionIconURL, ("f1"), "image/fashion/f1.png"),
        ROW(getTitleIconURL, ("hero"), "image/title/hero.png"),
        ROW(getHeadIconURL, (-1), "image/headIcon/circular/-1.png"),
        ROW(getSquareHeadIconURL, (9007199254740993), "image/headIcon/square/9007199254740993.png"),
        ROW(getMonsterHalfHeadIconURL, ("m"), "image/halfHeadIcon/monster/m.png"),
        ROW(getNPCHalfHeadIconURL, ("n"), "image/halfHeadIcon/npc/n.png"),
        ROW(getPlayerHalfIconURL, ("p"), "image/halfHeadIcon/player/p.png"),
        ROW(getBossGameHeadIcon, ("b"), "image/boss/b.png"),
        ROW(getDevilSquareBossHeadIcon, (5), "image/boss/devil_square/5.jpg"),
        ROW(getDemonsHeadIcon, ("d"), "image/boss/demons/d.png"),
        ROW(getDemonsBodyIcon, ("d"), "image/boss/demonsModel/d.png"),
        ROW(getSingleBossSweepResultHeadURL, ("t"), "image/boss/singleboss/quick/t.png"),
        ROW(getTimeDreamlandHeadIcon, ("h"), "image/timeDreamland/h.png"),
        ROW(getTimeDreamlandMapRes, ("m"), "image/timeDreamland/map/m.jpg"),
        ROW(getColosseumNameURL, ("77"), "image/colosseum/name/77.png"),
        ROW(getColosseumSmallURL, ("77"), "image/colosseum/boss/77.png"),
        ROW(getColosseumBigURL, ("77"), "image/colosseum/boss/77_1.png"),
        ROW(getPlaceBossIcon, ("fort1"), "image/placeBoss/fort/fort1.png"),
        ROW(getPlaceBossDetailIcon, ("head1"), "image/placeBoss/head/head1.png"),
        ROW(getAsynOneVsOneIconURL, ("n"), "image/asynOneVsOne/n.png"),
        ROW(getCreateRoleFigureIconURL, ("hair", "1", "3"), "image/createRole/hair/1/3.png"),
        ROW(getRoleInfoFigureIconURL, ("i"), "image/roleInfoFigure/i.png"),
        ROW(getPlayerInfoCompareIconURL, ("i"), "image/playInfo/compare/i.png"),
        ROW(getSkillIconURL, ("s"), "image/skillHold/s.png"),
        ROW(getSkillIconByURL, ("s"), "image/skill/s.png"),
        ROW(getTipsSkillIcon, ("s"), "image/skill/tips/s.png"),
        ROW(getFigureTipsSkillIcon, ("s"), "image/skill/figureTips/s.png"),
        ROW(getAttIconURL, ("hp"), "image/skill/att/hp.png"),
        ROW(getBuffSmallIconURL, ("b"), "image/buffIcon/small/b.png"),
        ROW(getBuffBigIconURL, ("b"), "image/buffIcon/big/b.png"),
        ROW(getPetImageShadowURL, ("m"), "image/pet/imageShadow/m.png"),
        ROW(getPetHeadIconMonsterSmallURL, (8), "image/pet/smallHeadIcon/monster/8.png"),
        ROW(getPetHeadIconMonsterCircularURL, (8), "image/pet/smallHeadIcon/circularMonster/8.png"),
        ROW(getPetSkillIconURL, ("s"), "image/pet/skillIcon/s.png"),
        ROW(getPetResonanceGroupIconURL, ("g"), "image/pet/resonance/groupIcon/g.png"),
        ROW(getPetResonanceCornerIcon, ("c"), "image/pet/resonance/tipsCorner/c.png"),
        ROW(getPlayerInfoTabPetHeadIconURL, (8), "image/pet/infoTabIcon/8.png"),
        ROW(getGridPetEquipPosIcon, ("2"), "image/pet/posIcon/gridPos_2.png"),
        ROW(getUIPetHeadIconURL, ("h"), "image/pet/uiHeadIcon/h.png"),
        ROW(getPetItemBgURL, ("4"), "image/pet/itemBg/color_4.png"),
        ROW(getGodPetItemBgURL, ("4"), "image/pet/itemBg/godColor_4.png"),
        ROW(getPetBookItemBgURL, ("4"), "image/pet/bookItemBg/color_4.png"),
        ROW(getPetBookIconBgURL, ("i"), "image/pet/bookIcon/i.jpg"),
        ROW(getPetAptiIconByType, ("t"), "image/pet/aptilIcon/t.png"),
        ROW(getWingIconURL, ("w"), "image/figure/wing/icon/w.png"),
        ROW(getWingNameIconURL, ("w"), "image/figure/wing/ui_name/w.png"),
        ROW(getFigureItemBgURL, ("5"), "image/figure/itemBg/color_5.png"),
        ROW(getFigureActiveSkillIcon, ("s"), "image/figure/skill/active/s.png"),
        ROW(getFigureNoActiveSkillIcon, ("s"), "image/figure/skill/noActive/s.png"),
        ROW(getFigureSkillIcon, ("s"), "image/figure/skill/s.png"),
        ROW(getRightWeaponNameURL, ("2", "t"), "image/figure/rightWeapon/name/2/t.png"),
        ROW(getRightWeaponIconURL, ("2", "t"), "image/figure/rightWeapon/icon/2/t.png"),
        ROW(getRightWeaponSpiritIconURL, ("t"), "image/figure/rightWeapon/spirit/t.png"),
        ROW(getTransformIconInGrowViewURL, ("n", TransType::Armor), "image/transform/growShield/uiIcon/n.png"),
        ROW(getTransformNameInGrowViewURL, ("n", TransType::Armor), "image/transform/growArmor/uiName/n.png"),
        ROW(getTransformDecIconURL, ("n", TransType::Shield), "image/transform/growShield/decIcon/n.png"),
        ROW(getTransformDecNameURL, ("n", TransType::Armor), "image/transform/growArmor/decName/n.png"),
        ROW(getTransformStoneViewIconURL, ("n", TransType::Shield), "image/transform/growShield/stoneViewIcon/n.png"),
        ROW(getShieldColorIcon, ("3"), "image/transform/growShield/colorIcon/color_3.png"),
        ROW(getArmorIconURL, ("n"), "image/transform/growArmor/decIcon/n.png"),
        ROW(getArmorGrowIconByURL, ("head", "1"), "image/transform/growArmor/uiIcon/1/head.png"),
        ROW(getArmorStoneIconByURL, ("head", "2"), "image/transform/growArmor/stoneViewIcon/2/head.png"),
        ROW(getArmorTalentIconByID, ("t"), "image/transform/growArmor/talent/t.png"),
        ROW(getActivityIconURLByFunctionID, ("30"), "image/activity/icon/30.png"),
        ROW(getDailyDoItemBg, ("i"), "image/activity/dailyDo/icon/i.png"),
        ROW(getActivityItemBg, ("i"), "image/activity/dailyDo/name/i.png"),
        ROW(getLimitActivityIconURLByID, ("1"), "image/activity/limitIcon/1.png"),
        ROW(getLimitActivityNameURLByID, ("1"), "image/activity/limitName/1.png"),
        ROW(getLimitActivityUINameURLByID, ("1"), "image/activity/limitName/uiName/1.png"),
        ROW(getTavrinIconURLByID, ("1"), "image/activity/tavrin/1.png"),
        ROW(getTavrinNameURLByID, ("1"), "image/activity/tavrinName/1.png"),
        ROW(getTavrinUINameURLByID, ("1"), "image/activity/tavrinName/uiName/1.png"),
        ROW(getBestrongIconById, ("1"), "image/activity/beStrong/icon/1.png"),
        ROW(getCampIcon, ("2"), "image/campHall/campNewIcon2.png"),
        ROW(getCampNameIcon, ("2"), "image/campHall/campNewName2.png"),
        ROW(getCampBgURL, ("2"), "unpack/loginChoosecampCampBg2.png"),
        ROW(getCampStudySkillIcon, ("f"), "image/campStudy/f.png"),
        ROW(getCampPrivilegeIcon, ("p"), "image/camp/privilege/p.png"),
        ROW(getCampPrivilegeIconName, ("p"), "image/camp/privilege/p_1.png"),
        ROW(getCampSaleArmorIcon, ("a"), "image/camp/armorIcon/a_2.png"),
        ROW(getCampSaleArmorIconName, ("a"), "image/camp/armorIcon/a_name.png"),
        ROW(getCampSaleArmorIconColor, ("5"), "image/camp/armorIcon/color/5.png"),
        ROW(getCampStepIcon, ("i"), "image/campHall/step/icon/i.png"),
        ROW(getLandTypeIcon, ("i"), "image/campHall/land/typeIcon/i.png"),
        ROW(getLandProfitIcon, ("i"), "image/campHall/land/techIcon/i.png"),
        ROW(getLandProfitNameIcon, ("i"), "image/campHall/land/techIcon/i_1.png"),
        ROW(getLandStationIcon, ("i"), "image/campHall/land/stationIcon/i.png"),
        ROW(getLandInfoMationIcon, ("k"), "image/campHall/land/information/k.png"),
        ROW(getLandStationMapIcon, ("i"), "image/campHall/land/stationMapIcon/i.png"),
        ROW(getLandMainCityIcon, ("2"), "image/campHall/mainCity/2.png"),
        ROW(getChatFaceURL, ("12"), "image/chatFace/12.png"),
        ROW(getChatChannelIconURL, ("world"), "image/chatChannel/world.png"),
        ROW(getZhuanShengIcon, (3, "bg", true), "image/zhuansheng/3/bg.jpg"),
        ROW(getZhuanShengGiftIcon, ("g"), "image/zhuansheng/gift/g.png"),
        ROW(getSouldCardFrame, ("3"), "image/souldCard/Soulcard.card3.png"),
        ROW(getSouldCardPic, ("3"), "image/souldCard/3.jpg"),
        ROW(getRankItemTitle, ("1"), "image/rank/title/1.png"),
        ROW(getCareerIconURL, (3, 2), "common1.CareerIcon3_2.png"),
        ROW(getSexIconURL, (LivethingConst::Sex::Man), "common2.Icon_33.png"),
        ROW(getRankIconURL, (2), "common2.Icon_63.png"),
        ROW(getGradeArtLabelByStrURL, ("max"), "common2.Icon_26.png"),
        ROW(getSpecialEffLvIconURL, (5), "common2.Icon_39.png"),
        ROW(getAddMaterialIconByColor, (PropsConst::ColorType::ORANGE), "common2.Icon_105.png"),
    };
    // A set counts a builder once even if it has several rows. When a builder is added, give it a
    // row here and raise the expected number, or the count below fails.
    std::set<std::string> builders;
    for (const Row& r : rows) {
        // Both sides are optionals, so an empty path and a missing one do not compare equal.
        EXPECT_EQ(r.call(), r.path) << r.builder;
        builders.insert(r.builder);
    }
    EXPECT_EQ(builders.size(), 138u) << "one row per builder";
}

namespace {
// Whether the builder takes an argument of type T.
#define TAKES(f, T) std::is_invocable_v<decltype([](auto v) -> decltype(f(v)) { return f(v); }), T>
// TAKES repeats the call in the return type of a generic lambda, so an argument that does not fit
// makes the lambda not callable and gives false instead of a compile error. Here a 64-bit integer
// has to be accepted while a string view and a literal are refused. The name of the builder
// becomes the assert message.
#define INTEGER_ONLY(f) static_assert(TAKES(f, int64_t) && !TAKES(f, std::string_view) && !TAKES(f, const char*), #f)
// These ids stay numbers up to the builder, which turns them into text itself. Adding a text
// overload to one of them stops the build here, before any test runs.
INTEGER_ONLY(getSceneObjectLayoutURL);
INTEGER_ONLY(getNavPointsURL);
INTEGER_ONLY(getMiniMapURL);
INTEGER_ONLY(getPropsIconURL);
INTEGER_ONLY(getPropsChipSignIconURL);
INTEGER_ONLY(getPropsCorconIconURL);
INTEGER_ONLY(getEquipTrickIconURL);
// The assert does not prove that the parameter is 64 bits wide, because a narrower integer would
// accept the argument by conversion. The row with 9007199254740993 in the test above checks the
// width for the square head icon.
INTEGER_ONLY(getHeadIconURL);
INTEGER_ONLY(getSquareHeadIconURL);
INTEGER_ONLY(getDevilSquareBossHeadIcon);
INTEGER_ONLY(getPetHeadIconMonsterSmallURL);
INTEGER_ONLY(getPetHeadIconMonsterCircularURL);
INTEGER_ONLY(getPlayerInfoTabPetHeadIconURL);
// A text builder does not take a number either: an id is turned to text where it is read.
static_assert(TAKES(getChatFaceURL, std::string_view) && !TAKES(getChatFaceURL, int64_t));
// Sounds are found by text or by number.
static_assert(TAKES(getAudioURL, std::string_view) && TAKES(getAudioURL, int64_t));
} // namespace

// Covers the inputs that leave the common pattern: absent values, zero, left-out flags and codes
// with no picture.
TEST(UrlManager, EdgeCasesOfSoundsRebirthTabsCareersAndFrames) {
    ClientFixture t{soundRows(), Start::Loaded};
    // Builders that pick from a fixed set of pictures answer an unlisted value with an empty
    // string, for example rank 4 or grade "S", while a missing model name or TransType(9) gives no
    // value. For getZhuanShengIcon it is the presence of the last flag that matters: both true and
    // false give .jpg and leaving it out gives .png. A level of 0 or none drops the level folder.
    // For getFullScreenTabBtnURL a false flag and a missing one are the same.
    const Row rows[] = {
        // No sound: none, "0", "" and the number 0 alike.
        ROW(getAudioURL, (std::nullopt), ""),
        ROW(getAudioURL, ("0"), ""),
        ROW(getAudioURL, (""), ""),
        ROW(getAudioURL, (0), ""),
        // A numbered row by its number or its text.
        ROW(getAudioURL, (101), "sound/music/music_ZC.ogg"),
        ROW(getAudioURL, ("101"), "sound/music/music_ZC.ogg"),
        ROW(getModelURL, (std::nullopt), std::nullopt),
        ROW(getZhuanShengIcon, (0, "bg"), "image/zhuansheng/bg.png"),
        ROW(getZhuanShengIcon, (std::nullopt, "bg"), "image/zhuansheng/bg.png"),
        ROW(getZhuanShengIcon, (3, "bg"), "image/zhuansheng/3/bg.png"),
        ROW(getZhuanShengIcon, (3, "bg", false), "image/zhuansheng/3/bg.jpg"),
        ROW(getZhuanShengIcon, (0, "bg", false), "image/zhuansheng/bg.jpg"),
        ROW(getFullScreenTabBtnURL, ("2", "V", false), "image/tabBtn/V/2.png"),
        ROW(getFullScreenTabBtnURL, ("2", "V"), "image/tabBtn/V/2.png"),
        ROW(getCareerIconURL, (2), "common1.CareerIcon2_1.png"),
        ROW(getRankIconURL, (4), ""),
        ROW(getRankIconURL, (0), ""),
        ROW(getSexIconURL, (0), ""),
        ROW(getSexIconURL, (LivethingConst::Sex::Woman), "common2.Icon_34.png"),
        ROW(getGradeArtLabelByStrURL, ("d"), ""),
        ROW(getGradeArtLabelByStrURL, ("S"), ""),
        ROW(getSpecialEffLvIconURL, (2), ""),
        ROW(getAddMaterialIconByColor, (PropsConst::ColorType::PURPLE), "common2.Icon_104.png"),
        ROW(getAddMaterialIconByColor, (PropsConst::ColorType::BLUE), ""),
        ROW(getTransformIconInGrowViewURL, ("n", TransType::Shield), "image/transform/growShield/uiIcon/n.png"),
        ROW(getTransformIconInGrowViewURL, ("n", TransType(9)), std::nullopt),
        ROW(getTransformNameInGrowViewURL, ("n", TransType::Shield), "image/transform/growShield/uiName/n.png"),
        ROW(getTransformNameInGrowViewURL, ("n", TransType(9)), std::nullopt),
        ROW(getTransformStoneViewIconURL, ("n", TransType::Armor), "image/transform/growArmor/stoneViewIcon/n.png"),
    };
    for (const Row& r : rows) {
        // A builder that began to return an empty string where it now returns no value would fail
        // here, which matters to callers that test for a value.
        EXPECT_EQ(r.call(), r.path) << r.builder;
    }
    // Only the "no sound" forms are quiet. Any other id without a row raises an error that names
    // the id as it was passed, whether text or number; 7 has no row in the table above, unlike
    // 101.
    EXPECT_EQ(errorOf([] { getAudioURL("nope"); }), "无法找到id为nope的音效配置 audio");
    EXPECT_EQ(errorOf([] { getAudioURL(7); }), "无法找到id为7的音效配置 audio");
}

TEST(UrlManager, AnIdThatClimbsOutOfTheResourceRootIsRefusedWhereTheFileIsRead) {
    // The face file makes the chat-face folder exist, so the ".." steps have a real folder to
    // start from. Its content is plain text because only the bytes are compared.
    ClientFixture t{FixtureOptions{.files = {{"image/chatFace/1.png", "face"}}}, Start::No};
    // A real file outside the resources, reached from the chat-face folder by "..".
    writeFile(t.dataDir() + "/outside.png", "secret");
    std::filesystem::path face = std::filesystem::path(t.resDir()) / "image" / "chatFace";
    // Worked out from the two folders, so the test does not depend on where the fixture puts them.
    // The name has no extension because the builder adds ".png", which then gives the file written
    // above.
    std::string id = std::filesystem::relative(std::filesystem::path(t.dataDir()) / "outside", face).generic_string();
    // The test means nothing unless the id really starts by climbing, so it stops here if the
    // folders are ever laid out otherwise.
    ASSERT_EQ(id.rfind("../", 0), 0u) << id;

    // The builder does not look at the id. Keeping a read inside the root is the job of the file
    // layer, so callers that open a built path have to go through it.
    std::string path = getChatFaceURL(id);
    EXPECT_EQ(path, "image/chatFace/" + id + ".png") << "the builder joins the id as it stands";
    // Plain file system calls do find the file. Without this step the refusals below could just
    // mean that the file is missing.
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(t.resDir()) / path)) << "the path does reach the file";

    std::string text;
    // A refused read returns false and leaves the output text empty, so none of the outside
    // content reaches the caller.
    EXPECT_FALSE(t.engine().files().readRes(path, text));
    EXPECT_EQ(text, "");
    // The existence check has to agree with the read, or code that asks first would go on to open
    // a path it cannot have.
    EXPECT_FALSE(isFileExists(path));
    // The counterpart: the same call with an ordinary id succeeds, so the refusal comes from the
    // path and not from a reader that fails on everything.
    EXPECT_TRUE(t.engine().files().readRes(getChatFaceURL("1"), text)) << "a face inside the root reads";
    EXPECT_EQ(text, "face");
}
