#pragma once
#include <cstdint>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "core/common/EventName.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/model/vo/SingleBossBaseVo.h"
#include "game/camp/model/vo/CampAssistBossCDVo.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

namespace SingleBossProtocol {
class SC_SELF_BOSS_DEPOT_UPDATE;
class SC_SELF_BOSS_CAMP_HELP;
class pt_self_boss_floor;
class pt_self_boss_state;
} // namespace SingleBossProtocol
namespace PropsProtocol {
class pt_bag_props;
}
namespace pt {
class pt_charge_gift;
}
class GiftBaseVo;
class CampAssistManager;
class NewOpenTipManager;
class RoleManager;
class SceneManager;

// The ancient prison (personal bosses): a boss mode manager under the mode key 0 whose floors
// come from the table handed to `parseBossHomeConfigData`. It keeps the server's lock and
// relive states of the own prison and of an assisted mate's, the sweep floor, the floors'
// paid offers, the visit's drops and kills, and the private events through which the mode's
// windows ask the controller for requests.
class SingleBossManager : public BossBaseManager {
public:
    static constexpr std::string_view kModuleName = "SingleBossManager";
    template <class T>
    using Repeated = google::protobuf::RepeatedPtrField<T>;

    struct LocalEvent {
        // The whole state came (none), or one boss's (its tid).
        static constexpr EventName<std::optional<int64_t>> BOSS_STATE_LIST_CHANGE{"BOSS_STATE_LIST_CHANGE"};
        static constexpr EventName<> BOSS_STATE_CHANGE{"BOSS_STATE_CHANGE"};
        static constexpr EventName<> SELECT_FLOOR_CHANGE{"SELECT_FLOOR_CHANGE"};
        static constexpr EventName<> SELECT_BOSS_CHANGE{"SELECT_BOSS_CHANGE"};
        // Declared for the windows; nothing raises it.
        static constexpr EventName<> REQUEST_WORLD_BOSS_FIND_BOSS{"REQUEST_WORLD_BOSS_FIND_BOSS"};
        // Enter the floor of the given boss, else of the selected one.
        static constexpr EventName<std::optional<int64_t>> REQUEST_ENTER_BOSS_HOME_MAP{"REQUEST_ENTER_BOSS_HOME_MAP"};
        static constexpr EventName<> REQUEST_QUICK_MESSION{"REQUEST_QUICK_MESSION"};
        static constexpr EventName<> REQUEST_BUY_GIFT{"REQUEST_BUY_GIFT"};
        static constexpr EventName<std::optional<int64_t>> REQUEST_ACTIVE_QUICK_MESSION{"REQUEST_ACTIVE_QUICK_MESSION"};
        // That boss's doors follow its lock.
        static constexpr EventName<int64_t> OBSTRUCT_STATE_CHANGE{"OBSTRUCT_STATE_CHANGE"};
        // Drop updates go out as the hub's DROP_UPDATE; nothing raises this one.
        static constexpr EventName<int> DROP_UPDATE{"DROP_UPDATE"};
        static constexpr EventName<> OPEN_GIFT_VIEW{"OPEN_GIFT_VIEW"};
        static constexpr EventName<> KILL_BOSS_NUM{"KILL_BOSS_NUM"};
        static constexpr EventName<> ASSIST_BOSS_LIST_CHANGE{"ASSIST_BOSS_LIST_CHANGE"};
        // Nothing raises it: the red point goes out as the hub's RED_POINT_CHANGE.
        static constexpr EventName<> SINGLE_RED_POINT_CHANGE{"SINGLE_RED_POINT_CHANGE"};
        static constexpr EventName<> CHECK_FLOOR_SUCCESS{"CHECK_FLOOR_SUCCESS"};
        // The in-scene boss list set the target boss.
        static constexpr EventName<> SCENE_TARGET_CHANGE{"SCENE_TARGET_CHANGE"};
        static constexpr EventName<> QUICK_FINISH{"QUICK_FINISH"};
    };

