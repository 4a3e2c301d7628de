/*
 * Checks that an equipment detail message sent by the fixture's server over a loopback connection
 * becomes a stored record and is announced once on the client's bus. Running frames is what
 * carries the message in, so the test polls frame by frame until the listener has heard something.
 * The listener copies values while the event is being delivered, which shows that the record was
 * already updated when it was announced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EquipDataProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/common/Network.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/PropsConst.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

namespace {

constexpr int64_t kPlayer = 5000001, kPiece = 77, kTid = 100002;
const int kFigure = PropsConst::SourceType::Figure;

struct DetailEar : Lifetime {
    explicit DetailEar(ClientFixture& app) : app(app) {
        app.bus().addEventListener<&DetailEar::onDetail>(Event::UPDATE_EQUIP_DETAIL, this);
    }
    ~DetailEar() { app.bus().removeEventListener<&DetailEar::onDetail>(Event::UPDATE_EQUIP_DETAIL, this); }
    // Copies plain values out of the record during the call. A kept reference would show whatever
    // the record holds later, and the final check needs 3 and then 4.
    void onDetail(const EquipDataVo& vo) {
        ids.push_back(vo.getId());
        strengthenLvs.push_back(vo.getStrengthenLv());
    }
    ClientFixture& app;
    std::vector<int64_t> ids;
    std::vector<int> strengthenLvs;
};

EquipDataProtocol::SC_EQUIP_DETAIL detail(int strengthenLv) {
    EquipDataProtocol::SC_EQUIP_DETAIL msg;
    msg.set_player_id(kPlayer);
    msg.set_id(kPiece);
    msg.set_source(kFigure);
    msg.set_tid(kTid);
    msg.set_sub_type(PropsConst::EquipSubType::Ring);
    msg.set_strengthen_lv(strengthenLv);
    msg.set_evolution_step(2);
    auto* gem = msg.add_gems();
    gem->set_hole(2);
    gem->set_tid(880002);
    auto* att = msg.add_rebirth_atts();
    att->set_key(102);
    att->set_value(900);
    return msg;
}

struct EquipDataTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    EquipDataManager& data() { return app.module<EquipDataManager>(); }
    // Network arrival is not tied to a fixed frame, so this tests the condition before each of up
    // to 600 frames. The closing call to done() lets a condition met on the last frame still
    // count.
    bool pump(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            app.frames(1);
        }
        return done();
    }
};

TEST_F(EquipDataTest, ARecordFromTheServerIsAnnouncedOnceWithItsNewValues) {
    app.game().network().connect("127.0.0.1", app.server().port());
    ASSERT_TRUE(pump([&] { return app.server().accepted() == 1; }));
    EXPECT_EQ(data().getEquipData(kPlayer, kPiece, kFigure), nullptr) << "nothing has arrived";
    DetailEar ear(app);
    app.server().send(detail(3));
    ASSERT_TRUE(pump([&] { return !ear.ids.empty(); }));
    // Five further frames give a repeated announcement time to show up; the comparison with a
    // single id would then fail.
    app.frames(5);
    EXPECT_EQ(ear.ids, std::vector<int64_t>{kPiece});
    const EquipDataVo* vo = data().getEquipData(kPlayer, kPiece, kFigure);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getStrengthenLv(), 3);
    EXPECT_EQ(vo->getEvolutionStep(), 2);
    EXPECT_TRUE(vo->getIsJewelryEquip());
    EXPECT_EQ(vo->getGemList(), (std::map<int, int64_t>{{2, 880002}}));
    EXPECT_EQ(vo->getRebirthTipsShowAttList(), std::vector<KeyValueVo>{KeyValueVo(102, 900)});
    EXPECT_EQ(vo->getName(), "勇者披风") << "from the item table";
    EXPECT_EQ(data().getEquipData(kPlayer, kPiece, PropsConst::SourceType::Bag), nullptr) << "another source";

    // Same player, piece and source as before, so this updates the existing record instead of
    // adding a second one.
    app.server().send(detail(4));
    ASSERT_TRUE(pump([&] { return ear.ids.size() == 2; }));
    EXPECT_EQ(ear.strengthenLvs, (std::vector<int>{3, 4})) << "the record holds the new state when announced";
    EXPECT_EQ(data().getEquipData(kPlayer, kPiece, kFigure)->getStrengthenLv(), 4);
}

} // namespace
