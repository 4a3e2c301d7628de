#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/vo/CampWarElementBaseVo.h"
#include "game/campWar/model/vo/CampWarElementVo.h"
#include "game/campWar/model/vo/CampWarPlayerVo.h"
#include "game/campWar/model/vo/CampWarScoreVo.h"
#include "game/props/model/vo/PropsVo.h"

class Livething;

// A faction's damage to the tower.
struct TowerHurtEntry {
    int64_t campId = 0;
    int64_t hurtValue = 0;
};
// A player's damage to one gate or arrow tower; `rank` is the 1-based place in the server's list.
struct DoorHurtEntry {
    int64_t campId = 0;
    int64_t playerId = 0;
    std::string name{};
    int64_t hurtValue = 0;
    int rank = 0;
};
// The tower-destroyed notice: the faction, and the client second the switch display ends.
struct DestoryTowerData {
    int64_t campId = 0;
    int64_t time = 0;
};
// One claim state as the server sends it.
struct AwardStateRecord {
    int index = 0;
    int state = 0;
};

// The faction war as the server last reported it: the stage and its end time, the armour
// state, the defender, scores, gates and towers, the hurt lists, statistics and awards. Every
// change is told on the private events; the war's controller feeds it, nothing here sends.
class CampWarManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampWarManager";
    struct LocalEvent {
        static constexpr EventName<> StateChange{"StateChange"};
        static constexpr EventName<> InfoUpdate{"InfoUpdate"};
        static constexpr EventName<> ScoreListUpdate{"ScoreListUpdate"};
        static constexpr EventName<> DoorListUpdate{"DoorListUpdate"};
        // Declared for its listeners; nothing raises it.
        static constexpr EventName<> ElementListUpdate{"ElementListUpdate"};
        static constexpr EventName<> SpecialTowerHurtUpdate{"SpecialTowerHurtUpdate"};
        static constexpr EventName<> NormlaTowerHurtUpdate{"NormlaTowerHurtUpdate"};
        static constexpr EventName<> DestoryTowerNotify{"DestoryTowerNotify"};
        static constexpr EventName<> ChangeTime{"ChangeTime"};
        static constexpr EventName<> AwardInfo{"AwardInfo"};
        // The award kinds whose state changed.
        static constexpr EventName<std::vector<int>> AwardStateChange{"AwardStateChange"};
        static constexpr EventName<> StatisticData{"StatisticData"};
        static constexpr EventName<> GuideTargetChange{"GuideTargetChange"};
        static constexpr EventName<> ArmorStateChange{"ArmorStateChange"};
    };
    using AwardItems = std::vector<std::shared_ptr<PropsVo>>;

    explicit CampWarManager(AppContext& ctx);
    ~CampWarManager() override;

    // Back to the state before any report, raising nothing. The joined, chest-drop and
    // award-loaded flags and the first open time stay.
    void init();
    void reset() override { init(); }

    // A `State` of CampWarConst; End until the server reports another. A new stage sets the
    // faction's war flag, empties the tower hurt list and raises StateChange.
    int getState() const { return mState; }
    void setState(int state);

    bool getAutoMakeUp() const { return mAutoMakeUp; }
    void setAutoMakeUp(bool on) { mAutoMakeUp = on; }

    // Whether the blue-circle armours have respawned.
    bool getArmorState() const { return mArmorState; }
    void setArmorState(bool respawned);

    // The server second the current stage ends.
    int64_t getCurStateEndTime() const { return mCurStateEndTime; }
    void setCurStateEndTime(int64_t time) { mCurStateEndTime = time; }
    int64_t getDefenseCamp() const { return mDefenseCamp; }

    template <class ScoreList, class DoorList, class ElementList>
    void parseMsgCampWarSyncInfo(int state, int64_t timestamp, const ScoreList& scoreList, const DoorList& doorList,
                                 const ElementList& /*elementList, not used*/, int armorState, int64_t defenseCamp) {
        setState(state);
        setArmorState(armorState == 1);
        mCurStateEndTime = timestamp;
        updateCampWarScore(scoreList, true);
        updateCampWarDoor(doorList, true);
        mDefenseCamp = defenseCamp;
        dispatchEvent(LocalEvent::InfoUpdate);
    }

    void destorySpecialTowerNotify(int64_t campId, int64_t second);
    const DestoryTowerData& getDestoryTowerData() const { return mDestoryTowerData; }
    void changeTimerNotify(int64_t second);
    int64_t getChangeTime() const { return mChangeTime; }

    // Full (init) or partial: a partial one overwrites the kept factions only.
    template <class List>
    void updateCampWarScore(const List& list, bool init) {
        std::vector<CampWarScoreVo> rows;
        for (const auto& r : list) {
            rows.push_back(scoreOf(r));
        }
        applyScores(rows, init);
    }
    const std::vector<CampWarScoreVo>& getScoreList() const { return mScoreList; }
    // A faction's standing from a server record.
    template <class Record>
    static CampWarScoreVo scoreOf(const Record& r) {
        CampWarScoreVo vo;
        vo.campID = r.camp_id();
        vo.rank = r.rank();
        vo.score = r.score();
        vo.extraState = r.extra_state();
        vo.time = r.time();
        vo.campState = r.camp_state();
        return vo;
    }

    // The element's row, or null; the table is read on the first ask.
    const CampWarElementBaseVo* getElementBaseVo(int64_t id);
    // Full (init: rebuilt from the table rows) or partial (the tracked ones only).
    template <class List>
    void updateCampWarDoor(const List& list, bool init) {
        std::vector<std::pair<int64_t, bool>> rows;
        for (const auto& r : list) {
            rows.emplace_back(r.door_id(), r.is_open() == 0);
        }
        applyDoors(rows, init);
    }
    // The element as last reported, or null.
    const CampWarElementVo* getDoorVo(int64_t doorId) const;
    void setDoorVo(const CampWarElementVo& door) { mDoorList[door.id] = door; }
    // The standing element the HUD's panel shows for the stage and the own side, or null.
    const CampWarElementVo* getNowShowElementData() const;

    // Whether the own role may gather the monster template: only the defenders may, the
    // activation points always, a gate's repair point while that gate stands hurt.
    bool checkCanGather(int64_t monsterTid) const;
    // The scene monster of the repair point's gate, standing within two grid cells of the
    // gate's position while the gate stands; null otherwise.
    Livething* getDoorByGatherTid(int64_t monsterTid) const;

    template <class List>
    void updateSpecialTowerHurtList(const List& list) {
        mSpecialTowerHurtList.clear();
        for (const auto& r : list) {
            mSpecialTowerHurtList.push_back({r.camp_id(), r.hurt_num()});
        }
        dispatchEvent(LocalEvent::SpecialTowerHurtUpdate);
    }
    const std::vector<TowerHurtEntry>& getTowerHurtList() const { return mSpecialTowerHurtList; }
    // Replaces the list of that scene object; the others stay.
    template <class List>
    void updateNormalTowerHurtList(int64_t sceneId, const List& list) {
        std::vector<DoorHurtEntry> rows;
        for (const auto& r : list) {
            rows.push_back({r.camp_id(), r.player_id(), std::string(r.name()), r.hurt_num(), int(rows.size()) + 1});
        }
        mNormalTowerHurtList[sceneId] = std::move(rows);
        dispatchEvent(LocalEvent::NormlaTowerHurtUpdate);
    }
    // Empty for an object never reported.
    const std::vector<DoorHurtEntry>& getDoorHurtList(int64_t sceneId) const;
    // The own player's entry of that list, or null.
    const DoorHurtEntry* getSelfHurtVo(int64_t sceneId) const;
    void setTargetMonsterID(std::optional<int64_t> sceneId) { mTargetMonsterID = sceneId; }
    std::optional<int64_t> getTargetMonsterID() const { return mTargetMonsterID; }

    void setGudieTarget(int value);
    int getGudieTarget() const { return mGudieTarget; }

    // Replaces the score list and the players of every faction.
    template <class ScoreList, class PlayerList>
    void parseStatisticMsgData(const ScoreList& scoreList, const PlayerList& playerList) {
        updateCampWarScore(scoreList, true);
        mStatisticPlayerList.clear();
        for (const auto& r : playerList) {
            CampWarPlayerVo vo;
            vo.id = r.id();
            vo.name = std::string(r.name());
            vo.career = r.career();
            vo.campId = r.camp_id();
            vo.damage = r.damage();
            vo.treat = r.treat();
            vo.killPlayer = r.kill_player();
            vo.killArmor = r.kill_armor();
            vo.destoryTower = r.destory_tower();
            vo.destoryDoor = r.destory_door();
            vo.repairDoor = r.repair_door();
            vo.score = r.score();
            vo.mvpList.assign(r.mvp_list().begin(), r.mvp_list().end());
            mStatisticPlayerList[int(vo.campId)].push_back(std::move(vo));
        }
        dispatchEvent(LocalEvent::StatisticData);
    }
    // That faction's players in the server's order, or null when it has none.
    const std::vector<CampWarPlayerVo>* getStaticPlayerList(int campID) const;

    void setJoinState(int joinState) { mHasJoin = joinState == 1; }
    bool getHasJoin() const { return mHasJoin; }
    template <class List>
    void setAwardState(const List& list) {
        std::vector<AwardStateRecord> rows;
        for (const auto& r : list) {
            rows.push_back({r.index(), r.state()});
        }
        applyAwardStates(rows);
    }
    void updateAwardState(int index, int state);
    template <class StateList, class TitleList, class Items>
    void parseAwardInfoMsg(int state, const StateList& awardState, int rank, int64_t titleAward,
                           const TitleList& mvpTitles, const Items& attendAward, const Items& mvpAward,
                           const Items& rankAward, const Items& scoreAward) {
        namespace A = CampWarConst::AwardViewType;
        mAwardData.clear();
        mAwardTitleData.clear();
        mAwardRank = rank;
        setJoinState(state);
        setAwardState(awardState);
        mAwardTitleData[A::Attend] = titleAward == 0 ? std::vector<int64_t>{} : std::vector<int64_t>{titleAward};
        saveAward(A::Attend, attendAward);
        mAwardTitleData[A::Mvp] = std::vector<int64_t>(mvpTitles.begin(), mvpTitles.end());
        saveAward(A::Mvp, mvpAward);
        saveAward(A::Rank, rankAward);
        saveAward(A::Score, scoreAward);
        mAwardInfoLoaded = true;
        dispatchEvent(LocalEvent::AwardInfo);
    }
    // The items of a kind, higher colour first, then higher sort value.
    template <class Items>
    void saveAward(int kind, const Items& items) {
        AwardItems list;
        for (const auto& r : items) {
            list.push_back(itemOf(r));
        }
        sortAward(list);
        mAwardData[kind] = std::move(list);
    }
    const std::map<int, AwardItems>& getAwardData() const { return mAwardData; }
    // Null for a kind without titles (Rank, Score).
    const std::vector<int64_t>* getAwardTitle(int kind) const;
    std::optional<int> getAwardRank() const { return mAwardRank; }
    std::optional<int> getAwardState(int kind) const;
    // Joined, and some kind claimable.
    bool getCanGetAward() const;
    void setPlayAwardBoxHasDown(bool shown) { mHasDown = shown; }
    bool getPlayAwardBoxHasDown() const { return mHasDown; }
    void setAwardInfoLoaded(bool loaded) { mAwardInfoLoaded = loaded; }
    bool getAwardInfoLoaded() const { return mAwardInfoLoaded; }
    // The Award tab needs a joined war that has ended; a refusal toasts unless `notice` is false.
    bool canOpenAwardView(int tab, bool notice = true) const;

    // The war's first opening, server seconds; absent before the first war information, and
    // 0 or a past time once it has opened.
    std::optional<int64_t> getFirstOpenTime() const { return mFirstOpenTime; }
    void setFirstOpenTime(int64_t time) { mFirstOpenTime = time; }

