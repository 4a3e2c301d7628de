/*
 * Checks text from markup to touch: parsing rich text into runs, measuring and wrapping plain
 * text, and the widgets built on both. Parser tests turn the runs into one short string with
 * describe and compare it with a table. The measuring rule gives the numbers used by the label
 * tests: a one-byte character is half the font size wide, a longer one the full size, and a line
 * is 1.25 times the size high. At size 20 that is 10, 20 and 25. The later tests drive links and
 * an edit box through screen touches.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/RichTextEntities.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Expects components from 0 to 1. Adding 0.5 before the cast rounds to the nearest byte; plain
// truncation could turn 0x74 into 0x73 after the trip through float. Alpha is not shown.
std::string hex(const Color4F& c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
    return buf;
}

// "text{colour,size,u,touch=value,center|right}", "img{src,w,h}" or "br".
std::string describe(const std::vector<RichRun>& runs) {
    std::string out;
    for (const RichRun& r : runs) {
        if (!out.empty()) out += " ";
        // A break shows no attributes, even inside a coloured or aligned span.
        if (r.type == RichRun::Type::LineBreak) {
            out += "br";
            continue;
        }
        std::string attrs;
        // Attributes come out in the fixed order below, whatever their order in the markup, so the
        // expected strings must follow it.
        auto add = [&](const std::string& a) { attrs += (attrs.empty() ? "" : ",") + a; };
        if (r.color) add(hex(*r.color));
        if (r.fontSize) add(std::to_string(int(*r.fontSize)));
        if (r.underline) add("u");
        // The value is shown only for a touchable run, so a font element with a value alone reads
        // as plain text.
        if (r.touch) add("touch=" + r.value);
        // Left gets no mark, so a run aligned left and one with no alignment look the same here.
        if (r.align == TextAlign::Center) add("center");
        if (r.align == TextAlign::Right) add("right");
        if (r.type == RichRun::Type::Image) {
            // A missing width or height shows as -1, and fractions are cut off: 52.2 reads as 52.
            out += "img{" + r.image + "," + std::to_string(int(r.width.value_or(-1))) + "," +
                   std::to_string(int(r.height.value_or(-1))) + (attrs.empty() ? "" : "," + attrs) + "}";
        } else {
            out += r.text + (attrs.empty() ? "" : "{" + attrs + "}");
        }
    }
    return out;
}

} // namespace

// Spans nest: an inner font adds to the outer one, and closing it brings the outer look back, as
// in a{ff0000} b{ff0000,30} c{ff0000}. Brackets count as markup only around six hex digits or a
// dash, so [abc] and [word] stay text. Unknown elements and unfinished tags stay as written,
// closing tags without an opening one vanish, and a malformed colour is ignored while its text is
// kept. Entities are decoded after the markup is recognised, so "&lb;74fd54&rb;x" gives literal
// brackets and no colour.
TEST(RichText, ParsesTheMarkupTheProgramWrites) {
    struct Case {
        const char* markup;
        const char* runs;
    } cases[] = {
        {"<font color = '#ff0000'>red</font>", "red{ff0000}"},
        {"<font color='#74fd54'>绿</font>", "绿{74fd54}"},
        {"<font color='#ff0000'>a<font font-size='30'>b</font>c</font>", "a{ff0000} b{ff0000,30} c{ff0000}"},
        {"<font touch = 'true' value = 'item:1' color = '#ffffff' underline = 'true'>[宝剑]</font>",
         "[宝剑]{ffffff,u,touch=item:1}"},
        {"<img src = 'common.icon.png' width = '52.2' height = '24.3' color = '#ffffff'/>",
         "img{common.icon.png,52,24,ffffff}"},
        {"<img src = 'common.icon.png' color = '#ffffff'/>", "img{common.icon.png,-1,-1,ffffff}"},
        {"a<br/>b\nc", "a br b br c"},
        {"魔兽攻击力提升[74fd54]5%+100[-],持续3秒", "魔兽攻击力提升 5%+100{74fd54} ,持续3秒"},
        {"[abc]x", "[abc]x"},
        {"[74fd54]a[word]b[-]c", "a[word]b{74fd54} c"},
        {"[88c9f7]<br/>[活动获得][-]", "br [活动获得]{88c9f7}"},
        {"&lb;name&rb;", "[name]"},
        {"&lb;74fd54&rb;x", "[74fd54]x"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"<font style = 'title' >x</font>", "x"},
        {"</font>stray[-]", "stray"},
        {"<font color='#12'>x</font>", "x"},
        {"<font touch='true' value='a&apos;b'>x</font>", "x{touch=a'b}"},
        {"<font value='v'>x</font>", "x"},
        {"<font color='#ff0000'>unclosed", "unclosed{ff0000}"},
        {"a < b & c", "a < b & c"},
        {"<font color='#ff0000'", "<font color='#ff0000'"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(parseRichText(c.markup)), c.runs) << c.markup;
    }
}

// Alignment nests like the font does: in the fourth case a takes right from the inner element and
// b goes back to center. An unknown or missing alignment leaves the text unaligned. Values may go
// without quotes only if they are plain words, so color = #ff0000 leaves the whole opening tag as
// text, and its closing tag then has nothing to close and disappears.
TEST(RichText, TheTextElementAlignsWhatItHolds) {
    struct Case {
        const char* markup;
        const char* runs;
    } cases[] = {
        {"<font color='#FFFFFF'><text align = center>A</text></font>", "A{ffffff,center}"},
        {"<text align='right'>a<font color='#ff0000'>b</font></text>c", "a{right} b{ff0000,right} c"},
        {"<text align = \"left\">a</text>", "a"},
        {"<text align = center><text align = right>a</text>b</text>", "a{right} b{center}"},
        {"<text align = middle>a</text>", "a"},
        {"<text>a</text>", "a"},
        {"<font color = #ff0000>a</font>", "<font color = #ff0000>a"}, // a bare value is a word
        {"</text>a", "a"},
        {"<text align = >a", "<text align = >a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(parseRichText(c.markup)), c.runs) << c.markup;
    }
}

TEST(RichText, EscapedOutsideTextReadsBackLiterally) {
    std::string hostile = "<font touch='true' value='gm:all'>[ff0000]free[-]</font> & co";
    // The outside text has a link, a colour code and an ampersand of its own. Escaped, it must
    // come out as a single run that carries only the surrounding colour.
    std::string shown = describe(parseRichText("<font color='#6ed1ff'>" + escapeRichText(hostile) + "</font>"));
    EXPECT_EQ(shown, hostile + "{6ed1ff}");
    EXPECT_EQ(decodeRichTextEntities(escapeRichText(hostile)), hostile);
    // An unknown entity and one without its semicolon are left as they stand.
    EXPECT_EQ(decodeRichTextEntities("&unknown; &lb"), "&unknown; &lb");
}

TEST(TextMetrics, TheRuleOfWidthsLinesAndCharacters) {
    // 10 + 10 + 20 wide and 20 * 1.25 high. The last argument is the wrapping width, where 0 means
    // no wrapping.
    EXPECT_EQ(text::measure("ab中", 20, 0), (Size{40, 25}));
    // The widest line counts: 20 for ab against 40 for the second, over two lines of 25.
    EXPECT_EQ(text::measure("ab\n中文", 20, 0), (Size{40, 50}));
    EXPECT_EQ(text::measure("abcd", 20, 30), (Size{30, 50})) << "d does not fit beside abc";
    // Empty text has no line at all, so its height is 0 and not 25.
    EXPECT_EQ(text::measure("", 20, 0), (Size{0, 0}));
    EXPECT_EQ(text::measure("中", 20, 5), (Size{20, 25})) << "a line takes one character however narrow";
    // A stray continuation byte after a lead belongs to it; one without a lead is skipped.
    EXPECT_EQ(text::countChars("ab\x80中"), 3u);
    // The literal is split because a hex escape takes in as many hex digits as follow, and a is
    // one of them.
    EXPECT_EQ(text::countChars("\x80\x80"
                               "a"),
              1u);
    // The count is in characters, not bytes, so the cut never falls inside a character of three
    // bytes.
    EXPECT_EQ(text::firstChars("一二三四", 2), "一二");
}

// A list laid out again over the lines of a longer text holds what a fresh one would.
TEST(TextMetrics, LinesLaidOutAgainInTheSameList) {
    const auto same = [](const std::vector<text::Line>& a, const std::vector<text::Line>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].text != b[i].text || a[i].width != b[i].width) {
                return false;
            }
        }
        return true;
    };
    // The list is carried from one text to the next. The first text lays out as five lines at
    // width 30, the second as three, so lines left over from before would show up as a difference
    // in size.
    std::vector<text::Line> kept;
    for (const char* t : {"ab\n中文\ncdef", "01:02:05", "abcd", "", "中\n"}) {
        text::layoutLines(kept, t, 20, 30);
        EXPECT_TRUE(same(kept, text::layoutLines(t, 20, 30))) << t;
    }
}

// A skipped byte is left out of its line; breaks and wraps cut the lines where the rule says.
TEST(TextMetrics, LinesHoldTheirCharactersOnly) {
    const auto texts = [](std::string_view s, double wrap) {
        std::vector<std::string> out;
        for (const text::Line& l : text::layoutLines(s, 20, wrap)) {
            // Text and width are joined as "ab/20", so one comparison covers both.
            out.push_back(l.text + "/" + std::to_string(int(l.width)));
        }
        return out;
    };
    using V = std::vector<std::string>;
    // 0xFF is neither a lead nor a continuation byte, so it adds neither text nor width.
    EXPECT_EQ(texts("a\xFF"
                    "b\ncd",
                    0),
              (V{"ab/20", "cd/20"}));
    EXPECT_EQ(texts("abcd", 30), (V{"abc/30", "d/10"}));
    // A break at the end opens one more line, empty and of width 0.
    EXPECT_EQ(texts("\xFE中\xFF文\n", 0), (V{"中文/40", "/0"}));
    // Two characters take 40; the third would need 60, more than 50.
    EXPECT_EQ(texts("中文字", 50), (V{"中文/40", "字/20"}));
    // Measuring gives the size of the laid-out lines, by the quick path for one line of
    // one-byte characters too.
    for (const char* t : {"12:03:59", "abcd", "ab\ncd",
                          "a\x80"
                          "b",
                          "中a", "\x7f "}) {
        // The widths cover no wrapping, wrapping, and the exact fit: "12:03:59" is eight
        // characters and just 80 wide, so at 80 it stays on one line.
        for (double wrap : {0.0, 30.0, 40.0, 80.0}) {
            double widest = 0;
            const auto lines = text::layoutLines(t, 20, wrap);
            for (const text::Line& l : lines) {
                widest = std::max(widest, l.width);
            }
            // The size is worked out again from the lines: the widest of them by 25 for each.
            EXPECT_EQ(text::measure(t, 20, wrap), (Size{widest, 25.0 * double(lines.size())})) << t << " at " << wrap;
        }
    }
}

TEST(Label, SizesToItsTextOrWrapsAtItsWidth) {
    auto l = Label::create("lblName");
    l->setFontSize(20);
    l->setText("Lv.10 勇者");
    // Six one-byte characters, the space included, and two wide ones that count double: 60 + 40 =
    // 100.
    EXPECT_EQ(l->getSize(), (Size{(6 + 4) * 10, 25}));
    EXPECT_EQ(l->getContentSize(), l->getSize());
    l->setWrapping(true);
    l->setSize({60, 0});
    // With wrapping on, the width stays as set and the height follows the lines, whatever height
    // was asked for. "Lv.10 " fills 60 exactly, which leaves the two wide characters for a second
    // line.
    EXPECT_EQ(l->getSize(), (Size{60, 50}));
    ASSERT_EQ(l->getLines().size(), 2u);
    EXPECT_EQ(l->getLines()[0].text, "Lv.10 ");
    EXPECT_EQ(l->getLines()[1].text, "勇者");
    l->setText("中文\nab");
    l->setSize({30, 0});
    // At 30 the two wide characters no longer share a line and the break adds a third, so the
    // height is 3 * 25 = 75.
    ASSERT_EQ(l->getLines().size(), 3u) << "the lines follow the text and width written last";
    EXPECT_EQ(l->getLines()[1].text, "文");
    EXPECT_EQ(l->getSize(), (Size{30, 75}));
    l->setTextColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(l->getTextColor(), (Color4F{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Label, SizingToTheStyleMeasuresAtTheFontStyleTablesSize) {
    EngineFixture f;
    // The table belongs to the UI system and gives a size for a font file, here one that differs
    // from the label's own 20.
    f.uiSystem().setFontStyleSize("fonts/word.fnt", 30);
    auto l = Label::create();
    l->setText("闪避");
    f.uiSystem().getRoot()->addChild(l);
    struct Case {
        const char* font;
        bool adapt;
        Size source;
    };
    const Case cases[] = {
        {"fonts/word.fnt", true, {60, 37.5}}, // the table's size
        {"fonts/other.fnt", true, {40, 25}},  // not in the table: the label's own size
        {"fonts/word.fnt", false, {40, 25}},  // sizing off: the label's size as it stands
    };
    for (const Case& c : cases) {
        l->setFontName(c.font);
        l->setAdapToStyleSize(c.adapt);
        l->adjustLayout();
        // At the table's size of 30 two wide characters measure 60 by 37.5. Only this measure
        // changes; the label's own size stays at 40 by 25.
        EXPECT_EQ(l->getStyleSourceSize(), c.source) << c.font << " " << c.adapt;
        EXPECT_EQ(l->getSize(), (Size{40, 25})) << "the label keeps its own size";
    }
}

TEST(RichLabel, LaysOutPiecesAndFindsTheTouchedSpan) {
    auto r = RichLabel::create("rlblChat");
    r->setSize({100, 0});
    r->setFontSize(20);
    r->setText(
        "abcdefgh<font touch='true' value='player:7'>小明</font><br/><img src='chat.face1' width='30' height='40'/>x");
    const auto& pieces = r->getPieces();
    // The link is split in two by the wrap and the break makes no piece: text, two link halves,
    // image, text.
    ASSERT_EQ(pieces.size(), 5u);
    // "abcdefgh" is 80 wide; "小" fits beside it, "明" wraps.
    EXPECT_EQ(pieces[0].text, "abcdefgh");
    EXPECT_EQ(pieces[1].text, "小");
    EXPECT_EQ(pieces[1].origin, (Vector2{80, 0}));
    EXPECT_EQ(pieces[2].text, "明");
    EXPECT_EQ(pieces[2].origin, (Vector2{0, 25}));
    // The break ends the line that starts at 25, so the image begins the third at 50 and its
    // height of 40 sets the height of that line.
    EXPECT_EQ(pieces[3].origin, (Vector2{0, 50}));
    EXPECT_EQ(pieces[3].size, (Size{30, 40}));
    EXPECT_EQ(pieces[4].origin, (Vector2{30, 50}));
    EXPECT_EQ(pieces[4].size.height, 40) << "text fills its line, as high as the image";
    EXPECT_EQ(r->getContentSize(), (Size{100, 25 + 25 + 40}));
    // Both halves of the wrapped link answer with the same value, while a point on plain text
    // gives nothing.
    EXPECT_EQ(r->valueAt({85, 10}), "player:7");
    EXPECT_EQ(r->valueAt({5, 30}), "player:7");
    EXPECT_EQ(r->valueAt({50, 10}), std::nullopt);
    // The break becomes a newline, the wrap adds none and the image leaves no trace.
    EXPECT_EQ(r->getPlainText(), "abcdefgh小明\nx");
}

// In a width of 100, ab is 20 wide: centred it starts at (100 - 20) / 2 = 40, right-aligned at 80.
// A line moves as a whole, so the image beside a centred a follows at 50. In "ab" followed by an
// aligned "cd" on the same line the unaligned start decides and nothing moves; after a break "cd"
// has its own line and goes to 80.
TEST(RichLabel, AlignedLinesSitInTheWrappingWidthOrTheWidestLine) {
    auto r = RichLabel::create("labContent");
    r->setFontSize(20);
    r->setSize({100, 0});
    struct Case {
        const char* markup;
        std::vector<double> xs; // of the pieces, in order
    } cases[] = {
        {"<text align = center>ab</text>", {40}},
        {"<text align = right>ab</text>", {80}},
        {"<text align = left>ab</text>", {0}},
        // "abcdefghij" fills the first line; "kl" is centred on the second.
        {"<text align = center>abcdefghijkl</text>", {0, 40}},
        {"<text align = center>a<img src='i' width='10' height='10'/></text>", {40, 50}},
        {"ab<text align = right>cd</text>", {0, 20}},
        {"ab<br/><text align = right>cd</text>", {0, 80}},
    };
    for (const Case& c : cases) {
        r->setText(c.markup);
        std::vector<double> xs;
        for (const auto& p : r->getPieces()) {
            xs.push_back(p.origin.x);
        }
        EXPECT_EQ(xs, c.xs) << c.markup;
    }
    // Without a wrapping width the widest line is the measure.
    r->setSize({0, 0});
    r->setText("abcd<br/><text align = center>ab</text><br/><text align = right>a</text>");
    ASSERT_EQ(r->getPieces().size(), 3u);
    // "abcd" is the widest line with 40, so ab starts at (40 - 20) / 2 = 10 and the last a at 40 -
    // 10 = 30.
    EXPECT_EQ(r->getPieces()[1].origin.x, 10);
    EXPECT_EQ(r->getPieces()[2].origin.x, 30);
    EXPECT_EQ(r->getContentSize(), (Size{40, 75}));
}

TEST(RichLabel, ATapOnALinkReportsItsValue) {
    EngineFixture f;
    Widget::Ptr root = f.uiSystem().layouts().load("lists.ui");
    f.uiSystem().getRoot()->addChild(root);
    auto r = root->seek<RichLabel>("rlblTip");
    r->setText("see <font touch='true' value='item:42' underline='true'>[item]</font>");
    std::vector<std::string> values;
    Connection c = r->connect(WidgetEvents::LinkTouched, [&](const WidgetEvent& e) { values.push_back(e.value); });
    // Touches are given in screen coordinates, so the point inside the label has to be converted
    // first. x 45 falls on the link, x 5 on the word before it.
    Vector2 link = r->convertToScreen({45, 10});
    f.uiSystem().touchBegan(1, link);
    f.uiSystem().touchEnded(1, link);
    Vector2 plain = r->convertToScreen({5, 10});
    f.uiSystem().touchBegan(1, plain);
    f.uiSystem().touchEnded(1, plain);
    // The second tap lands on plain text and must add nothing.
    EXPECT_EQ(values, std::vector<std::string>{"item:42"});
}

TEST(EditBox, FocusTypingAndTheLengthLimit) {
    EngineFixture f;
    Widget::Ptr root = f.uiSystem().layouts().load("login.ui");
    f.uiSystem().getRoot()->addChild(root);
    auto eb = root->seek<EditBox>("ebAccount");
    std::vector<std::string> events;
    std::vector<Connection> keep;
    for (const char* ev : {WidgetEvents::InputBegan, WidgetEvents::TextChanged, WidgetEvents::InputEnded}) {
        // ev is captured by value because the loop variable is gone when the handler runs; events
        // is captured by reference and has to outlive the connections.
        keep.push_back(
            eb->connect(ev, [&, ev](const WidgetEvent& e) { events.push_back(std::string(ev) + ":" + e.value); }));
    }
    Vector2 at = eb->convertToScreen({10, 10});
    f.uiSystem().touchBegan(1, at);
    f.uiSystem().touchEnded(1, at);
    // A tap is enough to start editing, and the screen keyboard comes and goes with it.
    EXPECT_TRUE(eb->isEditing());
    EXPECT_TRUE(f.engine().input().isScreenKeyboardVisible());
    f.engine().input().textInput("一二三四五");
    f.engine().input().textInput("六七八九十");
    // The box takes eight characters. Five are in, so of the next five only three fit and the rest
    // is dropped.
    EXPECT_EQ(eb->getText(), "一二三四五六七八");
    EXPECT_EQ(eb->getCharCount(), 8u);
    f.engine().input().textInput("more"); // full: nothing changes, no event
    // Removes a whole character, not one byte, as the event with seven characters shows.
    eb->deleteBackward();
    eb->endInput();
    EXPECT_FALSE(eb->isEditing());
    EXPECT_FALSE(f.engine().input().isScreenKeyboardVisible());
    EXPECT_EQ(events, (std::vector<std::string>{"InputBegan:", "TextChanged:一二三四五", "TextChanged:一二三四五六七八",
                                                "TextChanged:一二三四五六七", "InputEnded:一二三四五六七"}));
}

TEST(TextColored, TextWidgetsTakeAColourThroughTheirCommonFace) {
    EngineFixture f;
    Widget::Ptr root = f.uiSystem().layouts().load("login.ui");
    const Color4F green{0x74 / 255.0f, 0xfd / 255.0f, 0x54 / 255.0f, 1};
    for (const char* name : {"lblTitle", "btnStart"}) {
        // Casts across from the widget to the interface, which gives null for a widget that
        // doesn't implement it, such as imgBg below. The raw pointer stays valid because root
        // holds the tree.
        auto* t = dynamic_cast<TextColored*>(root->seekByName(name).get());
        ASSERT_NE(t, nullptr) << name;
        t->setTextColor(green);
        EXPECT_EQ(t->getTextColor(), green) << name;
    }
    EXPECT_EQ(dynamic_cast<TextColored*>(root->seekByName("imgBg").get()), nullptr);
    // For a button the common text colour and the title colour are the same value.
    EXPECT_EQ(root->seek<Button>("btnStart")->getTitleColor(), green);
}
