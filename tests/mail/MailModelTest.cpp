/*
 * Feeds server packets to the mail model and checks its list, states and counts as well as the
 * events it raises. The packet helpers return after the client has handled the message, so an
 * expectation can follow directly. Events raised by the model become text lines in one recorder,
 * in the order they came; tests clear it after their preparation to see just what follows.
 * Requests go the other way: an event on the client's bus makes the model send a packet, which the
 * test reads back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/utils/LanguageUtil.h"
#include "game/mail/MailEvents.h"
#include "game/mail/model/MailConsts.h"
#include "game/props/model/vo/PropsVo.h"
#include "mail/MailWire.h"

// Gives the recorder its text for a mail argument, hence lines such as "NEW_MAIL 3".
std::string busText(const BusRecorder&, const std::shared_ptr<MailVo>& vo) {
    return vo ? std::to_string(vo->getId()) : "nil";
}

namespace {

using namespace mailtest;
using Ev = MailManager::LocalEvent;
namespace S = MailConsts::State;

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The space goes in once something follows the bracket: {1, 2} gives "[1 2]" and an empty list
// "[]".
std::string idText(const std::vector<int64_t>& list) {
    std::string out = "[";
    for (int64_t id : list) {
        out += (out.size() > 1 ? " " : "") + std::to_string(id);
    }
    return out + "]";
}

// The deletion replies as lines of the recorder's.
struct DeleteEar : Lifetime {
    // Not owned, and used unchecked by on(), so it must be set before a deletion arrives.
    BusRecorder* rec = nullptr;
    void on(const std::vector<int64_t>& ids) { rec->lines.push_back("DELETE_MAIL_BACK " + idText(ids)); }
};

// DELETE_MAIL_BACK carries a list of ids instead of a mail, so it has its own listener, which
// writes into the same recorder and so keeps deletions in order with the other events.
struct MailModel : MailWire {
    // The client this needs belongs to the base class and is therefore already built.
    BusRecorder ear{mail(),
                    Ev::LIST_CHANGE,
                    Ev::MAIL_DETAIL_BACK,
                    Ev::NEW_MAIL,
                    Ev::UNREAD_NUM_CHANGE,
                    Ev::UNRECEIVE_NUM_CHANGE,
                    Ev::EXTRACT_ATTACH_SUCCESS};
    DeleteEar deletes;
    void SetUp() override {
        MailWire::SetUp();
        deletes.rec = &ear;
        mail().addEventListener<&DeleteEar::on>(Ev::DELETE_MAIL_BACK, &deletes);
    }
};

TEST_F(MailModel, MailsAreNewestFirstAndEqualSendTimesByTheLargerId) {
    // Mail 9 is the newest and 5 the oldest; 7, 6 and 8 share the send time 200 and so come out as
    // 8, 7, 6.
    page({{5, 100}, {9, 300}, {7, 200}, {6, 200}, {8, 200}});
    EXPECT_EQ(ids(mail().getMailList()), (std::vector<int64_t>{9, 8, 7, 6, 5}));
    // The same records in another order give the same list.
    t.bus().dispatchEvent(Event::RECONNECTED);
    page({{8, 200}, {6, 200}, {5, 100}, {7, 200}, {9, 300}});
    EXPECT_EQ(ids(mail().getMailList()), (std::vector<int64_t>{9, 8, 7, 6, 5}));
    // The id of the last row, which the next page request carries as last_id.
    EXPECT_EQ(mail().getListLastId(), 5);
}

TEST_F(MailModel, PagesRefreshHeldMailsEvenAfterTheClientAdvancedThem) {
    page({{1, 100, S::UnRead, true}});
    detail(1, "正文");
    // Taking the attachments moves the mail on to WasGet locally, so the next page, which still
    // says UnRead, has something to overwrite.
    extracted({1});
    ASSERT_EQ(mail().getVoById(1)->getState(), S::WasGet);
    page({{1, 100, S::UnRead, true}, {2, 50}});
    EXPECT_EQ(mail().getVoById(1)->getState(), S::UnRead) << "the server's value";
    EXPECT_EQ(mail().getMailList().size(), 2u) << "a page twice refreshes in place";
    EXPECT_FALSE(mail().getWasGetAllList());
    // A page without mails tells the model that it has reached the end.
    page({});
    EXPECT_TRUE(mail().getWasGetAllList());
    EXPECT_EQ(ear.only("LIST_CHANGE").size(), 3u) << "also after the empty page";
}

TEST_F(MailModel, ANewMailBeforeTheFirstPageIsLeftToThatPage) {
    // With no page received yet, the mail is neither kept nor announced.
    newMail({1});
    EXPECT_TRUE(mail().getMailList().empty());
    EXPECT_TRUE(ear.lines.empty());
    page({{2, 100}});
    newMail({3, 200});
    // Mail 2 is already held, so it is updated in place, and NEW_MAIL is still raised for it.
    newMail({2, 100, S::WasRead});
    EXPECT_EQ(ids(mail().getMailList()), (std::vector<int64_t>{3, 2}));
    EXPECT_EQ(mail().getVoById(2)->getState(), S::WasRead);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"LIST_CHANGE", "NEW_MAIL 3", "NEW_MAIL 2"}));
}

TEST_F(MailModel, ADetailTurnsUnreadToReadWithoutTouchingTheCounts) {
    counts(3, 1, true);
    page({{1, 100, S::UnRead, true}, {2, 90, S::WasGet}});
    ear.clear();
    detail(1, "内容", {1, 4, 2, 4});
    detail(2, "已领");
    // Not a held mail: no entry is made and no event raised.
    detail(99, "不在");
    const std::shared_ptr<MailVo> one = mail().getVoById(1);
    EXPECT_EQ(one->getState(), S::WasRead);
    EXPECT_TRUE(one->getHasDetailInfo());
    EXPECT_EQ(one->getContent(), "内容");
    std::vector<int64_t> colours;
    for (const auto& item : one->getAttachList()) {
        colours.push_back(item->getColor());
    }
    // The attachments came as 1, 4, 2, 4 and are held with the highest colour first.
    EXPECT_EQ(colours, (std::vector<int64_t>{4, 4, 2, 1}));
    EXPECT_EQ(mail().getVoById(2)->getState(), S::WasGet) << "only an unread mail becomes read";
    EXPECT_EQ(mail().getUnReadNum(), 3);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"MAIL_DETAIL_BACK 1", "MAIL_DETAIL_BACK 2"}));
}

TEST_F(MailModel, TakingAttachmentsMarksHeldMailsNotYetTaken) {
    page({{1, 100, S::UnRead, true}, {2, 90, S::WasRead, true}, {3, 80, S::WasGet, true}});
    ear.clear();
    extracted({1, 2}, MailConsts::ExtractResult::Fail);
    extracted({1, 2}, MailConsts::ExtractResult::Empty);
    EXPECT_TRUE(ear.lines.empty());
    // Mail 3 is already taken and 42 is not held, so just 1 and 2 change and raise events.
    extracted({1, 3, 42, 2});
    EXPECT_EQ(mail().getVoById(1)->getState(), S::WasGet) << "straight from unread";
    EXPECT_EQ(mail().getVoById(2)->getState(), S::WasGet);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"EXTRACT_ATTACH_SUCCESS 1", "EXTRACT_ATTACH_SUCCESS 2"}));
    EXPECT_TRUE(t.toasts().empty());
}

TEST_F(MailModel, DeletionsToastUnlessSilentOrEmpty) {
    struct Case {
        std::vector<int64_t> ids;
        int type;
        bool toast;
    };
    // Type 2 is the silent one. An empty list gives no toast either, while 77, which is not held,
    // still does; that makes two toasts over the four cases.
    const std::vector<Case> cases{{{1}, 1, true}, {{2}, 2, false}, {{}, 1, false}, {{77}, 0, true}};
    page({{1, 100}, {2, 90}, {3, 80}});
    size_t toasts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Past the toasts' repeat guard.
        t.advance(0.6);
        ear.clear();
        P::SC_MAIL_DELETE m;
        for (int64_t id : c.ids) {
            m.add_ids(id);
        }
        m.set_type(c.type);
        receive(m);
        toasts += c.toast;
        EXPECT_EQ(t.toasts().size(), toasts);
        EXPECT_EQ(ear.lines, std::vector<std::string>{"DELETE_MAIL_BACK " + idText(c.ids)});
    }
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(503), lang(503)}));
    EXPECT_EQ(ids(mail().getMailList()), std::vector<int64_t>{3});
    deleted({3});
    // With the list empty there is no last row, and the id falls back to 0.
    EXPECT_EQ(mail().getListLastId(), 0) << "the next page starts at the first";
    t.bus().dispatchEvent(Event::MAIL_GET_LIST_DATA);
    ASSERT_EQ(sentOf<P::CS_MAIL_LIST>().size(), 1u);
    EXPECT_EQ(sentOf<P::CS_MAIL_LIST>().back().last_id(), 0);
}

TEST_F(MailModel, CountsRaiseOnlyWhatChanged) {
    counts(2, 1, true);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"UNREAD_NUM_CHANGE", "UNRECEIVE_NUM_CHANGE"}));
    ear.clear();
    // Same numbers as before, so no event, yet the deletable flag is taken over.
    counts(2, 1, false);
    EXPECT_TRUE(ear.lines.empty());
    EXPECT_FALSE(mail().getHasCanDelete());
    counts(2, 0, true);
    EXPECT_EQ(ear.lines, std::vector<std::string>{"UNRECEIVE_NUM_CHANGE"});
    EXPECT_EQ(mail().getUnReceiveNum(), 0);
    EXPECT_TRUE(mail().getHasCanDelete());
}

TEST_F(MailModel, AResetEmptiesAllButTheDeletableFlagSilently) {
    counts(2, 1, true);
    page({{1}});
    // The empty page sets getWasGetAllList, so that the reset has something to clear.
    page({});
    ear.clear();
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(mail().getMailList().empty());
    EXPECT_EQ(mail().getVoById(1), nullptr);
    EXPECT_EQ(mail().getUnReadNum(), 0);
    EXPECT_EQ(mail().getUnReceiveNum(), 0);
    EXPECT_FALSE(mail().getWasGetAllList());
    EXPECT_FALSE(mail().getWasInit());
    EXPECT_TRUE(mail().getHasCanDelete());
    EXPECT_TRUE(ear.lines.empty());
}

TEST_F(MailModel, TheTabsEventsSendTheirPackets) {
    page({{4, 300}, {3, 200}});
    t.bus().dispatchEvent(Event::MAIL_GET_LIST_DATA);
    t.bus().dispatchEvent(Event::MAIL_GET_LIST_DATA);
    t.bus().dispatchEvent(Event::MAIL_GET_DETAIL_DATA, int64_t(4));
    t.bus().dispatchEvent(Event::MAIL_EXTRACT, std::vector<int64_t>{});
    t.bus().dispatchEvent(Event::MAIL_DELETE, std::vector<int64_t>{3, 4});
    const auto lists = sentOf<P::CS_MAIL_LIST>();
    ASSERT_EQ(lists.size(), 2u) << "the same id twice is allowed";
    // Mail 3 has the older send time and is the last row, so paging goes on from it.
    EXPECT_EQ(lists[1].last_id(), 3);
    EXPECT_EQ(sentOf<P::CS_MAIL_READ>().at(0).id(), 4);
    // An empty list is sent as it is; it stands for taking everything.
    EXPECT_EQ(sentOf<P::CS_MAIL_EXTRACT>().at(0).ids_size(), 0);
    const auto del = sentOf<P::CS_MAIL_DELETE>().at(0);
    EXPECT_EQ(std::vector<int64_t>(del.ids().begin(), del.ids().end()), (std::vector<int64_t>{3, 4}));
    P::SC_MAIL_MSG notice;
    // The message id doubles as the language id of the toast.
    notice.set_msg_id(60122);
    receive(notice);
    EXPECT_EQ(t.toasts(), std::vector<std::string>{lang(60122)});
}

} // namespace
