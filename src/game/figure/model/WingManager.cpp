/*
 * Holds the client's picture of the wing line: configuration rows are read once at construction,
 * server packets then overwrite the state, and the sums, red points and display order are
 * recomputed from both. A packet feed stores first, then recomputes what depends on the stored
 * values and raises events for the listeners. Requests run the other way, as events only, and
 * change nothing here until a feed brings the answer. Lookups hand out pointers into the members,
 * so the tables must not be resized or reordered after construction. The red-point queries also
 * write their result into mRedPointDic, and calRedPoints runs them together and reports the
 * combined state to FigureMainManager.
 */
#include "game/figure/model/WingManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "GrowWingProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/skill/model/SkillManager.h"
#include "pt.pb.h"

namespace {
// "Star raised".
constexpr int64_t kStarUpText = 2507;

// Hands f only the rows whose key is a number; other rows are skipped and left out of the returned
// count.
template <class F>
size_t eachRow(std::string_view table, F&& f) {
    size_t n = 0;
    ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (std::optional<int64_t> id = key.asNumber()) {
            f(*id, row);
            ++n;
        }
    });
    return n;
}

// Adds onto what sums already holds, so a caller that wants a fresh total must start from an empty
// map. With times 4, a value of 50 adds 200 to its key.
void addTo(std::map<int64_t, int64_t>& sums, const std::vector<KeyValueVo>& list, int64_t times = 1) {
    for (const KeyValueVo& kv : list) {
        sums[kv.getKey()] += kv.getValue() * times;
    }
}

// The map's order carries over, so the list comes out by ascending attribute id with one entry per
// id.
std::vector<KeyValueVo> toList(const std::map<int64_t, int64_t>& sums) {
    std::vector<KeyValueVo> out;
    out.reserve(sums.size());
    for (const auto& [id, value] : sums) {
        out.emplace_back(id, value);
    }
    return out;
}
} // namespace

// The order of steps matters: the wing list must be complete and sorted before pointers into it
// are taken, and the advance table must be read before its top level and milestones are derived.
// With try_emplace the first row of a repeated key stays, though the repeat still counts in rows.
WingManager::WingManager(AppContext& ctx) : Model(ctx) {
    const auto& cfg = FigureConst::Wing_Cfg;
    size_t rows = 0;
    rows += eachRow(cfg.UpgradeCfg, [this](int64_t key, const cfg::View& row) { mUpgradeDic.try_emplace(key, key, row); });
    rows += eachRow(cfg.SoulCfg, [this](int64_t key, const cfg::View& row) { mSoulBaseDic.try_emplace(key, key, row); });
    rows += eachRow(cfg.SkillUpgradeCfg, [this](int64_t key, const cfg::View& row) {
        auto [it, added] = mSkillBaseDic.try_emplace(key, key, row);
        if (added) {
            // A std::map keeps its elements in place when others are added, so this pointer stays
            // good while the table grows. If two skills share a position, the one read later takes
            // it.
            mSkillBasePosDic[it->second.getPos()] = &it->second;
        }
    });
    rows += eachRow(cfg.InfoCfg, [this](int64_t key, const cfg::View& row) { mWingList.emplace_back(key, row); });
    // getFigureBaseVoByTid searches by halves and depends on this order by tid.
    std::sort(mWingList.begin(), mWingList.end(),
              [](const FigureBaseVo& a, const FigureBaseVo& b) { return a.getTid() < b.getTid(); });
    // The two lists point into mWingList, so nothing may be added to it or sorted in it from here
    // on. A wing of another type is found only through mWingList.
    for (const FigureBaseVo& wing : mWingList) {
        if (wing.getType() == FigureConst::ADV_SKIN) {
            mAdvSkinList.push_back(&wing);
        } else if (wing.getType() == FigureConst::SPE_SKIN) {
            mSpeSkinList.push_back(&wing);
        }
    }
    rows += eachRow(cfg.AdvCfg, [this](int64_t key, const cfg::View& row) { mAdvDic.try_emplace(key, key, row); });
    // The row count stands for the top level, which is right as long as the levels run from 1
    // without gaps.
    mAdvMaxLv = int(mAdvDic.size());
    deriveMilestones();
    log_info("WingManager read " + std::to_string(rows) + " rows of the five wing tables");
}

