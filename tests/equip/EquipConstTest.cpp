/*
 * Pins the constant tables behind the equipment windows: tab lists, the function that unlocks each
 * tab, position groups, and the colours, fonts and names for steps and qualities. The functions
 * under test are free functions that need no client, so each test simply calls them and compares
 * the results. Besides the listed rows, the tests fix what a value outside a table yields, since
 * callers pass on whatever type, step or colour they hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/equip/model/EquipConst.h"

namespace {

using namespace EquipConst;
namespace Sub = PropsConst::EquipSubType;
namespace Colour = PropsConst::ColorType;

// Collects the tab types of a list in order. The lists have two row shapes, one with the tab data
// nested in a member tab and one with it directly in the row.
template <class List>
std::vector<int64_t> typesOf(const List& list) {
    std::vector<int64_t> out;
    for (const auto& row : list) {
        // Chosen at compile time for each row type; with an ordinary if, both branches would have
        // to compile and row.tab would fail for the flat rows.
        if constexpr (requires { row.tab; }) {
            out.push_back(row.tab.type);
        } else {
            out.push_back(row.type);
        }
    }
    return out;
}

TEST(EquipConst, TabTablesKeepTheirOrderAndTheGapAtThree) {
    EXPECT_EQ(typesOf(getTabShowList()), (std::vector<int64_t>{1, 2, 4, 5}));
    EXPECT_EQ(typesOf(getBuildTabShowList()), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(typesOf(getStrengthenSuitTabShowList()), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(typesOf(getEvolutionBreakTabShowList()), (std::vector<int64_t>{1, 2}));
    // Lists are indexed from 0 while tab types start at 1, so entry 0 is tab 1 and entry 1 is tab
    // 2.
    EXPECT_EQ(getStrengthenSuitTabShowList()[0].tabLabel, 70326);
    EXPECT_EQ(getEvolutionBreakTabShowList()[1].tabLabel, 70327);
    EXPECT_EQ(getEvolutionBreakTabShowList()[0].tab.viewName, "EquipEvolutionBreakTab");
}

TEST(EquipConst, FunctionIdsOfTheTabs) {
    namespace F = ModuleOpenConst::FunctionId;
    struct Case {
        int64_t type;
        std::optional<int64_t> forge, build;
    };
    // The two windows number their tabs independently: type 4 is enchanting in one and rebirth in
    // the other, type 3 exists only in the build window and type 5 only in the forge. Types 0 and
    // 6 check both ends of the range.
    const Case cases[] = {
        {0, std::nullopt, std::nullopt},
        {1, F::EquipStrengthen, F::SynthesisEquip},
        {2, F::EquipEvolution, F::SynthesisEquipUpQuality},
        {3, std::nullopt, F::EquipBuildBlessing},
        {4, F::EquipEnchant, F::EquipBuildRebirth},
        {5, F::EquipExercise, std::nullopt},
        {6, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(getModuleOpenIdByType(c.type), c.forge);
        EXPECT_EQ(getBuildModuleOpenIdByType(c.type), c.build);
    }
}

TEST(EquipConst, PositionGroupsCoverTenPositionsWithoutTheGuard) {
    EXPECT_EQ(getWeaponTypeList(), (std::array<int, 2>{Sub::Weapon2, Sub::Weapon}));
    std::vector<int> all;
    for (int p : getWeaponTypeList()) all.push_back(p);
    for (int p : getArmorTypeList()) all.push_back(p);
    for (int p : getJewelryTypeList()) all.push_back(p);
    // The comparison includes the order, so the position lists must keep it and not just their
    // members.
    EXPECT_EQ(all, (std::vector<int>{Sub::Weapon2, Sub::Weapon, Sub::Clothes, Sub::Glove, Sub::Arms, Sub::Belt,
                                     Sub::Shoes, Sub::Pendant, Sub::Ring, Sub::Grail}));
    for (int p : Sub::kAll) {
        SCOPED_TRACE(p);
        const bool inList = std::find(all.begin(), all.end(), p) != all.end();
        // Adding the three answers also catches overlaps: a position claimed by two groups would
        // give 2, and a position in no group must give 0.
        const int groups = int(checkTypeIsWeapon(p)) + int(checkTypeIsArmor(p)) + int(checkTypeIsJewelry(p));
        EXPECT_EQ(groups, inList ? 1 : 0);
    }
    EXPECT_FALSE(checkTypeIsWeapon(Sub::Defend) || checkTypeIsArmor(Sub::Defend) || checkTypeIsJewelry(Sub::Defend));
    // A missing position is accepted as an argument and belongs to no group, so callers need not
    // test for it first.
    EXPECT_FALSE(checkTypeIsWeapon(std::nullopt) || checkTypeIsArmor(std::nullopt) || checkTypeIsJewelry(std::nullopt));
}

// A caller may change the list it received, and the next call still starts from the built-in
// values.
TEST(EquipConst, ListCallsHandOutListsOfTheirOwn) {
    auto weapons = getWeaponTypeList();
    weapons[0] = 99;
    EXPECT_EQ(getWeaponTypeList()[0], Sub::Weapon2);
    auto tabs = getTabShowList();
    tabs[0].type = 99;
    EXPECT_EQ(getTabShowList()[0].type, 1);
}

TEST(EquipConst, StepTableWithItsDefaultRow) {
    struct Case {
        int64_t step;
        std::string_view colour, font;
    };
    // Steps 0 and 1 share white and its font with step 11, so a step beyond the table falls back
    // to the default row instead of failing.
    const Case cases[] = {
        {0, "#ffffff", "fonts/imagefont_b2_3.fnt"},  {1, "#ffffff", "fonts/imagefont_b2_3.fnt"},
        {2, "#74fd54", "fonts/imagefont_g_2.fnt"},   {4, "#4ffdff", "fonts/imagefont_b_1.fnt"},
        {5, "#f372ff", "fonts/imagefont_p_1.fnt"},   {8, "#ff8604", "fonts/imagefont_y_17.fnt"},
        {10, "#ff3333", "fonts/imagefont_y_14.fnt"}, {11, "#ffffff", "fonts/imagefont_b2_3.fnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(getEvolutionStepColorStr(c.step), c.colour);
        EXPECT_EQ(getEvolutionStepFontName(c.step), c.font);
    }
}

TEST(EquipConst, ColourTableWithItsEmptyRows) {
    struct Case {
        int64_t colour;
        std::string_view font, badge;
    };
    // Green and blue have a font but no badge; badges begin with purple. White and the unknown
    // colour 99 both give empty strings, so the result does not tell a known colour from an
    // unknown one.
    const Case cases[] = {
        {Colour::WHITE, "", ""},
        {Colour::GREEN, "fonts/imagefont_g_2.fnt", ""},
        {Colour::BLUE, "fonts/imagefont_b_1.fnt", ""},
        {Colour::PURPLE, "fonts/imagefont_p_1.fnt", "common2.Icon_101.png"},
        {Colour::ORANGE, "fonts/imagefont_y_17.fnt", "common2.Icon_102.png"},
        {Colour::RED, "fonts/imagefont_y_14.fnt", "common2.Icon_103.png"},
        {99, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(getFontNameByColor(c.colour), c.font);
        EXPECT_EQ(getEquipMoreStarBgByByColor(c.colour), c.badge);
    }
    EXPECT_EQ(getEquipColorChineseStr(99), "");
}

TEST(EquipConst, PositionNamesAndGroupWords) {
    EXPECT_EQ(getEquipPosNameId(Sub::Defend), 2060);
    EXPECT_EQ(getEquipPosNameId(Sub::Arms), 2053);
    // The id lookup answers an unknown position with no value, whereas the name lookup below
    // answers with an empty string.
    EXPECT_EQ(getEquipPosNameId(12), std::nullopt);
    EXPECT_EQ(getEquipPosNameBySubType(0), "");
    EXPECT_EQ(getStrengthenSuitTabTypeStr(3), "");
    EXPECT_EQ(getEvolutionSubTabStr(0), "");
}

} // namespace
