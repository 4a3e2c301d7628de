/*
 * Runs the friend window's chat tab on top of the real chat and friend models. A test fills the
 * models with messages and lists, opens the tab, then taps its widgets or changes the models and
 * reads rows, cells, header and volumes back. What the tab asks of other parts is caught on the
 * bus and compared as text, for which the busText overloads write out the argument types. The
 * models outlive the window, so tests that reopen it for each case clear old data first, and at
 * the end close it and let a second pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "chat/ChatTestSupport.h"
#include "core/global/Audio.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Picture.h"
#include "friend/FriendWindow.h"
#include "game/audio/model/AudioManager.h"
#include "game/chat/ChatEvents.h"
#include "game/friend/model/FriendConsts.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/queryInfo/QueryInfoConst.h"
#include "game/queryInfo/QueryInfoEvents.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/XunfeiUtil.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"
#include "support/OggWriter.h"

// Writes the partner's id, the voice flag as 0 or 1 and the quoted content, then each param as
// type:value. A text to 7 without links reads 7 0 "再说"; a null param list adds nothing, the same
// as an empty one.
std::string busText(const BusRecorder&, const ChatPrivateArgs& s) {
    std::string out = std::to_string(s.playerId) + " " + std::to_string(s.isVoice) + " \"" + s.content + "\"";
    if (s.params) {
        for (const ChatParam& p : *s.params) {
            out += " " + std::to_string(p.type) + ":" + p.value;
        }
    }
    return out;
}

// Keeps the given order, so 7 and 8 read [7,8] and an empty list reads [].
std::string busText(const BusRecorder&, const std::vector<int64_t>& ids) {
    std::string out = "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        out += (i ? "," : "") + std::to_string(ids[i]);
    }
    return out + "]";
}

// Writes the values without their types. A null list gives [] like an empty one, since the loop
// condition tests the pointer before the size.
std::string busText(const BusRecorder&, const ChatParamList& params) {
    std::string out = "[";
    for (size_t i = 0; params && i < params->size(); ++i) {
        out += (i ? "," : "") + (*params)[i].value;
    }
    return out + "]";
}

namespace {

using namespace friendwindow;
namespace ChatPage = FriendConsts::FriendPage;
namespace Group = FriendConsts::FriendGroup;
namespace Source = QueryInfoConst::OnlineSouceType;

struct FriendChatTabTest : FriendWindowFixture {
    // Gives null when the window did not open, which is why the tests assert on it before they
    // touch the tab.
    FriendChatTab* openTab() {
        FriendView* v = open(FriendConsts::TabType::Friend.type);
        return v ? chatTab(*v) : nullptr;
    }
    // Finds a row by the id of its record, not by its place or name. Only the rows the tab lists
    // now are searched, so a player on the hidden page or in a folded group gives null.
    std::shared_ptr<engine::Widget> rowOf(const FriendChatTab& tab, int64_t id) {
        for (const auto& row : tab.getItemList()) {
            if (FriendChatTab::recordOfRow(*row)->getID() == id) {
                return row;
            }
        }
        return nullptr;
    }
    static std::string colour(const engine::Widget& row) {
        return chattest::hex(row.seek<engine::Label>("labName")->getTextColor());
    }
};

using FriendChatVoice = FriendChatTabTest;

// The lists.

TEST_F(FriendChatTabTest, TheFirstPageFollowsWhatTheModelsHold) {
    struct Case {
        const char* name;
        bool partners;
        bool friendsHeld;
        int page;
        // For group and partner alike, nullopt means that the tab must have chosen none.
        std::optional<int> group;
        std::optional<int64_t> partner;
    };
    // Chat partners outweigh friends: with both held, the tab opens on the recent page and picks
    // 8, who wrote last. Friends alone open the contact page with their group unfolded, and with
    // neither no group is open.
    for (const Case& c : {Case{"no partner, no friend", false, false, ChatPage::Contact, std::nullopt, std::nullopt},
                          Case{"friends only", false, true, ChatPage::Contact, Group::Friend, std::nullopt},
                          Case{"partners", true, true, ChatPage::Recent, std::nullopt, 8}}) {
        SCOPED_TRACE(c.name);
        // Partners or friends left from the case before would decide the first page of this one.
        chat().resetAllData();
        friends().resetAllData();
        if (c.friendsHeld) {
            friendList({{30}, {31}});
        }
        if (c.partners) {
            say(7);
            say(8);
        }
        FriendChatTab* tab = openTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNowPage(), std::optional<int>(c.page));
        EXPECT_EQ(tab->getNowGroup(), c.group);
        EXPECT_EQ(tab->getNowChatPlayerId(), c.partner);
        if (c.partner) {
            // The partner picked on opening counts as read without any tap.
            EXPECT_EQ(chat().getPrivateUnreadNum(*c.partner), 0);
            EXPECT_TRUE(rowOf(*tab, *c.partner)->seek<engine::Widget>("imgSelectBg")->isVisible());
            EXPECT_EQ(rowNames(*tab), (std::vector<std::string>{"p8", "p7"})) << "most recent first";
        } else {
            EXPECT_TRUE(w(*tab, "noChatArea")->isVisible());
            EXPECT_EQ(w<engine::Label>(*tab, "labNoChat")->getText(), lang(60116));
            // The two rows are friends 30 and 31; with no group open there are no player rows at
            // all.
            EXPECT_EQ(tab->getItemList().size(), c.group ? 2u : 0u);
        }
        t.ui().close(FriendController::kFriendView);
        t.advance(1.0);
    }
}

TEST_F(FriendChatTabTest, ContactRowsRunOwnFactionOnlineThenOtherOnlineThenOfflineInModelOrder) {
    // Faction 1 is the own one. Online and own are 3 and 5, online and other 1 and 4, offline 2
    // and 6, which gives 丙 戊 甲 丁 乙 己. Inside each part the order of this list is kept, and among
    // the offline the faction plays no role.
    friendList({{1, true, 2, "甲"},
                {2, false, 1, "乙"},
                {3, true, 1, "丙"},
                {4, true, 2, "丁"},
                {5, true, 1, "戊"},
                {6, false, 2, "己"}});
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(rowNames(*tab), (std::vector<std::string>{"丙", "戊", "甲", "丁", "乙", "己"}));
    struct Look {
        int64_t id;
        // Holds the colour expected for the name label, not a player's name.
        const char* name;
        bool grey;
    };
    // One player from each part of the order. Player 2 is of the own faction but offline, and
    // being offline wins: white name and grey row.
    for (const Look l : {Look{3, "#d6c1a5", false}, Look{1, "#aa0000", false}, Look{2, "#ffffff", true}}) {
        SCOPED_TRACE(l.id);
        auto row = rowOf(*tab, l.id);
        EXPECT_EQ(colour(*row), l.name);
        EXPECT_EQ(row->seek<engine::Widget>("showArea")->isGrey(), l.grey);
    }
    // Online players before the slash, all players after it: 1, 3, 4 and 5 of the six are online.
    EXPECT_EQ(tab->getGroupBtn(Group::Friend)->seek<engine::Label>("labTitle")->getText(),
              FriendConsts::getGroupTitle(Group::Friend) + " 4/6");
    // The accordion: a second tap closes, another group takes the first's place.
    t.tap(*tab->getGroupBtn(Group::Friend));
    EXPECT_EQ(tab->getNowGroup(), std::nullopt);
    EXPECT_TRUE(tab->getItemList().empty());
    EXPECT_EQ(w<engine::ListView>(*tab, "lvContact")->getItemCount(), 3u) << "only the group buttons";
    t.tap(*tab->getGroupBtn(Group::Black));
    EXPECT_EQ(tab->getNowGroup(), std::optional<int>(Group::Black));
    t.tap(*tab->getGroupBtn(Group::Friend));
    EXPECT_EQ(tab->getNowGroup(), std::optional<int>(Group::Friend));
    // State 1 is the unfolded group and 0 a folded one. Black was folded by opening Friend,
    // without a tap of its own.
    EXPECT_EQ(tab->getGroupBtn(Group::Friend)->getState(), 1);
    EXPECT_EQ(tab->getGroupBtn(Group::Black)->getState(), 0);
    EXPECT_EQ(rowNames(*tab).size(), 6u);
}

TEST_F(FriendChatTabTest, LastOnlineTextShowsOnlyForOfflinePlayersWithATimeOffTheBlackList) {
    struct Case {
        const char* name;
        bool black;
        int64_t offlineTime;
        bool online;
        // With nullopt the label must be hidden, and its text is then not looked at.
        std::optional<std::string> text;
    };
    // The first case is two hours back, so its text is made from 7200 seconds plus the closing
    // phrase. Each other case changes one thing that must hide the label. An offline time of 0
    // means that none is known; counted as a time it would lie 1767225600 seconds back.
    const std::vector<Case> cases{
        {"offline friend", false, kNow - 7200, false, TimeUtil::secondChineseTime1(7200) + lang(60034)},
        {"offline time 0", false, 0, false, std::nullopt},
        {"online friend", false, kNow - 7200, true, std::nullopt},
        {"black-listed", true, kNow - 7200, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        friends().resetAllData();
        if (c.black) {
            blackList({{40, c.online, 1, "", c.offlineTime}});
        } else {
            friendList({{40, c.online, 1, "", c.offlineTime}});
        }
        FriendChatTab* tab = openTab();
        ASSERT_NE(tab, nullptr);
        if (c.black) {
            // With no friends and no partners held, the tab opens with every group folded, so the
            // black list has to be unfolded before its row exists.
            t.tap(*tab->getGroupBtn(Group::Black));
            EXPECT_EQ(tab->getGroupBtn(Group::Black)->seek<engine::Label>("labTitle")->getText(),
                      FriendConsts::getGroupTitle(Group::Black) + " 0/1");
        }
        auto row = rowOf(*tab, 40);
        ASSERT_NE(row, nullptr);
        auto last = row->seek<engine::Label>("labLastOnline");
        EXPECT_EQ(last->isVisible(), c.text.has_value());
        if (c.text) {
            EXPECT_EQ(last->getText(), *c.text);
        }
        t.ui().close(FriendController::kFriendView);
        t.advance(1.0);
    }
}

TEST_F(FriendChatTabTest, ABlackListedPartnerIsGreyAndOfflineOnTheRecentPage) {
    say(7);
    say(8);
    // The record says online and carries an offline time, so neither a grey row nor a missing text
    // could come from the data alone; the black list must be what decides.
    blackList({{7, true, 1, "", kNow - 60}});
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto row = rowOf(*tab, 7);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->seek<engine::Widget>("showArea")->isGrey());
    EXPECT_FALSE(row->seek<engine::Widget>("labLastOnline")->isVisible());
    // The chat model itself reports the partner as offline, not just the row.
    EXPECT_FALSE(chat().getPrivatePlayerById(7)->getIsOnline());
    // The other partner shows that the grey belongs to 7 and not to the whole page.
    EXPECT_FALSE(rowOf(*tab, 8)->seek<engine::Widget>("showArea")->isGrey());
}

TEST_F(FriendChatTabTest, TheAddFriendBadgeCountsRequestsUpTo99Plus) {
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto button = w(*tab, "btnAddFriend");
    EXPECT_EQ(badgeText(*button), std::nullopt);
    // 99 is the last count written as it is. Each call sets the total instead of adding to it: 3
    // and then 99 shows 99, where a sum of 102 would show 99+.
    for (auto [count, shown] : {std::pair<size_t, const char*>{3, "3"}, {99, "99"}, {120, "99+"}}) {
        requests(count);
        EXPECT_EQ(badgeText(*button), std::optional<std::string>(shown));
    }
    requests(0);
    EXPECT_EQ(badgeText(*button), std::nullopt);
}

TEST_F(FriendChatTabTest, TheHiddenRecentListWaitsUntilShownAndTheTimerAsksForThePageShown) {
    // A friend and no partner make the tab open on the contact page, so the recent list is hidden
    // when the message comes.
    friendList({{30}});
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getNowPage(), std::optional<int>(ChatPage::Contact));
    // Listening starts after the opening, so only queries made from here on are in the lines.
    bus.listen(Event::QUERY_PLAYER_ONLINE_STATE);
    say(7);
    EXPECT_EQ(rowNames(*tab), std::vector<std::string>{"p30"}) << "the contact rows stay";
    EXPECT_TRUE(bus.lines.empty());
    EXPECT_TRUE(hasBadge(*w(*tab, "btnPageRecent"))) << "the unread mark shows all the same";
    // Lets the online timer fire. On the contact page the query names no ids and is told apart by
    // its source.
    t.advance(30.0);
    EXPECT_EQ(bus.lines,
              std::vector<std::string>{"QUERY_PLAYER_ONLINE_STATE [] " + std::to_string(Source::TeammateTotal)});
    bus.lines.clear();
    t.tap(*w(*tab, "btnPageRecent"));
    EXPECT_EQ(rowNames(*tab), std::vector<std::string>{"p7"});
    // Showing the recent page asks at once, without waiting for the timer, and names the partners
    // listed there.
    EXPECT_EQ(bus.lines,
              std::vector<std::string>{"QUERY_PLAYER_ONLINE_STATE [7] " + std::to_string(Source::FriendRecent)});
    // Changing the page reads nothing. Only picking the row clears the unread mark, on the row and
    // on the page button together.
    EXPECT_TRUE(hasBadge(*rowOf(*tab, 7)));
    t.tap(*rowOf(*tab, 7));
    EXPECT_EQ(tab->getNowChatPlayerId(), std::optional<int64_t>(7));
    EXPECT_FALSE(hasBadge(*rowOf(*tab, 7)));
    EXPECT_FALSE(hasBadge(*w(*tab, "btnPageRecent")));
}

TEST_F(FriendChatTabTest, BlackListingTheCurrentPartnerClearsAndUnblackingReturnsToRecent) {
    say(7);
    say(7, "再见");
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getChatShowList().size(), 2u);
    // The model is changed first and the event raised after it, so that whoever handles the event
    // reads the new state.
    friends().setBlack(7, true);
    friends().dispatchEvent(FriendManager::LocalEvent::BLACK_PLAYER, int64_t{7});
    // The conversation itself is dropped, not only hidden.
    EXPECT_TRUE(chat().getPrivateMessageById(7).empty());
    EXPECT_TRUE(w(*tab, "noChatArea")->isVisible());
    EXPECT_EQ(w<engine::Label>(*tab, "labNoChat")->getText(), lang(60117));
    // Leaving the recent page first is what makes the return to it below visible.
    t.tap(*w(*tab, "btnPageContact"));
    friends().setBlack(7, false);
    friends().dispatchEvent(FriendManager::LocalEvent::UNBLACK_PLAYER, int64_t{7});
    EXPECT_EQ(tab->getNowPage(), std::optional<int>(ChatPage::Recent));
    EXPECT_TRUE(w(*tab, "chatArea")->isVisible());
}

TEST_F(FriendChatTabTest, TheHeaderNamesThePartnerAsWrittenAndColoursItsOnlineState) {
    // Markup in a player's name has to appear as written, in the header and in the row, and must
    // not colour anything.
    const std::string name = "<font color='#ff0000'>坏</font>";
    auto m = message(7, kOwnId, "在吗");
    m->playerName = name;
    chat().saveNewMessage(m);
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto header = w<engine::Label>(*tab, "labChatPlayerName");
    EXPECT_EQ(header->getText(), name) << "a plain label";
    EXPECT_EQ(rowOf(*tab, 7)->seek<engine::Label>("labName")->getText(), name);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string colour;
    };
    // The cases build on each other and must stay in this order. The last one sets 7 offline and
    // then goes to the contact page, where no list holds 7, before it raises a teammate event; the
    // header then has the online colour, although the partner's last known state is offline.
    const std::vector<Case> cases{
        {"the partner went offline",
         [&] {
             chat().parsePrivatePlayerOnlineState({{7, 0}});
         },
         "#aeaeae"},
        {"back online",
         [&] {
             chat().parsePrivatePlayerOnlineState({{7, 1}});
         },
         "#f1d593"},
        {"found in no list of the page shown",
         [&] {
             chat().parsePrivatePlayerOnlineState({{7, 0}});
             t.tap(*w(*tab, "btnPageContact"));
             t.module<TeamManager>().dispatchEvent(TeamManager::LocalEvent::TEAMMATE_ONLINE_STATE_CHANGE);
         },
         "#f1d593"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(chattest::hex(header->getTextColor()), c.colour);
    }
    // Becoming a friend adds the prefix and keeps the input.
    auto box = w<engine::EditBox>(*tab, "editBoxChat");
    box->setText("草稿");
    friendList({{7, false, 1, "七"}});
    friends().dispatchEvent(FriendManager::LocalEvent::FRIEND_INFO_CHANGE, int64_t{7});
    // The name now comes from the friend record, 七, and no longer from the message, with the
    // friend prefix before it.
    EXPECT_EQ(header->getText(), lang(60118) + "七");
    EXPECT_EQ(box->getText(), "草稿");
}

// The pane.

TEST_F(FriendChatTabTest, TheHistorySeparatorDividesWhatWasSeenFromWhatCameSince) {
    struct Case {
        const char* name;
        bool greeting;
        int seen;
        int unseen;
        // How many cells stand before the separator; nullopt when there must be none.
        std::optional<size_t> at;
    };
    // With three seen and two new the separator comes after the third cell, and with nothing new
    // it still stands at 3, at the very end. The greeting does not count as something seen, so
    // alone or with one new message it brings no separator.
    const std::vector<Case> cases{
        {"three seen and two new", false, 3, 2, 3},
        {"the greeting only", true, 0, 0, std::nullopt},
        {"all seen", false, 3, 0, 3},
        {"the greeting and one unseen", true, 0, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chat().resetAllData();
        if (c.greeting) {
            chat().parseSayHelloMsg(7, kNow);
        }
        for (int i = 0; i < c.seen; ++i) {
            // wasShow is what marks a message as seen; the ones said below without it count as
            // new.
            say(7, "旧" + std::to_string(i))->wasShow = true;
        }
        for (int i = 0; i < c.unseen; ++i) {
            say(7, "新" + std::to_string(i));
        }
        FriendChatTab* tab = openTab();
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->getNowChatPlayerId(), std::optional<int64_t>(7));
        // The greeting is a cell like the messages, while the separator is not part of this list.
        EXPECT_EQ(tab->getChatShowList().size(), static_cast<size_t>(c.seen + c.unseen + (c.greeting ? 1 : 0)));
        EXPECT_EQ(separatorAt(*tab), c.at);
        // A conversation opened by a tap never shows it.
        tab->setChatId(std::nullopt);
        // The partner was cleared just before, so this tap chooses 7 afresh instead of landing on
        // a row already selected.
        t.tap(*rowOf(*tab, 7));
        EXPECT_EQ(separatorAt(*tab), std::nullopt);
        t.ui().close(FriendController::kFriendView);
        t.advance(1.0);
    }
}

TEST_F(FriendChatTabTest, NewMessagesFollowTheBottomOnlyWhenNearItOrOwn) {
    for (int i = 0; i < 20; ++i) {
        say(7, "消息" + std::to_string(i));
    }
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto list = w<engine::ListView>(*tab, "lvChat");
    // The top must lie more than one view above the bottom, or the cases called far up would still
    // be near it.
    ASSERT_GT(list->getMaxScrollOffset().y, list->getVisibleHeight());
    struct Case {
        const char* name;
        bool scrolledUp;
        bool own;
        bool follows;
    };
    // The three cases share one conversation, so each puts the list in its place again before the
    // message comes.
    for (const Case c : {Case{"far up, partner", true, false, false},
                         Case{"at the bottom, partner", false, false, true}, Case{"far up, own", true, true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.scrolledUp) {
            list->jumpToTop();
        } else {
            list->jumpToBottom();
        }
        if (c.own) {
            chat().saveNewMessage(message(kOwnId, 7, "我说"));
        } else {
            say(7, "又一条");
        }
        // The new message makes the largest offset grow, so a list that stayed where it was now
        // falls short of it, and equality means that the list moved along.
        EXPECT_EQ(list->getScrollOffset().y == list->getMaxScrollOffset().y, c.follows);
        // The count is 0 even where the list did not follow: a message to the open conversation is
        // read at once.
        EXPECT_EQ(chat().getPrivateUnreadNum(7), 0);
    }
}

TEST_F(FriendChatVoice, VoiceBarsGrowWithTheLengthFrom70) {
    voice(7, 30, "a");
    voice(7, 0, "b");
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getChatShowList().size(), 2u);
    // The bar width of the template, kept on the cell.
    const double full = tab->getChatShowList()[0]->getParamReal("voiceWidth");
    // Without room above 70 the two widths could not be told apart.
    ASSERT_GT(full, 70);
    // Length 30 takes half of the room between 70 and the full width: a full width of 270 would
    // give 70 + 200 / 2 = 170. Length 0 stays at 70.
    EXPECT_DOUBLE_EQ(tab->getChatShowList()[0]->seek<engine::Widget>("imgVoice")->getSize().width,
                     70 + (full - 70) / 2);
    EXPECT_DOUBLE_EQ(tab->getChatShowList()[1]->seek<engine::Widget>("imgVoice")->getSize().width, 70);
    EXPECT_EQ(tab->getChatShowList()[0]->seek<engine::Label>("labVoiceTime")->getText(), "30''");
    EXPECT_FALSE(tab->getChatShowList()[0]->seek<engine::Widget>("labContent")->isVisible());
}

TEST_F(FriendChatTabTest, OneItemLinkedTwiceSendsOneParamAndTheNextMessageNone) {
    t.standInView("ChatFaceView");
    say(7);
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    PropsProtocol::pt_bag_props rec;
    rec.set_id(1);
    rec.set_tid(100001);
    rec.set_count(1);
    auto item = std::make_shared<PropsVo>();
    item->setPropsBagMsgData(rec, 1);
    t.tap(*w(*tab, "btnChatFace"));
    View* face = t.ui().getOpenedUI("ChatFaceView");
    ASSERT_NE(face, nullptr);
    // The item goes in, then a face, then the same item again, so the box holds two equal links
    // with a face code between them.
    const ShareData link{std::shared_ptr<const PropsVo>(item)};
    face->dispatchEvent(Event::ADD_LINK_FROM_FACE_VIEW, ChatConsts::id(chattest::PT::Props), link);
    face->dispatchEvent(Event::ADD_LINK_FROM_FACE_VIEW, ChatConsts::id(chattest::PT::Face), ShareData(int64_t{5}));
    face->dispatchEvent(Event::ADD_LINK_FROM_FACE_VIEW, ChatConsts::id(chattest::PT::Props), link);
    auto box = w<engine::EditBox>(*tab, "editBoxChat");
    // Taken from the box itself, as everything before the face code, so the test needs no
    // knowledge of how an item link is written.
    const std::string label = box->getText().substr(0, box->getText().find("/f005"));
    EXPECT_EQ(box->getText(), label + "/f005" + label);
    bus.listen(Event::CHAT_SEND_PRIVATE_MESSAGE);
    // The picker's close area lies over the pane while it is open.
    t.ui().close("ChatFaceView");
    t.tap(*w(*tab, "btnChatSend"));
    ASSERT_EQ(bus.lines.size(), 1u);
    // Both links become {0} because they share one param, while the face code stays in the text.
    // The 7 is the partner and the 0 says that this is no voice.
    EXPECT_EQ(bus.lines[0], "CHAT_SEND_PRIVATE_MESSAGE 7 0 \"{0}/f005{0}\" 2:100001#&0#&0");
    EXPECT_EQ(box->getText(), "");
    box->setText("再说");
    t.tap(*w(*tab, "btnChatSend"));
    ASSERT_EQ(bus.lines.size(), 2u);
    // No param follows: sending also emptied the collected links, otherwise the item would hang on
    // to this text as well.
    EXPECT_EQ(bus.lines[1], "CHAT_SEND_PRIVATE_MESSAGE 7 0 \"再说\"");
    // The box was emptied by the send before, so this tap sends nothing and only shows a toast.
    t.tap(*w(*tab, "btnChatSend"));
    EXPECT_EQ(bus.lines.size(), 2u);
    EXPECT_EQ(t.toasts().back(), lang(2219));
}

TEST_F(FriendChatTabTest, ClearingAsksUntilTheBoxIsTicked) {
    struct Case {
        const char* name;
        bool tick;
        bool asksAgain;
    };
    // The unticked case goes first, so that no tick from the other one can silence its second
    // question.
    for (const Case c : {Case{"not ticked", false, true}, Case{"ticked", true, false}}) {
        SCOPED_TRACE(c.name);
        friends().resetAllData();
        say(7);
        FriendChatTab* tab = openTab();
        ASSERT_NE(tab, nullptr);
        Alert& alert = t.module<Alert>();
        // The alert outlives the window and keeps counting through both cases, so only the
        // difference is compared.
        const int shown = alert.shownCount();
        t.tap(*w(*tab, "btnChatClear"));
        ASSERT_TRUE(alert.isShown());
        EXPECT_EQ(alert.shown()->type, 2);
        EXPECT_TRUE(alert.shown()->showCheckbox);
        EXPECT_EQ(alert.shown()->content, lang(2217));
        alert.setChecked(c.tick);
        alert.pressYes();
        EXPECT_TRUE(chat().getPrivateMessageById(7).empty());
        EXPECT_TRUE(tab->getChatShowList().empty());
        say(7);
        t.tap(*w(*tab, "btnChatClear"));
        // Unticked, the second clearing asks again, which makes two questions, and the message is
        // still there because nobody has answered. Ticked, it stays at one and the message is gone
        // at once.
        EXPECT_EQ(alert.shownCount() - shown, c.asksAgain ? 2 : 1);
        EXPECT_EQ(chat().getPrivateMessageById(7).empty(), !c.asksAgain);
        if (alert.isShown()) {
            // An unanswered question would otherwise still be open when the next case starts.
            alert.pressNo();
        }
        t.ui().close(FriendController::kFriendView);
        t.advance(1.0);
    }
}

TEST_F(FriendChatTabTest, SlidingOffTheTalkButtonSendsNothingAndBringsTheVolumesBack) {
    // The id needs more than 32 bits, so a shortened or rounded one would show in the sign below.
    say(12345678901234);
    AudioManager& audio = t.module<AudioManager>();
    // Two different volumes, so that mixing them up when they are brought back would be noticed.
    audio.setAudioVolume(0.8);
    audio.setSoundVolume(0.6);
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    t.tap(*w(*tab, "btnChatMic"));
    EXPECT_EQ(tab->getNowSendType(), FriendChatTab::SendType::Voice);
    EXPECT_TRUE(w(*tab, "voiceArea")->isVisible());
    auto talk = w(*tab, "btnVoice");
    Sdk::xunfeiUtil().setVolume(15);
    t.press(*talk);
    EXPECT_TRUE(chat().getIsRecording());
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "7#12345678901234") << "the id written whole";
    EXPECT_EQ(w<engine::Picture>(*tab, "imgVoiceSize")->getTexture(), "friend.VoiceSize3.png");
    // The game is silent while the recording runs.
    EXPECT_EQ(audio.getAudioVolume(), 0);
    t.slideOff(*talk);
    EXPECT_FALSE(chat().getIsRecording());
    EXPECT_EQ(Sdk::xunfeiUtil().getSign(), "");
    EXPECT_FALSE(w(*tab, "recordingArea")->isVisible());
    EXPECT_DOUBLE_EQ(audio.getAudioVolume(), 0.8);
    EXPECT_DOUBLE_EQ(audio.getSoundVolume(), 0.6);
}

// The resting icon and the third frame are the same picture, so this texture alone does not tell
// an idle cell from a playing one.
std::string iconOf(const engine::Widget& cell) { return cell.seek<engine::Picture>("imgVoiceIcon")->getTexture(); }

TEST_F(FriendChatVoice, ASecondVoiceMovesTheFramesAndTheVolumesEndAsBeforeTheFirst) {
    auto first = voice(7, 5, "a");
    auto second = voice(7, 5, "b");
    AudioManager& audio = t.module<AudioManager>();
    audio.setAudioVolume(0.8);
    audio.setSoundVolume(0.6);
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    const auto cells = tab->getChatShowList();
    ASSERT_EQ(cells.size(), 2u);
    bus.listen(Event::CHAT_PLAY_VOICE);
    // The tap only asks for the playback and marks the message read. No frame moves until the
    // model is told what plays.
    t.tap(*cells[0]->seek<engine::Widget>("imgVoice"));
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CHAT_PLAY_VOICE [a," + std::to_string(kNow) + ",5]"});
    EXPECT_FALSE(first->isUnread);
    // What the chat controller does once the file is there.
    Audio& engineAudio = t.game().audio();
    Audio::Handle h1 = engineAudio.playChatVoice("sound/voice.ogg", 1.0);
    // The params tell the tab which cell to animate, the handle whether the sound still runs.
    chat().setNowPlayVoice(h1, first->params);
    EXPECT_EQ(iconOf(*cells[0]), "friend.VoiceIcon1.png");
    EXPECT_EQ(iconOf(*cells[1]), "common2.Icon_84.png");
    // One check per half second.
    t.advance(0.6);
    EXPECT_EQ(iconOf(*cells[0]), "friend.VoiceIcon2.png");
    // The clock goes from 0.6 to 1.1 seconds and so passes the second check, at 1.0.
    t.advance(0.5);
    EXPECT_EQ(iconOf(*cells[0]), "common2.Icon_84.png") << "frame 3";
    EXPECT_EQ(audio.getAudioVolume(), 0);
    engineAudio.stop(h1);
    Audio::Handle h2 = engineAudio.playChatVoice("sound/voice.ogg", 1.0);
    // The second voice starts before a check has noticed the end of the first, while both volumes
    // are still 0. Saving them again here would bring back 0 at the end instead of 0.8 and 0.6.
    chat().setNowPlayVoice(h2, second->params);
    EXPECT_EQ(iconOf(*cells[0]), "common2.Icon_84.png");
    EXPECT_EQ(iconOf(*cells[1]), "friend.VoiceIcon1.png");
    EXPECT_EQ(audio.getSoundVolume(), 0);
    engineAudio.stop(h2);
    // The end of a sound is noticed only by the half-second check, so the time has to pass one.
    t.advance(0.6);
    EXPECT_FALSE(chat().getNowPlayVoice().has_value());
    EXPECT_EQ(iconOf(*cells[1]), "common2.Icon_84.png");
    EXPECT_DOUBLE_EQ(audio.getAudioVolume(), 0.8);
    EXPECT_DOUBLE_EQ(audio.getSoundVolume(), 0.6);
    EXPECT_EQ(tab->timerCount(), 1u) << "only the online query's";
}

TEST_F(FriendChatVoice, RecordingDuringPlaybackKeepsTheVolumesAtZeroUntilBothEnd) {
    auto played = voice(7, 5, "a");
    AudioManager& audio = t.module<AudioManager>();
    audio.setAudioVolume(0.8);
    audio.setSoundVolume(0.6);
    FriendChatTab* tab = openTab();
    ASSERT_NE(tab, nullptr);
    Audio& engineAudio = t.game().audio();
    Audio::Handle h = engineAudio.playChatVoice("sound/voice.ogg", 1.0);
    chat().setNowPlayVoice(h, played->params);
    t.tap(*w(*tab, "btnChatMic"));
    auto talk = w(*tab, "btnVoice");
    // The recording starts with the volumes already at 0, so what comes back in the end must be
    // the values from before the playback.
    t.press(*talk);
    EXPECT_TRUE(w(*tab, "recordingArea")->isVisible());
    engineAudio.stop(h);
    // Long enough for the check to see that the playback is over; the recording alone now keeps
    // the silence.
    t.advance(0.6);
    EXPECT_EQ(audio.getAudioVolume(), 0) << "the recording still runs";
    EXPECT_EQ(audio.getSoundVolume(), 0);
    // The last of the two to end brings the volumes back.
    t.release(*talk);
    EXPECT_DOUBLE_EQ(audio.getAudioVolume(), 0.8);
    EXPECT_DOUBLE_EQ(audio.getSoundVolume(), 0.6);
    EXPECT_FALSE(w(*tab, "recordingArea")->isVisible());
}

} // namespace
