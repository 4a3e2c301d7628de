/*
 * Builds mine records and delivers them as server packets, so that mine tests can be written in
 * terms of a few numbers. The record helpers fill a protocol message from short arguments, and the
 * fixture wraps such messages into packets and passes them to the wire as if the server had sent
 * them. Tests then look at the manager, the view or the sent requests. The text overloads at the
 * top turn event arguments into short strings that can be compared in recorded lines.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CampMineProtocol.pb.h"
#include "camp/CampWire.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/vo/CampMineLootVo.h"
#include "game/event/Event.h"
#include "game/role/model/vo/AutoFightVo.h"

// A rob list as a recorded line shows its mine ids in order.
inline std::string busText(const BusRecorder&, const std::vector<CampMineLootVo>& list) {
    std::string text = "[";
    for (const CampMineLootVo& v : list) {
        // A size above one means an id already follows the bracket, so the comma goes only between
        // ids: mines 3 and 1 give [3,1], and an empty list gives [].
        text += (text.size() > 1 ? "," : "") + std::to_string(v.getId());
    }
    return text + "]";
}
inline std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }
// Either field may be unset and is then written as nil, so a request with only tab type 2 reads
// {tabType=2,tabId=nil}.
inline std::string busText(const BusRecorder&, const TabRequest& r) {
    return "{tabType=" + (r.tabType ? std::to_string(*r.tabType) : std::string("nil")) +
           ",tabId=" + (r.tabId ? std::to_string(*r.tabId) : std::string("nil")) + "}";
}

namespace minetest {

using namespace camptest;
namespace M = CampMineProtocol;
namespace State = CampConst::MineDigState;
namespace LogType = CampConst::MineLogType;
namespace Sort = CampConst::MineSortType;
// A rob record with this player id counts as the player's own mine, which the view puts first.
constexpr int64_t kOwnId = 7001;

inline M::pt_camp_mine_log logRecord(int64_t id, int type, int64_t time, int level = 1, int zslv = 0) {
    M::pt_camp_mine_log r;
    r.set_id(id);
    r.set_type(type);
    r.set_time(time);
    r.set_level(level);
    r.set_zslv(zslv);
    r.set_player_name("p" + std::to_string(id));
    return r;
}

// A rob-list record: mine id, owner, level, fight, faction, pickaxe type, rebirth level.
inline M::pt_camp_mine_loot lootRecord(int64_t mineId, int64_t playerId, int level, int64_t fight, int camp = 2,
                                       int pick = 1, int zslv = 0) {
    M::pt_camp_mine_loot r;
    r.set_mine_id(mineId);
    r.set_player_id(playerId);
    r.set_career(1);
    r.set_player_name("m" + std::to_string(mineId));
    r.set_player_level(level);
    r.set_fight(fight);
    r.set_camp(camp);
    r.set_pick_level(pick);
    r.set_zslv(zslv);
    return r;
}
inline CampMineLootVo lootVo(int64_t mineId, int64_t playerId, int level, int64_t fight, int camp = 2, int pick = 1,
                             int zslv = 0) {
    CampMineLootVo v;
    // Goes through the real parsing of a record, so value objects used in tests are filled the
    // same way as those from a packet.
    v.parseMsgData(lootRecord(mineId, playerId, level, fight, camp, pick, zslv));
    return v;
}

// A faction member's client on the fake server, with the mine's packets at hand.
struct MineWire : CampWire {
    using CampWire::CampWire;
    void SetUp() override {
        CampWire::SetUp();
        setOwnCamp(1);
    }
    CampMineManager& mine() { return t.module<CampMineManager>(); }
    // The mine information: state, pickaxe, digs left; the rest as given.
    void info(int state, int pick = 1, int64_t digsLeft = 2, int64_t robsLeft = 3, int64_t digEnd = 0,
              int64_t freeUpgrades = 0, int64_t price = 100, int64_t lucky = 1) {
        M::SC_CAMP_MINE_INFO m;
        m.set_state(state);
        m.set_pick_level(pick);
        m.set_free_time(freeUpgrades);
        m.set_max_free_time(3);
        m.set_mine_upgrade_price(price);
        m.set_mine_times(digsLeft);
        m.set_max_mine_times(3);
        m.set_rob_times(robsLeft);
        m.set_max_rob_times(5);
        m.set_mine_finish_time(digEnd);
        m.set_luck(lucky);
        m.set_log_id(0);
        wire.receive(m);
    }
    void logs(int isInit, const std::vector<M::pt_camp_mine_log>& records) {
        M::SC_CAMP_MINE_LOG m;
        m.set_is_init(isInit);
        for (const auto& r : records) {
            *m.add_loglist() = r;
        }
        wire.receive(m);
    }
    // Each call stands for one complete answer of the server. An empty vector sends a packet
    // without records, which is how the empty list is tested.
    void robList(const std::vector<M::pt_camp_mine_loot>& records) {
        M::SC_CAMP_MINE_ROB_LIST m;
        for (const auto& r : records) {
            *m.add_rob_list() = r;
        }
        wire.receive(m);
    }
    std::vector<int64_t> logIds() {
        std::vector<int64_t> ids;
        for (const auto& l : mine().getLogList()) {
            ids.push_back(l->getId());
        }
        return ids;
    }
};

} // namespace minetest
