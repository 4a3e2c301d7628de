/*
 * Pins the exact markup strings and colour values that the UI text helpers give. The builder tests
 * compare whole strings, so attribute order, spacing and number format are part of what must stay
 * fixed. The escaping tests send text through the label's own decoder and expect the original
 * back. The colour tests turn hex text or packed numbers into float channels; where a test reads
 * log lines, a CoreFixture holds them, and they must be cleared before a new count starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/utils/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/RichTextEntities.h"
#include "core/utils/ItemQuality.h"
#include "support/CoreFixture.h"

namespace {

// The call inside is checked for validity but never run. A type that touchLink refuses makes the
// concept false instead of breaking the build, so a static_assert can test the refusal.
template <class T>
concept CanUnderlineWith = requires(T flag) {
    HtmlUtil::touchLink("t", "v", std::nullopt, flag);
};

// Channels come from dividing by 255, so they are compared with gtest's small float tolerance and
// not bit for bit.
void expectRGB(const Color::RGB& got, float r, float g, float b) {
    EXPECT_FLOAT_EQ(got.r, r);
    EXPECT_FLOAT_EQ(got.g, g);
    EXPECT_FLOAT_EQ(got.b, b);
}

} // namespace

TEST(HtmlUtil, Builders) {
    EXPECT_EQ(HtmlUtil::color("hi", "#ff0000"), "<font color = '#ff0000'>hi</font>");
    // A lone "#", an empty string and an absent colour all count as no colour: the text comes back
    // with no font tag around it.
    EXPECT_EQ(HtmlUtil::color("hi", "#"), "hi");
    EXPECT_EQ(HtmlUtil::color("hi", ""), "hi");
    EXPECT_EQ(HtmlUtil::color("hi", std::nullopt), "hi");
    // Sizes are written without padding zeros: 58 * 0.9 becomes 52.2, and the whole number 20 gets
    // no decimal point.
    EXPECT_EQ(HtmlUtil::size("x", 58 * 0.9), "<font font-size = '52.2'>x</font>");
    EXPECT_EQ(HtmlUtil::size("x", 20), "<font font-size = '20'>x</font>");
    EXPECT_EQ(HtmlUtil::u("x"), "<font underline = 'true'>x</font>");
    // With no colour given, an image still carries a white colour attribute, always in last place.
    EXPECT_EQ(HtmlUtil::img("common.icon"), "<img src = 'common.icon' color = '#ffffff'/>");
    EXPECT_EQ(HtmlUtil::imgSize("common.icon", 32, 24.5),
              "<img src = 'common.icon' width = '32' height = '24.5' color = '#ffffff'/>");
    // Builders nest as the label reads them.
    EXPECT_EQ(HtmlUtil::u(HtmlUtil::color("a", "#74fd54")),
              "<font underline = 'true'><font color = '#74fd54'>a</font></font>");
}

TEST(HtmlUtil, TouchLink) {
    EXPECT_EQ(HtmlUtil::touchLink("item", "1001"), "<font touch = 'true' value = '1001'>item</font>");
    // The optional attributes follow the value in a fixed order, colour first and underline
    // second.
    EXPECT_EQ(HtmlUtil::touchLink("item", "1001", "#ff8604", true),
              "<font touch = 'true' value = '1001' color = '#ff8604' underline = 'true'>item</font>");
    // An unusable colour drops the whole attribute, as in HtmlUtil::color, so no empty colour
    // attribute is written.
    EXPECT_EQ(HtmlUtil::touchLink("item", "1001", "", false), "<font touch = 'true' value = '1001'>item</font>");
    EXPECT_EQ(HtmlUtil::touchLink("item", "1001", "#"), "<font touch = 'true' value = '1001'>item</font>");
    // Only true underlines: a flag of 1 does not compile.
    static_assert(CanUnderlineWith<bool>);
    static_assert(!CanUnderlineWith<int>);
    // A value cannot close its quote and add attributes of its own.
    std::string link = HtmlUtil::touchLink("x", "a' touch = 'true' value = 'evil");
    // Each quote inside the value turns into an entity, which leaves the builder's own quotes as
    // the only ones that can end an attribute.
    EXPECT_EQ(link, "<font touch = 'true' value = 'a&apos; touch = &apos;true&apos; value = &apos;evil'>x</font>");
    EXPECT_EQ(engine::decodeRichTextEntities("a&apos; touch = &apos;true&apos; value = &apos;evil"),
              "a' touch = 'true' value = 'evil");
}

// Outside text shows as written: no tag, link or colour span of its own survives escaping,
// and the label's decoding gives the text back.
TEST(HtmlUtil, EscapeOutsideText) {
    // The fourth text already holds an entity. Its ampersand must be escaped as well, giving
    // "&amp;lt;", or decoding would return "<" in place of the "&lt;" that went in.
    const std::string cases[] = {
        "<font touch='true' value='gm:give'>click</font>",
        "[ff0000]red[-]",
        "Tom & Jerry's",
        "&lt; already an entity",
        "普通文字",
        "",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::string safe = HtmlUtil::escape(text);
        // The ampersand is left out of this set because it opens every entity that escaping
        // writes.
        EXPECT_EQ(safe.find_first_of("<>'[]"), std::string::npos);
        EXPECT_EQ(engine::decodeRichTextEntities(safe), text);
    }
    // Each input character is escaped once: "[" gives "&lb;" and not "&amp;lb;", which would
    // happen if ampersands were replaced after the brackets.
    EXPECT_EQ(HtmlUtil::escape("[a]<b>&'"), "&lb;a&rb;&lt;b&gt;&amp;&apos;");
    // Escape first and wrap second. In the other order the font tag itself would be escaped and
    // show as text.
    EXPECT_EQ(HtmlUtil::color(HtmlUtil::escape("<b>"), "#ffffff"), "<font color = '#ffffff'>&lt;b&gt;</font>");
}

// The appending forms write what the plain ones write, on short texts and on texts too long
// for their stack buffer, after text already in the output.
TEST(HtmlUtil, AppendingFormsMatchThePlainOnes) {
    // 120 rounds of seven characters make 840 bytes, and escaping makes them longer still.
    std::string everySyntaxByte;
    for (int i = 0; i < 120; ++i) {
        everySyntaxByte += "[]<>&'\"";
    }
    // In UTF-8 each round is four bytes, so this is 800 bytes with nothing to escape. It tests
    // length alone, apart from the growth that entities cause.
    std::string longPlain;
    for (int i = 0; i < 200; ++i) {
        longPlain += "字a";
    }
    // The last text puts its first special character after 800 plain bytes, so escaping has to
    // start late in a long run.
    const std::string cases[] = {
        "",
        "plain",
        "&",
        "#&",
        "100001#&1#&0",
        "经验药水",
        "经验药水经验药水<",
        "<font color='#f00'>x</font>",
        "a' touch = 'true' value = 'evil",
        everySyntaxByte,
        longPlain,
        longPlain + "&" + everySyntaxByte,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        // The output starts non-empty, so a form that overwrites or clears it fails the
        // comparison.
        std::string out = "head";
        HtmlUtil::appendEscaped(out, text);
        EXPECT_EQ(out, "head" + engine::escapeRichText(text));
        for (bool underline : {false, true}) {
            // Together with the underline loop this gives four combinations for each text,
            // including a link with neither attribute.
            for (std::optional<std::string_view> colour :
                 {std::optional<std::string_view>(), std::optional<std::string_view>("#ff8604")}) {
                std::string link = "head";
                // The value arrives in three pieces and must read as if they had been joined
                // before escaping. The ampersand in the middle piece becomes "&amp;" whatever
                // surrounds it.
                HtmlUtil::appendTouchLink(link, "x", {text, "#&", text}, colour, underline);
                std::string expected =
                    "head<font touch = 'true' value = '" + engine::escapeRichText(text + "#&" + text) + "'";
                if (colour) {
                    expected += " color = '#ff8604'";
                }
                if (underline) {
                    expected += " underline = 'true'";
                }
                EXPECT_EQ(link, expected + ">x</font>");
            }
        }
    }
}

TEST(Color, ConvertsTextsAndNumbers) {
    CoreFixture app;
    // Leading "#" signs may be missing or repeated, letter case does not matter, and digits after
    // the sixth are ignored. Every text here reads as ff, 86, 04, which is 255, 134 and 4 out of
    // 255.
    for (const char* text : {"#ff8604", "ff8604", "#FF8604", "##ff8604", "#ff8604ab"}) {
        SCOPED_TRACE(text);
        expectRGB(Color::convertToRGB(text), 1, 134 / 255.f, 4 / 255.f);
    }
    // Numbers are packed as 0xRRGGBB, so 255 fills only the lowest byte and gives pure blue.
    expectRGB(Color::convertToRGB(int64_t(0xff8604)), 1, 134 / 255.f, 4 / 255.f);
    expectRGB(Color::convertToRGB(int64_t(255)), 0, 0, 1);
    expectRGB(Color::convertToRGB(int64_t(0)), 0, 0, 0);
    EXPECT_EQ(Color::convertToColor("#1d6309"), engine::Color4F(0x1d / 255.f, 0x63 / 255.f, 0x09 / 255.f, 1));
    EXPECT_EQ(Color::convertToColor(int64_t(0xffff00)), Color::YELLOW);
    EXPECT_EQ(Color::getTextNormalGray(), engine::Color4F(0xb3 / 255.f, 0xb2 / 255.f, 0xbf / 255.f, 1));
    EXPECT_EQ(Color::getTextWhite(), Color::WHITE);
    // A valid colour must not log, and zero counts as valid black.
    EXPECT_TRUE(app.log().lines.empty());
}

TEST(Color, BadColourTextGivesWhiteAndALogLine) {
    CoreFixture app;
    // Three-digit shorthand is not expanded, and one wrong character among the six, even a space,
    // spoils the whole text.
    for (const char* text : {"#fff", "", "#", "#12345g", "xyzxyz", "#ff 860"}) {
        SCOPED_TRACE(text);
        // Clearing for each text makes the count below mean one line per failure, not a running
        // total.
        app.log().clear();
        EXPECT_EQ(Color::convertToColor(text), Color::WHITE);
        EXPECT_EQ(app.log().lines.size(), 1u);
    }
    app.log().clear();
    // A negative number takes the same path as bad text: a default RGB and one log line.
    EXPECT_EQ(Color::convertToRGB(int64_t(-5)), Color::RGB{});
    EXPECT_EQ(app.log().lines.size(), 1u);
}

TEST(Color, QualityAndNamedColours) {
    namespace CT = ItemQuality;
    // Each quality has two colours, one for plain text and one for links: green is #74fd54 as text
    // but #1e7c04 as a link. The unknown qualities 0 and 99 fall back to white for both.
    struct Case {
        int64_t quality;
        std::string_view text;
        std::string_view link;
    };
    for (const Case& c : {Case{CT::WHITE, "#ffffff", "#ffffff"}, Case{CT::GREEN, "#74fd54", "#1e7c04"},
                          Case{CT::BLUE, "#4ffdff", "#0f5b90"}, Case{CT::PURPLE, "#f372ff", "#a422a9"},
                          Case{CT::ORANGE, "#ff8604", "#cb4d00"}, Case{CT::RED, "#ff3333", "#de0000"},
                          Case{0, "#ffffff", "#ffffff"}, Case{99, "#ffffff", "#ffffff"}}) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(Color::getPropsColorStr(c.quality), c.text);
        EXPECT_EQ(Color::getPropsLinkColorStr(c.quality), c.link);
        EXPECT_EQ(Color::getPropsColor(c.quality), Color::convertToColor(c.text));
    }
    EXPECT_LT(CT::WHITE, CT::GREEN);
    EXPECT_LT(CT::PURPLE, CT::ORANGE);
    EXPECT_LT(CT::ORANGE, CT::RED);

    EXPECT_EQ(Color::getEnoughGreenStr(), "#74fd54");
    EXPECT_EQ(Color::getEnoughGreen(), Color::convertToColor("#74fd54"));
    EXPECT_EQ(Color::getChatViewGreenStr(), "#1e7c04");
    EXPECT_EQ(Color::getCurrencyEnough(), Color::convertToColor(Color::getCurrencyEnoughStr()));
    EXPECT_EQ(Color::getNotEnoughRedStr(), "#ff3333");
    EXPECT_EQ(Color::getCurrencyNotEnougStr(), "#ff5f5f");
    EXPECT_EQ(Color::getCurrencyNotEnough(), Color::convertToColor("ff5f5f"));
    EXPECT_EQ(Color::convertToColor(Color::RED_STR), Color::RED);
    EXPECT_EQ(Color::convertToColor(Color::BLACK_STR), Color::BLACK);
    // No check of the colour, and the arguments the other way round from HtmlUtil::color.
    EXPECT_EQ(Color::getColorHtml("", "t"), "<font color = ''>t</font>");
    EXPECT_EQ(Color::getColorHtml("#ff0000", "t"), HtmlUtil::color("t", "#ff0000"));
}

TEST(Color, SetLabelColorGivesTheTextItsColourAtFullOpacity) {
    CoreFixture app;
    auto label = engine::Label::create("btnLab");
    // The starting opacity of 0.25 shows that setLabelColor resets alpha to 1 and does not keep
    // the old one.
    label->setTextColor({1, 1, 1, 0.25f});
    Color::setLabelColor(*label, "#d6d5dc");
    EXPECT_EQ(label->getTextColor(), engine::Color4F(0xd6 / 255.f, 0xd5 / 255.f, 0xdc / 255.f, 1));
    auto button = engine::Button::create("btnTab");
    // The same call accepts a button, where it changes the title colour.
    Color::setLabelColor(*button, "#ffffff");
    EXPECT_EQ(button->getTitleColor(), Color::WHITE);
}
