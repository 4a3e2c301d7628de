#pragma once
// A logged-in client in a busy field scene, for the whole-frame benchmark and its check: the
// client logs in through the loopback game server, then actors enter the scene through the
// scene service (no scene packet feeds it), every one walking a seeded path and a tenth of them
// fighting, with damage numbers, under the open HUD.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchClient.h"
#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GameManager.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/scene/Camera.h"
#include "engine/scene/HitShapeIndex.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/bag/model/BagManager.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/login/LoginController.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/model/SkillManager.h"
#include "loopback/FakeGameServer.h"
#include "loopback/FakeLoginServer.h"
#include "PropsProtocol.pb.h"
#include "game/props/PropsConst.h"
#include "pt.pb.h"

namespace world {

inline constexpr int64_t kHitSkill = 4302;
inline constexpr int64_t kRoleId = 31;
inline constexpr int64_t kFrameMicros = 33'333;
// A fighter casts once a second, the skill's cooldown.
inline constexpr int kCastFrames = 30;
inline constexpr int kLoopPoints = 120;
inline constexpr int kBagItems = 300;

// A hit of the bench's skill shows each result in one strike at once.
class HitPlayer_4302 : public BaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_4302, BaseHitPlayer);
    explicit HitPlayer_4302(AppContext& ctx) : BaseHitPlayer(ctx) {}
    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override {
        static constexpr double kDelays[1] = {0};
        for (const Result& r : entry.hurt_result_list) {
            showHurt(mVo, LivethingConst::Player, &targetVo, r, kDelays, mFlyTextType);
        }
    }
};

// What the check looks at and the memory case compares round by round.
struct Counts {
    size_t actors = 0;
    size_t players = 0;
    size_t monsters = 0;
    size_t pets = 0;
    size_t bosses = 0;
    size_t walking = 0;
    size_t bagItems = 0;
    int64_t hits = 0;
    int64_t textsShown = 0;
    int64_t chats = 0;
    bool hud = false;
    bool radarPage = false;
    size_t views = 0;
};

struct Entries {
    size_t modules = 0;
    size_t views = 0;
    size_t listeners = 0;
    size_t timers = 0;
    size_t frameTimers = 0;
    bool operator==(const Entries&) const = default;
};

class WorldScene {
public:
    WorldScene() : mServer(&mClient.clock()), mResponder(mServer) {
        mStarted = mClient.startAndLoad();
        if (mStarted) {
            mClient.ctx().modules().get<FightPlayerClassRegistry>().add<HitPlayer_4302>();
            mClient.ctx().modules().get<PlayerDefine>().Players[kHitSkill] = PlayerDefine::Entry{"", "4302"};
        }
        mResponder.roles.emplace_back().set_player_id(kRoleId);
        mResponder.roles.back().set_nick("试炼者");
    }
    bool started() const { return mStarted; }
    AppContext& ctx() { return mClient.ctx(); }

    // One frame of 1/30 s with the server answering after it.
    void frame() {
        mClient.clock().advanceMicros(kFrameMicros);
        mClient.engine().app().runFrame();
        if (serverTurn) {
            serverTurn(true);
        }
        mServer.poll();
        mResponder.answer();
        // Nothing here reads the packets again once answered.
        mResponder.forgetAnswered();
        if (serverTurn) {
            serverTurn(false);
        }
    }

    // Called as the loopback server's turn in a frame begins (true) and ends, so that a
    // measurement can leave the server's own work out of the client's frame.
    void (*serverTurn)(bool begins) = nullptr;

    // The account login, the role list and the entry, as a player's presses drive them; true
    // once the server has handed out the session code.
    bool login() {
        AppContext& c = ctx();
        c.config().SDKLogin = false;
        c.config().HideLocalServerList = true;
        LoginManager& login = c.modules().get<LoginManager>();
        mResponder.expectDevSign(login.getSignKey());
        login.setUserName(std::string("bench-account"));
        login.parseRecommendServerList(nlohmann::json::array({{{"srv_id", 4101},
                                                               {"srv_name", "测试服"},
                                                               {"domain", "127.0.0.1"},
                                                               {"client_port", mServer.port()},
                                                               {"status", 1},
                                                               {"srv_type", 3},
                                                               {"cdn", ""}}}));
        login.setServerID(4101);
        c.globalEvents().dispatchEvent(Event::LOGIN_ACCOUNT_ADD);
        if (!pump([&] { return c.gameManager().getGameState() == GameState::GET_ROLE_LIST_SUCC; })) {
            return false;
        }
        c.globalEvents().dispatchEvent(Event::PLAYER_REQ_LOGIN, kRoleId);
        return pump([&] {
            return c.modules().get<RoleManager>().getRoleBaseVo().getID() == kRoleId &&
                   login.getSessionCode() == mResponder.sessionCode;
        });
    }