// Walks the levels from the top down, so a lower level with the same rare value overwrites the
// higher one. If levels 10 to 19 carry 5 and levels 20 to 30 carry 8, the result is 10 → 5 and 20
// → 8. Only the first rare attribute of a row counts.
void WingManager::deriveMilestones() {
    std::map<int64_t, int> lowest; // rare value → the lowest level carrying it
    int64_t attId = 1;
    for (auto it = mAdvDic.rbegin(); it != mAdvDic.rend(); ++it) {
        const std::vector<KeyValueVo>& rare = it->second.getSpeAttList();
        if (rare.empty()) {
            continue;
        }
        lowest[rare.front().getValue()] = int(it->first);
        // The last assignment comes from the lowest level with a rare attribute, and that one id
        // is used for all milestones.
        attId = rare.front().getKey();
    }
    for (const auto& [value, lv] : lowest) {
        mAdvSpeAttLvDic.insert_or_assign(lv, KeyValueVo(attId, value));
    }
}

int64_t WingManager::bagCount(int64_t tid) const { return ctx().modules().get<BagManager>().getPropsNumByTid(tid); }

// ---- packet feeds

void WingManager::parseGrowInfoMsg(const GrowWingProtocol::pt_grow_info& info) {
    // Set before the recomputing below, so a listener to the events raised there already finds the
    // data marked as received.
    mIsRecInitData = true;
    mFigureDic.clear();
    mAdvLv = info.level();
    mAdvExp = info.exp();
    mFigureSkinId = info.look();
    mFight = info.cur_fight();
    mFigureState = info.state();
    mSoulFight = info.soul_fight();
    for (const GrowWingProtocol::pt_grow_skin& skin : info.skins()) {
        const FigureBaseVo* base = getFigureBaseVoByTid(skin.tid());
        if (!base) {
            log_warn("SC_GROW_INFO: wing " + std::to_string(skin.tid()) + " has no row, skipped");
            continue;
        }
        mFigureDic.insert_or_assign(skin.tid(), FigureVo(*base, skin));
    }
    // Both skill maps are emptied together because storeSkill keeps them in step: each id in
    // mSkillPosDic must have its entry in mSkillDic.
    mSkillDic.clear();
    mSkillPosDic.clear();
    for (const GrowWingProtocol::pt_grow_skill& skill : info.skill_list()) {
        storeSkill(skill);
    }
    mSoulList.clear();
    for (const pt::pt_grow_soul& soul : info.soul_list()) {
        // A soul without a row is left out; getSoulBaseVoById has already logged it, so no second
        // line is needed.
        if (const FigureSoulBaseVo* base = getSoulBaseVoById(soul.soul_id())) {
            mSoulList.emplace_back(*base, soul);
        }
    }
    // The recomputing waits until skins, skills, souls and level are all stored, since the red
    // points read all but the soul list, and the sort needs the owned skins and the worn one.
    rebuildSoulSums();
    calAllAttr();
    calRareAttr();
    calRedPoints();
    sortWingList();
}

// Stores one changed skin. The fight value is taken over even when the skin has no row and the
// rest is skipped.
void WingManager::parseGrowUpdateMsg(const GrowWingProtocol::pt_grow_skin& skin, int64_t curFight) {
    mFight = curFight;
    const FigureBaseVo* base = getFigureBaseVoByTid(skin.tid());
    if (!base) {
        log_warn("SC_GROW_UPDATE: wing " + std::to_string(skin.tid()) + " has no row, skipped");
        return;
    }
    auto it = mFigureDic.find(skin.tid());
    const bool owned = it != mFigureDic.end();
    // The old star has to be read before insert_or_assign replaces the entry; afterwards there
    // would be nothing left to compare with.
    const int64_t oldStar = owned ? it->second.getStar() : 0;
    it = mFigureDic.insert_or_assign(skin.tid(), FigureVo(*base, skin)).first;
    const FigureVo& vo = it->second;
    // A skin that was not owned before raises no star message, whatever star it arrives with. An
    // owned one going from 2 to 3 does, while a repeat of star 2 does not.
    if (owned && vo.getStar() >= oldStar + 1) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kStarUpText));
        dispatchEvent(LocalEvent::UPDATE_STEP_UP);
    }
    calAllAttr();
    calRareAttr();
    dispatchEvent(LocalEvent::UPDATE_INFO, vo, getFigureTabType());
    calRedPoints();
}

