#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "core/framework/ListenerList.h"
#include "engine/math/Vector3.h"
#include "game/fight/FightEvents.h"
#include "game/fight/IFightSkillLoop.h"

class FightDirectRequests;
class FightPacketHandlers;
class Livething;
class SkillBaseVo;

// The own role's combat: a use-skill request becomes a chosen skill and target, a walk into
// range, a turn, the local attack and the use packet; the server's fight packets are played
// (the handlers are `FightPacketHandlers`'); the requests that skip the full pass are
// `FightDirectRequests`'. Their listeners are registered on the first scene entry, taken off
// when a scene is left and put back at the next entry, so nothing is handled between scenes.
//
// Deferred continuations (the turn-end action, the walk's arrival, the dismount completion)
// hold ids and this controller's lifetime, and look everything up again when they run.
class FightController : public Controller, public IFightSkillLoop {
public:
    static constexpr std::string_view kModuleName = "FightController";
    // Ms between two presses of a durative skill for the second to end it.
    static constexpr int64_t kDurativeRepressMs = 500;
    // A target that moved farther than this from where the approach began is approached anew.
    static constexpr double kRevisePosDistance = 100;

    // What a range check ended in.
    enum class RangeResult { InRange, Walking, Dismounting };

    explicit FightController(AppContext& ctx);
    ~FightController() override;

    void listNotification() override;
    void onGameRestartedHandler() override;

    // The loop.
    void useSkill(std::optional<int64_t> skillId, std::optional<int64_t> targetClientId, bool lock);
    bool checkAndTip(std::optional<int64_t> skillId);
    void startFight() override;
    void stopFight() override;
    void step();
    bool stepIsCanContinue();
    void autoSelectTarget(Livething* target, bool ignoreEvent, bool lock) override;
    bool getTargetIsLock(Livething* target) const;
    Livething* finalAttackTarget(Livething* target, bool lock, const SkillBaseVo& skill);
    RangeResult checkDistanceAndMove(const SkillBaseVo& skill, Livething& target);
    bool checkAttackDis(const engine::Vector3& rolePos, const engine::Vector3& targetPos, double attackDis) const;
    void moveToAttackPos();
    bool needToRevisePos() const;
    void playRoleAttack(int64_t skillId, Livething* target, const engine::Vector3& targetPos,
                        const engine::Vector3& movePos);
    void sendSkillCMD(int64_t skillId, Livething* target, std::optional<engine::Vector3> targetPos,
                      std::optional<engine::Vector3> movePos) override;
    void checkNotifiUseTreasureMapSkill(int64_t skillId) override;
    void sendStopDurativeSkill(int64_t skillId) override;

    // The approach under way, for the direct requests and the tests.
    std::optional<int64_t> getCurTargetClientID() const { return mCurTargetClientID; }
    void clearCurTargetClientID() override { mCurTargetClientID.reset(); }
    const std::optional<engine::Vector3>& getCurTargetPos() const { return mCurTargetPos; }
    int64_t getCurSkillID() const { return mCurSkillID; }
    double getCheckDis() const { return mCheckDis; }
    int64_t getClickTime() const { return mClickTime; }
    bool getShowMessage() const { return mShowMessage; }

    FightPacketHandlers& packets() { return *mPackets; }
    FightDirectRequests& requests() { return *mRequests; }
    // The listeners on the own role's record.
    const ListenerList& roleList() const { return mRoleList; }

private:
    void onEnterSceneSuccessHandler();
    void onLeaveSceneHandler();
    void onShowWeaponChangeHandler();
    void onUseSkillHandler(const std::optional<Event::UseSkillRecord>& record);
    void onStopFightHandler();
    void onRoleDeadHandler();
    void registerSceneListeners();
    // The clean-ups of a scene left and of a restart.
    void clearPresentations();
    void listenRoleRecord();
    void clearApproach();
    // Drops a pending `Skill` action and answers its skill, when above 0.
    std::optional<int64_t> takePendingSkill();
    // The arrival of an approach walk: `targetClientId` is the object the walk began towards.
    void onArriveAttackPos(int64_t targetClientId);
    int64_t now() const;
    Livething* role() const;
    void toast(int64_t languageId) const;

    std::unique_ptr<FightPacketHandlers> mPackets;
    std::unique_ptr<FightDirectRequests> mRequests;
    ListenerList mRoleList;
    int64_t mClickTime = 0;
    std::optional<int64_t> mCurTargetClientID;
    std::optional<engine::Vector3> mCurTargetPos;
    int64_t mCurSkillID = 0;
    double mCheckDis = 0;
    bool mShowMessage = false;
};