    // The own state of a boss: relive time (epoch seconds, 0 while alive), lock, challenges.
    struct LockState {
        int64_t reliveTime = 0;
        bool isLock = false;
        int64_t fightMax = 0;
        int64_t fightTime = 0;
    };
    // The state of a boss of the assisted prison.
    struct AssistState {
        int64_t reliveTime = 0;
        bool isLock = false;
    };
    // The rebate shown with a floor's gift: the rebirth level shown and the points.
    struct FeedBack {
        int64_t lev = 0;
        int64_t value = 0;
    };
    // Challenges allowed and used.
    struct FightTime {
        int64_t max = 6;
        int64_t cus = 0;
    };
    // The last gift bought.
    struct BuySuccessInfo {
        int64_t bossTid = 0;
        std::vector<std::shared_ptr<PropsVo>> awardList;
    };

    // Reads `self_boss_config`; no floor is selected yet.
    explicit SingleBossManager(AppContext& ctx);

    // Some boss can be fought for drops, or the function is new.
    bool getRedPoint() const { return mRedPoint; }
    // A change lights or clears the main menu's prison point and raises the hub's
    // RED_POINT_CHANGE.
    void setRedPoint(bool state);
    void checkRedPoint();
    // The per-player states go (the red point through setRedPoint, so the main menu follows);
    // the table, the assisted list, the kill count and the selected boss stay.
    void reStart() override;
    void reset() override {
        reStart();
        mDropList.clear();
    }

    // The floors and bosses of the table: floor rows keyed by floor number, each with its
    // `boss_list` of boss rows; each floor's list by unlock type (highest first), then place.
    void parseBossHomeConfigData(const cfg::View& table) override;
    const SingleBossBaseVo* getSingleBossBaseVo(int64_t tid) const;

    // --- the server's reports ---
    // The unlocked floor, the sweep floor and every floor's boss states; a higher unlocked
    // floor marks the function new. Each boss of each floor gets OBSTRUCT_STATE_CHANGE.
    void parseBossLockStateInfoListMsg(int floor, int quickFloor,
                                       const Repeated<SingleBossProtocol::pt_self_boss_floor>& list);
    void parseBossLockStateInfoMsg(const SingleBossProtocol::pt_self_boss_floor& record);
    void parseCampAssistBossList(const SingleBossProtocol::SC_SELF_BOSS_CAMP_HELP& record);
    void setKillNum(int64_t num);
    int64_t getKillNum() const { return mKillNum; }
    // The offers by floor (their inter id).
    void parseGoodsList(const Repeated<pt::pt_charge_gift>& list);
    const ChargeGiftVo* getGoodsVo(int floor) const;
    // Keeps the purchase for the gain window; raises the hub's BOSS_GIFT_BUY_SUCCESS.
    void parseGoodsBuySuccessMsg(int64_t bossTid, const Repeated<PropsProtocol::pt_bag_props>& list);
    const BuySuccessInfo& getBuySuccessInfo() const { return mBuySuccessInfo; }

    // The drops of the visit by drop source (`SelfBossDropType`), each list by colour, highest
    // first.
    const DropList& getDropList() const override { return mDropList; }
    // Adds the reported drops of one source: a normal item of a template and colour already
    // listed adds its count to that entry; raises DROP_UPDATE with the source.
    void parseBossDropInfoMsg(const SingleBossProtocol::SC_SELF_BOSS_DEPOT_UPDATE& msg);
    // Leaving the prison map empties the visit's drops and its kill count, without an event.
    void cleanAllData() {
        mDropList.clear();
        mKillNum = 0;
    }
    // For the drop tests: the drops of one source as they stand.
    void setDropList(int type, std::vector<std::shared_ptr<PropsVo>> list) { mDropList[type] = std::move(list); }

