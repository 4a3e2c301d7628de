/*
 * Runs the friend window on a started client without a server and gives tests short ways to fill
 * its models and read its widgets. SetUp sets the own role and the clock; a test then fills chat,
 * friends and mail, calls open(), and looks at the tab, badges, rows or message list through the
 * helpers. Friend and black lists are built as protocol records and go through FriendManager's
 * parsing, while messages and requests are handed to the models as objects. The helpers that look
 * for a badge or separator report its absence by their result.
 */
#pragma once
#include "friend/FriendClock.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/chat/model/ChatManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/friend/FriendController.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendManager.h"
#include "game/friend/model/vo/FriendVo.h"
#include "game/friend/view/FriendView.h"
#include "game/friend/view/tab/FriendChatTab.h"
#include "game/mail/model/MailManager.h"
#include "game/role/model/RoleManager.h"
#include "pt.pb.h"
#include "support/BusRecorder.h"
#include "support/OggWriter.h"
#include "support/client/ClientFixture.h"

namespace friendwindow {

using friendclock::kOwnId;
using friendclock::kNow;

inline std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// A player for the list helpers. Here the default is online, so {7} is an online friend of camp 1;
// an empty name becomes "p7" in record().
struct Someone {
    int64_t id;
    bool online = true;
    int camp = 1;
    std::string name = {};
    int64_t offlineTime = 1000;
};

// A started client without a server: the own role kOwnId of faction 1, the clock at kNow, a
// ten-second voice file to play.
// The models are filled directly; the friend window is opened through the bus as the HUD
// opens it.
struct FriendWindowFixture : ::testing::Test {
    // Must stay declared before `bus`, which is built from the client's bus and is destroyed
    // before the client.
    ClientFixture t{FixtureOptions{.files = {{"sound/voice.ogg", oggfile::vorbisSeconds(10)}}}, Start::NoWindows};
    BusRecorder bus{t.bus()};

    void SetUp() override {
        // The own id has to be kOwnId, since message() and say() address messages by it.
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kOwnId);
        role.setName("我");
        role.setCampId(1);
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
    }
    ChatManager& chat() { return t.module<ChatManager>(); }
    FriendManager& friends() { return t.module<FriendManager>(); }
    MailManager& mail() { return t.module<MailManager>(); }

    // Dispatches the request with both arguments as std::optional<int64_t>, the second left empty,
    // and runs one frame before asking the controller for the window. The result is null when
    // there is no window or it is not a FriendView, so tests assert it before use.
    FriendView* open(std::optional<int64_t> tab = std::nullopt) {
        t.bus().dispatchEvent(Event::OPEN_FRIEND_VIEW, tab, std::optional<int64_t>{});
        t.frames(1);
        return dynamic_cast<FriendView*>(t.module<FriendController>().getFriendView());
    }
    // Null while another tab is shown, for example Mail; tests use that to tell which kind of tab
    // is open.
    static FriendChatTab* chatTab(const FriendView& v) { return dynamic_cast<FriendChatTab*>(v.getNowTabShowView()); }
    // Looks a widget up by name. T defaults to the plain widget, which is enough for tapping; name
    // a type such as engine::ListView to use its own methods.
    template <class T = engine::Widget>
    static std::shared_ptr<T> w(View& v, std::string_view name) {
        return v.getWidget<T>(name);
    }
    static bool hasBadge(const engine::Widget& widget) {
        auto area = widget.seek<engine::Widget>(ThingTipIcon::kAreaName);
        // The badge area must also have a parent: one that is still found but detached counts as
        // no badge.
        return area && area->getParentPtr();
    }
    // The number a badge shows; empty for a plain point, none without a badge.
    static std::optional<std::string> badgeText(const engine::Widget& widget) {
        if (!hasBadge(widget)) {
            return std::nullopt;
        }
        // The area can be used without a check because hasBadge has just found it.
        auto label =
            widget.seek<engine::Widget>(ThingTipIcon::kAreaName)->seek<engine::Label>(ThingTipIcon::kLabelName);
        // A missing or hidden label gives an empty string, so a plain point stays distinct from
        // the nullopt of no badge at all.
        return label && label->isVisible() ? label->getText() : std::string();
    }
    // Finds the tab button by its "type" parameter and not by position, so the order of the tabs
    // does not matter.
    static bool tabBadge(const FriendView& v, int64_t type) {
        for (const auto& b : v.getTabButtons()) {
            if (b->getParamInt("type") == type) {
                return hasBadge(*b);
            }
        }
        // Without this failure an EXPECT_FALSE on a tab that does not exist would pass unnoticed.
        ADD_FAILURE() << "no tab " << type;
        return false;
    }

