#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/camp/model/vo/CampStudyPetVo.h"
#include "game/camp/model/vo/CampStudyRoleVo.h"

namespace engine {
class Widget;
}
class BagManager;
class CampManager;

// The faction academy: the role and pet trees from their tables, the levels the server says
// are learned, what is open and what the next level costs, the merged bonuses, and the two
// academy red-point flags of `CampManager`.
class CampStudyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampStudyManager";
    // The private events; 6 is not assigned.
    struct LocalEvent {
        static constexpr EventName<> TYPE_CHANGE{"TYPE_CHANGE"};
        // A learn result was applied to that node.
        static constexpr EventName<int> ACTIVE_SKILL{"ACTIVE_SKILL"};
        // A window asks to learn: (study type, row id).
        static constexpr EventName<int64_t, int64_t> CS_LevUp_Skill{"CS_LevUp_Skill"};
        static constexpr EventName<> ROLE_SELECT_CHANGE{"ROLE_SELECT_CHANGE"};
        static constexpr EventName<> PET_SELECT_CHANGE{"PET_SELECT_CHANGE"};
        static constexpr EventName<> PET_FIGHT_CHANGE{"PET_FIGHT_CHANGE"};
        static constexpr EventName<> CS_STUDY_INFO{"CS_STUDY_INFO"};
        static constexpr EventName<> STUDY_INFO_CHANGE{"STUDY_INFO_CHANGE"};
    };
    // Whether a role node is open and, when shut with a known reason, why
    // (`CampConst::StudyLimitType`).
    struct OpenState {
        bool open = false;
        std::optional<int> limit;
    };
    // Index = node, then level; null where the table has no row.
    using RoleDic = std::vector<std::vector<const CampStudyRoleVo*>>;
    using PetDic = std::vector<std::vector<const CampStudyPetVo*>>;

    explicit CampStudyManager(AppContext& ctx);

    void parseRoleConfig();
    void parsePetConfig();

    void parseStudyInfomsg(const std::vector<int64_t>& roleIds, const std::vector<int64_t>& petIds);
    void parseStudySkillId(int64_t studyType, int64_t id);

    void setStudyType(int64_t type);
    int64_t getStudyType() const { return mStudyType; }

    const RoleDic& getRoleSkillDic() const { return mRoleByNode; }
    const PetDic& getPetSkillDic() const { return mPetByNode; }
    // The node numbers of each tree, ascending.
    const std::vector<int>& getRoleNodes() const { return mRoleNodes; }
    const std::vector<int>& getPetNodes() const { return mPetNodes; }
    const CampStudyRoleVo* getSkillCfgVo(int64_t id) const;
    // The id as decimal text; none for text that is not a whole number.
    const CampStudyRoleVo* getSkillCfgVo(std::string_view id) const;
    const CampStudyPetVo* getPetSkillCfgVo(int64_t id) const;
    const CampStudyRoleVo* getFirstSkillCfgVo(int node) const { return roleRow(node, 0); }
    const CampStudyRoleVo* getRoleRow(int node, int level) const { return roleRow(node, level); }
    const CampStudyPetVo* getPetRow(int node, int level) const { return petRow(node, level); }
    int getRoleMaxLev(int node) const;
    int getPetMaxLev(int node) const;
    const CampStudyRoleVo* getActiveSkillVo(int node) const;
    const CampStudyPetVo* getActivePetSkillVo(int node) const;
    // The learned row, else the level-0 row.
    const CampStudyRoleVo* getSkillVo(int node) const;
    const CampStudyPetVo* getPetSkillVo(int node) const;
    // 0 for a node not learned.
    int getRoleLearnedLev(int node) const;
    int getPetLearnedLev(int node) const;

    OpenState isOpen(int node) const;
    bool isPetOpen(int node) const;
    // That row's node has reached the row's level.
    bool isIncludeActive(int64_t id) const;
    int64_t getRoleNextCast(int node) const;
    // The pet level cap of the faction level (the own one when none); 0 without a level row.
    int64_t getCampMaxLev(std::optional<int64_t> campLevel = std::nullopt) const;
    int64_t checkActiveSkillId(bool select);
    // Without selecting: what `checkActiveSkillId` gives, and whether the answer is forced.
    struct NextPet {
        int64_t id = 0;
        bool force = false;
    };
    NextPet nextPetSkillId() const;

    void setSelectPetSkillId(int64_t id, bool force = false);
    int64_t getSelectPetSkillId() const { return mSelectPetId; }
    void setCusSkillItemType(int node);
    std::optional<int> getCusSkillItemType() const { return mCusNode; }

    const std::vector<KeyValueVo>& getAttr() const { return mRoleAttr; }
    const std::vector<KeyValueVo>& getPetAttr() const { return mPetAttr; }

    void setPetFightTotal(int64_t fight);
    int64_t getPetFightTotal() const { return mPetFight.value_or(0); }

    // Names of the role nodes that open at that faction level, ascending node; empty for none.
    std::vector<std::string> getRoleNewSkillName(int64_t campLevel) const;

    bool isRedPointByRole();
    bool isRedPointByPet();

    struct ScreenX {
        double width = 0;
        std::weak_ptr<engine::Widget> widget;
    };
    void setScreenXByRole(double width, std::weak_ptr<engine::Widget> widget) { mScreenX = {width, std::move(widget)}; }
    const ScreenX& getScreenXByRole() const { return mScreenX; }

    // Back to login: the learned levels, both bonus lists and the pet combat-power bonus go,
    // so the next role starts where a first login starts.
    void clearLearned();

    // The connector widgets to light for node N of the role tree, given its level-0
    // prerequisites and whether each is met.
    static std::set<std::string> studyLinesToLight(int node, const std::vector<int64_t>& unlock,
                                                   const std::vector<bool>& met,
                                                   const std::vector<int>& prerequisiteNodes);
    // The same for the learned levels held.
    std::set<std::string> studyLinesToLight(int node) const;

