/*
 * Keeps skill data in maps that callers fill through setters and read back through lookups, which
 * answer null, zero or another default on a miss. Common skill levels and skill texts come from
 * config tables instead, the levels being read on first request and then kept. A new skill list or
 * shortcut slot is stored first and announced by a global event afterwards, so listeners find the
 * new state. Pointers handed out refer to the stored entries, so they must not be held across a
 * later set or reset.
 */
#include "game/skill/model/SkillManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/RoleHooks.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/SkillEvents.h"

SkillManager::SkillManager(AppContext& ctx) : Model(ctx) {}

SkillManager::~SkillManager() = default;

void SkillManager::addSkillBaseVo(SkillBaseVo::Data data) {
    // The id is read before the move, since `data` is moved from on the next line.
    const int64_t id = data.tid;
    // A second record with the same id destroys the first, so pointers to it dangle and its last
    // use time starts again at 0.
    mBaseVos[id] = std::make_unique<SkillBaseVo>(std::move(data));
}

SkillBaseVo* SkillManager::getSkillBaseVoByTid(int64_t id) {
    auto it = mBaseVos.find(id);
    return it == mBaseVos.end() ? nullptr : it->second.get();
}

const SkillBaseVo* SkillManager::getSkillBaseVoByTid(int64_t id) const {
    auto it = mBaseVos.find(id);
    return it == mBaseVos.end() ? nullptr : it->second.get();
}

SkillConst::SkillType SkillManager::getSkillType(int64_t id) const {
    const SkillBaseVo* vo = getSkillBaseVoByTid(id);
    return vo ? vo->getType() : SkillConst::SkillType::Normal;
}

void SkillManager::addFightSkillVo(FightSkillVo::Data data, bool ownSkill) {
    const int64_t id = data.tid;
    (ownSkill ? mOwnFightVos : mFightVos)[id] = std::make_unique<FightSkillVo>(std::move(data));
}

const FightSkillVo* SkillManager::getFightSkillVo(int64_t id, bool casterIsRole) const {
    // The own role's record wins; without one the lookup falls through to the record shared by
    // every caster.
    if (casterIsRole) {
        if (auto it = mOwnFightVos.find(id); it != mOwnFightVos.end()) {
            return it->second.get();
        }
    }
    auto it = mFightVos.find(id);
    return it == mFightVos.end() ? nullptr : it->second.get();
}

void SkillManager::setSkillVoList(std::vector<SkillVo> skills) {
    // The new list replaces the old one whole: a skill missing from it is gone, and of two entries
    // with one tid the later stays.
    mSkillVos.clear();
    for (SkillVo& s : skills) {
        mSkillVos[s.tid] = s;
    }
    dispatchGlobalEvent(Event::SKILL_LIST_UPDATE);
}

const SkillVo* SkillManager::getSkillVoById(int64_t id) const {
    auto it = mSkillVos.find(id);
    return it == mSkillVos.end() ? nullptr : &it->second;
}

void SkillManager::setNormalSkillIdList(int career, std::vector<int64_t> ids) {
    mNormalSkills[career] = std::move(ids);
}

int SkillManager::roleCareer() const {
    const auto* role = ctx().modules().find<RoleHooks>();
    // Career 0 stands for a role that can't be asked, either because no hooks are registered or
    // because their `career` function is unset.
    return role && role->career ? role->career() : 0;
}

const std::vector<int64_t>& SkillManager::getNormalSkillIdList() const {
    // The result is a reference, so the empty answer needs a list that outlives the call.
    static const std::vector<int64_t> kNone;
    auto it = mNormalSkills.find(roleCareer());
    return it == mNormalSkills.end() ? kNone : it->second;
}

bool SkillManager::isNormalSkill(int64_t id) const { return isNormalSkillWithCareer(id, roleCareer()); }

bool SkillManager::isNormalSkillWithCareer(int64_t id, int career) const {
    auto it = mNormalSkills.find(career);
    return it != mNormalSkills.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}

int SkillManager::getNormalSkillIndex(int64_t skillId, const LivethingVo* casterVo) const {
    // The cast gives null for a null caster as well as for one that is no player, so both answer
    // 0.
    const auto* player = dynamic_cast<const PlayerLivethingVo*>(casterVo);
    if (!player) {
        return 0;
    }
    auto it = mNormalSkills.find(player->getCareer());
    if (it == mNormalSkills.end()) {
        return 0;
    }
    auto at = std::find(it->second.begin(), it->second.end(), skillId);
    // The offset is 0-based, so one is added to keep 0 free for a miss: in a combo of 11, 12, 13,
    // skill 12 has offset 1 and answers 2.
    return at == it->second.end() ? 0 : static_cast<int>(at - it->second.begin()) + 1;
}