    // Builds the protocol record of one player. Level, sex and avatar are the same for everyone;
    // tests that depend on them can rely on 30, 1 and 11.
    static pt::pt_friend record(const Someone& p) {
        pt::pt_friend r;
        r.set_player_id(p.id);
        r.set_name(p.name.empty() ? "p" + std::to_string(p.id) : p.name);
        r.set_level(30);
        r.set_sex(1);
        r.set_online(p.online ? 1 : 0);
        r.set_offline_time(p.offlineTime);
        r.set_camp(p.camp);
        r.set_avatar_id(11);
        return r;
    }
    void friendList(const std::vector<Someone>& players) {
        google::protobuf::RepeatedPtrField<pt::pt_friend> list;
        for (const Someone& p : players) {
            *list.Add() = record(p);
        }
        friends().parseFriendList(list);
    }
    void blackList(const std::vector<Someone>& players) {
        google::protobuf::RepeatedPtrField<pt::pt_friend> list;
        for (const Someone& p : players) {
            *list.Add() = record(p);
        }
        friends().parseBlackList(list);
    }
    // Hands over a new request list with ids counting up from 900, so requests(2) gives 900 and
    // 901 and requests(0) takes the waiting requests away. The records carry nothing but their
    // ids.
    void requests(size_t count) {
        std::vector<std::shared_ptr<PlayerLivethingVo>> list;
        for (size_t i = 0; i < count; ++i) {
            auto vo = std::make_shared<FriendVo>();
            vo->setID(static_cast<int64_t>(900 + i));
            list.push_back(vo);
        }
        friends().setApplyList(std::move(list));
    }
    // A private message; from the own role when `from` is kOwnId.
    std::shared_ptr<ChatVo> message(int64_t from, int64_t to, std::string text, int camp = 1) {
        // The message is only built here, not saved, so a test can still change its fields before
        // it passes it to the chat model.
        auto m = std::make_shared<ChatVo>();
        m->channel = ChatConsts::id(ChatConsts::Channels::Private);
        m->playerId = from;
        m->targetId = to;
        m->playerName = "p" + std::to_string(from);
        m->content = std::move(text);
        // The same time for each message; set another one on the returned object where a test
        // needs a gap.
        m->sendTime = kNow;
        m->camp = camp;
        return m;
    }
    // Saves an incoming message from `partner` to the own role and returns the object that was
    // saved, so a test can refer to it later.
    std::shared_ptr<ChatVo> say(int64_t partner, std::string text = "你好") {
        auto m = message(partner, kOwnId, std::move(text));
        chat().saveNewMessage(m);
        return m;
    }
    std::shared_ptr<ChatVo> voice(int64_t partner, int seconds, std::string id) {
        auto m = message(partner, kOwnId, "语音");
        m->isVoice = true;
        // The parameters go by position: the voice id, the time, then the length in seconds.
        // voice(7, 10, "a") stores "a", kNow as text and "10".
        std::vector<ChatParam> ps(3);
        ps[0].value = std::move(id);
        ps[1].value = std::to_string(kNow);
        ps[2].value = std::to_string(seconds);
        // The message holds its parameters as a const vector, so they must be complete before this
        // line.
        m->params = std::make_shared<const std::vector<ChatParam>>(std::move(ps));
        chat().saveNewMessage(m);
        return m;
    }
    // The names of the rows shown, top down.
    static std::vector<std::string> rowNames(const FriendChatTab& tab) {
        std::vector<std::string> out;
        for (const auto& row : tab.getItemList()) {
            // Each row must contain a "labName" label, since the result of the lookup is used
            // unchecked.
            out.push_back(row->seek<engine::Label>("labName")->getText());
        }
        return out;
    }
    // Where the history separator stands in the message list; none when it is not there.
    static std::optional<size_t> separatorAt(FriendChatTab& tab) {
        auto list = w<engine::ListView>(tab, "lvChat");
        // The index counts from 0 over all items, messages included: a separator below two
        // messages gives 2. The first match ends the search.
        for (size_t i = 0; i < list->getItemCount(); ++i) {
            if (list->getItem(i)->getName() == "historyItem") {
                return i;
            }
        }
        return std::nullopt;
    }
};

} // namespace friendwindow