private:
    const CampStudyRoleVo* roleRow(int node, int level) const;
    const CampStudyPetVo* petRow(int node, int level) const;
    std::optional<int64_t> ownCampLevel() const;
    CampManager& campManager() const;
    BagManager& bag() const;
    void rebuildRoleAttr();
    void rebuildPetAttr();
    // What the red points need of the learned rows and the faction level, worked out again
    // only when either changes: the bag count is then all that is read per bag change.
    struct RedPointCache {
        bool valid = false;
        std::optional<int64_t> campLevel;
        // The lowest next price of an open node below its highest level; none when no node is.
        std::optional<int64_t> roleMinPrice;
        const CampStudyPetVo* petNext = nullptr;
        bool petBelowCaps = false;
    };
    const RedPointCache& redPointCache();
    void rebuildRedPointCache(std::optional<int64_t> campLevel);

    int64_t mStudyType = 0;
    std::unordered_map<int64_t, CampStudyRoleVo> mRoleById;
    RoleDic mRoleByNode;
    std::vector<int> mRoleMaxLev;
    std::vector<const CampStudyRoleVo*> mRoleLearned;
    std::vector<int> mRoleNodes;
    std::vector<std::pair<int64_t, std::string>> mRoleNamesByCampLv;
    std::unordered_map<int64_t, CampStudyPetVo> mPetById;
    PetDic mPetByNode;
    std::vector<int> mPetMaxLev;
    std::vector<const CampStudyPetVo*> mPetLearned;
    std::vector<int> mPetNodes;
    // In the order the rows were learned, for equal attribute ids.
    std::vector<int> mRoleLearnOrder;
    std::vector<int> mPetLearnOrder;
    std::vector<KeyValueVo> mRoleAttr;
    std::vector<KeyValueVo> mPetAttr;
    std::optional<int> mCusNode;
    int64_t mSelectPetId = 0;
    std::optional<int64_t> mPetFight;
    ScreenX mScreenX;
    RedPointCache mRedCache;
    mutable CampManager* mCamp = nullptr;
    mutable BagManager* mBag = nullptr;
};