    // The actors leave, then back to the login screen, the windows torn down a frame later.
    void backToLogin() {
        ctx().modules().get<SceneManager>().clearScene();
        for (const auto& body : mBodies) {
            body->removeFromParent();
        }
        mBodies.clear();
        mActors.clear();
        mWalkAgain.clear();
        ctx().modules().get<LoginController>().doBackLogin();
        for (int i = 0; i < 3; ++i) {
            frame();
        }
    }

    // The field scene with `n` actors around the own role: players of both camps, monsters,
    // pets and one boss; every one walks a seeded loop and every tenth fights its neighbour.
    void enterField(int n) {
        AppContext& c = ctx();
        auto& scene = c.modules().get<SceneManager>();
        SceneBaseVo s;
        s.tid = 1001;
        s.type = SceneConst::SceneType::Normal;
        s.resid = "1001";
        s.startPos = {0, 0};
        s.endPos = {6000, 6000};
        s.miniStartPos = {0, 0};
        s.miniEndPos = {720, 720};
        scene.setCurSceneBaseVo(s);
        RoleManager& roles = c.modules().get<RoleManager>();
        RoleBaseVo& own = roles.getRoleBaseVo();
        own.setCamp(1);
        own.setBattleCamp(1);
        Livething& role = scene.addThing(std::make_shared<Livething>(roles.getRoleBaseVoPtr()));
        role.setPosition({3000, 0, 3000});
        const auto& camera = c.game().scene().getMainCamera();
        camera->setWorldPosition({3000, 600, 2000});
        camera->setDirection({0, -0.4, 1});
        camera->setFov(90);
        camera->setAspect(1280.0 / 720.0);
        std::shared_ptr<engine::Node> root = c.game().getScene()->getRoot();

        std::mt19937 rng(20261231u + static_cast<unsigned>(n));
        std::uniform_real_distribution<double> near(2200, 3800);
        mActors.clear();
        for (int i = 0; i < n; ++i) {
            const int64_t id = 10000 + i;
            const engine::Vector3 at{near(rng), 0, near(rng)};
            Livething* thing = nullptr;
            const int kind = i % 4;
            if (i == 0 || kind == 1) {
                auto vo = std::make_unique<MonsterLivethingVo>();
                vo->setID(id);
                vo->setHp(1'000'000, 1'000'000);
                vo->setCamp(3);
                vo->setBattleCamp(3);
                vo->setIsBoss(i == 0);
                vo->setPosition(at);
                thing = &scene.addSceneObjectData(std::move(vo), LivethingConst::Monster);
            } else if (kind == 3) {
                auto vo = std::make_unique<LivethingVo>(id, LivethingConst::Pet);
                vo->setHp(1'000'000, 1'000'000);
                vo->setPosition(at);
                thing = &scene.addSceneObjectData(std::move(vo), LivethingConst::Pet);
            } else {
                auto vo = std::make_unique<PlayerLivethingVo>();
                vo->setID(id);
                vo->setHp(1'000'000, 1'000'000);
                vo->setCamp(kind == 0 ? 1 : 2);
                vo->setBattleCamp(kind == 0 ? 1 : 2);
                vo->setPosition(at);
                thing = &scene.addSceneObjectData(std::move(vo), LivethingConst::Player);
            }
            thing->setPosition(at);
            auto body = engine::Node::create("body");
            auto bosom = engine::Node::create("bosom");
            bosom->setPosition({0, 100, 0});
            body->addChild(bosom);
            body->setPosition(at);
            root->addChild(body);
            mBodies.push_back(body);
            thing->setBodyNodes(body, bosom);
            thing->setHitNodes(bosom);
            Actor a;
            a.id = id;
            a.type = thing->getType();
            // A loop longer than a run (kLoopPoints legs of up to 800 units at 350 a second),
            // so that the measured frames walk and never order a new walk.
            for (int p = 0; p < kLoopPoints; ++p) {
                a.path.push_back({at.x + near(rng) - 3000, 0, at.z + near(rng) - 3000});
            }
            a.path.push_back(at);
            a.fighter = i % 10 == 5;
            a.castPhase = static_cast<int>(rng() % kCastFrames);
            mActors.push_back(std::move(a));
        }
        for (size_t i = 0; i < mActors.size(); ++i) {
            walk(i);
        }
        fillBag();
        SkillBaseVo::Data base;
        base.tid = kHitSkill;
        c.modules().get<SkillManager>().addSkillBaseVo(base);
        mFrame = 0;
        mHits = 0;
        mShown = 0;
        mChats = 0;
        // One record per fighter, made once and refilled: the fight's own part of a frame.
        mRecords.assign(mActors.size() + 1, nullptr);
        // The HUD opens with the entry, as the scene's loading ends it.
        c.gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        c.globalEvents().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        // The boss selected, so that the target's head shows too.
        scene.setSelectTarget(scene.getLivethingByID(mActors.front().id, mActors.front().type));
        frame();
    }

