/*
 * Turns the server's replies into data the windows can draw. Each parse method stamps the reply
 * time, builds the new value, stores it and then dispatches its update event, so a listener that
 * reads during the dispatch finds the new data. Lists for a single camp are keyed by camp, step
 * members by camp and step together. The list getters do not look at age: they return what is
 * stored, and the caller checks the matching HasInvalid method first.
 */
#include "game/campLand/model/CampLandInformationManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/role/model/RoleManager.h"

namespace {
using CampLandInformationE = CampLandInformationManager::LocalEvent;
constexpr auto& kTotalKeys = CampLandConst::LandInformationTotalListKey;
} // namespace

int64_t CampLandInformationManager::LandTotal::count(int64_t camp, int64_t key) const {
    auto it = list.find(camp);
    if (it == list.end()) {
        return 0;
    }
    for (size_t i = 0; i < kTotalKeys.size(); ++i) {
        if (kTotalKeys[i] == key) {
            return it->second[i];
        }
    }
    return 0;
}

int64_t CampLandInformationManager::now() const { return ctx().game().getTimer(); }

// An empty time means no reply was parsed yet and counts as expired. The limit is exclusive: a
// reply parsed at 10000 is valid at 12999 and expired at 13000.
bool CampLandInformationManager::isValid(std::optional<int64_t> time) const {
    return time && now() - *time < InvalidTime;
}

void CampLandInformationManager::parseLandTotalMsg(const Head& head, const std::vector<CampKvs>& list) {
    mLandTotalTime = now();
    LandTotal total;
    // Assigns the base part only; the list is filled by the loop below.
    static_cast<Head&>(total) = head;
    for (const CampKvs& camp : list) {
        LandCounts counts{};
        for (size_t i = 0; i < kTotalKeys.size(); ++i) {
            // The first entry of a key counts.
            auto it = std::find_if(camp.list.begin(), camp.list.end(),
                                   [&](const KvEntry& kv) { return kv.key == kTotalKeys[i]; });
            counts[i] = it == camp.list.end() ? 0 : it->value;
        }
        // A camp that appears twice in the reply keeps its later counts.
        total.list[camp.camp] = counts;
    }
    mLandTotal = std::move(total);
    dispatchEvent(CampLandInformationE::LandTotalInfoUpdate);
}

void CampLandInformationManager::parseLandSingleMsg(int64_t campId, const std::vector<LandDetailIn>& list) {
    mLandSingleTime[campId] = now();
    CampLandManager& land = ctx().modules().get<CampLandManager>();
    std::vector<LandRow> rows;
    for (const LandDetailIn& in : list) {
        const bool held = std::any_of(in.postStates.begin(), in.postStates.end(), [](int64_t s) {
            return s == CampLandConst::PostState::Living || s == CampLandConst::PostState::Opening;
        });
        // A land with no post in either state gets no row, and neither does one whose post list is
        // empty.
        if (!held) {
            continue;
        }
        LandRow row{in.land_id, in.land_lv, 0, {}, in.player_name};
        // A station the table lacks keeps an empty name and no size.
        if (const StationVo* vo = land.getStationVo(in.land_id)) {
            row.scope = vo->getScope();
            row.name = std::string(vo->getName());
        }
        rows.push_back(std::move(row));
    }
    mLandSingle[campId] = std::move(rows);
    dispatchEvent(CampLandInformationE::LandSingleInfoUpdate);
}

// Sorts the cached rows in place by scope, then by level, and raises no event. A sort type other
// than Up acts as Down.
void CampLandInformationManager::sortLandSingleList(int64_t campId, int sortType1, int sortType2) {
    auto it = mLandSingle.find(campId);
    if (it == mLandSingle.end()) {
        return;
    }
    const bool smallFirst = sortType1 == SortType::Up;
    const bool lowFirst = sortType2 == SortType::Up;
    std::stable_sort(it->second.begin(), it->second.end(), [&](const LandRow& a, const LandRow& b) {
        // Rows without a size come after every sized row, in either order.
        const bool aSized = a.scope > 0;
        const bool bSized = b.scope > 0;
        if (aSized != bSized) {
            return aSized;
        }
        if (aSized && a.scope != b.scope) {
            // A larger scope number is a smaller land, so scopes 1, 3, 2 become 3, 2, 1 for
            // smallFirst.
            return smallFirst ? a.scope > b.scope : a.scope < b.scope;
        }
        return lowFirst ? a.land_lv < b.land_lv : a.land_lv > b.land_lv;
    });
}

