#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/equip/model/EquipCost.h"
#include "game/equip/model/vo/EquipStrengthenSuitInfoVo.h"
#include "game/equip/model/vo/EquipStrengthenVo.h"

// Strengthening of the tier-0 set and its master steps: the two tables, the master steps the
// server reports activated, and the strengthen tab's red point. The server decides every
// outcome; the answers here read the live worn set, forge records and bag.
class EquipStrengthenManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipStrengthenManager";
    struct LocalEvent {
        // The activated set changed, or a list message came (even an empty one).
        static constexpr EventName<> SUIT_ACTIVE_LIST_CHANGE{"SUIT_ACTIVE_LIST_CHANGE"};
    };

    explicit EquipStrengthenManager(AppContext& ctx);

    // Null above the top level or for a position without rows.
    const EquipStrengthenVo* getDataByPosAndLv(int pos, int lv) const;
    // The tier-0 piece at the position can go one level up now.
    bool checkPosIsCanUpgrade(int pos) const;
    // `Armor`: the armour; `Weapon`: the weapons then the jewellery; else none.
    static std::vector<int> getEquipPosListByViewSubType(int subType);
    bool checkViewSubTypeThingTip(int subType) const;
    // Some step of the group can be activated now; false without a group.
    bool checkCanUpgrade(std::optional<int> subType) const;
    void checkTabThingTip();

    void parseStrengthenSuitListMsg(std::span<const int64_t> ids);
    void activeSuit(int64_t id);
    bool getSuitIsActived(int64_t id) const { return mActiveSuits.count(id) != 0; }
    bool getSuitIsCanActive(int64_t id) const;
    bool getSuitIsNeedShowThingTip() const;
    // By need level; empty for a value other than the two groups.
    std::span<const EquipStrengthenSuitInfoVo> getSuitInfoListByType(int type) const;
    const EquipStrengthenSuitInfoVo* getSuitInfoVoById(int64_t id) const;
    // The first step not activated, or the last when all are; null for a group without steps.
    const EquipStrengthenSuitInfoVo* getNowSuitStepConfigVoByViewType(int type) const;
    // The step before it in its group; null for the first.
    const EquipStrengthenSuitInfoVo* getLastSuitConfigVo(const EquipStrengthenSuitInfoVo& step) const;
    // (the group's last step, the group's first step); both false for a step not in its group.
    std::pair<bool, bool> checkSuitIsMax(const EquipStrengthenSuitInfoVo& step) const;
    // The colour of the first step of the position's group that the level does not pass.
    int64_t getSuitColorByPosAndStrengthenLv(int pos, int lv) const;
    // The step's name and its colour string; two empty texts for a step not in its group.
    std::pair<std::string, std::string> getSuitName(const EquipStrengthenSuitInfoVo& step) const;

    size_t getMaterialMaxNum() const { return mMaterialMaxNum; }
    size_t getAttMaxNum() const { return mAttMaxNum; }
    size_t getSuitMaterialMaxNum() const { return mSuitMaterialMaxNum; }

    void resetData() { mActiveSuits.clear(); }
    void reset() override { resetData(); }

private:
    bool canUpgrade(const EquipCost::Reader& reader, int pos) const;
    bool canActive(const EquipCost::Reader& reader, int64_t id) const;
    bool anyCanActive(const EquipCost::Reader& reader, std::span<const EquipStrengthenSuitInfoVo> steps) const;
    // The place of the step in its group's list, by need level.
    std::optional<size_t> indexOf(const EquipStrengthenSuitInfoVo& step) const;

    // Position -> rows by level; a level without a row is null.
    std::map<int, std::vector<std::unique_ptr<EquipStrengthenVo>>> mStrengthenRows;
    std::map<int, std::vector<EquipStrengthenSuitInfoVo>> mSuits;
    std::set<int64_t> mActiveSuits;
    size_t mMaterialMaxNum = 0;
    size_t mAttMaxNum = 0;
    size_t mSuitMaterialMaxNum = 0;
};