    // --- selection ---
    int64_t getSelectBossTid() const override { return mSelectBossTid; }
    // Stores the boss; one above 0 raises SELECT_BOSS_CHANGE, also when unchanged.
    void setSelectBossTid(std::optional<int64_t> tid);
    // 0 while no floor is selected.
    int getSelectFloor() const override { return mSelectFloor.value_or(0); }
    bool hasSelectFloor() const { return mSelectFloor.has_value(); }
    // A new floor selects its default boss and raises SELECT_FLOOR_CHANGE, SELECT_BOSS_CHANGE.
    void setSelectFloor(int floor) override;
    int getQuickFloor() const { return mQuickFloor; }
    int getCusSceneFloor() const { return mCusSceneFloor; }
    void setCusSceneFloor(int floor) { mCusSceneFloor = floor; }
    // Set once the prison window has offered a gift by itself.
    bool getFisrtMark() const { return mFirstMark; }
    void setFirstMark(bool mark) { mFirstMark = mark; }
    // Keeps the selected floor if it is unlocked, still drops and has a living boss; else the
    // highest such floor; else the unlocked floor (0 before the server named one).
    void updateDefaultSelectFloor();
    // Selects the floor of the current scene, then raises CHECK_FLOOR_SUCCESS.
    void checkFloor() override;

    // --- bosses ---
    // While assisting (and not `own`), the assisted list; else the bosses of the current
    // scene's floor but the locked ones without an unlock condition.
    std::vector<const SingleBossBaseVo*> getBossListInScene(bool own = false) const;
    // The boss of the current scene's floor that a door guards; null when none.
    const SingleBossBaseVo* getBossVoByObstructId(int64_t id) const;
    const std::vector<const SingleBossBaseVo*>& getAssistBossList() const { return mAssistList; }
    int getAssistFloor() const { return mAssistFloor; }
    // While assisting (and not `own`), the assisted lock; else the server's, and a boss
    // without unlock condition also while the own level is below its monster's.
    bool getBossIsLock(int64_t tid, bool own = false) const;
    // A tid that is no prison boss counts as open.
    bool isOpen(int64_t tid, bool own) const;
    // A boss's record and whether its doors stand open, as `getBossIsLock(tid, false)` says:
    // what the door handler asks at every record of a report, read from one entry. `open` is
    // false without a record or without doors.
    struct DoorState {
        const SingleBossBaseVo* vo = nullptr;
        bool open = false;
    };
    DoorState getDoorState(int64_t tid) const;
    bool isOpen(int64_t tid) const override { return isOpen(tid, false); }
    // The relive time, from the assisted states under the same rule; 0 without one.
    int64_t getBossStateCd(int64_t tid, bool own) const;
    int64_t getBossStateCd(int64_t tid) const override { return getBossStateCd(tid, false); }
    const LockState* getLockState(int64_t tid) const;
    const CampAssistBossCDVo* getAssistCdVo(int64_t tid) const;
    const CampAssistBossCDVo* getAssistBossCDInfo(int64_t tid) const { return getAssistCdVo(tid); }
    // Challenges left; 0 without a state.
    int64_t getBossLastTime(int64_t tid) const;
    // {6, 0} without a state.
    FightTime getFightTimeInfo(int64_t tid) const;
    // The last record had the boss's first kill done.
    bool isKilled(int64_t tid) const {
        const Reported* r = reported(tid);
        return r != nullptr && r->killed;
    }
    // A floor with an open boss (own prison) whose relive time has come.
    bool isLivingBoss(int floor) const;
    // The default boss: the open, living one of the smallest place, else the first in boss
    // order; none for a floor without bosses.
    std::optional<int64_t> getMinIndexBoss(int floor) const;
    // The first item-unlocked boss of the floor.
    std::optional<int64_t> getItemBossTid(int floor) const;
    // The sweep is allowed up to the quick floor while the floor still drops.
    bool isQuickMession(int floor) const;
    // Only for the own prison: some boss of the floor is alive or due, locked or not.
    bool isCanBuy(int floor, bool own = false) const;

    // --- the stage's owed animations ---
    bool isReliveAction(int64_t tid) const {
        const Reported* r = reported(tid);
        return r != nullptr && r->reliveAction;
    }
    void resetReliveAction(int64_t tid) {
        if (Reported* r = reported(tid)) {
            r->reliveAction = false;
        }
    }
    // Only while the boss's own relive time is not 0.
    bool isDeadAction(int64_t tid) const;
    void resetDeadAction(int64_t tid) {
        if (Reported* r = reported(tid)) {
            r->deadAction = false;
        }
    }
    void resetAllActionState() {
        for (auto& [tid, r] : mLockStates) {
            r.reliveAction = false;
            r.deadAction = false;
        }
    }