// Here the sums, red points and display order are renewed before the events, so a view opened by
// them reads the new state. The packet's fight goes out only with the last event, while curFight
// is what is kept.
void WingManager::parseGrowGainMsg(const GrowWingProtocol::pt_grow_skin& skin, int64_t fight, int64_t curFight) {
    mFight = curFight;
    const FigureBaseVo* base = getFigureBaseVoByTid(skin.tid());
    if (!base) {
        log_warn("SC_GROW_GAIN_WING: wing " + std::to_string(skin.tid()) + " has no row, skipped");
        return;
    }
    const FigureVo& vo = mFigureDic.insert_or_assign(skin.tid(), FigureVo(*base, skin)).first->second;
    calAllAttr();
    calRareAttr();
    calRedPoints();
    sortWingList();
    dispatchEvent(LocalEvent::UPDATE_INFO, vo, getFigureTabType());
    dispatchEvent(LocalEvent::UPATE_ACTIVE_NEW, vo, getFigureTabType(), fight);
}

void WingManager::storeSkill(const GrowWingProtocol::pt_grow_skill& msg) {
    FigureSkillVo vo;
    vo.setBaseSkillData(ctx().modules().get<SkillManager>().getSkillBaseVoByTid(msg.skill_id()));
    // The level row passed here is null when the skill or the level has no row.
    vo.setUpGradeData(msg, getFigureSkillGradeBaseVoByIdAndLv(msg.skill_id(), msg.level()), getFigureTabType());
    // A replaced skill leaves its old position first.
    if (auto old = mSkillDic.find(msg.skill_id()); old != mSkillDic.end()) {
        // The old position is freed only if it still names this skill. When skill 7 moves from
        // position 2 to 3, the entry 2 → 7 goes; if skill 8 has taken position 2 in the meantime,
        // 2 → 8 stays.
        if (auto p = mSkillPosDic.find(old->second.getPos()); p != mSkillPosDic.end() && p->second == msg.skill_id()) {
            mSkillPosDic.erase(p);
        }
    }
    // The position is read before vo is moved into the map on the next step; the other order would
    // read a moved-from object.
    mSkillPosDic[vo.getPos()] = msg.skill_id();
    mSkillDic.insert_or_assign(msg.skill_id(), std::move(vo));
}

const FigureSkillVo* WingManager::parseGrowSkillMsg(const GrowWingProtocol::pt_grow_skill& skill) {
    storeSkill(skill);
    // storeSkill files the skill under this id whether or not the tables know it, so at() finds
    // it.
    const FigureSkillVo& vo = mSkillDic.at(skill.skill_id());
    dispatchEvent(LocalEvent::UPDATE_SKILL, vo);
    calRareAttr();
    calRedPoints();
    return getSkillBaseVoById(skill.skill_id());
}

// A partial update: listed souls are replaced or added by id, and those not listed keep their
// state.
void WingManager::parseGrowSoulMsg(const std::vector<pt::pt_grow_soul>& souls, int64_t soulFight, int64_t curFight) {
    mSoulFight = soulFight;
    mFight = curFight;
    for (const pt::pt_grow_soul& soul : souls) {
        const FigureSoulBaseVo* base = getSoulBaseVoById(soul.soul_id());
        if (!base) {
            continue;
        }
        auto it = std::find_if(mSoulList.begin(), mSoulList.end(),
                               [&](const FigureSoulVo& s) { return s.getId() == soul.soul_id(); });
        if (it != mSoulList.end()) {
            *it = FigureSoulVo(*base, soul);
        } else {
            mSoulList.emplace_back(*base, soul);
        }
    }
    // Built anew from the whole list, since adding the changed souls to the old sums would count
    // them twice.
    rebuildSoulSums();
    dispatchEvent(LocalEvent::UPATE_SOUL);
    calRedPoints();
}

