/*
 * Checks how three player records take their fields from server tables. The tests build a table
 * with record(), hand it to the vo's parse method and read the getters back, which tells three
 * states apart: a fresh default, a parsed value, and nullopt for a field the table lacks. The
 * first two tests need no client. The last one loads a ClientFixture, because isRole() compares
 * against the own role kept by RoleManager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/utils/DynTable.h"
#include "game/base/vo/PlayerShowBaseVo.h"
#include "game/common/vo/PlayerInfoVo.h"
#include "game/role/PlayerDisplayVo.h"
#include "game/role/model/RoleManager.h"
#include "support/client/ClientFixture.h"

namespace {

DynValue record(std::initializer_list<std::pair<const char*, DynValue>> fields) {
    TablePtr t = DynTable::make();
    for (const auto& [k, v] : fields) {
        t->set(std::string(k), v);
    }
    return DynValue(t);
}

TEST(PlayerDisplayVoTest, ANewRecordReadsZeroAndAParseTakesOnlyTheSevenParts) {
    PlayerDisplayVo vo;
    for (auto part : {vo.getHead(), vo.getHair(), vo.getBody(), vo.getLeg(), vo.getLeftWeapon(), vo.getRightWeapon(),
                      vo.getGrowWing()}) {
        EXPECT_EQ(part, 0);
    }
    // The two grow weapon values, 8 and 9, differ from every other value, so a mix-up with
    // left_weapon 5 or right_weapon 6 would fail below.
    vo.parseMsgData(record({{"head", 1},
                            {"hair", 2},
                            {"body", 3},
                            {"leg", 4},
                            {"left_weapon", 5},
                            {"right_weapon", 6},
                            {"grow_wing", 7},
                            {"grow_left_weapon", 8},
                            {"grow_right_weapon", 9}}));
    EXPECT_EQ(vo.getHead(), 1);
    EXPECT_EQ(vo.getHair(), 2);
    EXPECT_EQ(vo.getBody(), 3);
    EXPECT_EQ(vo.getLeg(), 4);
    EXPECT_EQ(vo.getLeftWeapon(), 5);
    EXPECT_EQ(vo.getRightWeapon(), 6);
    EXPECT_EQ(vo.getGrowWing(), 7);
    // A part the record lacks is absent, not 0.
    vo.parseMsgData(record({{"head", 11}}));
    EXPECT_EQ(vo.getHead(), 11);
    // The 2 from the first parse is gone as well: a parse replaces the old value instead of
    // merging into it.
    EXPECT_EQ(vo.getHair(), std::nullopt);
    vo.setHair(12);
    EXPECT_EQ(vo.getHair(), 12);
}

TEST(PlayerInfoVoTest, FieldsStartAtZeroAndParseFromTheirServerNames) {
    PlayerInfoVo vo;
    EXPECT_EQ(vo.getName(), std::string());
    EXPECT_EQ(vo.getVipLv(), 0);
    EXPECT_EQ(vo.getLv(), 0);
    // Three keys differ from their getters: lvl feeds getLv, zhuansheng feeds getZhuanShengLv and
    // avatar_id feeds getHeadIcon. No VIP key is given, so that field goes from its starting 0 to
    // nullopt.
    vo.parseMsgData(record({{"player_id", 42},
                            {"name", "阿明"},
                            {"career", 2},
                            {"lvl", 55},
                            {"zhuansheng", 3},
                            {"fight", 123456},
                            {"sex", 1},
                            {"avatar_id", 9}}));
    EXPECT_EQ(vo.getPlayerId(), 42);
    EXPECT_EQ(vo.getName(), "阿明");
    EXPECT_EQ(vo.getCareer(), 2);
    EXPECT_EQ(vo.getLv(), 55);
    EXPECT_EQ(vo.getZhuanShengLv(), 3);
    EXPECT_EQ(vo.getFight(), 123456);
    EXPECT_EQ(vo.getSex(), 1);
    EXPECT_EQ(vo.getHeadIcon(), 9);
    EXPECT_EQ(vo.getVipLv(), std::nullopt);
    vo.setLv(56);
    vo.setFight(7);
    EXPECT_EQ(vo.getLv(), 56);
    EXPECT_EQ(vo.getFight(), 7);
}

TEST(PlayerShowBaseVoTest, AParseWithoutTheFactionFieldsLeavesThemAbsentAndIsRoleComparesTheOwnId) {
    ClientFixture app{Start::Loaded};
    // The own id has to be set before isRole() is asked; 7 matches the player_id parsed below.
    app.module<RoleManager>().getRoleBaseVo().setID(7);
    PlayerShowBaseVo never;
    // This vo starts with an absent id rather than 0, and an absent id never counts as the own
    // role.
    EXPECT_EQ(never.getPlayerID(), std::nullopt);
    EXPECT_FALSE(never.isRole());

    PlayerShowBaseVo vo;
    vo.parseMsgVo(record({{"player_id", 7},
                          {"name", "小红"},
                          {"career", 1},
                          {"sex", 2},
                          {"lvl", 30},
                          {"head_icon", 4},
                          {"vip_level", 5}}));
    EXPECT_EQ(vo.getPlayerID(), 7);
    EXPECT_EQ(vo.getPlayerName(), "小红");
    EXPECT_EQ(vo.getCareer(), 1);
    EXPECT_EQ(vo.getSex(), 2);
    EXPECT_EQ(vo.getLevel(), 30);
    EXPECT_EQ(vo.getHeadIcon(), 4);
    EXPECT_EQ(vo.getVipLevel(), 5);
    EXPECT_EQ(vo.getCampNoble(), std::nullopt);
    EXPECT_EQ(vo.getCampId(), std::nullopt);
    EXPECT_TRUE(vo.isRole());
    // isRole() follows the current id, not the parsed one: 8 no longer equals the own 7.
    vo.setPlayerID(8);
    EXPECT_FALSE(vo.isRole());
    vo.parseMsgVo(record({{"camp_noble", 2}, {"camp_id", 900}}));
    EXPECT_EQ(vo.getCampNoble(), 2);
    EXPECT_EQ(vo.getCampId(), 900);
}

} // namespace
