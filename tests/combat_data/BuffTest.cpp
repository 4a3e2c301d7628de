/*
 * Checks how BuffManager turns table rows into base records and how a BuffVo joins such a record
 * with the server's data. The first lookup reads the table, and later lookups, failed ones
 * included, answer from what was read then. The BuffTest cases use the shipped table, while
 * BuffRows starts its client with a small table in its place to reach values the shipped rows
 * lack. Times stand in the table as milliseconds and come out of the records as seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global/ConfigManager.h"
#include "game/buff/model/BuffManager.h"
#include "game/buff/model/vo/BuffVo.h"
#include "support/client/ClientFixture.h"

namespace {

// A table of its own, beside the shipped resources, for the cases the shipped rows lack.
const char* kOwnTable = R"(return {
    [1] = { name = "增益", time = 2500, kind = 0, eff = {7, 8}, show_icon = 0 },
    [2] = { name = "不可驱散", time = 0, kind = 1 },
    [3] = { name = "可驱散", time = 10000, kind = 2, level = 3 },
})";

struct BuffTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    BuffManager& buffs() { return app.module<BuffManager>(); }
};

} // namespace

TEST_F(BuffTest, TheShippedRowsReadAsTheDesignGivesThem) {
    const BuffBaseVo* stun = buffs().getBuffBaseVo(431);
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->getTid(), 431);
    EXPECT_EQ(stun->getName(), "眩晕");
    EXPECT_EQ(stun->getModuleID(), 41);
    EXPECT_EQ(stun->getExistType(), 4);
    EXPECT_DOUBLE_EQ(stun->getTime(), 1.5);
    EXPECT_EQ(stun->getKind(), 2);
    EXPECT_TRUE(stun->getIsDebuff());
    EXPECT_EQ(stun->getEffectIds(), std::vector<int64_t>{4252});
    EXPECT_EQ(stun->getEffectPlayerId(), 16);
    EXPECT_EQ(stun->getShowPosType(), 5);
    EXPECT_EQ(stun->getLevel(), std::nullopt) << "the table has no level column";

    // These five rows share their duration and are no debuffs; the id in each message tells which
    // row broke the rule.
    for (int64_t id = 441; id <= 445; ++id) {
        const BuffBaseVo* boost = buffs().getBuffBaseVo(id);
        ASSERT_NE(boost, nullptr) << id;
        EXPECT_DOUBLE_EQ(boost->getTime(), 3.0) << id;
        EXPECT_FALSE(boost->getIsDebuff()) << id;
    }
    EXPECT_EQ(buffs().getBuffBaseVo(441)->getDes(), "魔兽攻击力提升[74fd54]5%+100[-],持续3秒")
        << "colour spans stay text";
    EXPECT_DOUBLE_EQ(buffs().getBuffBaseVo(451)->getTime(), 10.0);

    const BuffBaseVo* line = buffs().getBuffBaseVo(61001);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getName(), "连线");
    EXPECT_EQ(line->getModuleID(), 39);
    EXPECT_DOUBLE_EQ(line->getTime(), 2.0);
    EXPECT_EQ(line->getEffectIds(), std::vector<int64_t>{13101});
    EXPECT_EQ(line->getEffectPlayerId(), 18);
    EXPECT_EQ(line->getShowPosType(), 3);
    // One hidden and one shown buff, so a getter that gave the same answer for every row would
    // fail here.
    EXPECT_FALSE(line->getIsShow());
    EXPECT_TRUE(buffs().getBuffBaseVo(431)->getIsShow());
}

TEST_F(BuffTest, TheTableIsReadOnceAndAnUnknownIdDoesNotReadItAgain) {
    EXPECT_FALSE(buffs().isParsed()) << "nothing reads the table before the first lookup";
    const BuffBaseVo* first = buffs().getBuffBaseVo(431);
    ASSERT_TRUE(buffs().isParsed());
    // The two misses stand between the lookups of 431 to give a second read its chance to happen.
    // Pointers handed out earlier stay current only while the table is not read again.
    EXPECT_EQ(buffs().getBuffBaseVo(999999), nullptr);
    EXPECT_EQ(buffs().getBuffBaseVo(0), nullptr);
    // A rebuild would make the new records while the old ones still live.
    EXPECT_EQ(buffs().getBuffBaseVo(431), first) << "the same record, not a rebuilt one";
}

TEST(BuffRows, KindDurationAndFieldsOfTheirOwnRows) {
    // The small table takes the path of the shipped one and replaces it whole, which is why 431 is
    // unknown to this client.
    ClientFixture app{FixtureOptions{.files = {{"config/buff_data.tbl", kOwnTable}}}, Start::Loaded};
    BuffManager& buffs = app.module<BuffManager>();
    struct Case {
        int64_t id;
        double seconds;
        bool debuff;
    };
    // Kind 0 is no debuff, while 1 and 2 both are. A time of 2500 reads as 2.5 seconds, and 0
    // stays 0.
    for (const Case& c : {Case{1, 2.5, false}, Case{2, 0, true}, Case{3, 10, true}}) {
        const BuffBaseVo* vo = buffs.getBuffBaseVo(c.id);
        ASSERT_NE(vo, nullptr) << c.id;
        EXPECT_DOUBLE_EQ(vo->getTime(), c.seconds) << c.id;
        EXPECT_EQ(vo->getIsDebuff(), c.debuff) << c.id;
    }
    EXPECT_EQ(buffs.getBuffBaseVo(1)->getEffectIds(), (std::vector<int64_t>{7, 8}));
    EXPECT_TRUE(buffs.getBuffBaseVo(2)->getEffectIds().empty()) << "a row without effects";
    EXPECT_EQ(buffs.getBuffBaseVo(3)->getLevel(), 3);
    EXPECT_EQ(buffs.getBuffBaseVo(2)->getDes(), "") << "a missing text reads empty";
    EXPECT_EQ(buffs.getBuffBaseVo(431), nullptr) << "only the table's rows";
}

TEST_F(BuffTest, ALiveBuffJoinsItsRowWithTheServersData) {
    // With neither a row nor a server message set, the getters still have to answer, with 0 or an
    // empty text.
    BuffVo empty;
    EXPECT_EQ(empty.getTid(), 0) << "an empty record reads zeros";
    EXPECT_EQ(empty.getName(), "");
    EXPECT_DOUBLE_EQ(empty.getTime(), 0);
    EXPECT_EQ(empty.getAttrValue(1), 0);

    BuffVo vo;
    vo.setBuffBaseVo(*buffs().getBuffBaseVo(441));
    // The row supplies id, name and duration; the message supplies both sides, the stacking and
    // the end. getTime and getEndTime thus come from different sources: 3 seconds from the row,
    // 1700000000 from the message's time.
    vo.setBuffMsgVo(BuffMsgVo{.attacker_id = 7,
                              .attacker_type = 2,
                              .target_id = 9,
                              .target_type = 3,
                              .time = 1700000000,
                              .overlying = 2,
                              .attrs = {{5, 100}, {12, 40}, {5, 999}}});
    EXPECT_EQ(vo.getTid(), 441);
    EXPECT_EQ(vo.getName(), "魔兽攻击力提升");
    EXPECT_DOUBLE_EQ(vo.getTime(), 3.0);
    EXPECT_EQ(vo.getFromID(), 7);
    EXPECT_EQ(vo.getFromType(), 2);
    EXPECT_EQ(vo.getTargetID(), 9);
    EXPECT_EQ(vo.getTargetType(), 3);
    EXPECT_EQ(vo.getEndTime(), 1700000000);
    EXPECT_EQ(vo.getOverlying(), 2);
    ASSERT_EQ(vo.getAttList().size(), 3u);

    struct Case {
        int64_t type;
        int64_t value;
    };
    // Type 5 was sent twice, as 100 and then 999. The first is taken, so the answer is 100,
    // neither the later 999 nor the sum of 1,099, though the list keeps all three entries.
    for (const Case& c : {Case{5, 100}, Case{12, 40}, Case{6, 0}, Case{0, 0}}) {
        EXPECT_EQ(vo.getAttrValue(c.type), c.value) << "type " << c.type << ": the first of its type, else 0";
    }
}