// Null means no reply for this camp was stored; a reply without held lands gives an empty list.
// The pointer refers to the cache itself, so a later parse or sort changes what it shows.
const std::vector<CampLandInformationManager::LandRow>* CampLandInformationManager::getLandSingleList(
    int64_t campId) const {
    auto it = mLandSingle.find(campId);
    return it == mLandSingle.end() ? nullptr : &it->second;
}

// Turns the reply from camp → keys into key → camps. If camps 1 and 2 both send key 5, keyList
// gets 5 once and list[5] holds two entries.
void CampLandInformationManager::parsePowerTotalMsg(const Head& head, const std::vector<CampKvs>& list) {
    mPowerTotalTime = now();
    PowerTotal total;
    static_cast<Head&>(total) = head;
    for (const CampKvs& camp : list) {
        for (const KvEntry& kv : camp.list) {
            auto [it, isNew] = total.list.try_emplace(kv.key);
            if (isNew) {
                total.keyList.push_back(kv.key);
            }
            // A key repeated within one camp keeps its last entry.
            it->second[camp.camp] = kv;
        }
    }
    std::sort(total.keyList.begin(), total.keyList.end(), std::greater<>());
    mPowerTotal = std::move(total);
    dispatchEvent(CampLandInformationE::PowerTotalInfoUpdate);
}

void CampLandInformationManager::parsePowerSingleMsg(int64_t campId, std::vector<StepEntry> list) {
    mPowerSingleTime[campId] = now();
    std::stable_sort(list.begin(), list.end(),
                     [](const StepEntry& a, const StepEntry& b) { return a.step_id > b.step_id; });
    mPowerSingle[campId] = std::move(list);
    dispatchEvent(CampLandInformationE::PowerSingleInfoUpdate);
}

const std::vector<CampLandInformationManager::StepEntry>* CampLandInformationManager::getPowerSingleList(
    int64_t campId) const {
    auto it = mPowerSingle.find(campId);
    return it == mPowerSingle.end() ? nullptr : &it->second;
}

void CampLandInformationManager::parsePowerSingleStepList(int64_t campId, int64_t stepId, std::vector<Member> list) {
    mStepTime[{campId, stepId}] = now();
    const RoleManager* role = ctx().modules().find<RoleManager>();
    // An own id of 0 means the role is not known yet, and the search below then matches nobody.
    const int64_t own = role && role->getRoleBaseVoPtr() ? role->getRoleBaseVoPtr()->getID() : 0;
    // The last match counts; the others keep the server's order.
    auto it = std::find_if(list.rbegin(), list.rend(), [&](const Member& m) { return own != 0 && m.player_id == own; });
    if (it != list.rend()) {
        // A reverse iterator's base lies one element past it, so stepping once first yields a
        // forward iterator to the same member.
        auto pos = std::next(it).base();
        // Moves the own member to the front and shifts those before it back by one: A, B, own, C
        // becomes own, A, B, C.
        std::rotate(list.begin(), pos, std::next(pos));
    }
    mSteps[{campId, stepId}] = std::move(list);
    dispatchEvent(CampLandInformationE::PowerSingleInfoStepUpdate);
}

const std::vector<CampLandInformationManager::Member>* CampLandInformationManager::getPowerSingleStepList(
    int64_t campId, int64_t stepId) const {
    auto it = mSteps.find({campId, stepId});
    return it == mSteps.end() ? nullptr : &it->second;
}
