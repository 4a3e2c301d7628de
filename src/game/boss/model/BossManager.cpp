/*
 * Keeps the watched bosses with the key of their mode, saves them per player, and finds the one
 * whose revival is due first. Adding, removing or loading marks the index dirty;
 * updateLastBornWatchInfo rebuilds it only when it is dirty or a mode's manager or state version
 * has changed. The index holds dead bosses not yet announced, sorted by revival time, so a poll
 * needs only the first entry. Apart from that, the class tracks the boss whose trigger area the
 * player is in and reports changes of it.
 */
#include "game/boss/model/BossManager.h"

#include <algorithm>
#include <charconv>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/common/UserStorage.h"
#include "game/boss/model/vo/BossBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"

void BossManager::reStart() {
    mBornWatchBossDic.clear();
    mBornWatchHadTipDic.clear();
    // Cleared without BOSS_TRIGGER_CHANGE, and the saved watch list in the storage is not touched.
    mCusBossTid.reset();
    mWatchIndexDirty = true;
}

void BossManager::onAddBornWatchHandler(const std::optional<WatchParams>& params) {
    // Tests whether the values are present, not whether they are nonzero, so a mode key of 0 is
    // accepted.
    if (!params || !params->bossTid || !params->type) {
        log_error("boss关注 ，参数不合法");
        return;
    }
    // Watching a boss again just overwrites its mode, so a tid has one entry at most.
    mBornWatchBossDic[*params->bossTid] = *params->type;
    mWatchIndexDirty = true;
    saveBornWatch();
}

void BossManager::onRemoveBornWatchHandler(std::optional<int64_t> bossTid) {
    if (!bossTid) {
        log_error("boss取消关注 ，bossTid 为空 ");
        return;
    }
    mBornWatchBossDic.erase(*bossTid);
    mWatchIndexDirty = true;
    saveBornWatch();
}

std::string BossManager::storageKey() const {
    // The key contains the player's ID, so the role data must be loaded before the list is read or
    // saved.
    return "BOSS" + std::to_string(ctx().modules().get<RoleManager>().getRoleBaseVo().getID());
}

void BossManager::saveBornWatch() {
    UserStorage& storage = ctx().game().userStorage();
    storage.setValueStr(storageKey(), encodeWatchList(mBornWatchBossDic));
    storage.saveUserDefault();
}

void BossManager::initBossBornWatch() {
    const std::optional<std::string> text = ctx().game().userStorage().getValueStr(storageKey());
    bool malformed = false;
    // Entries that could be read are kept even when others are malformed. Nothing saved gives an
    // empty list, which replaces the one in memory.
    mBornWatchBossDic = text ? decodeWatchList(*text, &malformed) : std::map<int64_t, int>{};
    mWatchIndexDirty = true;
    if (malformed) {
        log_error("boss关注 ，保存的列表无法读取: ", *text);
    }
}

// Bosses 101 in mode 2 and 205 in mode 0 give "{[101]=2,[205]=0}", and an empty list gives "{}".
// decodeWatchList reads this form, so the two must change together.
std::string BossManager::encodeWatchList(const std::map<int64_t, int>& watch) {
    std::string out = "{";
    bool first = true;
    for (const auto& [tid, mode] : watch) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '[' + std::to_string(tid) + "]=" + std::to_string(mode);
    }
    return out + '}';
}

namespace {

// Reads a run of decimal digits (a leading minus allowed) as a whole number.
template <class T>
bool readNumber(std::string_view text, T& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" fails on its rest, and a number too large for the type
    // fails on the error code.
    return ec == std::errc{} && end == text.data() + text.size();
}

// One entry "[tid]=mode".
bool readEntry(std::string_view entry, int64_t& tid, int& mode) {
    if (entry.size() < 4 || entry.front() != '[') {
        return false;
    }
    const size_t close = entry.find("]=");
    if (close == std::string_view::npos) {
        return false;
    }
    // In "[101]=2" the "]=" is found at 4, so the tid is the 3 characters from 1 and the mode
    // starts at 6. The leading bracket keeps the position at 1 or more, so the length cannot go
    // below zero.
    return readNumber(entry.substr(1, close - 1), tid) && readNumber(entry.substr(close + 2), mode);
}

} // namespace

std::map<int64_t, int> BossManager::decodeWatchList(std::string_view text, bool* malformed) {
    std::map<int64_t, int> out;
    bool bad = false;
    if (text.empty()) {
        return out;
    }
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        bad = true;
    } else {
        std::string_view body = text.substr(1, text.size() - 2);
        while (!body.empty()) {
            const size_t comma = body.find(',');
            const std::string_view entry = body.substr(0, comma);
            int64_t tid = 0;
            int mode = 0;
            if (readEntry(entry, tid, mode)) {
                out[tid] = mode;
            } else {
                // A bad entry is skipped and only reported through the flag; reading goes on after
                // the next comma.
                bad = true;
            }
            if (comma == std::string_view::npos) {
                break;
            }
            body.remove_prefix(comma + 1);
        }
    }
    if (malformed) {
        *malformed = bad;
    }
    return out;
}

