/*
 * Turns the server's weapon, stone and fight messages into the state of one weapon hand. Each
 * parse method stores its data, then recomputes what depends on it and raises an event for the
 * views. The slots join each configured weapon to its owned record and current rows, and both the
 * attribute sums and the red-point sets are worked out from them. They hold pointers into the
 * owned map, so refreshSlots has to follow every change to that map before anything else is
 * computed.
 */
#include "game/figure/model/GrowWeaponManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/role/model/RoleManager.h"
#include "pt.pb.h"

GrowWeaponManager::GrowWeaponManager(AppContext& ctx, std::string_view tablePrefix)
    : Model(ctx), GrowWeaponTables(tablePrefix) {
    mWeaponBaseList.reserve(getWeaponBaseDic().size());
    for (const auto& [tid, weapon] : getWeaponBaseDic()) {
        mWeaponBaseList.push_back(&weapon);
    }
    for (const auto& [pos, hole] : getSpiritPosBaseDic()) {
        // Positions outside 1 to 6 are dropped here, so they never raise a red point.
        if (pos >= 1 && pos <= FigureConst::SPIRIT_POS_COUNT) {
            mHoles.push_back({int(pos), hole.getZhuansheng(), {hole.getStoneSet().begin(), hole.getStoneSet().end()}});
        }
    }
    refreshSlots();
}

// Rebuilds every slot from the owned map. A weapon that is not owned keeps null for its record and
// both rows; an owned one can still have a null row when the tables lack its level or star, so
// users of a slot test each pointer.
void GrowWeaponManager::refreshSlots() {
    mSlots.clear();
    for (const auto& [tid, base] : getWeaponBaseDic()) {
        Slot& s = mSlots.emplace_back();
        s.base = &base;
        if (auto it = mWeaponDic.find(tid); it != mWeaponDic.end()) {
            s.owned = &it->second;
            s.lv = getLvUpBaseVoByTidAndLv(tid, it->second.getLevel());
            s.star = getStarUpBaseVoByTidAndStar(tid, it->second.getStar());
        }
    }
}

int GrowWeaponManager::career() const { return ctx().modules().get<RoleManager>().getRoleBaseVo().getCareer(); }

const BagManager& GrowWeaponManager::bag() const { return ctx().modules().get<BagManager>(); }

static int64_t rebirthLevel(AppContext& ctx) {
    return ctx.modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
}

