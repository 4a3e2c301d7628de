#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/bag/model/EquipCatalogue.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/bag/model/vo/SuitInfoVo.h"
#include "game/equip/model/vo/SacredWeaponBaseVo.h"

class PropsVo;
class SynthesisEquipAddVo;

// The equipment catalogue, read once from its five tables; the forge window's red points with
// the main-menu point they light; the forge's fight values and its candidate search. The bag
// reads the catalogue through `EquipCatalogue`.
class EquipManager : public Model, public EquipCatalogue {
public:
    static constexpr std::string_view kModuleName = "EquipManager";
    struct LocalEvent {
        // A tab's red point or one of its sub-tab points changed: the tab type.
        static constexpr EventName<int> THING_TIP_STATE_CHANGE{"THING_TIP_STATE_CHANGE"};
        // A fight value was reported, changed or not: its key.
        static constexpr EventName<int> FIGHT_CHANGE{"FIGHT_CHANGE"};
    };
    // An element of the fight list of `SC_EQUIP_FORGE_FIGHT`.
    struct FightEntry {
        int key = 0;
        int64_t value = 0;
    };

    explicit EquipManager(AppContext& ctx);

    // Null for a template that is no catalogued equipment.
    const EquipBaseVo* getEquipBaseVoByTid(int64_t tid) const final;
    // A linear scan; when several match, any one of them.
    const EquipBaseVo* getEquipBaseVoByInfo(int pos, int zsLv, int64_t color, int64_t star, int64_t job) const;
    // 0 for a template the catalogue lacks.
    int64_t getEquipScoreByTid(int64_t tid) const final;
    // Empty when the combination has no row.
    std::span<const KeyValueVo> getEquipExtraAtt(int64_t zsLv, int64_t pos, int64_t color, int64_t star) const;
    // Null for a template without a suit, or whose suit has no row.
    const SuitInfoVo* getSuitInfoByPropsTid(int64_t tid) const final;
    const SuitInfoVo* getSuitInfoBySuitId(int64_t suitId) const;
    const SacredWeaponBaseVo* getSacredWeaponBaseVoByTid(int64_t tid) const;
    std::optional<std::string_view> getSacredWeaponSkillDesByLv(int64_t tid, int64_t lv) const;

    // The longest lists, for views that build their rows in advance.
    size_t getEquipAttMaxNum() const { return mEquipAttMaxNum; }
    size_t getEquipExtraAttMaxNum() const { return mEquipExtraAttMaxNum; }
    size_t getEquipGemMaxNum() const { return mEquipGemMaxNum; }
    size_t getEquipSuitAttMaxNum() const { return mEquipSuitAttMaxNum; }
    size_t getEquipSuitPosMaxNum() const { return mEquipSuitPosMaxNum; }

    // True when the item is of a tier the role may wear and beats what is worn in its place.
    bool checkEquipIsPromptUse(int64_t tid) const;

    // A later entry of the same key wins; every entry is announced.
    void parseFunctionFightMsg(std::span<const FightEntry> list);
    int64_t getFightByEquipViewType(int type) const;

    void setThingTipState(int type, bool flag);
    // A tab that held a whole-tab flag takes a sub-tab map in its place.
    void setSubThingTipState(int type, int subType, bool flag);
    // The stored state, or the new-function mark of the tab's function.
    bool getThingTipState(int type) const;
    bool getSubThingTipState(int type, int subType) const;
    // Any open forge tab red.
    bool getIsNeedShowThingTip() const;
    void checkEnterThingTip();

    // The bag items that satisfy the requirement. The pointers are the bag's and stay valid
    // until its next update; keep instance ids, not the pointers.
    std::vector<const PropsVo*> getAddMaterialListByVo(const SynthesisEquipAddVo& vo) const;

    // The red points go; the fight values stay, and the main menu is not told.
    void resetData() { mThingTips.clear(); }
    void reset() override { resetData(); }

private:
    using TipState = std::variant<bool, std::map<int, bool>>;
    static std::optional<uint64_t> extraKey(int64_t zsLv, int64_t pos, int64_t color, int64_t star);
    void changed(int type);

    std::unordered_map<int64_t, std::unique_ptr<EquipBaseVo>> mEquips;
    std::unordered_map<int64_t, std::unique_ptr<SuitInfoVo>> mSuits;
    std::unordered_map<int64_t, std::unique_ptr<SacredWeaponBaseVo>> mSacredWeapons;
    std::unordered_map<int64_t, std::map<int64_t, std::string_view>> mSacredWeaponSkillDes;
    std::unordered_map<uint64_t, std::vector<KeyValueVo>> mExtraAtts;
    std::map<int, int64_t> mFights;
    std::map<int, TipState> mThingTips;
    size_t mEquipAttMaxNum = 0;
    size_t mEquipExtraAttMaxNum = 0;
    size_t mEquipGemMaxNum = 2;
    size_t mEquipSuitAttMaxNum = 0;
    size_t mEquipSuitPosMaxNum = 0;
};