void WingManager::parseGrowLvUpMsg(int lv, int64_t exp, int64_t fight) {
    mAdvLv = lv;
    mAdvExp = exp;
    mFight = fight;
    // Carries the new level, exp and fight itself; the attribute sums and red points are
    // recomputed only after it.
    dispatchEvent(LocalEvent::UPDATE_ADV_INFO, lv, exp, fight);
    calAllAttr();
    calRareAttr();
    calRedPoints();
}

// Only passes the forecast on to the listeners; the stored fight stays as it is.
void WingManager::parseGrowNextFightMsg(int64_t curFight, int64_t newFight, int64_t skinTid) {
    dispatchEvent(LocalEvent::UPDATE_NEXT_FIGHT, curFight, newFight, skinTid);
}

void WingManager::parseGrowFigureUpdateMsg(int64_t skinTid) {
    mFigureSkinId = skinTid;
    // The worn skin leads the special list, so a change of skin calls for a new sort, done before
    // the listeners hear of the skin.
    sortWingList();
    dispatchEvent(LocalEvent::UPDATE_FIGURE_SKIN, skinTid);
}

void WingManager::parseFigureStateMsg(int state) {
    mFigureState = state;
    dispatchEvent(LocalEvent::UPDATE_FIGURE_STATE, state);
}

// ---- requests

void WingManager::reqSkinActive(int64_t figureId) { dispatchEvent(LocalEvent::REQ_SKIN_ACTIVE, getFigureTabType(), figureId); }
void WingManager::reqStarUP(int64_t figureId) { dispatchEvent(LocalEvent::REQ_STAR_UP, getFigureTabType(), figureId); }
void WingManager::reqNormalLvUp() { dispatchEvent(LocalEvent::REQ_NORMAL_LV_UP, getFigureTabType()); }
void WingManager::reqActiveSkill(int64_t skillId) {
    dispatchEvent(LocalEvent::REQ_SKILL_ACTIVE, getFigureTabType(), skillId);
}
void WingManager::reqSkillLvUp(int64_t skillId) { dispatchEvent(LocalEvent::REQ_SKILL_UP, getFigureTabType(), skillId); }
void WingManager::reqSoulUp(int64_t soulId) { dispatchEvent(LocalEvent::REQ_SOUL_UP, getFigureTabType(), soulId); }
void WingManager::reqNextAddFight(int64_t figureId, int nextType) {
    dispatchEvent(LocalEvent::REQ_NEXT_ADD_FIGHT, getFigureTabType(), figureId, nextType);
}
void WingManager::reqFigureSkin(int64_t skin) { dispatchEvent(LocalEvent::REQ_FIGURE_SKIN, getFigureTabType(), skin); }
void WingManager::reqFigureSkinState() { dispatchEvent(LocalEvent::REQ_CHANGE_FIGURE_STATE, getFigureTabType()); }
void WingManager::reqSkinLvUp(int64_t figureId) { dispatchEvent(LocalEvent::REQ_SKIN_LV_UP, getFigureTabType(), figureId); }

// ---- rows

const std::vector<const FigureBaseVo*>* WingManager::getSkinListByTabType(int skinType) const {
    // The returned list is the member itself, so the special one changes its order under the
    // caller whenever sortWingList runs.
    if (skinType == FigureConst::ADV_SKIN) {
        return &mAdvSkinList;
    }
    if (skinType == FigureConst::SPE_SKIN) {
        return &mSpeSkinList;
    }
    return nullptr;
}

const FigureBaseVo* WingManager::getFigureBaseVoByTid(int64_t tid) const {
    auto it = std::lower_bound(mWingList.begin(), mWingList.end(), tid,
                               [](const FigureBaseVo& w, int64_t t) { return w.getTid() < t; });
    return it != mWingList.end() && it->getTid() == tid ? &*it : nullptr;
}

