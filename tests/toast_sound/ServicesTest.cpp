/*
 * Exercises the client's services one at a time, without their windows: settings, scene types,
 * weather, team following, the role's record, the scene's actors and portraits. Each test starts
 * its own loaded client, so no state passes from one to the next. Most set a value through one
 * object and read it back through another, such as a manager and the engine or the scene and the
 * role proxy. Where events matter, an Ear records what arrives, and repeated calls show that an
 * unchanged value sends nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/Engine.h"
#include "engine/render/QualityService.h"
#include "game/scene/WeatherController.h"
#include "game/team/TeamEvents.h"
#include "game/team/TeamFollowController.h"
#include "engine/Engine.h"
#include "engine/scene/WeatherSystem.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/setting/SettingsManager.h"
#include "support/client/ClientFixture.h"

namespace {

using LivethingConst::LivethingType;

// Records events for the tests to count. It is declared after the client and so destroyed before
// it, which is why the tests remove their listeners before they end.
struct Ear : Lifetime {
    int musicSwitches = 0;
    std::vector<ShopConst::CurrencyType> changes;
    void onMusicSwitch() { ++musicSwitches; }
    void onCurrency(const CurrencyChangeRecord& r) { changes.push_back(r.type); }
};

// Builds a player's record that the caller owns until it is moved into the scene. With role set to
// true, the scene takes the player for the own character.
std::unique_ptr<PlayerLivethingVo> player(int64_t id, bool role = false) {
    auto vo = std::make_unique<PlayerLivethingVo>();
    vo->setID(id);
    vo->setIsRole(role);
    return vo;
}

// Keeps the order of the list, so a comparison checks the order of the actors as well as which
// ones are there.
std::vector<int64_t> ids(const std::vector<Livething*>& list) {
    std::vector<int64_t> out;
    for (const Livething* t : list) {
        out.push_back(t->getVo().getID());
    }
    return out;
}

} // namespace

TEST(Settings, DefaultsQualityAndTheMusicSwitchEvent) {
    ClientFixture app{Start::Loaded};
    auto& settings = app.module<SettingsManager>();
    EXPECT_EQ(settings.getMusicVal(), 1);
    EXPECT_EQ(settings.getEffectVal(), 1);
    EXPECT_FALSE(settings.getIsHideSkillEffect());
    EXPECT_FALSE(settings.getIsHideOtherPlayer());
    EXPECT_FALSE(settings.getIsHideNormalMonster());
    // The level the scene bootstrap chose at start-up.
    ASSERT_TRUE(app.engine().quality().getLevel().has_value());
    // The settings report the level the engine runs at, so the two must agree from the start.
    EXPECT_EQ(settings.getQualityLevel(), *app.engine().quality().getLevel());

    Ear ear;
    settings.addEventListener<&Ear::onMusicSwitch>(SettingsManager::LocalEvent::BORBID_MUSIC_CHANGE, &ear);
    // The switch starts off, so the three calls make two changes: on, still on, off. The repeated
    // call sends no event, which gives the count of 2.
    settings.setIsForbidMusic(true);
    settings.setIsForbidMusic(true);
    settings.setIsForbidMusic(false);
    EXPECT_EQ(ear.musicSwitches, 2);
    settings.removeEventListener<&Ear::onMusicSwitch>(SettingsManager::LocalEvent::BORBID_MUSIC_CHANGE, &ear);
}

// Scenes 2111, 2112 and 2114 are the homes of camps 1, 2 and 3. A home counts as one for any
// visitor, but as the own base only if the camp matches: camp 2 in 2111 is in a home that is not
// its own.
TEST(SceneTypes, FactionHomesAndTheOwnBase) {
    ClientFixture app{Start::Loaded};
    struct Case {
        int64_t camp;
        int64_t scene;
        bool home;
        bool own;
    };
    // Camps 0 and 4 have no home among these scenes, so they can stand in one without owning it.
    // Scene 2113 is the public one and no home, and scene 0 is neither.
    const Case cases[] = {
        {1, 2111, true, true},   {2, 2112, true, true},  {3, 2114, true, true},  {2, 2111, true, false},
        {1, 2113, false, false}, {0, 2111, true, false}, {4, 2112, true, false}, {1, 0, false, false},
    };
    auto& types = app.module<SceneTypeManager>();
    // The rows share one client, so both the camp and the scene are set anew before the questions
    // are asked.
    for (const Case& c : cases) {
        app.module<RoleManager>().getRoleVo().setCampId(c.camp);
        app.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{c.scene});
        EXPECT_EQ(types.isInCampHome(), c.home) << c.camp << " in " << c.scene;
        EXPECT_EQ(types.isInSelfCampScene(), c.own) << c.camp << " in " << c.scene;
        EXPECT_EQ(types.isInPublicCampScene(), c.scene == 2113) << c.camp << " in " << c.scene;
    }
}

// A scheme set on the controller is read back once from the engine's weather system and once from
// the controller.
TEST(SceneService, TheWeatherSchemeGoesToTheEngine) {
    ClientFixture app{Start::Loaded};
    WeatherController& weather = app.module<WeatherController>();
    EXPECT_EQ(weather.getWeather(), "");
    weather.setWeather("party001");
    EXPECT_EQ(app.engine().scenes().weather().getWeather(), "party001");
    weather.setWeather("camp_night_default");
    EXPECT_EQ(weather.getWeather(), "camp_night_default");
}

// The flag is read straight after the dispatch with no frame in between, so the controller must
// handle the event within the call.
TEST(TeamFollow, TheStopEventEndsTheFollowing) {
    ClientFixture app{Start::Loaded};
    TeamFollowController& follow = app.module<TeamFollowController>();
    follow.setIsFollowing(true);
    app.bus().dispatchEvent(Event::TEAM_FOLLOW_STOP);
    EXPECT_FALSE(follow.getIsFollowing());
}

// Covers three parts of the role's data: events for changed amounts, the check of the own id, and
// the lock on control.
TEST(RoleRecord, CurrencyEventsIdentityAndTheControlLock) {
    ClientFixture app{Start::Loaded};
    auto& role = app.module<RoleManager>();
    RoleVo& live = role.getRoleVo();
    Ear ear;
    // One handler listens to two events, and the record passed to it tells the currencies apart.
    live.addEventListener<&Ear::onCurrency>(Event::TAVRIN_COIN_CHANGE, &ear);
    live.addEventListener<&Ear::onCurrency>(Event::GOLD_CHANGE, &ear);

    live.setAmount(ShopConst::CurrencyType::TavrinCoin, 30);
    live.setAmount(ShopConst::CurrencyType::TavrinCoin, 30); // unchanged: no event
    live.setAmount(ShopConst::CurrencyType::Reputation, 5);  // nobody listens to it here
    live.setAmount(ShopConst::CurrencyType::Gold, 0);        // 0 was the amount already
    live.setAmount(ShopConst::CurrencyType::Gold, 7);
    // Five calls leave two entries: the first TavrinCoin amount and the Gold amount of 7, in the
    // order they were set.
    EXPECT_EQ(ear.changes, (std::vector{ShopConst::CurrencyType::TavrinCoin, ShopConst::CurrencyType::Gold}));
    EXPECT_EQ(live.getAmount(ShopConst::CurrencyType::TavrinCoin), 30);
    EXPECT_EQ(live.getAmount(ShopConst::CurrencyType::Reputation), 5);
    // A currency that was never set reads 0 and needs no check beforehand.
    EXPECT_EQ(live.getAmount(ShopConst::CurrencyType::CampPhysical), 0);
    live.removeEventListener<&Ear::onCurrency>(Event::TAVRIN_COIN_CHANGE, &ear);
    live.removeEventListener<&Ear::onCurrency>(Event::GOLD_CHANGE, &ear);

    // Until the role's data arrives the record reads 0.
    EXPECT_EQ(role.getRoleBaseVo().getID(), 0);
    EXPECT_EQ(role.getRoleBaseVo().getSex(), 0);
    // The record is changed in place through the returned reference, and checkIsRole compares with
    // it from then on.
    role.getRoleBaseVo().setID(9001);
    EXPECT_TRUE(role.checkIsRole(9001));
    EXPECT_FALSE(role.checkIsRole(9002));

    role.unlock(); // nothing held: harmless
    EXPECT_FALSE(role.isLocked());
    // The lock holds until unlock() is called, and one unlock() is enough to end it.
    role.lock(-1);
    EXPECT_TRUE(role.isLocked());
    role.unlock();
    EXPECT_FALSE(role.isLocked());
}

// The scene keeps actors by kind and id, and most steps here build on the list left by the ones
// before. The players go from 30, 10, 20 to 10, 20, 30 when 30 is added again, and to 20, 30 once
// 10 is removed.
TEST(SceneService, ActorsByIdAndKindInTheOrderAdded) {
    ClientFixture app{Start::Loaded};
    auto& scene = app.module<SceneManager>();
    // The ids are out of numeric order on purpose, so the list can only match if it keeps the
    // order of adding and does not sort.
    for (int64_t id : {30, 10, 20}) {
        scene.addSceneObjectData(player(id), LivethingType::Player);
    }
    // The id and the template id differ, so a lookup by one cannot pass by matching the other.
    auto npc = std::make_unique<LivethingVo>();
    npc->setID(500);
    npc->setTid(7001);
    // The scene takes ownership here; npc is null afterwards, so the checks below ask the scene
    // for the record.
    scene.addSceneObjectData(std::move(npc), LivethingType::Npc);

    EXPECT_EQ(ids(scene.getThingLimitListByType(LivethingType::Player)), (std::vector<int64_t>{30, 10, 20}));
    // An id is one actor per kind: the NPC 500 is no player, the player 10 no pet.
    EXPECT_EQ(scene.getLivethingVoByID(500, LivethingType::Player), nullptr);
    EXPECT_EQ(scene.getLivethingByID(10, LivethingType::Pet), nullptr);
    ASSERT_NE(scene.getNpcVoByTid(7001, LivethingType::Npc), nullptr);
    EXPECT_EQ(scene.getNpcVoByTid(7001, LivethingType::Npc)->getID(), 500);
    EXPECT_EQ(scene.getNpcVoByTid(7002, LivethingType::Npc), nullptr);

    // A new record of an id replaces the old one at the end; removing an absent id is no error.
    scene.addSceneObjectData(player(30), LivethingType::Player);
    scene.removeSceneObjectData(10, LivethingType::Player);
    scene.removeSceneObjectData(10, LivethingType::Player);
    scene.removeSceneObjectData(12345, LivethingType::Player);
    EXPECT_EQ(ids(scene.getThingLimitListByType(LivethingType::Player)), (std::vector<int64_t>{20, 30}));
    // The form that fills a kept list empties it first.
    std::vector<Livething*> kept = scene.getThingLimitListByType(LivethingType::Npc);
    // Makes sure the list holds the NPC before it is reused; otherwise the next call would not
    // show that old entries are dropped.
    ASSERT_EQ(kept.size(), 1u);
    scene.getThingLimitListByType(LivethingType::Player, kept);
    EXPECT_EQ(ids(kept), (std::vector<int64_t>{20, 30}));

    // The actor reads its record, and the governor's mark of a new record reads shown.
    Livething* actor = scene.getLivethingByID(20, LivethingType::Player);
    ASSERT_NE(actor, nullptr);
    // Compares addresses: the actor and the lookup by id must share one record, so a change made
    // through either is seen by both.
    EXPECT_EQ(&actor->getVo(), scene.getLivethingVoByID(20, LivethingType::Player));
    EXPECT_TRUE(actor->getVo().isFrameOptShown());
    EXPECT_EQ(actor->getHitNode(false), nullptr);
    actor->showTalk("你好", 10000, 1, Livething::TalkSide::Right, true);
    ASSERT_TRUE(actor->getTalk().has_value());
    EXPECT_EQ(actor->getTalk()->time, 10000);
    // Ends the talk at once, although no time has passed since it was shown with 10000.
    actor->hideTalk();
    EXPECT_FALSE(actor->getTalk().has_value());
}

// There is no own character until a record marked as the role is added, and none again after it is
// removed. In between, the proxy reports the position of that actor.
TEST(SceneService, TheOwnCharacterAndItsPosition) {
    ClientFixture app{Start::Loaded};
    auto& scene = app.module<SceneManager>();
    auto& proxy = app.ctx().modules().get<RoleProxy>();
    EXPECT_EQ(scene.getRole(), nullptr);
    // With no own character the proxy still answers, with a default vector, so callers need no
    // null check here.
    EXPECT_EQ(proxy.getPosition3D(), engine::Vector3());

    // An ordinary player comes first, so the scene has to go by the role mark and not by who was
    // added first.
    scene.addSceneObjectData(player(1), LivethingType::Player);
    Livething& own = scene.addSceneObjectData(player(2, true), LivethingType::Player);
    own.setPosition({100, 5, -40});
    EXPECT_EQ(scene.getRole(), &own);
    EXPECT_EQ(proxy.getPosition3D(), engine::Vector3(100, 5, -40));
    scene.removeSceneObjectData(2, LivethingType::Player);
    EXPECT_EQ(scene.getRole(), nullptr);
}

// Visibility is kept by kind, with one switch for everybody's actors and another for the role's
// own. Hiding pets leaves players visible.
TEST(SceneService, PetVisibilityAndMonsterTemplates) {
    ClientFixture app{Start::Loaded};
    auto& scene = app.module<SceneManager>();
    EXPECT_TRUE(scene.isGlobalVisible(LivethingType::Pet));
    EXPECT_TRUE(scene.isRoleVisible(LivethingType::RolePet));
    // The two setters take their arguments in a different order: the kind comes first here, the
    // flag comes first in setRoleVisible.
    scene.setGlobalVisible(LivethingType::Pet, false, SceneConst::ThingVisibleMode::Normal);
    scene.setRoleVisible(false, LivethingType::RolePet, SceneConst::ThingVisibleMode::Normal);
    EXPECT_FALSE(scene.isGlobalVisible(LivethingType::Pet));
    EXPECT_FALSE(scene.isRoleVisible(LivethingType::RolePet));
    EXPECT_TRUE(scene.isGlobalVisible(LivethingType::Player));

    EXPECT_EQ(scene.getMonsterBaseDataByTid(3001), nullptr);
    // The first four values are the template id, the model and the right and left weapons, as the
    // getters below read them. Until this call the lookup gives null.
    scene.addMonsterBaseData(MonsterBaseVo{3001, 88, 12, 0, "", LivethingConst::MonsterType::Normal, 0});
    ASSERT_NE(scene.getMonsterBaseDataByTid(3001), nullptr);
    EXPECT_EQ(scene.getMonsterBaseDataByTid(3001)->getModelId(), 88);
    EXPECT_EQ(scene.getMonsterBaseDataByTid(3001)->getRightWeapon(), 12);
    EXPECT_EQ(scene.getMonsterBaseDataByTid(3001)->getLeftWeapon(), 0);
}

// Both lookups turn a portrait's id into the id of its image, as 2001 into 10012. An unknown
// portrait such as 1999 gives 0, so callers must treat 0 as no image.
TEST(Portraits, ImageIdOfAPortrait) {
    ClientFixture app{Start::Loaded};
    auto& info = app.module<RoleInfoManager>();
    EXPECT_EQ(info.getPlayerAvatarHeadIconResIdByTid(1001), 10011);
    EXPECT_EQ(info.getPlayerAvatarHeadIconResIdByTid(2001), 10012);
    EXPECT_EQ(info.getPlayerAvatarHeadIconResIdByTid(1999), 0);
    EXPECT_EQ(info.getRoleInfoHeadIconResIdByTid(2001), 10012);
    EXPECT_EQ(info.getRoleInfoHeadIconResIdByTid(1999), 0);
    EXPECT_EQ(info.getPlayerAvatarHeadIconResIdByTid(0), 0);
}