private:
    void applyScores(const std::vector<CampWarScoreVo>& rows, bool init);
    void applyDoors(const std::vector<std::pair<int64_t, bool>>& rows, bool init);
    void applyAwardStates(const std::vector<AwardStateRecord>& rows);
    void setAwardFlag(bool on);
    static void sortAward(AwardItems& list);
    template <class Record>
    static std::shared_ptr<PropsVo> itemOf(const Record& r) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(r);
        return item;
    }

    int mState = CampWarConst::State::End;
    bool mArmorState = false;
    int64_t mDefenseCamp = 0;
    int64_t mCurStateEndTime = 0;
    DestoryTowerData mDestoryTowerData;
    int64_t mChangeTime = 0;
    std::vector<CampWarScoreVo> mScoreList;
    std::map<int64_t, CampWarElementVo> mDoorList;
    std::map<int, std::vector<CampWarPlayerVo>> mStatisticPlayerList;
    std::vector<TowerHurtEntry> mSpecialTowerHurtList;
    std::unordered_map<int64_t, std::vector<DoorHurtEntry>> mNormalTowerHurtList;
    bool mAutoMakeUp = false;
    int mGudieTarget = CampWarConst::GuideTarget::Init;
    std::map<int, int> mAwardState;
    std::map<int, AwardItems> mAwardData;
    std::map<int, std::vector<int64_t>> mAwardTitleData;
    std::optional<int> mAwardRank;
    std::optional<int64_t> mTargetMonsterID;

    // Kept across init.
    std::optional<std::unordered_map<int64_t, CampWarElementBaseVo>> mElementBaseVoList;
    bool mHasJoin = false;
    bool mHasDown = false;
    bool mAwardInfoLoaded = false;
    std::optional<int64_t> mFirstOpenTime;
};