// Scans in tid order, so the smallest tid wins if several wings name the same item.
const FigureBaseVo* WingManager::getWingBaseVoByCostTid(int64_t itemTid) const {
    for (const FigureBaseVo& wing : mWingList) {
        if (wing.getActiveItem() == itemTid) {
            return &wing;
        }
    }
    return nullptr;
}

// The row key is tid * 100 + star: tid 12 at star 5 is 1205. Stars must stay below 100, or star
// 100 of tid 12 would meet star 0 of tid 13. The level has no part in the key.
const FigureUpgradeBaseVo* WingManager::getFigureGradeBaseVo(int64_t figureTid, int64_t, int64_t star) const {
    auto it = mUpgradeDic.find(figureTid * 100 + star);
    return it == mUpgradeDic.end() ? nullptr : &it->second;
}

const FigureAdvBaseVo* WingManager::getFigureAdvBaseVoByLv(int64_t lv) const {
    auto it = mAdvDic.find(lv);
    return it == mAdvDic.end() ? nullptr : &it->second;
}

const FigureSoulBaseVo* WingManager::getSoulBaseVoById(int64_t soulId) const {
    auto it = mSoulBaseDic.find(soulId);
    if (it == mSoulBaseDic.end()) {
        log_error("无法找到tid为" + std::to_string(soulId) + "的精魄");
        return nullptr;
    }
    return &it->second;
}

const FigureSkillBaseVo* WingManager::getFigureSkillBaseVoById(int64_t skillId) const {
    auto it = mSkillBaseDic.find(skillId);
    if (it == mSkillBaseDic.end()) {
        log_error("找不到skill_id为" + std::to_string(skillId) + "配置");
        return nullptr;
    }
    return &it->second;
}

const FigureSkillBaseVo* WingManager::getFigureSkillBaseVoByPos(int64_t pos) const {
    auto it = mSkillBasePosDic.find(pos);
    return it == mSkillBasePosDic.end() ? nullptr : it->second;
}

// An unknown skill leaves an error line through getFigureSkillBaseVoById; a level without a row
// gives null quietly.
const FigureSkillUpBaseVo* WingManager::getFigureSkillGradeBaseVoByIdAndLv(int64_t skillId, int64_t lv) const {
    const FigureSkillBaseVo* row = getFigureSkillBaseVoById(skillId);
    return row ? row->getUpgradeDataByLv(lv) : nullptr;
}

// ---- server state

const FigureVo* WingManager::getFigureVoById(int64_t figureId) const {
    auto it = mFigureDic.find(figureId);
    return it == mFigureDic.end() ? nullptr : &it->second;
}

const FigureSoulVo* WingManager::getSoulVoById(int64_t soulId) const {
    auto it = std::find_if(mSoulList.begin(), mSoulList.end(), [&](const FigureSoulVo& s) { return s.getId() == soulId; });
    return it == mSoulList.end() ? nullptr : &*it;
}

// Answers the skill as the server reported it, not a table row; the row comes from
// getFigureSkillBaseVoById.
const FigureSkillVo* WingManager::getSkillBaseVoById(int64_t skillId) const {
    auto it = mSkillDic.find(skillId);
    return it == mSkillDic.end() ? nullptr : &it->second;
}

const FigureSkillVo* WingManager::getSkillByPos(int64_t pos) const {
    auto it = mSkillPosDic.find(pos);
    return it == mSkillPosDic.end() ? nullptr : getSkillBaseVoById(it->second);
}

void WingManager::setFigureSkinId(int64_t skinId) {
    // Raises the event only on a real change, unlike the packet feed, which raises it each time.
    if (skinId != mFigureSkinId) {
        mFigureSkinId = skinId;
        dispatchEvent(LocalEvent::UPDATE_FIGURE_SKIN, skinId);
    }
}

void WingManager::setFigureState(int state) {
    if (state != mFigureState) {
        mFigureState = state;
        dispatchEvent(LocalEvent::UPDATE_FIGURE_STATE, state);
    }
}

void WingManager::setCurShowTid(int64_t tid) {
    if (tid != mCurShowTid) {
        mCurShowTid = tid;
        dispatchEvent(LocalEvent::UPDATE_CUR_SHOW_TID, tid);
    }
}