    // --- floors ---
    // The rebirth level from which the floor stops dropping; 99 when the table has none.
    int64_t getDropLevel(int floor) const;
    // The floor's gift pack; null when it names none.
    const GiftBaseVo* getGiftData(int floor) const;
    FeedBack getFeedBackInfo(int floor) const;

private:
    struct FloorInfo {
        std::optional<int64_t> dropLimit;
        int64_t giftId = 0;
        FeedBack feedBack;
    };
    // `single`: a boss without an earlier state also gets its action flags. `assisting`: the
    // player helps a mate's prison, read once per report.
    // `found`: the boss's entry when already found. Answers the entry.
    struct Reported;
    Reported& keepState(const SingleBossProtocol::pt_self_boss_state& state, bool single, bool assisting,
                        Reported* found = nullptr);
    bool assisting() const;
    // The services the per-boss reads ask, kept once found.
    const SceneManager& scenes() const;
    const RoleManager& roles() const;
    const NewOpenTipManager& newTips() const;
    // The relive time the non-own reads answer, with the assist state already known.
    int64_t stateCd(int64_t tid, bool assisting) const;
    std::optional<int> sceneFloor() const;
    int64_t rebirthLevel() const;

    mutable const CampAssistManager* mAssist = nullptr;
    mutable const SceneManager* mScenes = nullptr;
    mutable const RoleManager* mRoles = nullptr;
    mutable const NewOpenTipManager* mNewTips = nullptr;
    bool mRedPoint = false;
    bool mFirstMark = false;
    std::optional<int> mSelectFloor;
    int mCusSceneFloor = 0;
    DropList mDropList;
    std::map<int, FloorInfo> mFloorInfo;
    // What one report keeps of a boss, with its record (null for a tid that is no prison boss)
    // and its flags, so that a report touches one entry per boss.
    struct Reported {
        LockState own;
        CampAssistBossCDVo assist;
        const SingleBossBaseVo* vo = nullptr;
        bool killed = false;       // the first kill is done
        bool reliveAction = false; // the stage owes its relive animation
        bool deadAction = false;   // the stage owes its death animation
        uint64_t listMark = 0;     // the last full list that named it
    };
    const Reported* reported(int64_t tid) const { return const_cast<SingleBossManager*>(this)->reported(tid); }
    Reported* reported(int64_t tid) {
        if (mRaising.second != nullptr && mRaising.first == tid) {
            return mRaising.second;
        }
        auto it = mLockStates.find(tid);
        return it == mLockStates.end() ? nullptr : &it->second;
    }
    // Entries are only ever removed all at once (`reStart`), which empties the two below.
    std::unordered_map<int64_t, Reported> mLockStates;
    // The bosses of the last full list in its order, with their entries.
    std::vector<std::pair<int64_t, Reported*>> mListOrder;
    // Whether every kept entry is on that list (a single update can add one that is not),
    // so that the red point may walk the list's entries side by side instead of the map.
    bool mListCovers = true;
    uint64_t mListMark = 0;
    // The boss whose door event is being raised, with its entry.
    std::pair<int64_t, Reported*> mRaising{0, nullptr};
    // The own lock rule over the boss's entry (null without one), and the assisted one.
    bool ownLocked(int64_t tid, const Reported* r) const;
    bool assistLocked(int64_t tid) const;
    std::unordered_map<int64_t, AssistState> mAssistStates;
    std::vector<const SingleBossBaseVo*> mAssistList;
    int mAssistFloor = 1;
    int mQuickFloor = 0;
    int64_t mKillNum = 0;
    int64_t mSelectBossTid = 0;
    std::map<int, ChargeGiftVo> mGoods;
    BuySuccessInfo mBuySuccessInfo;
};
