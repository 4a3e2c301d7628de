/*
 * Checks that chat text typed by a player appears on screen literally, while a notice from sender
 * 0 keeps its own markup and has just its parameter values escaped. Each message is built as a
 * ChatVo and rendered by getContent, then read back through the rich text parser or the shared
 * chat helpers, so the assertions see displayed runs and not escaped strings. The last test calls
 * the link helper directly and holds its player-text route equal to escaping first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/HtmlUtil.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextEntities.h"
#include "game/chat/model/LinkHelp.h"
#include "game/chat/model/vo/ChatVo.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

namespace {

using namespace chattest;

struct ChatEscape : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    // The sender decides how the content is treated: 0 stands for a notice, and the tests pass 5
    // for a player.
    std::shared_ptr<ChatVo> message(int64_t sender, std::string text, std::vector<ChatParam> ps = {}) {
        auto vo = std::make_shared<ChatVo>();
        vo->channel = ChatConsts::id(Ch::World);
        vo->playerId = sender;
        vo->content = std::move(text);
        vo->params = params(std::move(ps));
        return vo;
    }
};

TEST_F(ChatEscape, APlayersMarkupShowsAsTyped) {
    const std::string typed = "<font color='#f00'>x</font> [ff0000]y[-] &amp; /f007";
    const std::string markup = message(5, typed)->getContent(false);
    const std::vector<engine::RichRun> runs = engine::parseRichText(markup);
    // The face is the one element the renderer adds; everything else is the typed text.
    ASSERT_EQ(runs.size(), 2u) << markup;
    EXPECT_EQ(runs[0].text, "<font color='#f00'>x</font> [ff0000]y[-] &amp; ");
    EXPECT_FALSE(runs[0].color);
    EXPECT_FALSE(runs[0].touch);
    EXPECT_EQ(runs[1].type, engine::RichRun::Type::Image);
    // The typed angle brackets were escaped, so the first "<img" can only be the face tag the
    // renderer wrote, and the part before it must decode to exactly the displayed text.
    EXPECT_EQ(engine::decodeRichTextEntities(markup.substr(0, markup.find("<img"))), runs[0].text);
}

TEST_F(ChatEscape, ANameHoldingALinkTagIsOneLinkOfTheRenderer) {
    const std::string name = "<font touch='true' value='2'>点我</font>";
    const ChatParam player = param(PT::Player, "5#&" + name + "#&1");
    for (int64_t sender : {int64_t{0}, int64_t{5}}) {
        const std::string markup = message(sender, "{0}说", {player})->getContent(true);
        const std::vector<engine::RichRun> runs = engine::parseRichText(markup);
        ASSERT_EQ(runs.size(), 2u) << markup;
        EXPECT_TRUE(runs[0].touch);
        // Link type 4 goes in front of the untouched parameter, so the value is 4, 5, the name
        // with its tags, then 1, joined by "#&".
        EXPECT_EQ(runs[0].value, "4#&" + player.value) << "the value the renderer wrote, whole";
        EXPECT_EQ(runs[0].text, name);
        EXPECT_FALSE(runs[1].touch);
        EXPECT_EQ(linkValues(markup).size(), 1u);
    }
}

TEST_F(ChatEscape, ANoticeKeepsItsMarkupAndEscapesItsValues) {
    const std::string markup = message(0, "<font color='#ff0000'>公告</font>{0}{1}",
                                       {param(PT::String, "<b>粗</b>"), param(PT::Number, "<i>#&2")})
                                   ->getContent(false);
    EXPECT_EQ(shown(markup), "(#ff0000:公告)<b>粗</b>(#74fd54:<i>)");
}

TEST_F(ChatEscape, PlaceholdersAndFacesInAPlayersTextStillWork) {
    const std::string markup = message(5, "'{0}' /f001", {param(PT::String, "&")})->getContent(false);
    EXPECT_EQ(shown(markup), "'&' [image/chatFace/1.png 28*28]");
}

TEST_F(ChatEscape, EscapingOnTheWayWritesWhatEscapingFirstDoes) {
    const std::vector<ChatParam> two = {param(PT::Props, "100001#&1#&0"), param(PT::String, "<b>&</b>")};
    struct Case {
        const char* name;
        std::string text;
        std::vector<ChatParam> params;
    };
    // Escaping lengthens the text, for example the quote in "{0'}" becomes an entity between the
    // braces, so the cases put syntax right where a face code or placeholder begins or ends.
    const std::vector<Case> cases = {
        {"syntax around a face", "</f007>[/f153]&/f001'\"", two},
        {"syntax around placeholders", "&{0}&<{1}>", two},
        {"syntax inside braces", "{<0>}{0'}{1&}", two},
        {"braces that are not placeholders", "{{0}{00}{5}{}{x}", two},
        {"no params keeps placeholders", "{0}<{1}>", {}},
        {"face code and placeholder meet", "/f{0}{0/f001}/f&/f000<", two},
        {"entities typed as text", "&lb;&amp;&#91;/f0&gt;", two},
        {"only syntax", "<>[]&'\"", {}},
        {"text without syntax", "大家好一起去打怪", two},
        {"empty", "", two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool isMain : {false, true}) {
            EXPECT_EQ(LinkHelp::parsePlayerText(c.text, c.params, false, isMain),
                      LinkHelp::parseParam(HtmlUtil::escape(c.text), c.params, false, isMain));
        }
    }
}

} // namespace