bool BossManager::isWatchIndexFresh() const {
    if (mWatchIndexDirty) {
        return false;
    }
    for (const WatchSource& s : mWatchSources) {
        // Catches a manager that has appeared, gone or been replaced since the index was built.
        if (modeStates(s.mode) != s.manager) {
            return false;
        }
        // The token tells a new manager at the same address from the old one; it is tested before
        // the version is read through the pointer.
        if (s.manager != nullptr && (s.token.expired() || s.manager->getBossStateVersion() != s.version)) {
            return false;
        }
    }
    return true;
}

// Asks each watched boss's manager for its revival time and notes every manager used, with its
// version, for the later freshness check.
void BossManager::rebuildWatchIndex() {
    mWatchIndex.clear();
    mWatchSources.clear();
    auto sourceOf = [&](int mode) -> const WatchSource& {
        for (const WatchSource& s : mWatchSources) {
            if (s.mode == mode) {
                return s;
            }
        }
        const IBossModeStates* manager = modeStates(mode);
        // A mode without a manager is recorded as well, with null, so that its manager turning up
        // later makes the index stale. The returned reference holds only until the next source is
        // added.
        return mWatchSources.emplace_back(WatchSource{mode, manager, manager ? manager->lifetimeToken() : LifetimeToken(),
                                                      manager ? manager->getBossStateVersion() : 0});
    };
    for (const auto& [tid, mode] : mBornWatchBossDic) {
        const WatchSource& source = sourceOf(mode);
        // An entry whose mode has no manager is kept in the list but never announced.
        if (source.manager == nullptr) {
            continue;
        }
        const int64_t reliveTime = source.manager->getBossStateCd(tid);
        if (reliveTime <= 0) {
            // Alive: its next death can be announced again.
            mBornWatchHadTipDic.erase(tid);
        } else if (!hadBornWatchTip(tid)) {
            // A boss already announced for this death stays out of the index until it has been
            // seen alive.
            mWatchIndex.push_back({tid, reliveTime, mode});
        }
    }
    // By revival time, and by tid among equal times.
    std::sort(mWatchIndex.begin(), mWatchIndex.end(), [](const WatchEntry& a, const WatchEntry& b) {
        return a.reliveTime != b.reliveTime ? a.reliveTime < b.reliveTime : a.tid < b.tid;
    });
    mWatchIndexDirty = false;
}

std::optional<BossManager::WatchCandidate> BossManager::updateLastBornWatchInfo() {
    // A revival time already past gives a negative difference and still qualifies, so an overdue
    // boss is returned for as long as it heads the index.
    const int64_t now = ctx().gameManager().getClientTime();
    if (!isWatchIndexFresh()) {
        rebuildWatchIndex();
    }
    // The index is in revival order: the first entry is the one due first.
    if (mWatchIndex.empty() || mWatchIndex.front().reliveTime - now > kWatchLeadSeconds) {
        return std::nullopt;
    }
    const WatchEntry& first = mWatchIndex.front();
    return WatchCandidate{first.tid, first.mode, first.reliveTime};
}

// Goes from the mode's manager to the boss record to its scene's config; a gap at any step gives
// no name.
std::optional<std::string> BossManager::getSceneName(int64_t bossTid, int modeKey) const {
    const IBossModeStates* manager = modeStates(modeKey);
    const BossBaseVo* vo = manager ? manager->getBossBaseVo(bossTid) : nullptr;
    if (vo == nullptr) {
        return std::nullopt;
    }
    const auto* scene = ctx().modules().get<SceneManager>().getSceneConfigDataByTid(vo->getSceneTid());
    if (scene == nullptr) {
        return std::nullopt;
    }
    return scene->name;
}

std::optional<std::string> BossManager::getBossName(int64_t bossTid) const {
    const MonsterBaseVo* monster = ctx().modules().get<SceneManager>().getMonsterBaseDataByTid(bossTid);
    if (monster == nullptr) {
        return std::nullopt;
    }
    return monster->getName();
}

void BossManager::updateBossTidForTrigger(int64_t bossTid) {
    // An empty trigger never equals a tid, so the first boss entered is always announced, while
    // repeats of the same one raise no event.
    if (mCusBossTid == bossTid) {
        return;
    }
    mCusBossTid = bossTid;
    dispatchEvent(LocalEvent::BOSS_TRIGGER_CHANGE, mCusBossTid);
}

void BossManager::leaveBossTidForTrigger(std::optional<int64_t> bossTid) {
    // A late leave must not clear a newer trigger: after entering 7 and then 8, leaving 7 changes
    // nothing.
    if (mCusBossTid != bossTid) {
        return;
    }
    mCusBossTid.reset();
    // Carries the boss that was left, whereas the event on entering carries the new one; the
    // member is already empty by now.
    dispatchEvent(LocalEvent::BOSS_TRIGGER_CHANGE, bossTid);
}
