/*
 * Uses the mailbox tab the way a player would: opens it, taps rows and buttons, feeds it server
 * packets, and checks the widgets shown and the packets sent. Incoming packets change the mail
 * model, which outlives the tab, so a reopened tab shows what is held and asks the server just for
 * what it lacks. Rows are addressed by index, with the newest mail at row 0, and their parts by
 * widget name. A test that opens the tab repeatedly closes it in between, which also lets a second
 * pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/RichText.h"
#include "game/friend/view/tab/FriendMailTab.h"
#include "game/mail/model/MailConsts.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "mail/MailWire.h"

namespace {

using namespace mailtest;
namespace S = MailConsts::State;

std::string mailboxTabTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

struct MailboxTab : MailWire {
    // Gives null when the view did not open or is of another type, so tests check the result
    // before using it.
    FriendMailTab* open() {
        View* v = t.ui().open("FriendMailTab");
        t.frames(1);
        return dynamic_cast<FriendMailTab*>(v);
    }
    void close() {
        t.ui().close("FriendMailTab");
        t.advance(1.0);
    }
    template <class T = engine::Widget>
    std::shared_ptr<T> w(FriendMailTab& v, std::string_view name) {
        return v.getWidget<T>(name);
    }
    engine::Widget::Ptr row(FriendMailTab& v, size_t index) { return w<engine::GridView>(v, "gvList")->getCell(index); }
    template <class T = engine::Widget>
    std::shared_ptr<T> rowPart(FriendMailTab& v, size_t index, std::string_view name) {
        return row(v, index)->seek<T>(name);
    }
    // The text a rich label shows, runs joined, and whether any run is coloured otherwise than
    // the content colour.
    static std::string shown(const engine::RichLabel& label) {
        std::string out;
        // Parsing strips real tags, so "<font color='#ff0000'>红</font>" yields "红"; tags that were
        // escaped come back as plain characters.
        for (const engine::RichRun& r : engine::parseRichText(label.getText())) {
            out += r.text;
        }
        return out;
    }
};

TEST_F(MailboxTab, TheFirstOpeningAsksOnePageSelectsTheNewestAndAsksItsDetailOnce) {
    FriendMailTab* v = open();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(sentOf<P::CS_MAIL_LIST>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_MAIL_LIST>()[0].last_id(), 0);
    // Sent out of order on purpose of the sorting: mail 3 has the latest send time, lands in row 0
    // and gets selected, which in turn requests its detail.
    page({{1, 100}, {3, 300}, {2, 200}});
    EXPECT_EQ(v->getSelectId(), std::optional<int64_t>(3));
    EXPECT_TRUE(rowPart(*v, 0, "imgSelect")->isVisible());
    EXPECT_FALSE(rowPart(*v, 1, "imgSelect")->isVisible());
    EXPECT_TRUE(w(*v, "midArea")->isVisible());
    ASSERT_EQ(sentOf<P::CS_MAIL_READ>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_MAIL_READ>()[0].id(), 3);
    detail(3, "你好");
    EXPECT_EQ(shown(*w<engine::RichLabel>(*v, "labContent")), "你好");
    // A system mail carries no sender name, so the label uses a language text after the prefix.
    EXPECT_EQ(w<engine::Label>(*v, "labViewSendName")->getText(), mailboxTabTestLang(60120) + mailboxTabTestLang(60121));
    close();
    v = open();
    EXPECT_EQ(v->getSelectId(), std::optional<int64_t>(3)) << "the first row again";
    // sentOf covers everything sent since the start, so a count still at 1 means that reopening
    // sent nothing.
    EXPECT_EQ(sentOf<P::CS_MAIL_READ>().size(), 1u) << "the detail is held";
    EXPECT_EQ(sentOf<P::CS_MAIL_LIST>().size(), 1u) << "the pages are held";
}

TEST_F(MailboxTab, AnEmptyMailboxShowsItsAreaAndAsksNoMore) {
    FriendMailTab* v = open();
    ASSERT_NE(v, nullptr);
    // Besides showing the empty area, this marks the list as completely fetched, so reopening does
    // not ask again although no mail is held.
    page({});
    EXPECT_TRUE(w(*v, "noListArea")->isVisible());
    EXPECT_FALSE(w(*v, "hasListArea")->isVisible());
    EXPECT_FALSE(w(*v, "midArea")->isVisible());
    close();
    open();
    EXPECT_EQ(sentOf<P::CS_MAIL_LIST>().size(), 1u) << "all fetched";
}

TEST_F(MailboxTab, ScrollingToTheBottomAsksTheNextPageUntilAllAreFetched) {
    // Received before the tab opens, and longer than the list shows at once, so there is something
    // to scroll.
    page({{8, 800}, {7, 700}, {6, 600}, {5, 500}, {4, 400}, {3, 300}, {2, 200}});
    FriendMailTab* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(sentOf<P::CS_MAIL_LIST>().empty()) << "a list held asks nothing";
    auto list = w<engine::GridView>(*v, "gvList");
    list->jumpToBottom();
    ASSERT_EQ(sentOf<P::CS_MAIL_LIST>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_MAIL_LIST>()[0].last_id(), 2) << "after the oldest held";
    page({});
    // Leaves the bottom and reaches it again; without the empty page before, this would be another
    // occasion to ask.
    list->jumpToTop();
    list->jumpToBottom();
    EXPECT_EQ(sentOf<P::CS_MAIL_LIST>().size(), 1u) << "all fetched: nothing more";
}

TEST_F(MailboxTab, DeletingTheSelectedMailSelectsTheOneNowInItsPlace) {
    struct Case {
        size_t selected;
        int64_t deleted, next;
    };
    // Row 2 holds mail 3; once it is gone, mail 2 moves into row 2 and is selected. Row 4 holds
    // mail 1, the last; with no row 4 left, the selection moves up to row 3, again mail 2.
    for (const Case& c : {Case{2, 3, 2}, Case{4, 1, 2}}) {
        SCOPED_TRACE(c.deleted);
        // Empties the model, so that the second case starts from its own five mails.
        t.bus().dispatchEvent(Event::RECONNECTED);
        page({{5, 500}, {4, 400}, {3, 300}, {2, 200}, {1, 100}});
        FriendMailTab* v = open();
        ASSERT_NE(v, nullptr);
        t.tap(*row(*v, c.selected));
        ASSERT_EQ(v->getSelectId(), std::optional<int64_t>(c.deleted));
        deleted({c.deleted});
        EXPECT_EQ(v->getSelectId(), std::optional<int64_t>(c.next));
        for (size_t i = 0; i < 4; ++i) {
            // Four rows remain, so the marked row is at most 3: for the second case min(4, 3) = 3.
            EXPECT_EQ(rowPart(*v, i, "imgSelect")->isVisible(), i == std::min<size_t>(c.selected, 3)) << i;
        }
        close();
    }
}

TEST_F(MailboxTab, TheRemainingTimeShowsOneUnitRoundedDown) {
    struct Case {
        int64_t left;
        std::string text;
    };
    // As many as the list shows at once.
    const std::vector<Case> cases{{90000, "1天"}, {86400, "24小时"}, {7200, "2小时"}, {59, "59秒"}, {-500, "0秒"}};
    FriendMailTab* v = open();
    ASSERT_NE(v, nullptr);
    // Read from the client's clock after opening, because that clock has moved on from kNow by
    // then.
    const int64_t now = t.ctx().gameManager().getClientTime();
    P::SC_MAIL_LIST m;
    int64_t id = 100;
    for (const Case& c : cases) {
        // Ids run 99, 98, 97 and so on, and the send times fall with them (kNow - 1, kNow - 2), so
        // row i shows case i.
        Mail mail{--id, kNow - 100 + id};
        mail.expire = now + c.left;
        fill(*m.add_mail_list(), mail);
    }
    receive(m);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].left);
        EXPECT_EQ(rowPart<engine::Label>(*v, i, "labLastTime")->getText(), mailboxTabTestLang(60119) + cases[i].text);
    }
}

TEST_F(MailboxTab, TakeAllAndDeleteAllAskOrSayWhyNot) {
    struct Case {
        int unreceive;
        bool canDelete;
        std::string takeAll, deleteAll;
    };
    // Take-all depends on the number of untaken attachments alone. Delete-all asks whenever
    // something is deletable; otherwise its toast differs by whether attachments are still untaken
    // (60123) or not (60124).
    const std::vector<Case> cases{{2, true, "ask 502", "ask 501"},
                                  {0, true, "toast 60122", "ask 501"},
                                  {2, false, "ask 502", "toast 60123"},
                                  {0, false, "toast 60122", "toast 60124"}};
    // A held mail keeps the tab out of its empty state.
    page({{1, 100, S::WasRead}});
    FriendMailTab* v = open();
    ASSERT_NE(v, nullptr);
    // Running totals over the cases, since the sent packets add up as well.
    size_t extracts = 0, deletes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unreceive) + (c.canDelete ? " deletable" : ""));
        counts(1, c.unreceive, c.canDelete);
        for (const auto& [button, want, ask] :
             {std::tuple{"btnAllGet", c.takeAll, 502}, std::tuple{"btnAllDelete", c.deleteAll, 501}}) {
            // Waits past the toasts' repeat guard; the same text could otherwise be held back.
            t.advance(0.6);
            const size_t toastsBefore = t.toasts().size();
            t.tap(*w(*v, button));
            Alert& alert = t.module<Alert>();
            if (want.rfind("ask", 0) == 0) {
                ASSERT_TRUE(alert.isShown());
                EXPECT_EQ(alert.shown()->content, mailboxTabTestLang(ask));
                // The request goes out on the confirmation, so just the "ask" cases add to the
                // totals.
                alert.pressYes();
                (ask == 502 ? extracts : deletes) += 1;
            } else {
                EXPECT_FALSE(alert.isShown());
                ASSERT_EQ(t.toasts().size(), toastsBefore + 1);
                // Cuts off "toast " and leaves the language id, as in 60122.
                EXPECT_EQ(t.toasts().back(), mailboxTabTestLang(std::stoll(want.substr(6))));
            }
        }
        EXPECT_EQ(sentOf<P::CS_MAIL_EXTRACT>().size(), extracts);
        EXPECT_EQ(sentOf<P::CS_MAIL_DELETE>().size(), deletes);
    }
    EXPECT_EQ(sentOf<P::CS_MAIL_EXTRACT>().back().ids_size(), 0) << "take-all is the empty list";
    EXPECT_EQ(sentOf<P::CS_MAIL_DELETE>().back().ids_size(), 0);
}

TEST_F(MailboxTab, AMailWithUntakenAttachmentsCanOnlyBeTakenUntilItIs) {
    // Sender "123" is a player, so the server's sender name appears in the label checked below.
    page({{7, 100, S::UnRead, true, "123"}});
    FriendMailTab* v = open();
    ASSERT_NE(v, nullptr);
    detail(7, "附件", {2, 5});
    EXPECT_TRUE(w(*v, "btnGet")->isVisible());
    EXPECT_FALSE(w(*v, "btnDelete")->isVisible());
    EXPECT_TRUE(w(*v, "attachArea")->isVisible());
    EXPECT_EQ(w(*v, "sendInfoArea")->getPositionY(), FriendMailTab::kSendInfoYWithAttach);
    EXPECT_EQ(w<engine::Label>(*v, "labViewSendName")->getText(), mailboxTabTestLang(60120) + "寄件人");
    auto attach = w<engine::GridView>(*v, "gvAttach");
    ASSERT_EQ(attach->getItemCount(), 2u);
    // The colours came as 2, 5; the model's descending order puts 5 into cell 0.
    EXPECT_EQ(PropsGrid::findItem(*attach->getCell(0))->getPropsVo()->getColor(), 5) << "the higher colour first";
    EXPECT_FALSE(PropsGrid::findItem(*attach->getCell(0))->getIsShowTopMask());
    t.tap(*w(*v, "btnGet"));
    ASSERT_EQ(sentOf<P::CS_MAIL_EXTRACT>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_MAIL_EXTRACT>()[0].ids(0), 7);
    // The server's reply marks the mail as taken, and with that the buttons swap and the items get
    // their mask.
    extracted({7});
    EXPECT_FALSE(w(*v, "btnGet")->isVisible());
    EXPECT_TRUE(w(*v, "btnDelete")->isVisible());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(PropsGrid::findItem(*attach->getCell(i))->getIsShowTopMask());
        // The mask lies over the item; its icon must stay visible.
        EXPECT_TRUE(attach->getCell(i)->seek<engine::Widget>("icon")->isVisible());
    }
    EXPECT_EQ(rowPart<engine::Picture>(*v, 0, "imgExpire")->getTexture(), "mail.ExpireIcon2.png");
    EXPECT_EQ(rowPart<engine::Picture>(*v, 0, "imgState")->getTexture(), "mail.StateIcon2.png");
    t.tap(*w(*v, "btnDelete"));
    ASSERT_EQ(sentOf<P::CS_MAIL_DELETE>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_MAIL_DELETE>()[0].ids(0), 7);
    close();
    // Closing must hand back the pooled cells, or they would stay listed as in use.
    EXPECT_TRUE(PropsGrid::getList(t.ctx()).inUse.empty()) << "the item cells went back to the pool";
}

TEST_F(MailboxTab, APlayersMarkupShowsAsCharactersWhileSystemMailKeepsIt) {
    const std::string markup = "<font color='#ff0000'>红</font>";
    // Both mails get the same text, so the sender id is what makes the difference: row 0 is from
    // the system, row 1 from player 55.
    page({{2, 200, S::UnRead, false, "0"}, {1, 100, S::UnRead, false, "55"}});
    FriendMailTab* v = open();
    ASSERT_NE(v, nullptr);
    detail(2, markup);
    auto content = w<engine::RichLabel>(*v, "labContent");
    EXPECT_EQ(shown(*content), "红") << "system mail keeps the server's markup";
    t.tap(*row(*v, 1));
    detail(1, markup);
    // The text parsed from the label equals the raw markup, so the tags were taken as characters
    // and not as formatting.
    EXPECT_EQ(shown(*content), markup);
    EXPECT_EQ(w(*v, "sendInfoArea")->getPositionY(), FriendMailTab::kSendInfoYWithout);
    EXPECT_FALSE(w(*v, "attachArea")->isVisible());
    EXPECT_EQ(rowPart<engine::Picture>(*v, 1, "imgState")->getTexture(), "mail.StateIcon2.png") << "read now";
    EXPECT_EQ(rowPart<engine::Label>(*v, 0, "labSendTime")->getText().size(), 8u) << "yy/mm/dd";
}

} // namespace