void SkillManager::setShortCutList(std::map<int, ShortCutVo> slots) {
    mShortCuts = std::move(slots);
    dispatchGlobalEvent(Event::SKILL_SHORTCUT_UPDATE);
}

void SkillManager::setShortCut(int pos, std::optional<ShortCutVo> slot) {
    if (slot) {
        mShortCuts[pos] = std::move(*slot);
    } else {
        mShortCuts.erase(pos);
    }
    // Sent for an emptied slot too, where a listener looking up `pos` then gets null.
    dispatchGlobalEvent(Event::SKILL_SHORTCUT_ITEM_UPDATE, pos);
}

const ShortCutVo* SkillManager::getShortCutVoByPos(int pos) const {
    auto it = mShortCuts.find(pos);
    return it == mShortCuts.end() ? nullptr : &it->second;
}

const ShortCutVo* SkillManager::getShortCutVoById(int64_t id) const {
    // The map runs in ascending position, so a skill placed in slots 2 and 5 answers with slot 2.
    for (const auto& [pos, slot] : mShortCuts) {
        if (slot.getTid() == id) {
            return &slot;
        }
    }
    return nullptr;
}

int64_t SkillManager::getSkillIdByPos(int pos) const {
    const ShortCutVo* slot = getShortCutVoByPos(pos);
    return slot ? slot->getTid() : 0;
}

int64_t SkillManager::getSkillIdByUpgradePropsTid(int64_t propsTid) const {
    auto it = mUpgradePropsSkill.find(propsTid);
    return it == mUpgradePropsSkill.end() ? 0 : it->second;
}

void SkillManager::setSkillIdCanUpgrade(int64_t skillId, bool can) {
    if (can) {
        mCanUpgrade.insert(skillId);
    } else {
        mCanUpgrade.erase(skillId);
    }
}

// Base records, shared fight records, normal attacks per career, upgrade items and the common
// skill levels survive. No event is sent, so listeners aren't told that the lists were emptied.
void SkillManager::reset() {
    mSkillVos.clear();
    mCanUpgrade.clear();
    mOwnFightVos.clear();
    mFightSkillList.clear();
    mActiveSkillList.clear();
    mShortCuts.clear();
}

void SkillManager::readCommonSkills() {
    if (mCommonSkillsRead) {
        return;
    }
    // Set before reading, so a table without rows isn't walked again on every request.
    mCommonSkillsRead = true;
    ConfigManager::forEachRow("common_skill_upgrade_cost", [this](const ConfigManager::RowKey&, const cfg::View& row) {
        CommonSkillUpgradeVo vo(row);
        // The key is built while `vo` still holds its row, before the move below. `emplace` keeps
        // the first row if a skill and level occur twice.
        const auto key = std::make_pair(vo.getSkillId(), vo.getLevel());
        mCommonSkillLevels.emplace(key, std::move(vo));
    });
}

const CommonSkillUpgradeVo* SkillManager::getCommonSkillLevel(int64_t skillId, int64_t level) {
    readCommonSkills();
    auto it = mCommonSkillLevels.find({skillId, level});
    return it == mCommonSkillLevels.end() ? nullptr : &it->second;
}

int64_t SkillManager::getCommonSkillTopLevel(int64_t skillId) {
    readCommonSkills();
    // The last key of the skill: the pairs sort by skill, then level.
    auto it = mCommonSkillLevels.lower_bound({skillId + 1, INT64_MIN});
    // With levels 1 to 3 for skill 5 and the next rows for skill 7, asking for 5 lands on {7, 1}
    // and steps back to {5, 3}, giving 3. Asking for 6 steps back to the same key, whose skill
    // differs, giving 0. The `begin` test comes first because there is nothing to step back to
    // from there.
    if (it == mCommonSkillLevels.begin() || (--it)->first.first != skillId) {
        return 0;
    }
    return it->first.second;
}

std::string_view SkillManager::getSkillLanguageLabel(int64_t key) const {
    cfg::View row = ConfigManager::getConfig("skill_language", key);
    return row ? row.getString("string") : std::string_view();
}

std::string SkillManager::fillSkillLanguage(int64_t key, std::span<const ExtendString::SubstituteArg> values) const {
    cfg::View row = ConfigManager::getConfig("skill_language", key);
    if (!row) {
        return {};
    }
    // `first` must not be asked for more values than the span holds, hence the minimum: two values
    // pass as two, six as four.
    return ExtendString::substituteArgs(row.getString("change"), values.first(std::min<size_t>(values.size(), 4)));
}