// ---- sums

void WingManager::rebuildSoulSums() {
    mSoulAttDic.clear();
    mSoulSpeAttDic.clear();
    for (const FigureSoulVo& soul : mSoulList) {
        // Each attribute counts once per soul: a value of 50 with 4 souls adds 200.
        addTo(mSoulAttDic, soul.getAttList(), soul.getSoulNum());
        addTo(mSoulSpeAttDic, soul.getSpeAttList(), soul.getSoulNum());
    }
}

// Adds the star row of each owned skin and the row of the current advance level. A skin or level
// without a row adds nothing, and soul attributes are kept apart in their own sums.
void WingManager::calAllAttr() {
    std::map<int64_t, int64_t> sums;
    for (const auto& [tid, skin] : mFigureDic) {
        if (const FigureUpgradeBaseVo* star = getFigureGradeBaseVo(tid, skin.getLv(), skin.getStar())) {
            addTo(sums, star->getAttrList());
        }
    }
    if (const FigureAdvBaseVo* lv = getFigureAdvBaseVoByLv(mAdvLv)) {
        addTo(sums, lv->getAttrList());
    }
    mAllAttrList = toList(sums);
}

void WingManager::calRareAttr() {
    std::map<int64_t, int64_t> sums;
    for (const auto& [tid, skin] : mFigureDic) {
        if (const FigureUpgradeBaseVo* star = getFigureGradeBaseVo(tid, skin.getLv(), skin.getStar())) {
            addTo(sums, star->getRareAttrList());
        }
    }
    // Only the milestone in force counts, not those before it: with 10 → 5 and 20 → 8, level 25
    // adds 8, not 13.
    if (std::optional<KeyValueVo> cur = getAdvSpeAttVoByLv(mAdvLv).current) {
        sums[cur->getKey()] += cur->getValue();
    }
    mRareAttrList = toList(sums);
}

// The milestone in force is the last one at or below lv. With milestones at 10 and 20 and a top
// level of 50, level 5 gives none and next 10, level 15 gives the one at 10 and next 20, and level
// 25 gives the one at 20 and next 50.
WingManager::Milestone WingManager::getAdvSpeAttVoByLv(int lv) const {
    Milestone out;
    int curLv = 0;
    auto it = mAdvSpeAttLvDic.upper_bound(lv);
    if (it != mAdvSpeAttLvDic.begin()) {
        auto cur = std::prev(it);
        curLv = cur->first;
        out.current = cur->second;
    }
    out.nextLv = mAdvMaxLv;
    // Looks at the first later milestone only. If there is none, or it is not below the top level,
    // nextLv stays at the top level.
    for (auto next = mAdvSpeAttLvDic.upper_bound(curLv); next != mAdvSpeAttLvDic.end(); ++next) {
        if (next->first < mAdvMaxLv) {
            out.nextLv = next->first;
        }
        break;
    }
    return out;
}

std::pair<int64_t, int64_t> WingManager::getNextOpenSkillIdAndLv() const {
    for (const auto& [pos, id] : mSkillPosDic) {
        if (pos < 1 || pos > FigureConst::WING_SKILL_COUNT) {
            continue;
        }
        // at() relies on storeSkill and the clearing code changing both skill maps together.
        const FigureSkillVo& skill = mSkillDic.at(id);
        if (skill.getSkillLv() == 0) {
            return {id, skill.getLvLimit()};
        }
    }
    return {0, 0};
}

// An id of zero or less counts as absent, and an unknown tid also gives 0.
int64_t WingManager::getModelIdById(int64_t tid) const {
    const FigureBaseVo* row = getFigureBaseVoByTid(tid);
    if (!row) {
        return 0;
    }
    if (row->getModelId() > 0) {
        return row->getModelId();
    }
    return row->getEffectId() > 0 ? row->getEffectId() : 0;
}

// ---- red points