std::optional<int64_t> GrowWeaponManager::getSpiritByPos(int pos) const {
    auto it = mSpiritDic.find(pos);
    return it == mSpiritDic.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

bool GrowWeaponManager::storeWeapon(const pt::pt_grow_weapon& skin, std::string_view packet) {
    const WeaponBaseVo* base = getWeaponBaseVoByTid(skin.tid());
    if (!base) {
        log_warn(std::string(packet) + ": weapon " + std::to_string(skin.tid()) + " has no row, skipped");
        return false;
    }
    // Replacing the whole record changes its level and star, so the slots must look up their rows
    // again.
    mWeaponDic.insert_or_assign(skin.tid(), WeaponVo(*base, skin));
    refreshSlots();
    return true;
}

void GrowWeaponManager::parseWeaponList(const std::vector<pt::pt_grow_weapon>& list, std::string_view packet) {
    // Set even for an empty list: the flag says that the state has come, not that a weapon is
    // owned.
    mIsRecInitData = true;
    // Owned weapons the list leaves out stay.
    for (const pt::pt_grow_weapon& skin : list) {
        storeWeapon(skin, packet);
    }
}

// Merges into the holes already known and removes none; a caller that wants a replacement clears
// mSpiritDic first.
void GrowWeaponManager::parseSpiritList(const std::vector<pt::pt_kv>& list) {
    for (const pt::pt_kv& kv : list) {
        mSpiritDic[kv.key()] = kv.value();
    }
}

void GrowWeaponManager::finishFullState(int64_t totalFight, int64_t figureTid, int64_t spiritFight) {
    calAddAtt();
    calRedPoints();
    mTotalFight = totalFight;
    mFigureTid = figureTid;
    mSpiritFight = spiritFight;
    // Sorted only after mFigureTid is set, because the worn weapon goes to the head of the list.
    sortWeaponList();
    dispatchEvent(LocalEvent::UPDATE_INIT_WEAPON_INFO);
}

void GrowWeaponManager::parseGain(const pt::pt_grow_weapon& skin, int64_t totalFight, std::string_view packet) {
    // The total is taken over even when the weapon has no row and the rest is skipped.
    mTotalFight = totalFight;
    if (!storeWeapon(skin, packet)) {
        return;
    }
    calAddAtt();
    calRedPoints();
    sortWeaponList();
    dispatchEvent(LocalEvent::UPDATE_WEAPON_GAIN, int64_t(skin.tid()));
}

// Chooses its event by the star: star 2 to 3 raises the star event, while an unchanged star raises
// the level event. The old star has to be read before parseMsgData overwrites the record.
void GrowWeaponManager::parseUpdate(const pt::pt_grow_weapon& skin, int64_t totalFight, std::string_view packet) {
    auto it = mWeaponDic.find(skin.tid());
    // A weapon not owned counts as star 0; the server's word makes it owned.
    const int64_t oldStar = it == mWeaponDic.end() ? 0 : it->second.getStar();
    if (it != mWeaponDic.end()) {
        it->second.parseMsgData(skin);
        refreshSlots();
    } else if (!storeWeapon(skin, packet)) {
        mTotalFight = totalFight;
        return;
    }
    calAddAtt();
    mTotalFight = totalFight;
    calRedPoints();
    if (skin.star() != oldStar) {
        dispatchEvent(LocalEvent::UPDATE_WEAPON_STAR_INFO, int64_t(skin.tid()));
    } else {
        dispatchEvent(LocalEvent::UPDATE_WEAPON_LV_INFO, int64_t(skin.tid()));
    }
}

void GrowWeaponManager::parseFigure(int64_t weaponTid) {
    mFigureTid = weaponTid;
    sortWeaponList();
    dispatchEvent(LocalEvent::UPDATE_FIGURE_WEAPON, weaponTid);
}

void GrowWeaponManager::parseSpiritUpdate(const std::vector<pt::pt_kv>& spirit, int64_t spiritFight,
                                          int64_t totalFight) {
    // A hole emptied on the server is simply absent from the list, so without this clear its old
    // stone would stay.
    mSpiritDic.clear();
    parseSpiritList(spirit);
    mSpiritFight = spiritFight;
    mTotalFight = totalFight;
    calRedPoints();
    dispatchEvent(LocalEvent::UDPATE_WEAPON_SPIRIT);
}

// The two fights travel only with the event; nothing is stored.
void GrowWeaponManager::parseFightCompare(int64_t tid, int64_t curFight, int64_t newFight) {
    dispatchEvent(LocalEvent::UPDATE_WEAPON_COMPARE, tid, curFight, newFight);
}

void GrowWeaponManager::reset() {
    mIsRecInitData = false;
    mWeaponDic.clear();
    mSpiritDic.clear();
    // The slots still point into the map just cleared, so they must be rebuilt before the next
    // pass reads them.
    refreshSlots();
}

// Rebuilds the sums from nothing, so it can run after any change without counting a weapon twice.
// sumExtra runs once the weapons are added up, and afterSums runs last, when the totals include
// the hand's extra part.
void GrowWeaponManager::calAddAtt() {
    mAttDic.clear();
    mSpeAttDic.clear();
    mGainSkillList.clear();
    const int job = career();
    for (const Slot& s : mSlots) {
        if (!s.owned) {
            continue;
        }
        // Level and star rows hold totals: one row of each per weapon. A missing row adds nothing.
        if (const WeaponLvUpBaseVo* lv = s.lv) {
            for (const KeyValueVo& kv : lv->getAttList()) {
                // Skipping zeros keeps an attribute that adds nothing from getting an entry of its
                // own.
                if (kv.getValue() != 0) {
                    mAttDic[kv.getKey()] += kv.getValue();
                }
            }
            for (const KeyValueVo& kv : lv->getSpeAttList()) {
                mSpeAttDic[kv.getKey()] += kv.getValue();
            }
        }
        if (const WeaponStarUpBaseVo* star = s.star) {
            for (const KeyValueVo& kv : star->getAttList()) {
                mAttDic[kv.getKey()] += kv.getValue();
            }
            for (const KeyValueVo& kv : star->getRareAttList()) {
                mSpeAttDic[kv.getKey()] += kv.getValue();
            }
            // A star row without a skill for this career adds no entry, so the list can be shorter
            // than the owned weapons.
            if (std::optional<int64_t> skill = star->getSkillId(job)) {
                mGainSkillList.emplace_back(*skill, star->getSkillLv());
            }
        }
    }
    sumExtra();
    afterSums();
}

// Refills the activation set as well, since starSet fills both in one pass.
const std::set<int64_t>& GrowWeaponManager::getCanStarUpDic() {
    starSet(bag(), career());
    return mCanStarUpIdDic;
}

// An unowned weapon with at least one activation item enters both sets. An owned one enters only
// the star set, and needs a star below its maximum and the count its current star row asks for: if
// the row asks for 3, a bag with 2 leaves it out.
void GrowWeaponManager::starSet(const BagManager& bag, int job) {
    mCanStarUpIdDic.clear();
    mCanActiveIdDic.clear();
    for (const Slot& s : mSlots) {
        const std::optional<int64_t> item = s.base->getActiveItemByCareer(job);
        if (!item) {
            continue;
        }
        const int64_t count = bag.getPropsNumByTid(*item);
        const int64_t tid = s.base->getTid();
        if (!s.owned) {
            if (count > 0) {
                mCanActiveIdDic.insert(tid);
                mCanStarUpIdDic.insert(tid);
            }
        } else if (s.owned->getStar() < s.base->getStarMax() && s.star && count >= s.star->getStarNum()) {
            mCanStarUpIdDic.insert(tid);
        }
    }
}

const std::set<int64_t>& GrowWeaponManager::getIsCanLvUpDic() {
    levelSet(bag());
    return mCanLvUpIdDic;
}

// The level is capped twice, by the weapon's own maximum and by its current star row. With a star
// limit of 20, level 19 can qualify, but level 20 is left out however much material the bag holds.
void GrowWeaponManager::levelSet(const BagManager& bag) {
    mCanLvUpIdDic.clear();
    for (const Slot& s : mSlots) {
        if (!s.owned || !s.lv || !s.star) {
            continue;
        }
        const int64_t level = s.owned->getLevel();
        if (level < s.base->getLvMax() && level < s.star->getCanMaxLimit() &&
            bag.getPropsNumByTid(s.base->getMaterialTid()) >= s.lv->getNeedCount()) {
            mCanLvUpIdDic.insert(s.base->getTid());
        }
    }
}

const std::set<int>& GrowWeaponManager::getCanSpiritDic() {
    spiritSet(bag(), rebirthLevel(ctx()));
    return mCanUseSpiritDic;
}

void GrowWeaponManager::spiritSet(const BagManager& bag, int64_t rebirth) {
    mCanUseSpiritDic.clear();
    for (const Hole& hole : mHoles) {
        // A filled hole is skipped even when the bag has another stone that fits.
        if (rebirth < hole.openZs || mSpiritDic.count(hole.pos)) {
            continue;
        }
        if (std::any_of(hole.stones.begin(), hole.stones.end(),
                        [&bag](int64_t tid) { return bag.getPropsNumByTid(tid) > 0; })) {
            mCanUseSpiritDic.insert(hole.pos);
        }
    }
}

// getCanStarUpDic has to run first: it also refreshes mCanActiveIdDic, which is read here without
// a pass of its own.
bool GrowWeaponManager::getIsHasCanOptWeapon() {
    return !getCanStarUpDic().empty() || !getIsCanLvUpDic().empty() || !mCanActiveIdDic.empty();
}

void GrowWeaponManager::calRedPoints() {
    const BagManager& b = bag();
    const RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    starSet(b, role.getCareer());
    // Weapons that can be activated are in the star set too, so this one test covers both.
    bool red = !mCanStarUpIdDic.empty();
    // The hook stands on the left of the || so that it runs, and refreshes its sets, even when the
    // point is already red.
    red = extraRedPoints(b) || red;
    levelSet(b);
    spiritSet(b, role.getZhuanShengLevel());
    red = red || !mCanLvUpIdDic.empty() || !mCanUseSpiritDic.empty();
    if (auto* hub = ctx().modules().find<FigureMainManager>()) {
        hub->setWeaponTabRedPoint(handFunctionId(), red);
    }
    // Raised even when the red flag stays the same, since the sets behind it may have changed.
    dispatchEvent(FigureBaseManager::EventName::UPDATE_REDPOINT_DATA);
}

// Puts the worn weapon first with 310, then the owned ones, then the rest, with lower colours
// ahead in each group. An owned weapon of colour 3 gets 297 and one of colour 5 gets 295, while an
// unowned one of colour 3 gets 197.
void GrowWeaponManager::sortWeaponList() {
    // The key is worked out per call: other features read the same rows.
    std::vector<std::pair<int64_t, const WeaponBaseVo*>> keyed;
    keyed.reserve(mWeaponBaseList.size());
    for (const WeaponBaseVo* w : mWeaponBaseList) {
        int64_t key = 310;
        // A mFigureTid of 0 means nothing is worn, so no weapon may take the top key then.
        if (w->getTid() != mFigureTid || mFigureTid == 0) {
            key = (mWeaponDic.count(w->getTid()) ? 300 : 200) - w->getColor();
        }
        keyed.emplace_back(key, w);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // Equal keys fall back to the lower tid, which makes the order the same on every run.
        return a.first != b.first ? a.first > b.first : a.second->getTid() < b.second->getTid();
    });
    for (size_t i = 0; i < keyed.size(); ++i) {
        mWeaponBaseList[i] = keyed[i].second;
    }
    dispatchEvent(LocalEvent::UPDATE_WEAPON_LIST);
}
