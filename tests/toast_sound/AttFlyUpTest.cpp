/*
 * Checks how attribute gains are worded and how the window that flies them up behaves over time.
 * The first tests call the formatting functions directly, with the player's career and the
 * language table as their inputs. The later ones hand lists to the message module, then advance
 * the fixture's clock and read position, opacity and pool size from the view. Times add up from
 * the moment a list is handed over, so each advance depends on the ones before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/att/AttConst.h"
#include "game/message/Message.h"
#include "game/message/view/AttFlyUpView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "support/client/ClientFixture.h"

namespace {

// The shipped layouts over a language table with the attribute names the tests read; the two
// wordings of attack differ here to tell them apart.
struct AttFlyUpTest : ::testing::Test {
    ClientFixture app{FixtureOptions{.files = {{"config/language.tbl", R"(
local language = {
    [2] = { show = 1, string = "生命上限" },
    [3] = { show = 1, string = "物理攻击" },
    [5] = { show = 1, string = "魔法攻击" },
    [38] = { show = 1, string = "暴击率" },
    [162] = { show = 1, string = "忽视防御" },
    [163] = { show = 1, string = "防御加成" },
}
return language
)"}}},
                      Start::Loaded};

    // The name lookup reads this career when the caller passes none, so it has to be set before
    // the lookup.
    void setCareer(int career) { app.module<RoleManager>().getRoleBaseVo().setCareer(career); }
    AttFlyUpView* flyUp() { return app.ui().getView<AttFlyUpView>("AttFlyUpView"); }
    bool open() { return app.ui().isOpened("AttFlyUpView"); }
    // The label holds the name and the value in one string, parted by two spaces.
    static std::string text(const engine::Widget::Ptr& line) { return line->seek<engine::Label>("labAtt")->getText(); }
};

// A rate attribute is stored in hundredths of a percent: 150 is divided by 100 and shows as
// "1.5%", 1 as "0.01%", and trailing zeros are dropped, so 100 gives "1%". The sign stays, and
// zero still gets its percent sign. A key the code does not know, such as 99999, falls back to the
// plain number.
TEST_F(AttFlyUpTest, ValuesShowAsPercentagesForTheRateAttributesAndAsNumbersElse) {
    struct Case {
        int64_t key;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {AttConst::CRIT_RATE, 150, "1.5%"},
        {AttConst::CRIT_RATE, 100, "1%"},
        {AttConst::ADD_ATK, 5, "0.05%"},
        {AttConst::ADD_ATK, -250, "-2.5%"},
        {AttConst::ANTI_ATK, 0, "0%"},
        {AttConst::HP_MAX, 5000, "5000"},
        {AttConst::DOUBLE_DEF, 300, "300"},
        {AttConst::ATTR_ANTI_STUN, 150, "150"},
        {AttConst::ATTR_ANTI_RADIATION, 150, "1.5%"},
        {AttConst::MASTER_BY_LAW, 250, "2.5%"},
        {AttConst::EQUIP_PEN_ADD_RATE_6, 1, "0.01%"},
        {AttConst::ATK_SPEED, 120, "120"},
        {AttConst::MODEL_SCALE, 120, "120"},
        {99999, 150, "150"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttConst::autoConvertAttValueStr(c.key, c.value), c.shown) << c.key << " " << c.value;
    }
}

// An explicit career decides the wording of attack; with none, or with All, the player's own
// career decides. A mage asking for Warrior therefore reads the physical wording of row 3. The
// last rows cover two different gaps: ATK_PEN maps to language row 18, which the table above
// lacks, so the text names that row, while LEVEL and 99999 have no name at all and show their own
// id.
TEST_F(AttFlyUpTest, NamesComeFromTheLanguageTableWithTheMagesWordingForAMage) {
    struct Case {
        int ownCareer;
        int64_t key;
        std::optional<int> career;
        std::string name;
    };
    const Case cases[] = {
        {LivethingConst::Career::Mage, AttConst::ATK, std::nullopt, "魔法攻击"},
        {LivethingConst::Career::Mage, AttConst::ATK, LivethingConst::Career::All, "魔法攻击"},
        {LivethingConst::Career::Mage, AttConst::ATK, LivethingConst::Career::Warrior, "物理攻击"},
        {LivethingConst::Career::Warrior, AttConst::ATK, std::nullopt, "物理攻击"},
        {LivethingConst::Career::Warrior, AttConst::ATK, LivethingConst::Career::All, "物理攻击"},
        {LivethingConst::Career::Warrior, AttConst::ATK, LivethingConst::Career::Mage, "魔法攻击"},
        {LivethingConst::Career::Mage, AttConst::HP_MAX, std::nullopt, "生命上限"},
        {LivethingConst::Career::Mage, AttConst::IGNORE_DEF, std::nullopt, "忽视防御"},
        {LivethingConst::Career::Mage, AttConst::DEF_ADD_RATE, std::nullopt, "防御加成"},
        {LivethingConst::Career::Mage, AttConst::ATK_PEN, std::nullopt, "找不到语言包18，请发群里找策划"},
        {LivethingConst::Career::Mage, AttConst::LEVEL, std::nullopt, "未知" + std::to_string(AttConst::LEVEL)},
        {LivethingConst::Career::Mage, 99999, std::nullopt, "未知99999"},
    };
    for (const Case& c : cases) {
        setCareer(c.ownCareer);
        EXPECT_EQ(AttConst::getAttStr(c.key, c.career), c.name) << c.ownCareer << " " << c.key;
    }
}

TEST_F(AttFlyUpTest, TheLinesCascadeIntoPlaceHoldAndTheWindowClosesAfterTheLast) {
    const double x = 540, top = 300; // the template's place in the layout
    app.module<Message>().flyAttList({{AttConst::CRIT_RATE, 150}, {AttConst::HP_MAX, 5000}, {AttConst::ATK, 30}});
    ASSERT_TRUE(open());
    // The copied pointers keep the widgets at hand, so they can still be read after closing has
    // emptied the view's list.
    std::vector<engine::Widget::Ptr> lines = flyUp()->lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(text(lines[0]), "暴击率  1.5%");
    EXPECT_EQ(text(lines[1]), "生命上限  5000");
    EXPECT_EQ(text(lines[2]), "物理攻击  30");
    for (size_t i = 0; i < 3; ++i) {
        // Lines rest 28 apart and start 90 below their resting place: the third starts at 300 + 56
        // + 90 = 446 and comes to rest at 356.
        EXPECT_EQ(lines[i]->getPosition(), (engine::Vector2{x, top + 28.0 * double(i) + 90})) << i;
        EXPECT_EQ(lines[i]->getOpacity(), 0) << i;
        EXPECT_TRUE(lines[i]->isVisible()) << i;
    }
    // The first has risen by 0.32 s while the last has not yet set off.
    app.advance(0.34);
    EXPECT_EQ(lines[0]->getPosition(), (engine::Vector2{x, top}));
    EXPECT_EQ(lines[0]->getOpacity(), 1);
    EXPECT_GT(lines[2]->getPositionY(), top + 56);
    app.advance(0.2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]->getPosition(), (engine::Vector2{x, top + 28.0 * double(i)})) << i;
        EXPECT_EQ(lines[i]->getOpacity(), 1) << i;
    }
    // The first fades out from 1.32 s, the last from 1.48 s; all are gone at 1.63 s.
    app.advance(1.45 - 0.54);
    EXPECT_LT(lines[0]->getOpacity(), 1);
    EXPECT_EQ(lines[2]->getOpacity(), 1);
    EXPECT_TRUE(open());
    app.advance(1.6 - 1.45);
    EXPECT_TRUE(open()) << "the last line is still fading";
    // Each of a line's two timers is called in the first frame at or after its time.
    app.advance(0.1);
    EXPECT_FALSE(open());
    EXPECT_EQ(lines[2]->getOpacity(), 0);
    // While fading, a line climbs 30 more, so the third ends at 300 + 56 - 30 = 326.
    EXPECT_EQ(lines[2]->getPositionY(), top + 56 - 30);
    EXPECT_TRUE(flyUp()->lines().empty()) << "closing puts the lines into the pool";
    EXPECT_EQ(flyUp()->pooledLines(), 3u);
}

// The second list arrives 0.5 s into the first, whose close would then fall 1.13 s later. Finding
// the window open after 1.2 s shows that the old close no longer applies. With two lines the last
// fade starts at 1.40 s, one stagger of 0.08 s earlier than with three, which moves the close to
// 1.55 s.
TEST_F(AttFlyUpTest, ASecondListReplacesTheFirstAtOnceAndTheCloseFollowsIt) {
    Message& msg = app.module<Message>();
    msg.flyAttList({{AttConst::CRIT_RATE, 150}, {AttConst::HP_MAX, 5000}, {AttConst::ATK, 30}});
    std::vector<engine::Widget::Ptr> first = flyUp()->lines();
    app.advance(0.5);
    msg.flyAttList({{AttConst::HP_MAX, 10}, {AttConst::CRIT_RATE, 20}});
    std::vector<engine::Widget::Ptr> second = flyUp()->lines();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(text(second[0]), "生命上限  10");
    EXPECT_EQ(text(second[1]), "暴击率  0.2%");
    EXPECT_EQ(first[2]->getOpacity(), 0) << "the old lines vanish";
    // Three lines go into the pool and two come out again for the new list, which leaves one.
    EXPECT_EQ(flyUp()->pooledLines(), 1u) << "two of the three lines are reused";
    EXPECT_EQ(second[0]->getPositionY(), 300 + 90) << "the new cascade starts from its first line";
    // The first list would have closed the window 1.63 s after it started.
    app.advance(1.2);
    EXPECT_TRUE(open());
    EXPECT_EQ(second[1]->getOpacity(), 1);
    app.advance(0.3);
    EXPECT_TRUE(open());
    app.advance(0.1);
    EXPECT_FALSE(open()) << "closed 1.55 s after the second list";
}

// The close hangs on the last line's fade, so a list without lines schedules none, and the earlier
// list's close is dropped as well. That is why the window is still open after 3 s and has to be
// closed by name.
TEST_F(AttFlyUpTest, AnEmptyListClearsTheLinesAndLeavesTheWindowOpen) {
    Message& msg = app.module<Message>();
    msg.flyAttList({{AttConst::HP_MAX, 10}, {AttConst::CRIT_RATE, 20}});
    app.advance(0.2);
    msg.flyAttList({});
    EXPECT_TRUE(flyUp()->lines().empty());
    EXPECT_EQ(flyUp()->pooledLines(), 2u);
    app.advance(3);
    EXPECT_TRUE(open());
    // A closed window opens again for the next list and starts clean.
    app.ui().close("AttFlyUpView");
    app.advance(0.5);
    ASSERT_FALSE(open());
    msg.flyAttList({{AttConst::HP_MAX, 1}});
    ASSERT_TRUE(open());
    ASSERT_EQ(flyUp()->lines().size(), 1u);
    EXPECT_EQ(text(flyUp()->lines()[0]), "生命上限  1");
}

} // namespace