bool WingManager::getIsCanAdvLv() {
    bool can = false;
    if (const FigureAdvBaseVo* row = getFigureAdvBaseVoByLv(mAdvLv)) {
        // Counts the exp at hand plus what all the material in the bag would give. With 30 exp, 4
        // items of 20 each and 100 needed, 110 is enough. At the top level the answer is no,
        // whatever the bag holds.
        can = mAdvLv < mAdvMaxLv &&
              mAdvExp + bagCount(row->getMaterialTid()) * row->getMaterialExp() >= row->getMaxExp();
    }
    mRedPointDic[RedPoint::Adv] = can ? kRed : kNotRed;
    return can;
}

// Finds the souls the bag holds and, in the same pass, what using all of them would add. The
// result is keyed by the row's id, while the bag is asked for the row's tid. The returned map is
// refilled by the next call.
const std::map<int64_t, int64_t>& WingManager::getCanUseSoulList() {
    mCanUseSoulList.clear();
    mSoulAddAttDic.clear();
    mSoulSpeAddAttDic.clear();
    for (const auto& [id, soul] : mSoulBaseDic) {
        const int64_t n = bagCount(soul.getTid());
        if (n > 0) {
            mCanUseSoulList[id] = n;
            addTo(mSoulAddAttDic, soul.getAttList(), n);
            addTo(mSoulSpeAddAttDic, soul.getSpeAttList(), n);
        }
    }
    mRedPointDic[RedPoint::Soul] = mCanUseSoulList.empty() ? kNotRed : kRed;
    return mCanUseSoulList;
}

const std::map<int64_t, int>& WingManager::getCanStarUpList() {
    mCanStarUpList.clear();
    for (const auto& [tid, skin] : mFigureDic) {
        // Skins without an item to raise them, and those at their highest star, are no candidates.
        if (skin.getActiveItem() <= 0 || skin.getStar() >= skin.getStarMax()) {
            continue;
        }
        // A star without its row asks one item.
        const FigureUpgradeBaseVo* row = getFigureGradeBaseVo(tid, skin.getLv(), skin.getStar());
        const int64_t need = row ? row->getStarCount() : 1;
        if (bagCount(skin.getActiveItem()) >= need) {
            // The skin type is kept as the value so that getSpeBtnRedPointState can tell the tabs
            // apart.
            mCanStarUpList[tid] = skin.getType();
        }
    }
    mRedPointDic[RedPoint::Star] = mCanStarUpList.empty() ? kNotRed : kRed;
    return mCanStarUpList;
}

const std::set<int64_t>& WingManager::getCanSkillLvUp() {
    mCanSkillList.clear();
    for (const auto& [id, skill] : mSkillDic) {
        if (skill.getSkillLv() >= 1) {
            if (skill.getSkillLv() >= skill.getMaxLv()) {
                continue;
            }
            const FigureSkillBaseVo* row = getFigureSkillBaseVoById(id);
            // The cost stands in the row of the level to be reached, whereas the star cost above
            // is read from the row of the current star.
            const FigureSkillUpBaseVo* next = row ? row->getUpgradeDataByLv(skill.getSkillLv() + 1) : nullptr;
            if (next && bagCount(next->getCostTid()) >= next->getCostNum()) {
                mCanSkillList.insert(id);
            }
        } else if (const FigureSkillBaseVo* row = getFigureSkillBaseVoById(id)) {
            // A skill at level 0 needs no item here: the advance level must have reached its
            // opening level, and an opening level of 0 does not qualify.
            if (row->getOpenLv() > 0 && row->getOpenLv() <= mAdvLv && row->getMaxLv() > 0) {
                mCanSkillList.insert(id);
            }
        }
    }
    mRedPointDic[RedPoint::Skill] = mCanSkillList.empty() ? kNotRed : kRed;
    return mCanSkillList;
}

const std::map<int64_t, int>& WingManager::getCanActiveList() {
    mCanActiveList.clear();
    for (const FigureBaseVo& wing : mWingList) {
        if (mFigureDic.count(wing.getTid()) != 0) {
            continue;
        }
        // A wing with an item needs one of it in the bag, and its level is then ignored. One
        // without an item opens at its advance level, and with neither it is no candidate.
        const bool can = wing.getActiveItem() > 0 ? bagCount(wing.getActiveItem()) >= 1
                                                  : wing.getActiveLv() > 0 && wing.getActiveLv() <= mAdvLv;
        if (can) {
            mCanActiveList[wing.getTid()] = wing.getType();
        }
    }
    mRedPointDic[RedPoint::Active] = mCanActiveList.empty() ? kNotRed : kRed;
    return mCanActiveList;
}

