/*
 * Stores the faction war's reports and answers questions about them. The header's templates turn
 * protocol records into plain rows; the apply methods merge these into the kept lists and then
 * raise events, so a listener reads data already updated. A full report rebuilds a list, while a
 * partial one changes only entries already kept and so has no effect on an empty list. A full sync
 * stores the stage and armour state first: a StateChange handler still sees the previous end time,
 * scores and gates, and InfoUpdate marks the point where all are in place.
 */
#include "game/campWar/model/CampWarManager.h"

#include <algorithm>
#include <cmath>

#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/message/Message.h"
#include "game/reward/RewardConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

constexpr int64_t kAwardRefusedText = 20045;

} // namespace

CampWarManager::CampWarManager(AppContext& ctx) : Model(ctx) { init(); }

CampWarManager::~CampWarManager() = default;

// The constructor and reset share this, so a new field that belongs to one war needs its line
// here. Views that stay open are not told and must read the values again.
void CampWarManager::init() {
    mState = CampWarConst::State::End;
    mArmorState = false;
    mDefenseCamp = 0;
    mCurStateEndTime = 0;
    mDestoryTowerData = {};
    mChangeTime = 0;
    mScoreList.clear();
    mDoorList.clear();
    mStatisticPlayerList.clear();
    mSpecialTowerHurtList.clear();
    mNormalTowerHurtList.clear();
    mAutoMakeUp = false;
    mGudieTarget = CampWarConst::GuideTarget::Init;
    mAwardState.clear();
    mAwardData.clear();
    mAwardTitleData.clear();
    mAwardRank.reset();
    mTargetMonsterID.reset();
}

// A repeated stage returns early and leaves the tower hurt list intact. The faction flag is on for
// Ready and Step_1 alone, so moving from Step_1 to Step_2 turns it off although the war goes on.
void CampWarManager::setState(int state) {
    if (state == mState) {
        return;
    }
    mState = state;
    ctx().modules().get<CampManager>().setFlagValue(
        CampConst::FlagKey::CampWar, state == CampWarConst::State::Ready || state == CampWarConst::State::Step_1);
    mSpecialTowerHurtList.clear();
    dispatchEvent(LocalEvent::SpecialTowerHurtUpdate);
    dispatchEvent(LocalEvent::StateChange);
}

void CampWarManager::setArmorState(bool respawned) {
    if (respawned == mArmorState) {
        return;
    }
    mArmorState = respawned;
    dispatchEvent(LocalEvent::ArmorStateChange);
}

// The notice carries a duration, which is turned into an end time on the client clock: 10 seconds
// received at client second 1000 are kept as 1010. The stage end time is in server seconds, so the
// two must not be compared directly.
void CampWarManager::destorySpecialTowerNotify(int64_t campId, int64_t second) {
    mDestoryTowerData = {campId, ctx().modules().get<GameManager>().getClientTime() + second};
    dispatchEvent(LocalEvent::DestoryTowerNotify);
}

void CampWarManager::changeTimerNotify(int64_t second) {
    mChangeTime = ctx().modules().get<GameManager>().getClientTime() + second;
    dispatchEvent(LocalEvent::ChangeTime);
}

// A partial update sorts from the order already kept, so ties favour the earlier place: with A at
// 50 and B at 40, B rising to 50 stays below A.
void CampWarManager::applyScores(const std::vector<CampWarScoreVo>& rows, bool init) {
    if (init) {
        mScoreList = rows;
    } else {
        for (CampWarScoreVo& kept : mScoreList) {
            for (const CampWarScoreVo& r : rows) {
                if (r.campID == kept.campID) {
                    // scoreOf never fills extraTime, so copying the whole row would reset the kept
                    // value to its default.
                    const int64_t extraTime = kept.extraTime;
                    kept = r;
                    kept.extraTime = extraTime;
                }
            }
        }
    }
    // Stable, so that equal scores keep the server's order.
    std::stable_sort(mScoreList.begin(), mScoreList.end(),
                     [](const CampWarScoreVo& a, const CampWarScoreVo& b) { return a.score > b.score; });
    dispatchEvent(LocalEvent::ScoreListUpdate);
}

const CampWarElementVo* CampWarManager::getDoorVo(int64_t doorId) const {
    auto it = mDoorList.find(doorId);
    return it == mDoorList.end() ? nullptr : &it->second;
}

// Rows whose key is not a number are left out. The table is never rebuilt once loaded, so a
// returned pointer stays valid as long as the manager lives.
const CampWarElementBaseVo* CampWarManager::getElementBaseVo(int64_t id) {
    if (!mElementBaseVoList) {
        std::unordered_map<int64_t, CampWarElementBaseVo> list;
        ConfigManager::forEachRow("camp_war_monster", [&list](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (auto n = key.asNumber()) {
                list.insert_or_assign(*n, CampWarElementBaseVo(*n, row));
            }
        });
        mElementBaseVoList = std::move(list);
    }
    auto it = mElementBaseVoList->find(id);
    return it == mElementBaseVoList->end() ? nullptr : &it->second;
}

