// The fighter record stands alone: the faction mine uses it without the arena model.
#include "game/base/vo/AsynOneVsOneSceneMemberInfoVo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Zero is stored only while no other value is held: {0} gives 0, but {3001, 0, 0, 3003} ends at
// 3003 because both zeros are dropped. With nothing sent the optional stays empty.
TEST(AsynOneVsOneSceneMember, AKnownPetIsKeptWhenZeroArrives) {
    const struct {
        std::vector<int64_t> sent;
        std::optional<int64_t> held;
    } cases[] = {
        {{3001, 0}, 3001},
        {{3001, 3002}, 3002},
        {{0}, 0},
        {{3001, 0, 0, 3003}, 3003},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Tid and level go through the same sequences on two records, since both setters follow
        // this rule.
        AsynOneVsOneSceneMemberInfoVo tid, lv;
        for (int64_t v : c.sent) {
            tid.setPetTid(v);
            lv.setPetLv(v);
        }
        EXPECT_EQ(tid.getPetTid(), c.held) << c.sent.size();
        EXPECT_EQ(lv.getPetLv(), c.held) << c.sent.size();
    }
}

TEST(AsynOneVsOneSceneMember, AMineMemberTakesItsPetLevelFromItsFirstRecord) {
    AsynOneVsOneSceneMemberInfoVo vo;
    vo.setPlayerID(11);
    vo.setHp(500);
    vo.setPetTid(3001);
    vo.setPetLv(7);
    EXPECT_EQ(vo.getPetLv(), 7);
    // A fallen pet: hit points and tid 0, its identity stays.
    vo.setPetHp(0);
    vo.setPetTid(0);
    vo.setPetLv(0);
    EXPECT_EQ(vo.getPetTid(), 3001);
    EXPECT_EQ(vo.getPetLv(), 7);
    // Pet hit points lack that rule: zero must be stored, or a fallen pet would still read as
    // alive.
    EXPECT_EQ(vo.getPetHp(), 0);
    EXPECT_EQ(vo.getHp(), 500);
    EXPECT_FALSE(vo.getMaxHp().has_value());
}

} // namespace
