/*
 * Sends weapon and wing gain packets through the client and checks the windows they open:
 * attribute rows, special lines, skill, model, buttons and the skill tip. The options given to the
 * fixture decide which config tables are loaded, and the fixture registers the skill templates
 * before a packet arrives. A gain helper builds and receives the packet, the test then finds the
 * window by its module name, and requests sent by its buttons are read back from the recorded
 * wire. Derived fixtures differ only in the tables: one removes the star-one rare attributes,
 * another leaves out the small model table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "figure/FigureWindowSupport.h"
#include "figure/WingTestSupport.h"
#include "game/att/AttConst.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/figure/model/vo/WeaponBaseVo.h"
#include "game/figure/model/vo/WeaponVo.h"
#include "game/figure/view/WeaponGainView.h"
#include "game/figure/view/WingGainView.h"
#include "game/figure/view/tips/GrowSkillTipsView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/ModelManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/TipsBaseView.h"
#include "support/client/StageDrag.h"

namespace {

using namespace weapontest;
using namespace figurewindows;
namespace W = GrowWingProtocol;
using Hand = FigureConst::Weapon;

// The stage records of the weapons the tests gain (career 1 and 2 of weapon 101, 201's).
const char* kWeaponModels =
    "local t = {\n"
    "    [1001] = { res = \"w1001\", view_res = \"gw_1001\", view_light_effect = 55 },\n"
    "    [2001] = { res = \"w2001\", view_res = \"gw_2001\", view_light_effect = 0 },\n"
    "    [1002] = { res = \"w1002\", view_res = \"gw_1002\", view_light_effect = 0 },\n"
    "}\nreturn t\n";

// Starts from the wing options and adds the model table above. Each flag empties the rare_attr of
// a single star-one row, for weapon 102 or wing 201, so the tests can see what a window does when
// its first special line has no data.
FixtureOptions gainOptions(bool noRare102 = false, bool noRareWing201 = false) {
    FixtureOptions o = wingtest::wingOptions();
    o.files.emplace_back("config/weapon_model.tbl", kWeaponModels);
    if (noRare102) {
        // The two long texts differ in rare_attr alone. The plain attributes of row 10201 stay as
        // they were, so the ordinary rows are not affected by the change.
        o.files.emplace_back(
            "config/grow_right_hand_skin_upgrade.tbl",
            patchedTable("grow_right_hand_skin_upgrade",
                         "[10201] = { star = 1, attr = { { type = 103, val = 381 }, { type = 104, val = "
                         "381 }, { type = 111, val = 127 } }, rare_attr = { { type = 223, val = 100 } }",
                         "[10201] = { star = 1, attr = { { type = 103, val = 381 }, { type = 104, val = "
                         "381 }, { type = 111, val = 127 } }, rare_attr = {}"));
    }
    if (noRareWing201) {
        // The wing table is already among the options, so it is edited in place instead of being
        // added. The first match in the file is replaced, and a text that is not found fails the
        // test, so a changed table cannot quietly leave the rare attribute in.
        patchFile(o, "config/wing_skin_upgrade.tbl",
                  "star = 1, skill_id = 0, skill_lv = 0, star_num = 2, rare_attr = { { type = 300, val = 1 } }",
                  "star = 1, skill_id = 0, skill_lv = 0, star_num = 2, rare_attr = { }");
    }
    return o;
}

// Expected texts go through AttConst, so they follow its names and number formats. For example,
// attText(223, 100) is the name of 223 followed by ":1%", because that attribute is shown as a
// percentage.
std::string attText(int64_t type, int64_t value) {
    return AttConst::getAttStr(type) + ":" + AttConst::autoConvertAttValueStr(type, double(value));
}

// The options are a constructor parameter because the tables have to be chosen before
// WeaponFixture builds the client. By the time the constructor body runs, the client exists and
// its SkillManager can take the templates.
struct GainWindows : ::testing::Test, WeaponFixture {
    explicit GainWindows(FixtureOptions o = gainOptions()) : WeaponFixture(std::move(o)) {
        // The skill templates of the weapons gained.
        for (int64_t id : {12029, 12030, 12050}) {
            // Name and icon are derived from the id, so the expected values can be written out by
            // hand: 12029 becomes the name "技能12029" and the picture "image/skill/s12029.png".
            SkillBaseVo::Data d;
            d.tid = id;
            d.name = "技能" + std::to_string(id);
            d.icon = "s" + std::to_string(id);
            t.module<SkillManager>().addSkillBaseVo(d);
        }
    }

    WeaponGainView* weaponGain() { return t.ui().getView<WeaponGainView>(WeaponGainView::kModuleName); }
    WingGainView* wingGain() { return t.ui().getView<WingGainView>(WingGainView::kModuleName); }
    // A gain as the server reports it; the controller opens the window and fills it.
    void gainRight(int64_t tid, int star, int64_t fight) {
        // The level is fixed at 1; tests vary the weapon, the star and the fight value. The packet
        // type decides the hand, so a left-hand id has to go through gainLeft.
        P::SC_GROW_RIGHT_GAIN_WEAPON gain;
        *gain.mutable_skin() = skin(tid, star, 1);
        gain.set_fight(fight);
        receive(gain);
    }
    void gainLeft(int64_t tid) {
        P::SC_GROW_LEFT_GAIN_WEAPON gain;
        *gain.mutable_skin() = skin(tid, 1, 1);
        gain.set_fight(7);
        receive(gain);
    }
    void gainWing(int64_t tid, int64_t fight) {
        // The grow type set here is the one the wear request must carry back, which the wearing
        // test checks together with the wing's id.
        W::SC_GROW_GAIN_WING gain;
        gain.set_grow_type(1);
        *gain.mutable_grow_skin() = wingtest::skin(tid, 1);
        gain.set_fight(fight);
        receive(gain);
    }
    std::shared_ptr<engine::Widget> w(View* v, const std::string& name) { return v->getWidget(name); }
};

TEST_F(GainWindows, AWeaponGainShowsItsStarOneRowsAndSkill) {
    gainRight(101, 1, 123456);
    WeaponGainView* v = weaponGain();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->getWeapon(), nullptr);
    EXPECT_EQ(v->getWeapon()->getTid(), 101);
    EXPECT_EQ(v->getWidget<engine::Picture>("imgName")->getTexture(), "image/figure/rightWeapon/name/1/101.png");
    // The number is cut, not rounded, to two decimals of ten thousand: 123456 is 12.3456万 and
    // shows as 12.34, where rounding would give 12.35.
    EXPECT_EQ(text(*v->getUI(), "labFight"), "12.34万");

    const auto rows = v->getShownAttRows();
    // The size has to be asserted before the loop: types holds three entries and the loop runs to
    // rows.size(), so a fourth row would read past the array.
    ASSERT_EQ(rows.size(), 3u);
    const int64_t types[] = {103, 104, 111};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(text(*rows[i], "labName"), AttConst::getAttStr(types[i]));
    }
    EXPECT_EQ(text(*rows[0], "labValue"), "381");

    // Row 1 the star-1 rare attribute (a percentage), row 2 the level-10 special with its caption.
    auto row1 = w(v, "conSpe_1");
    auto row2 = w(v, "conSpe_2");
    EXPECT_TRUE(row1->isVisible());
    EXPECT_EQ(text(*row1, "labAtt"), attText(223, 100));
    EXPECT_EQ(text(*row1, "labAtt"), AttConst::getAttStr(223) + ":1%");
    EXPECT_EQ(text(*row1, "labCaption"), "");
    EXPECT_TRUE(row2->isVisible());
    EXPECT_EQ(text(*row2, "labAtt"), attText(307, 100));
    EXPECT_EQ(text(*row2, "labCaption"), LanguageUtil::getLanguage(202069));
    auto label = row2->seek<engine::Label>("labAtt");
    // The caption's place depends on the measured width of the text, so it must be set after the
    // text is. With the text at 20 and 90 wide, the caption belongs at 110.
    EXPECT_DOUBLE_EQ(row2->seek<engine::Label>("labCaption")->getPositionX(),
                     label->getPositionX() + label->getContentSize().width)
        << "the caption right after the text";

    // The warrior's skill of the star-1 row, with its level-1 text.
    ASSERT_TRUE(w(v, "conSkill")->isVisible());
    // The skill block draws on two sources: name and icon come from the template in SkillManager,
    // the description from the right-hand manager's own skill record. Both have to know 12029 for
    // the block to be complete.
    const SkillBaseVo* skill = t.module<SkillManager>().getSkillBaseVoByTid(12029);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(text(*v->getUI(), "labSkillName"), skill->getName());
    EXPECT_EQ(v->getWidget<engine::Picture>("imgSkillIcon")->getTexture(), "image/skill/s12029.png");
    EXPECT_EQ(v->getWidget<engine::RichLabel>("rlblSkillDec")->getText(),
              std::string(*right().getSkillBaseVoById(12029)->getDecByLv(1)));
    EXPECT_FALSE(w(v, "imgSkillBg")->getChildren().empty()) << "the skill background plays its effect";
}

TEST_F(GainWindows, SetDataWithoutARecordLeavesTheWindowAsItWas) {
    gainRight(101, 1, 500);
    WeaponGainView* v = weaponGain();
    ASSERT_NE(v, nullptr);
    // A null record makes the whole call void. The 999 and the left hand passed with it are
    // dropped too, so the window does not end up with the old weapon beside a new fight value.
    v->setData(nullptr, 999, Hand::Left);
    EXPECT_EQ(v->getWeapon()->getTid(), 101);
    EXPECT_EQ(text(*v->getUI(), "labFight"), "500");
    EXPECT_EQ(v->getShownAttRows().size(), 3u);
}

TEST_F(GainWindows, TheWeaponHangsOnTheNodeOfItsCareerAndHand) {
    struct Case {
        int career;
        Hand hand;
        const char* node;
    };
    // The node name holds the career as two digits and the hand as a suffix, so career 2 with the
    // left hand gives "Node_gw02_l". A model file without that node would leave the weapon nowhere
    // to hang.
    for (const Case& c : {Case{1, Hand::Right, "Node_gw01_r"}, Case{1, Hand::Left, "Node_gw01_l"},
                          Case{2, Hand::Right, "Node_gw02_r"}, Case{2, Hand::Left, "Node_gw02_l"},
                          Case{3, Hand::Right, "Node_gw03_r"}, Case{3, Hand::Left, "Node_gw03_l"}}) {
        EXPECT_EQ(WeaponGainView::hangNodeName(c.career, c.hand), c.node);
    }
    // The stage loads the model of the role's career.
    t.module<RoleManager>().getRoleBaseVo().setCareer(2);
    // The career is set before the gain so that the window resolves the model for it. Weapon 101
    // uses model 1001 for career 1 and 2001 for career 2, whose view_res in the table above is
    // gw_2001.
    gainRight(101, 1, 1);
    ASSERT_NE(weaponGain(), nullptr);
    EXPECT_EQ(weaponGain()->getStage()->getResUrl(), std::optional<std::string>("gw_2001"));
}

TEST_F(GainWindows, WearingClosesAtOnceAndAsksForTheLook) {
    gainRight(101, 1, 1);
    ASSERT_NE(weaponGain(), nullptr);
    t.tap(*weaponGain()->getWidget("wearBtn"));
    // No server answer is received between the tap and this check, so the window closes on the tap
    // itself and does not wait for the look to be confirmed.
    EXPECT_FALSE(t.ui().isOpened(WeaponGainView::kModuleName));
    auto rightWear = wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGURE>();
    ASSERT_EQ(rightWear.size(), 1u);
    EXPECT_EQ(rightWear[0].tid(), 101);

    // Both hands share one window module. The hand that came with the latest gain decides which
    // request the wear button sends, so it must be replaced on every fill along with the weapon.
    gainLeft(201);
    ASSERT_NE(weaponGain(), nullptr);
    t.tap(*weaponGain()->getWidget("wearBtn"));
    EXPECT_FALSE(t.ui().isOpened(WeaponGainView::kModuleName));
    auto leftWear = wire->sentOf<P::CS_GROW_LEFT_WEAPON_FIGURE>();
    ASSERT_EQ(leftWear.size(), 1u);
    EXPECT_EQ(leftWear[0].tid(), 201);
    EXPECT_EQ(wire->sentOf<P::CS_GROW_RIGHT_WEAPON_FIGURE>().size(), 1u) << "the left gain asks the left hand";

    gainWing(201, 5);
    ASSERT_NE(wingGain(), nullptr);
    // The counter is attached before the tap because the event goes out during it; attached
    // afterwards it would find nothing to count.
    wingtest::EventCounter closed(t.module<WingManager>(), WingManager::LocalEvent::CLOSE_GAIN_VIEW);
    t.tap(*wingGain()->getWidget("wearBtn"));
    EXPECT_FALSE(t.ui().isOpened(WingGainView::kModuleName));
    auto wingWear = wire->sentOf<W::CS_GROW_FIGURE>();
    ASSERT_EQ(wingWear.size(), 1u);
    EXPECT_EQ(wingWear[0].grow_type(), 1);
    EXPECT_EQ(wingWear[0].skin_tid(), 201);
    EXPECT_EQ(closed.countOf(WingManager::LocalEvent::CLOSE_GAIN_VIEW), 1u);
}

TEST_F(GainWindows, ShownAgainTheStageComesBackOnlyAfterAnotherWindowHidIt) {
    gainRight(101, 1, 1);
    ASSERT_NE(weaponGain(), nullptr);
    // Hidden by something else: shown again, the stage is rebuilt from the kept weapon.
    t.ui().close(WeaponGainView::kModuleName);
    t.ui().open(WeaponGainView::kModuleName);
    ASSERT_NE(weaponGain(), nullptr);
    EXPECT_FALSE(weaponGain()->isCleared());
    // No packet came between closing and opening, so the model can only have been rebuilt from
    // what the window kept.
    EXPECT_EQ(weaponGain()->getStage()->getResUrl(), std::optional<std::string>("gw_1001"));
    // Dismissed by its own button: nothing until the next gain.
    t.tap(*weaponGain()->getWidget("submitBtn"));
    EXPECT_FALSE(t.ui().isOpened(WeaponGainView::kModuleName));
    t.ui().open(WeaponGainView::kModuleName);
    ASSERT_NE(weaponGain(), nullptr);
    // No value means the stage has no model. The submit button drops the kept weapon, while a
    // plain close through the UI keeps it, and this difference is what decides whether reopening
    // shows anything.
    EXPECT_EQ(weaponGain()->getStage()->getResUrl(), std::nullopt);
}

TEST_F(GainWindows, TheSkillTipTakesTheRowOfTheCurrentStar) {
    // Star 2 is used because it separates the rows of the tip: one is row 1, current is row 2,
    // next is row 3 and the maximum is row 5. At star 1 the first two would be the same row.
    gainRight(101, 2, 1);
    WeaponGainView* v = weaponGain();
    ASSERT_NE(v, nullptr);
    t.tap(*v->getWidget("imgSkillIcon"));
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::GrowSkill);
    ASSERT_NE(tip, nullptr);
    // The tip's payload is a variant, and get_if gives null when it holds the data of another kind
    // of tip, so the assertion below also checks the kind.
    const auto* data = std::get_if<TipsConst::GrowSkillTipsData>(&tip->data);
    ASSERT_NE(data, nullptr);
    const WeaponSkillBaseVo* record = right().getSkillBaseVoById(12029);
    ASSERT_NE(record, nullptr);
    // A level without a description becomes an empty string here, which keeps the comparisons
    // below from reading an empty optional.
    auto dec = [&](int64_t lv) { return std::string(record->getDecByLv(lv).value_or("")); };
    EXPECT_EQ(data->skillId, 12029);
    EXPECT_EQ(data->level, 2);
    EXPECT_EQ(data->maxLevel, 5);
    EXPECT_EQ(data->typeStr, LanguageUtil::getLanguage(3256));
    EXPECT_EQ(data->name, "技能12029");
    EXPECT_EQ(data->iconUrl, "image/skill/s12029.png");
    EXPECT_EQ(data->oneDec, dec(1));
    EXPECT_EQ(data->curDec, dec(2));
    EXPECT_EQ(data->nextDec, dec(3));
    EXPECT_EQ(data->maxDec, dec(5));
    // Guards the comparisons above: if rows 1 and 2 had the same text, a tip that mixed them up
    // would still pass.
    EXPECT_NE(data->curDec, data->oneDec);
    // The last argument is the star that raises the skill next, 2 + 1 = 3. The activation sentence
    // below takes no star.
    EXPECT_EQ(data->lvUpDec, LanguageUtil::getLanguage(2503, "轩辕·战士", 3));
    EXPECT_EQ(data->activeDec, LanguageUtil::getLanguage(2502, "轩辕·战士"));
    EXPECT_EQ(tip->anchor, v->getWidget("imgSkillIcon"));

    // The tip shows what it was given, to the left of the icon.
    auto* view = t.ui().getView<GrowSkillTipsView>(GrowSkillTipsView::kModuleName);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(text(*view->getUI(), "labName"), data->name);
    EXPECT_EQ(text(*view->getUI(), "labType"), data->typeStr);
    EXPECT_EQ(view->getWidget<engine::RichLabel>("rlblLvUpDec")->getText(), data->lvUpDec);
    const engine::Rect panel = view->getPanelScreenRect();
    const engine::Rect icon = TipsBaseView::screenRectOf(*v->getWidget("imgSkillIcon"));
    // The panel's right edge may touch the icon's left edge but not cover it, and both must share
    // a vertical centre. The half unit allows for fractions in the layout.
    EXPECT_LE(panel.getMaxX(), icon.x + 0.5);
    EXPECT_NEAR(panel.y + panel.height / 2, icon.y + icon.height / 2, 0.5);
}

struct GainWindowsNoRare : GainWindows {
    // Both flags are set because the weapon test and the wing test share this fixture; each looks
    // at the table of its own kind.
    GainWindowsNoRare() : GainWindows(gainOptions(true, true)) {}
};

TEST_F(GainWindowsNoRare, AWeaponWithoutAStarOneRareShowsItsLevelSpecialInRowOne) {
    gainRight(102, 1, 1);
    WeaponGainView* v = weaponGain();
    ASSERT_NE(v, nullptr);
    auto row1 = w(v, "conSpe_1");
    EXPECT_TRUE(row1->isVisible());
    // With no star-one attribute to show, the level special moves up from row 2 to row 1 and
    // brings its caption along. Row 2 is then hidden, so no gap is left between the lines.
    EXPECT_EQ(text(*row1, "labAtt"), attText(307, 100));
    EXPECT_EQ(text(*row1, "labCaption"), LanguageUtil::getLanguage(202069));
    EXPECT_FALSE(w(v, "conSpe_2")->isVisible());
}

TEST_F(GainWindowsNoRare, AWingWithoutAStarOneRareHidesTheSpecialBlock) {
    // Its stars 2 and 3 have rare attributes; the first has none.
    ASSERT_NE(t.module<WingManager>().getFigureGradeBaseVo(201, 0, 2), nullptr);
    // The lookup above shows that wing 201 has a star-2 record, so an unknown wing cannot be what
    // hides the block. The first star alone decides, even when later stars have something to show.
    gainWing(201, 1);
    ASSERT_NE(wingGain(), nullptr);
    EXPECT_FALSE(wingGain()->getWidget("conSpecial")->isVisible());
}

TEST_F(GainWindows, AWingGainShowsItsStarsAndEmptyRowsForMissingOnes) {
    gainWing(201, 4321);
    WingGainView* v = wingGain();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getWingTid(), std::optional<int64_t>(201));
    auto name = v->getWidget<engine::Label>("labName");
    EXPECT_EQ(name->getText(), "特");
    EXPECT_EQ(name->getTextColor(), Color::getPropsColor(2));
    // 4321 is below ten thousand and is shown in full, without the 万 form used for 123456.
    EXPECT_EQ(text(*v->getUI(), "labFight"), "4321");
    ASSERT_EQ(v->getShownAttRows().size(), 1u);
    EXPECT_EQ(text(*v->getShownAttRows()[0], "labValue"), "100");

    ASSERT_TRUE(v->getWidget("conSpecial")->isVisible());
    // A null colour marks a star the wing does not have. Its row stays in place with empty texts,
    // so there is no colour worth comparing.
    struct Row {
        int star;
        std::string att, caption;
        const char* colour;
    };
    // The wing is gained at star 1, so its first line has the active colour and no caption. Stars
    // 2 and 3 are still to come: they take the inactive colour, and the caption names the star
    // that brings them.
    for (const Row& r : {Row{1, attText(300, 1), "", WingGainView::kActive},
                         Row{2, attText(300, 2), LanguageUtil::getLanguage(202023, 2), WingGainView::kNotActive},
                         Row{3, attText(300, 3), LanguageUtil::getLanguage(202023, 3), WingGainView::kNotActive},
                         Row{4, "", "", nullptr}, Row{5, "", "", nullptr}}) {
        SCOPED_TRACE(r.star);
        auto row = v->getWidget("conSpe_" + std::to_string(r.star));
        EXPECT_EQ(text(*row, "labAtt"), r.att);
        EXPECT_EQ(text(*row, "labCaption"), r.caption);
        if (r.colour) {
            EXPECT_EQ(row->seek<engine::Label>("labAtt")->getTextColor(), Color::convertToColor(r.colour));
        }
    }
    // The player's own figure wears the wing, without weapons.
    const AvatarAppearance& look = v->getStage()->getAppearance();
    EXPECT_EQ(look.wing, 201);
    EXPECT_EQ(look.rightWeapon, 0);
    EXPECT_EQ(look.leftWeapon, 0);
}

TEST_F(GainWindows, TheWingGainAsksForTheCommonFightPopUpAndTellsTheModelWhenItCloses) {
    gainWing(101, 1);
    WingGainView* v = wingGain();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getFightUpType(), std::optional<int>(1));
    // Wing 101 has only its first star: the first rare attribute listed, in the owned colour.
    EXPECT_EQ(text(*v->getWidget("conSpe_1"), "labAtt"), attText(301, 31));
    // Row 2 is still there but blank, because this wing has no second star.
    EXPECT_EQ(text(*v->getWidget("conSpe_2"), "labAtt"), "");
    wingtest::EventCounter closed(t.module<WingManager>(), WingManager::LocalEvent::CLOSE_GAIN_VIEW);
    t.tap(*v->getWidget("submitBtn"));
    EXPECT_FALSE(t.ui().isOpened(WingGainView::kModuleName));
    // The event goes out on dismissal just as it does on wearing, once per closing, so a listener
    // need not know which button was used.
    EXPECT_EQ(closed.countOf(WingManager::LocalEvent::CLOSE_GAIN_VIEW), 1u);
}

// Both gain windows turn their model under a drag across the stage.
TEST_F(GainWindows, ADragAcrossEitherGainsStageTurnsItsModel) {
    {
        SCOPED_TRACE("weapon");
        gainRight(101, 1, 1);
        WeaponGainView* v = weaponGain();
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->getStage()->getSceneRoot(), nullptr);
        expectTurnsUnderDrag(t, *v->getWidget("modelCon"), *v->getStage()->getSceneRoot());
        // The weapon window is dismissed first so that the second drag has the wing window to
        // itself.
        t.tap(*v->getWidget("submitBtn"));
    }
    {
        SCOPED_TRACE("wing");
        gainWing(201, 5);
        WingGainView* v = wingGain();
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->getStage()->getSceneRoot(), nullptr);
        expectTurnsUnderDrag(t, *v->getWidget("modelCon"), *v->getStage()->getSceneRoot());
    }
}

// Over the shipped model table every divine weapon's gain shows the model of the role's career.
struct ShippedGainWindows : GainWindows {
    // Passes the wing options directly instead of going through gainOptions. The four-entry model
    // table is therefore not added, and the lookups below meet the full one.
    ShippedGainWindows() : GainWindows(wingtest::wingOptions()) {}
};

TEST_F(ShippedGainWindows, EveryWeaponOfEitherHandFindsItsModelForEveryCareer) {
    for (int career = 1; career <= 3; ++career) {
        t.module<RoleManager>().getRoleBaseVo().setCareer(career);
        for (int64_t tid : {101, 102, 103, 104, 105, 106, 107, 108, 201, 202, 203, 204, 205, 206, 207, 208}) {
            SCOPED_TRACE("career " + std::to_string(career) + " weapon " + std::to_string(tid));
            // Ids under 200 belong to the right hand and the 2xx ids to the left, so 108 is looked
            // up in right() and 201 in left().
            const bool rightHand = tid < 200;
            const WeaponBaseVo* base = rightHand ? right().getWeaponBaseVoByTid(tid) : left().getWeaponBaseVoByTid(tid);
            ASSERT_NE(base, nullptr);
            // The lookup is a chain: weapon record, model id for the career, model record, view
            // resource. Each link is asserted before the next one uses it, so a failure points at
            // the table with the gap, and the trace names the career and weapon.
            const std::optional<int64_t> model = base->getModelIdByCareer(career);
            ASSERT_TRUE(model.has_value());
            const std::optional<ModelVo> record = ModelManager::getWeaponModelVo(*model);
            ASSERT_TRUE(record.has_value()) << "model " << *model << " has a record";
            EXPECT_FALSE(record->getViewRes().empty());
            if (rightHand) {
                gainRight(tid, 1, 1);
            } else {
                gainLeft(tid);
            }
            ASSERT_NE(weaponGain(), nullptr);
            EXPECT_EQ(weaponGain()->getStage()->getResUrl(), std::optional<std::string>(std::string(record->getViewRes())));
            // Closing here makes each gain open the window anew, so the assertion on it in the
            // next round cannot be met by a window left over from this one.
            t.ui().close(WeaponGainView::kModuleName);
        }
    }
}

} // namespace
