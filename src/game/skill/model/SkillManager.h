#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "game/skill/SkillConst.h"
#include "core/utils/StringUtil.h"
#include "game/skill/model/vo/CommonSkillUpgradeVo.h"
#include "game/skill/model/vo/FightSkillVo.h"
#include "game/skill/model/vo/ShortCutVo.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/skill/model/vo/SkillVo.h"

// The skills: the base and fight records of every skill, the own role's skills, its normal
// attacks per career, its fight and active lists and its shortcut slots. No skill table ships:
// whoever receives the records (the skill packets, tests) hands them in, and a skill without
// one answers none. `reset` empties the own role's part; the records of the skills stay.
class LivethingVo;

class SkillManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SkillManager";
    explicit SkillManager(AppContext& ctx);
    ~SkillManager() override;

    void addSkillBaseVo(SkillBaseVo::Data data);
    // The base record or none.
    SkillBaseVo* getSkillBaseVoByTid(int64_t id);
    const SkillBaseVo* getSkillBaseVoByTid(int64_t id) const;
    // The type of a skill's base record; `Normal` without one.
    SkillConst::SkillType getSkillType(int64_t id) const;

    // A fight record for every caster, and one of the own role's that takes its place when
    // the caster is the own role.
    void addFightSkillVo(FightSkillVo::Data data, bool ownSkill = false);
    const FightSkillVo* getFightSkillVo(int64_t id, bool casterIsRole = false) const;

    // The own role's skills; sends `SKILL_LIST_UPDATE`.
    void setSkillVoList(std::vector<SkillVo> skills);
    const SkillVo* getSkillVoById(int64_t id) const;

    // The normal attacks of each career, in combo order.
    void setNormalSkillIdList(int career, std::vector<int64_t> ids);
    // The own role's (its career's) normal attacks.
    const std::vector<int64_t>& getNormalSkillIdList() const;
    bool isNormalSkill(int64_t id) const;
    bool isNormalSkillWithCareer(int64_t id, int career) const;
    // The skill's position (1-based) in the caster's normal-attack combo, the list of its
    // career; 0 when it is none of them or the caster is no player.
    int getNormalSkillIndex(int64_t skillId, const LivethingVo* casterVo) const;

    // The own role's fight skills in HUD order, and its active skills.
    void setFightSkillList(std::vector<int64_t> ids) { mFightSkillList = std::move(ids); }
    const std::vector<int64_t>& getFightSkillList() const { return mFightSkillList; }
    void setActiveSkillList(std::vector<int64_t> ids) { mActiveSkillList = std::move(ids); }
    const std::vector<int64_t>& getActiveSkillList() const { return mActiveSkillList; }

    // The shortcut slots by 1-based position, gaps possible. Setting them all sends
    // `SKILL_SHORTCUT_UPDATE`; one slot, `SKILL_SHORTCUT_ITEM_UPDATE` with its position.
    void setShortCutList(std::map<int, ShortCutVo> slots);
    void setShortCut(int pos, std::optional<ShortCutVo> slot);
    const std::map<int, ShortCutVo>& getShortCutList() const { return mShortCuts; }
    const ShortCutVo* getShortCutVoByPos(int pos) const;
    const ShortCutVo* getShortCutVoById(int64_t id) const;
    // 0 for an empty slot.
    int64_t getSkillIdByPos(int pos) const;

    // The skill an upgrade item raises, by the item's template, as the skill records give it;
    // 0 for an item that raises none.
    void setUpgradePropsSkill(int64_t propsTid, int64_t skillId) { mUpgradePropsSkill[propsTid] = skillId; }
    int64_t getSkillIdByUpgradePropsTid(int64_t propsTid) const;
    // Whether the own role can upgrade the skill now, as the skill service last judged it.
    void setSkillIdCanUpgrade(int64_t skillId, bool can);
    bool checkSkillIdCanUpgrade(int64_t skillId) const { return mCanUpgrade.count(skillId) != 0; }

    // The conditions of a common skill's level (the `common_skill_upgrade_cost` row of that
    // skill and level); null past the skill's top level.
    const CommonSkillUpgradeVo* getCommonSkillLevel(int64_t skillId, int64_t level);
    // The highest level a common skill has a row for; 0 for a skill without rows.
    int64_t getCommonSkillTopLevel(int64_t skillId);
    // A rune property line of `skill_language`: its label, and its value template with "{0}" to
    // "{3}" filled by the first four values (a placeholder without a value stays). Empty for a
    // key without a row.
    std::string_view getSkillLanguageLabel(int64_t key) const;
    std::string fillSkillLanguage(int64_t key, std::span<const ExtendString::SubstituteArg> values) const;

    // Empties the own role's skills, lists and slots.
    void reset() override;

private:
    int roleCareer() const;
    void readCommonSkills();

    std::unordered_map<int64_t, std::unique_ptr<SkillBaseVo>> mBaseVos;
    std::unordered_map<int64_t, std::unique_ptr<FightSkillVo>> mFightVos;
    std::unordered_map<int64_t, std::unique_ptr<FightSkillVo>> mOwnFightVos;
    std::unordered_map<int64_t, SkillVo> mSkillVos;
    std::map<int, std::vector<int64_t>> mNormalSkills;
    std::vector<int64_t> mFightSkillList;
    std::vector<int64_t> mActiveSkillList;
    std::map<int, ShortCutVo> mShortCuts;
    std::unordered_map<int64_t, int64_t> mUpgradePropsSkill;
    std::set<int64_t> mCanUpgrade;
    // Built once from the table, by skill id and level; the table's rows outlive them.
    bool mCommonSkillsRead = false;
    std::map<std::pair<int64_t, int64_t>, CommonSkillUpgradeVo> mCommonSkillLevels;
};