// Each partial report shifts isAlive into preIsAlive before storing the new value. A gate at
// true/true (isAlive/preIsAlive) that falls becomes false/true, the next report of it standing
// gives true/false, and one more gives true/true. An id listed twice in one partial report shifts
// twice.
void CampWarManager::applyDoors(const std::vector<std::pair<int64_t, bool>>& rows, bool init) {
    if (init) {
        // Clearing the map ends the life of every pointer handed out by getDoorVo and
        // getNowShowElementData. Partial reports change the entries in place and keep those
        // pointers valid.
        mDoorList.clear();
        for (auto [id, standing] : rows) {
            const CampWarElementBaseVo* base = getElementBaseVo(id);
            if (!base) {
                log_warn("faction war: element ", id, " has no row in camp_war_monster, skipped");
                continue;
            }
            CampWarElementVo vo;
            vo.setBaseVo(*base);
            vo.isAlive = standing;
            // A full report has no earlier value to compare with, so both flags start alike and a
            // standing gate counts at once.
            vo.preIsAlive = standing;
            mDoorList[id] = std::move(vo);
        }
    } else {
        for (auto [id, standing] : rows) {
            auto it = mDoorList.find(id);
            if (it != mDoorList.end()) {
                it->second.preIsAlive = it->second.isAlive;
                it->second.isAlive = standing;
            }
        }
    }
    dispatchEvent(LocalEvent::DoorListUpdate);
}

// Among the standing elements that qualify, the lowest sort value wins; on a tie the lower id
// stays, because the map runs in id order and the comparison is strict. In Step_1 a role of side 2
// sees elements of camps 2, 0 and 4, but not those of 1 or 3.
const CampWarElementVo* CampWarManager::getNowShowElementData() const {
    namespace S = CampWarConst::State;
    const int64_t own = ctx().modules().get<RoleManager>().getRoleBaseVo().getBattleCamp();
    const CampWarElementVo* shown = nullptr;
    for (const auto& [id, vo] : mDoorList) {
        if (!vo.isAlive) {
            continue;
        }
        bool qualifies = false;
        switch (mState) {
        case S::Step_2: qualifies = true; break;
        case S::Step_1: qualifies = vo.camp == own || vo.camp == 0 || vo.camp == CampWarConst::WarCamp::Camp_4; break;
        default: break; // Ready, End and unknown stages show nothing
        }
        if (qualifies && (!shown || vo.sort < shown->sort)) {
            shown = &vo;
        }
    }
    return shown;
}

bool CampWarManager::checkCanGather(int64_t monsterTid) const {
    if (ctx().modules().get<RoleManager>().getRoleBaseVo().getBattleCamp() != CampWarConst::WarCamp::Camp_4) {
        return false;
    }
    if (monsterTid == LivethingConst::Monster_2007 || monsterTid == LivethingConst::Monster_2012) {
        return true;
    }
    if (monsterTid == LivethingConst::Monster_2006 || monsterTid == LivethingConst::Monster_2011) {
        // The gate's health is read from its scene monster, so a gate that has fallen, is not
        // tracked or has no matching monster in the scene cannot be repaired.
        const Livething* door = getDoorByGatherTid(monsterTid);
        return door && !door->getVo().isFullHp();
    }
    return false;
}

// Maps the repair point to its gate, then searches the scene's monsters for the gate's own
// template. The result is borrowed from the scene, so use it at once and do not store it.
Livething* CampWarManager::getDoorByGatherTid(int64_t monsterTid) const {
    int64_t doorId = 0;
    if (monsterTid == LivethingConst::Monster_2006) {
        doorId = CampWarConst::DoorID::ID_4;
    } else if (monsterTid == LivethingConst::Monster_2011) {
        doorId = CampWarConst::DoorID::ID_5;
    } else {
        return nullptr;
    }
    const CampWarElementVo* door = getDoorVo(doorId);
    if (!door || !door->isAlive) {
        return nullptr;
    }
    for (const auto& [id, thing] : ctx().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::Monster)) {
        if (!thing->getVoPtr() || thing->getVo().getTid() != door->monTid) {
            continue;
        }
        const engine::Vector3& p = thing->getPosition();
        // The table's posX and posY lie on the scene's x and z axes; height is ignored. An offset
        // of 3 and 4 gives a distance of 5, which must be strictly below two grid lengths. The
        // check keeps a monster of the same template elsewhere from being taken for the gate.
        if (std::hypot(p.x - double(door->posX), p.z - double(door->posY)) < 2 * GridConsts::GridLength) {
            return thing.get();
        }
    }
    return nullptr;
}