// No value means the kind has not been worked out since the last reset, which differs from
// kNotRed.
std::optional<int> WingManager::getRedPointByType(RedPoint type) const {
    auto it = mRedPointDic.find(type);
    return it == mRedPointDic.end() ? std::nullopt : std::optional<int>(it->second);
}

// Reads the sets as the last recomputing left them and does not refresh them, so calRedPoints or
// the two queries must have run first.
bool WingManager::getSpeBtnRedPointState(int skinType) const {
    auto has = [skinType](const std::map<int64_t, int>& set) {
        return std::any_of(set.begin(), set.end(), [skinType](const auto& e) { return e.second == skinType; });
    };
    return has(mCanStarUpList) || has(mCanActiveList);
}

void WingManager::calRedPoints() {
    // Level 0 is the state before the server's data and after resetData; nothing is computed or
    // reported then.
    if (mAdvLv <= 0) {
        return;
    }
    // Called on its own line, not inside the condition below, so that its red-point entry is
    // written whatever the other kinds say.
    const bool adv = getIsCanAdvLv();
    const ModuleOpenManager& open = ctx().modules().get<ModuleOpenManager>();
    namespace F = ModuleOpenConst::FunctionId;
    if (open.getIsModuleOpenByTid(F::WingSoul)) {
        getCanUseSoulList();
    }
    if (open.getIsModuleOpenByTid(F::WingSkin)) {
        getCanStarUpList();
    }
    getCanSkillLvUp();
    getCanActiveList();
    // Reads the sets the queries have just refilled, so it must come after them.
    const bool has = adv || !mCanActiveList.empty() || !mCanUseSoulList.empty() || !mCanStarUpList.empty() ||
                     !mCanSkillList.empty();
    mRedPointDic[RedPoint::Has] = has ? kRed : kNotRed;
    ctx().modules().get<FigureMainManager>().setRedPointState(getFigureTabType(), has);
    dispatchEvent(LocalEvent::UPDATE_REDPOINT_DATA);
}

// Ranks the worn skin at 310, owned ones at 300 less their colour and the others at 200 less their
// colour. Owned skins of colour 3 and 5 get 297 and 295, and a skin not owned of colour 3 gets
// 197. The groups stay apart as long as colours run from 0 to 99.
void WingManager::sortWingList() {
    auto value = [this](const FigureBaseVo* w) -> int64_t {
        if (w->getTid() == mFigureSkinId) {
            return 310;
        }
        return (mFigureDic.count(w->getTid()) != 0 ? 300 : 200) - w->getColor();
    };
    // Sorts the pointers only; mWingList must keep its order by tid. The tid settles equal ranks,
    // since std::sort gives no fixed order to equals.
    std::sort(mSpeSkinList.begin(), mSpeSkinList.end(), [&](const FigureBaseVo* a, const FigureBaseVo* b) {
        const int64_t va = value(a);
        const int64_t vb = value(b);
        return va != vb ? va > vb : a->getTid() < b->getTid();
    });
    dispatchEvent(LocalEvent::UPDATE_WING_LIST);
}

void WingManager::resetData() {
    mFigureDic.clear();
    mSoulList.clear();
    mSkillDic.clear();
    mSkillPosDic.clear();
    mAdvExp = 0;
    // With the level at 0, calRedPoints does nothing until a packet brings a new one.
    mAdvLv = 0;
    mFigureSkinId = 0;
    mFight = 0;
    mCurShowTid = 0;
    mFigureState = 0;
    mRareAttrList.clear();
    mAllAttrList.clear();
    mSoulAttDic.clear();
    mSoulSpeAttDic.clear();
    mSoulAddAttDic.clear();
    mSoulSpeAddAttDic.clear();
    mRedPointDic.clear();
    mIsRecInitData = false;
    mSoulFight = 0;
}
