/*
 * Checks the title lookup by id: a record handed in is found until reset, and an id without a
 * record, zero included, gives a null pointer.
 */
#include <gtest/gtest.h>

#include "game/title/TitleManager.h"
#include "support/client/ClientFixture.h"

TEST(TitleManager, AnswersTheRecordsHandedInAndNothingForZeroOrUnknown) {
    ClientFixture app(Start::Loaded);
    TitleManager& titles = app.module<TitleManager>();
    titles.setBaseVo({.id = 3, .assetsType = TitleConst::AssetsType::Image, .icon = "t3", .name = "勇者"});
    // Same id with another type and icon, so the checks below can tell the second record from the
    // first.
    titles.setBaseVo({.id = 3, .assetsType = TitleConst::AssetsType::Effect, .icon = "88", .name = "勇者"});
    const TitleVo* vo = titles.getBaseVo(3);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->assetsType, TitleConst::AssetsType::Effect) << "a record replaces the one of its id";
    EXPECT_EQ(vo->icon, "88");
    EXPECT_EQ(titles.getBaseVo(0), nullptr);
    EXPECT_EQ(titles.getBaseVo(4), nullptr);
    titles.reset();
    EXPECT_EQ(titles.getBaseVo(3), nullptr);
}