const std::vector<DoorHurtEntry>& CampWarManager::getDoorHurtList(int64_t sceneId) const {
    // A static empty list gives callers a valid reference without adding an entry for an unknown
    // object.
    static const std::vector<DoorHurtEntry> kNone;
    auto it = mNormalTowerHurtList.find(sceneId);
    return it == mNormalTowerHurtList.end() ? kNone : it->second;
}

const DoorHurtEntry* CampWarManager::getSelfHurtVo(int64_t sceneId) const {
    const int64_t own = ctx().modules().get<RoleManager>().getRoleBaseVo().getID();
    for (const DoorHurtEntry& e : getDoorHurtList(sceneId)) {
        if (e.playerId == own) {
            return &e;
        }
    }
    return nullptr;
}

// The value is stored before the event, so a listener can read it back, and setting the same
// target again stays silent.
void CampWarManager::setGudieTarget(int value) {
    if (value == mGudieTarget) {
        return;
    }
    mGudieTarget = value;
    dispatchEvent(LocalEvent::GuideTargetChange);
}

// An empty list is reported as null too, so a non-null result has at least one player. The next
// statistics message invalidates the pointer.
const std::vector<CampWarPlayerVo>* CampWarManager::getStaticPlayerList(int campID) const {
    auto it = mStatisticPlayerList.find(campID);
    return it == mStatisticPlayerList.end() || it->second.empty() ? nullptr : &it->second;
}

void CampWarManager::setAwardFlag(bool on) {
    ctx().modules().get<CampManager>().setFlagValue(CampConst::FlagKey::CampWarAward, on);
}

// The flag is worked out from the given rows alone, whereas updateAwardState receives a single
// entry and has to scan all kept kinds. The flag is set even when no state changed; the event is
// raised once, with all changed kinds together.
void CampWarManager::applyAwardStates(const std::vector<AwardStateRecord>& rows) {
    std::vector<int> changed;
    bool anyCan = false;
    for (const AwardStateRecord& r : rows) {
        auto it = mAwardState.find(r.index);
        if (it == mAwardState.end() || it->second != r.state) {
            changed.push_back(r.index);
        }
        mAwardState[r.index] = r.state;
        anyCan = anyCan || r.state == RewardConst::AwardState::Can;
    }
    setAwardFlag(anyCan);
    if (!changed.empty()) {
        dispatchEvent(LocalEvent::AwardStateChange, changed);
    }
}

void CampWarManager::updateAwardState(int index, int state) {
    auto it = mAwardState.find(index);
    const bool changed = it == mAwardState.end() || it->second != state;
    // Stored before the scan, so that claiming the last claimable kind turns the flag off.
    mAwardState[index] = state;
    bool anyCan = false;
    for (const auto& [kind, s] : mAwardState) {
        anyCan = anyCan || s == RewardConst::AwardState::Can;
    }
    setAwardFlag(anyCan);
    if (changed) {
        dispatchEvent(LocalEvent::AwardStateChange, std::vector<int>{index});
    }
}

// Items equal in both colour and sort value keep the order in which the server sent them.
void CampWarManager::sortAward(AwardItems& list) {
    std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<PropsVo>& a, const std::shared_ptr<PropsVo>& b) {
        if (a->getColor() != b->getColor()) {
            return a->getColor() > b->getColor();
        }
        return a->getSort() > b->getSort();
    });
}

const std::vector<int64_t>* CampWarManager::getAwardTitle(int kind) const {
    auto it = mAwardTitleData.find(kind);
    return it == mAwardTitleData.end() ? nullptr : &it->second;
}

// An empty result means no state was received for the kind, which differs from a received state of
// 0.
std::optional<int> CampWarManager::getAwardState(int kind) const {
    auto it = mAwardState.find(kind);
    return it == mAwardState.end() ? std::nullopt : std::optional<int>(it->second);
}

// The joined flag survives init but the states do not, so after a reset this is false until new
// states arrive.
bool CampWarManager::getCanGetAward() const {
    if (!mHasJoin) {
        return false;
    }
    for (const auto& [kind, s] : mAwardState) {
        if (s == RewardConst::AwardState::Can) {
            return true;
        }
    }
    return false;
}

bool CampWarManager::canOpenAwardView(int tab, bool notice) const {
    if (tab != CampWarConst::StatisticViewTab::Award) {
        return true;
    }
    // End is also the stage before any report, so a joined player passes this check then too.
    if (!mHasJoin || mState != CampWarConst::State::End) {
        if (notice) {
            ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kAwardRefusedText));
        }
        return false;
    }
    return true;
}
