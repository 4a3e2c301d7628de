/*
 * Brings a test client to a known growth-dungeon state and feeds it server messages. SetUp()
 * unlocks the functions and sets the level on top of the base fixture; panel(), timesUpdate() and
 * report() build a message and hand it to receive(). layer() and tier() make the nested records
 * that the first two take. enterGrow() and backToWorld() move the scene first and dispatch the
 * entry event last.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "GrowDupProtocol.pb.h"
#include "core/utils/LanguageUtil.h"
#include "duplicate/DupWire.h"
#include "game/dup/growDup/GrowDupController.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"

namespace growtest {

namespace GP = GrowDupProtocol;
namespace Fn = ModuleOpenConst::FunctionId;
using SceneType = SceneConst::SceneType;

// Growth dungeons of the shipped tables: tier 0 layers 1-3 (Soul), tier 1 layer 1 (Titan),
// tier 3 layer 7 (Castle); all of minimum level 60.
constexpr int64_t kSoul1 = 4001, kSoul2 = 4002, kSoul3 = 4003, kTitan1 = 4101, kCastle7 = 4307;
// A scene id is the dungeon id plus 10000: 4307 gives 14307.
constexpr int64_t kSoul1Scene = 14001, kTitan1Scene = 14101, kCastle7Scene = 14307;

// The floor field takes the full dungeon id, such as 4001, not the layer's number within its tier.
inline GP::pt_trans_layer layer(int64_t dupId, std::initializer_list<int64_t> stars, int64_t sweep = 0) {
    GP::pt_trans_layer l;
    l.set_floor(dupId);
    for (int64_t s : stars) {
        l.add_star_list(s);
    }
    l.set_is_can_sweep(sweep);
    return l;
}

struct Tries {
    // Everything defaults to 0, so a test names just the count it needs. buy and buyed fill
    // separate message fields; the buying tests count purchases made through buy.
    int64_t buy = 0, buyed = 0, today = 0, item = 0;
};

inline GP::pt_trans_record tier(int64_t trans, Tries t = {}, std::vector<GP::pt_trans_layer> floors = {}) {
    GP::pt_trans_record r;
    r.set_trans(trans);
    r.set_buy_times(t.buy);
    r.set_buyed_times(t.buyed);
    r.set_today_times(t.today);
    r.set_item_times(t.item);
    for (auto& f : floors) {
        *r.add_floor() = f;
    }
    return r;
}

// A client in the world scene with the growth functions unlocked and the role at level 60.
struct GrowWire : duptest::DupWire {
    using DupWire::DupWire;
    void SetUp() override {
        DupWire::SetUp();
        // A fatal assertion in the base SetUp() merely returns from that function, so without this
        // check the modules of a half-built client would be used.
        if (HasFatalFailure()) {
            return;
        }
        for (int64_t fn : {Fn::GrowDup, Fn::GrowDupSoul, Fn::GrowDupTitan, Fn::GrowDupWhirl, Fn::GrowDupCastle}) {
            t.module<ModuleOpenManager>().setModuleOpen(fn, true);
        }
        // Exactly the minimum level of the dungeons above.
        level(60);
    }
    GrowDupManager& grow() { return t.module<GrowDupManager>(); }
    GrowDupController& growCtrl() { return t.module<GrowDupController>(); }
    void level(int64_t lv) { t.module<RoleManager>().getRoleBaseVo().setLevel(lv); }
    void panel(int64_t freeTimes, int64_t limit, std::vector<GP::pt_trans_record> list) {
        GP::SC_DUP_TRANS_PANEL m;
        m.set_free_times(freeTimes);
        m.set_buy_times_limit(limit);
        for (auto& r : list) {
            *m.add_list() = r;
        }
        receive(m);
    }
    void timesUpdate(const GP::pt_trans_record& r) {
        GP::SC_DUP_TRANS_TIMES_UPDATE m;
        *m.mutable_list() = r;
        receive(m);
    }
    // The scene service's move into a growth dungeon and the server's confirmation.
    void enterGrow(int64_t dupId, int64_t sceneId, int subType) {
        moveTo(sceneId, SceneType::Duplicate);
        // Comes after the move and before the event, so that whoever handles the entry finds the
        // dungeon already set.
        dupInfo(dupId, 3, subType);
        bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    }
    void backToWorld() {
        moveTo(duptest::kWorldScene, SceneType::Normal);
        bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    }
    // Carries no stars, awards or drops; tests that need them build the message themselves.
    void report(int64_t res, int64_t dupId = kSoul1, int64_t sweep = 0) {
        GP::SC_DUP_TRANS_REPORT m;
        m.set_res(res);
        m.set_duptid(dupId);
        m.set_is_can_sweep(sweep);
        receive(m);
    }
    static std::string text(int64_t id) { return LanguageUtil::getLanguage(id); }
};

} // namespace growtest
