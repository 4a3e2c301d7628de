/*
 * Builds the faction assist's help packets with fixed filler values and feeds them to the client
 * through the fake wire, so that a test spells out just the fields it cares about. The free
 * functions make the nested player and help records. The fixture's senders wrap such records in
 * whole server messages and hand them to wire.receive, and helpIds then reads back what the
 * manager holds for one type.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CampAssistProtocol.pb.h"
#include "camp/CampWire.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampConst.h"

namespace assisttest {

using namespace camptest;
namespace A = CampAssistProtocol;
using Type = CampConst::AssistPlayType;
constexpr int64_t kOwnId = 7001;

// An empty name is replaced by "p" and the id, so player(7001) is called "p7001".
inline pt::pt_player_show player(int64_t id, const std::string& name = "") {
    pt::pt_player_show p;
    p.set_player_id(id);
    p.set_name(name.empty() ? "p" + std::to_string(id) : name);
    p.set_career(1);
    p.set_lvl(50);
    return p;
}

// The inviter is given by id alone and takes player()'s default name. The award of 5 and map 3001
// are the same in all requests.
inline A::pt_camp_help request(int64_t helpId, Type type, int64_t inviter, int64_t langId = 0,
                               std::vector<std::string> params = {}, int status = CampConst::AssistState::CanAssist) {
    A::pt_camp_help r;
    r.set_help_id(helpId);
    r.set_type(int(type));
    r.set_award(5);
    r.set_status(status);
    r.set_map_id(3001);
    r.set_content_lang_id(langId);
    for (const std::string& p : params) {
        r.add_content_params(p);
    }
    *r.mutable_inviter_info() = player(inviter);
    return r;
}

// A faction member on the fake server, with the assist's packets at hand.
struct AssistWire : CampWire {
    CampAssistManager& assist() { return t.module<CampAssistManager>(); }
    void panel(const std::vector<A::pt_camp_help>& list, int64_t progress = 0, std::vector<int> claimed = {}) {
        A::SC_CAMP_HELP_PANEL m;
        for (const auto& r : list) {
            *m.add_help_list() = r;
        }
        m.set_last_time(600);
        m.set_progress(progress);
        m.set_max_progress(750);
        for (int c : claimed) {
            m.add_target_award_list(c);
        }
        m.set_current_reputation(20);
        m.set_max_reputation(100);
        wire.receive(m);
    }
    void isHelping(int status, int64_t target, int reason = 0) {
        A::SC_CAMP_HELP_IS_HELPING m;
        m.set_status(status);
        m.set_target_id(target);
        m.set_reason(reason);
        wire.receive(m);
    }
    void letter(int64_t from, const std::string& talk) {
        A::SC_CAMP_HELP_THANK_LETTER m;
        *m.mutable_player() = player(from);
        m.set_thank_talk(talk);
        m.set_tid(10013);
        m.set_state(CampConst::LetterBoxState::Can);
        wire.receive(m);
    }
    // Ids come in the order of the manager's list. A type without an entry gives an empty vector,
    // the same as a type whose list is empty.
    std::vector<int64_t> helpIds(Type type) {
        std::vector<int64_t> ids;
        const auto& list = assist().getAssistList();
        if (const auto it = list.find(int(type)); it != list.end()) {
            for (const CampAssistVo& v : it->second) {
                ids.push_back(v.getHelpId());
            }
        }
        return ids;
    }
};

} // namespace assisttest