    // One frame of the busy world: the fighters whose cooldown has passed strike their
    // neighbour, then the client's frame runs.
    void busyFrame(bool fights = true) {
        for (size_t i : mWalkAgain) {
            walk(i);
        }
        mWalkAgain.clear();
        if (fights) {
            castDue();
            if (mFrame % kCastFrames == 0) {
                chatLine();
            }
        }
        frame();
        ++mFrame;
    }

    // The chat store keeps the newest CHAT_MESSAGE_MAX_NUM lines of a channel: filled here at
    // once, so that a measured run replaces lines rather than adding them.
    void fillChat() {
        for (size_t i = 0; i < ChatConsts::CHAT_MESSAGE_MAX_NUM; ++i) {
            sendChat(-static_cast<int64_t>(ChatConsts::CHAT_MESSAGE_MAX_NUM - i));
        }
    }

    // Every actor struck once by the own role, so that the room each keeps for its held-back
    // damage is made before a measurement; the hits are not counted as the run's.
    void strikeEveryOnce() {
        Livething* role = ctx().modules().get<SceneManager>().getRole();
        if (!role) {
            return;
        }
        for (const Actor& a : mActors) {
            strike(mActors.size(), kRoleId, LivethingConst::Player, role->getPosition(), a);
        }
        mHits = 0;
        mShown = 0;
    }

    // The scene's hit-shape index keeps a bucket, with its room, for every cell an actor has
    // ever entered and drops them only when it is cleared: a room that fills once, over the
    // thousands of frames the loops take to cover their ground. Before a measurement a stand-in
    // of each actor's shape goes once round its loop, so that the measured frames find every
    // bucket made.
    void coverWalkedCells() {
        engine::HitShapeIndex& index = ctx().game().getScene()->getHitShapes();
        auto& scene = ctx().modules().get<SceneManager>();
        constexpr double kStep = 50;
        for (const Actor& a : mActors) {
            const Livething* t = scene.getLivethingByID(a.id, a.type);
            if (!t || a.path.empty()) {
                continue;
            }
            // Widened by a step, the stand-ins at the steps cover every place between them.
            const double radius = t->getVolume() + kStep;
            engine::Vector3 from = a.path.back();
            engine::Drawable d;
            d.shape = engine::Cylinder{from, radius, LivethingConst::HIT_SHAPE_HEIGHT};
            const engine::HitShapeIndex::Handle h = index.add(std::move(d));
            for (const engine::Vector3& to : a.path) {
                const engine::Vector3 leg = to - from;
                const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(leg.x, leg.z) / kStep)));
                for (int i = 1; i <= steps; ++i) {
                    index.setShape(h, engine::Cylinder{from + leg * (static_cast<double>(i) / steps), radius,
                                                       LivethingConst::HIT_SHAPE_HEIGHT});
                }
                from = to;
            }
            index.remove(h);
        }
    }

    Counts counts() {
        Counts out;
        auto& scene = ctx().modules().get<SceneManager>();
        for (const Actor& a : mActors) {
            Livething* t = scene.getLivethingByID(a.id, a.type);
            if (!t) {
                continue;
            }
            ++out.actors;
            out.players += a.type == LivethingConst::Player;
            out.pets += a.type == LivethingConst::Pet;
            out.monsters += a.type == LivethingConst::Monster;
            out.bosses += t->getVo().getIsBoss();
            out.walking += t->isMoving();
        }
        out.bagItems = ctx().modules().get<BagManager>().getItemList().size();
        out.hits = mHits;
        out.textsShown = mShown;
        out.chats = mChats;
        UI& ui = ctx().game().ui();
        out.hud = ui.isOpened("MainUIView");
        out.radarPage = ui.isOpened("MiniMapSceneInfoRadarView");
        out.views = ui.liveViewCount();
        return out;
    }

    Entries entries() {
        AppContext& c = ctx();
        Timer& timer = c.game().timer();
        return Entries{c.modules().publishedCount(), c.game().ui().liveViewCount(), c.globalEvents().listenerCount(),
                       timer.intervalTimerCount(), timer.frameTimerCount()};
    }

