#include "game/camp/model/CampBossManager.h"

#include <algorithm>
#include <utility>

#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"

void CampBossManager::setBossStateInfo(BossState state, int64_t finishTime) {
    if (state == mState) {
        return;
    }
    mState = state;
    mFinishTime = finishTime;
    ctx().modules().get<CampManager>().setFlagValue(CampConst::FlagKey::CampBoss, state == BossState::LIVING);
    dispatchEvent(LocalEvent::BOSS_STATE_CHANGE);
}

// A new list starts from nothing: ranks beyond its last band take its fallback, not the
// value an earlier, longer list gave them. Each band is kept by its last rank.
void CampBossManager::parseProfitAdd(const std::vector<DropBand>& dropRate) {
    mProfitAdd.clear();
    for (const DropBand& band : dropRate) {
        mProfitAdd[band.key] = band.value;
        mProfitFallback = band.value;
    }
}

void CampBossManager::updateCampHurtInfo(int campId, int64_t maxHp, int64_t lossHp) {
    const CampHurt entry{campId, maxHp, lossHp};
    auto it = std::find_if(mCampHurts.begin(), mCampHurts.end(),
                           [campId](const CampHurt& h) { return h.campId == campId; });
    if (it != mCampHurts.end()) {
        *it = entry;
    } else {
        mCampHurts.push_back(entry);
    }
    std::stable_sort(mCampHurts.begin(), mCampHurts.end(),
                     [](const CampHurt& a, const CampHurt& b) { return a.cusHp > b.cusHp; });
    // Before any damage the own faction is listed first.
    const bool noDamage =
        std::all_of(mCampHurts.begin(), mCampHurts.end(), [](const CampHurt& h) { return h.cusHp == 0; });
    if (noDamage) {
        const int64_t own = ctx().modules().get<RoleManager>().getRoleBaseVo().getCampId();
        auto mine = std::find_if(mCampHurts.begin(), mCampHurts.end(),
                                 [own](const CampHurt& h) { return h.campId == own; });
        if (mine != mCampHurts.end()) {
            std::rotate(mCampHurts.begin(), mine, mine + 1);
        }
    }
    dispatchEvent(LocalEvent::CAMP_RANK_CHANGE);
}

namespace {
std::vector<CampBossHurtVo> toVos(const std::vector<CampBossHurtRecord>& ranks) {
    std::vector<CampBossHurtVo> list;
    list.reserve(ranks.size());
    for (const CampBossHurtRecord& r : ranks) {
        list.emplace_back(r);
    }
    return list;
}
} // namespace

void CampBossManager::parseSimplePlayerHurtInfo(const std::vector<CampBossHurtRecord>& ranks) {
    mSimpleList = toVos(ranks);
    dispatchEvent(LocalEvent::PLAYER_RANK_CHANGE);
}

void CampBossManager::parseMyHurtInfo(const CampBossHurtRecord& my) {
    mMyHurt = CampBossHurtVo(my);
    dispatchEvent(LocalEvent::MY_RANK_CHANGE);
}

void CampBossManager::parseRankDetailMsg(const std::vector<CampBossHurtRecord>& ranks, int64_t awardId) {
    mDetailAwardId = awardId;
    mDetailAwards.reset();
    mRankList = toVos(ranks);
    dispatchEvent(LocalEvent::DETAIL_RANK_UPDATE);
}

void CampBossManager::parseInspireInfoMsg(int64_t hurtRate, int64_t curHurtRate, int64_t time, int64_t cast) {
    mInspire = InspireInfo{hurtRate, curHurtRate, time, cast};
    setHurtRate(hurtRate);
    dispatchEvent(LocalEvent::INSPIRE_CHANGE);
}

void CampBossManager::setHurtRate(int64_t rate) {
    if (mHurtRate == rate) {
        return;
    }
    mHurtRate = rate;
    dispatchEvent(LocalEvent::HURT_RATE_CHANGE);
}

void CampBossManager::parseResultMsg(int res, int campRank, int64_t useTime, int64_t awardRate, int64_t hurt,
                                     int64_t hurtRank, std::vector<PropsProtocol::pt_bag_props> awards) {
    setBossCompleteState(res == 1);
    std::stable_sort(awards.begin(), awards.end(),
                     [](const PropsProtocol::pt_bag_props& a, const PropsProtocol::pt_bag_props& b) {
                         return a.color() > b.color();
                     });
    mResult = ResultInfo{campRank, useTime, awardRate, hurt, hurtRank, std::move(awards)};
    dispatchEvent(LocalEvent::SUCCESS_COMPLETE);
}

void CampBossManager::setBossCompleteState(bool isWin) {
    if (isWin == mIsWin) {
        return;
    }
    mIsWin = isWin;
    dispatchEvent(LocalEvent::COMPLETE_STATE_CHANGE);
}

void CampBossManager::setNoticeTime(int64_t time) {
    mNoticeTime = time;
    dispatchEvent(LocalEvent::NOTICE_TIME_CHANGE);
}

void CampBossManager::reset() {
    mState = BossState::FINISH;
    mCampHurts.clear();
    mSimpleList.clear();
    mMyHurt.reset();
    mRankList.clear();
    mDetailAwardId = 0;
    mDetailAwards.reset();
    mInspire.reset();
    mIsWin = true;
}

bool CampBossManager::isCampBossState() const {
    const auto* sceneType = ctx().modules().find<SceneTypeManager>();
    return mState == BossState::LIVING && sceneType && sceneType->isInSelfCampScene();
}

int64_t CampBossManager::getFinishTime() const { return mState == BossState::LIVING ? mFinishTime : 0; }

const CampBossManager::PropsList& CampBossManager::getDetailAwardList() {
    if (!mDetailAwards) {
        if (mDetailAwardId <= 0) {
            static const PropsList kEmpty;
            return kEmpty;
        }
        mDetailAwards = ctx().modules().get<RewardPackageManager>().getPropsVoListById(mDetailAwardId);
    }
    return *mDetailAwards;
}

int64_t CampBossManager::getProfitAddByRank(int rank) const {
    const auto it = rank >= 1 ? mProfitAdd.lower_bound(rank) : mProfitAdd.end();
    return it != mProfitAdd.end() ? it->second : mProfitFallback;
}
