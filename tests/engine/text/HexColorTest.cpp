/*
 * Runs each text through readHexColor under both rules for hash marks and compares the colour, or
 * its absence, with a table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/text/HexColor.h"

using namespace engine::text;

TEST(HexColor, TheTwoPlacesOfHashMarks) {
    // The bytes ff, 86 and 04 are 255, 134 and 4, each divided by 255; alpha is 1 as the text has
    // none.
    const engine::Color4F orange{1, 134 / 255.0f, 4 / 255.0f, 1};
    const std::optional<engine::Color4F> none;
    struct Case {
        std::string text;
        std::optional<engine::Color4F> leading;
        std::optional<engine::Color4F> anywhere;
    };
    // Leading skips at most one mark at the start, so "##ff8604" fails there. Anywhere drops marks
    // wherever they stand, so "ff#86#04" reads as ff8604. Both need six hex digits.
    const Case cases[] = {
        {"#ff8604", orange, orange},
        {"ff8604", orange, orange},
        {"#FF8604", orange, orange},
        {"#ff8604zz", orange, orange}, // what follows the sixth digit is not read
        {"##ff8604", none, orange},
        {"ff#86#04", none, orange},
        {"ff8604#", orange, orange},
        {"#ff860", none, none},
        {"#ff860#", none, none},
        {"#ff 8604", none, none},
        {"#ff860g", none, none},
        {"", none, none},
        {"#", none, none},
        {"######", none, none},
        {"#000000", engine::Color4F{0, 0, 0, 1}, engine::Color4F{0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readHexColor(c.text, HashMarks::Leading), c.leading);
        EXPECT_EQ(readHexColor(c.text, HashMarks::Anywhere), c.anywhere);
    }
}