private:
    struct Actor {
        int64_t id = 0;
        LivethingConst::LivethingType type{};
        std::vector<engine::Vector3> path;
        bool fighter = false;
        int castPhase = 0;
    };

    template <class F>
    bool pump(F done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }

    // The loop again on arrival, so every actor walks for as long as the scene runs.
    void walk(size_t i) {
        Livething* t = ctx().modules().get<SceneManager>().getLivethingByID(mActors[i].id, mActors[i].type);
        if (t) {
            t->movePath(mActors[i].path, 0, [this, i] { mWalkAgain.push_back(i); });
        }
    }

    // The bag as its full load fills it: kBagItems stacks of the two shipped templates.
    void fillBag() {
        static constexpr int64_t kTids[] = {100001, 100002};
        BagBaseManager::Records records(kBagItems);
        for (int i = 0; i < kBagItems; ++i) {
            records[static_cast<size_t>(i)].set_id(1000 + i * 7);
            records[static_cast<size_t>(i)].set_tid(kTids[i % 2]);
            records[static_cast<size_t>(i)].set_count(1 + i % 9);
            records[static_cast<size_t>(i)].set_pos(i + 1);
        }
        ctx().modules().get<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, kBagItems, records);
    }

    // One line a second on the world channel, as the chat strip receives them.
    void chatLine() {
        sendChat(mFrame / kCastFrames);
        ++mChats;
    }

    void sendChat(int64_t second) {
        ChatManager::ChatInfo info;
        info.channel = ChatConsts::id(ChatConsts::Channels::World);
        info.player_id = 20000 + second % 50;
        info.player_name = "路人";
        info.player_lvl = 60;
        info.time = second;
        info.msg = "集合打BOSS了";
        ctx().modules().get<ChatManager>().parseChatMsg(info);
    }

    void castDue() {
        auto& scene = ctx().modules().get<SceneManager>();
        for (size_t i = 0; i < mActors.size(); ++i) {
            const Actor& a = mActors[i];
            if (!a.fighter || (mFrame + a.castPhase) % kCastFrames != 0) {
                continue;
            }
            Livething* attacker = scene.getLivethingByID(a.id, a.type);
            if (attacker) {
                strike(i, a.id, a.type, attacker->getPosition(), mActors[(i + 1) % mActors.size()]);
            }
        }
        // The own role fights too, one actor after another: only hits of or on the role float
        // their numbers.
        if (mFrame % kCastFrames == 0 && !mActors.empty()) {
            if (Livething* role = scene.getRole()) {
                strike(mActors.size(), kRoleId, LivethingConst::Player, role->getPosition(),
                       mActors[static_cast<size_t>(mFrame / kCastFrames) % mActors.size()]);
            }
        }
    }

    // A hit of the bench's skill on the target, its record made once per attacker and refilled.
    void strike(size_t slot, int64_t attackerId, LivethingConst::LivethingType attackerType,
                const engine::Vector3& from, const Actor& target) {
        Livething* struck = ctx().modules().get<SceneManager>().getLivethingByID(target.id, target.type);
        if (!struck) {
            return;
        }
        struck->getVo().setHp(1'000'000, 1'000'000);
        std::shared_ptr<FightResultVo>& record = mRecords[slot];
        if (!record) {
            record = std::make_shared<FightResultVo>();
            record->hurtList.resize(1);
            record->hurtList[0].hurt_result_list.push_back(std::make_shared<HurtResultVo>());
        }
        FightResultVo& vo = *record;
        vo.attackID = attackerId;
        vo.attackType = attackerType;
        vo.attackX = from.x;
        vo.attackZ = from.z;
        vo.skillID = kHitSkill;
        FightHurtVo& h = vo.hurtList[0];
        h.id = target.id;
        h.type = target.type;
        h.hp = 1'000'000 - 1000;
        // Refilled as a fresh decode of the packet would fill it.
        HurtResultVo& r = *h.hurt_result_list[0];
        r = HurtResultVo{};
        r.type = FightConsts::HurtType::HP;
        r.value = 1000;
        FlyTextPool& texts = ctx().modules().get<FlyTextPool>();
        const size_t before = texts.inUse.size();
        auto* p = static_cast<BaseHitPlayer*>(ctx().modules().get<FightManager>().getHitPlayer(kHitSkill));
        p->play(record);
        ++mHits;
        mShown += static_cast<int64_t>(texts.inUse.size() > before);
        p->reset();
    }

    BenchClient mClient;
    FakeGameServer mServer;
    FakeLoginServer mResponder;
    bool mStarted = false;
    std::vector<Actor> mActors;
    std::vector<size_t> mWalkAgain;
    std::vector<std::shared_ptr<engine::Node>> mBodies;
    std::vector<std::shared_ptr<FightResultVo>> mRecords;
    int64_t mFrame = 0;
    int64_t mHits = 0;
    int64_t mShown = 0;
    int64_t mChats = 0;
};

} // namespace world
