#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/equip/model/vo/EquipGemBaseVo.h"
#include "game/equip/model/vo/EquipGemSuitVo.h"

class BagManager;
class EquipDataManager;
class PropsManager;
class PropsVo;
class RoleEquipManager;
class SynthesisManager;
class ZhuanshengManager;

// Gem inlay: the gem catalogue and the gem suits, read once, and the gem red points, computed
// from the live worn pieces, their forge records, the bag and the tier records at each call.
class EquipGemManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipGemManager";
    using SuitList = std::vector<EquipGemSuitVo>;

    explicit EquipGemManager(AppContext& ctx);

    // Null for a tid that is no gem.
    const EquipGemBaseVo* getGemBaseByTid(int64_t tid) const;
    // Both are gems and the candidate's level is higher; the type does not matter.
    bool checkGemIsBetter(int64_t inlaidTid, int64_t candidateTid) const;
    // The gems, in catalogue order, that fit the position on equipment of that type
    // (`EquipConst::Type`) and tier: sacred gems only on sacred weapons, none above the tier's
    // highest gem level.
    std::vector<int64_t> getGemTidListByPos(int64_t pos, int equipType, int zsLv) const;
    // The gem types that name the position; null when none does.
    const std::vector<int64_t>* getGemTypeByEquipPos(int64_t pos) const;
    std::vector<int64_t> getGemTidListByShieldTid(int64_t shieldTid) const;
    std::vector<int64_t> getGemTidListByArmorTid(int64_t armorTid) const;
    // One level up on the same positions: the same type when there is one, else the first in
    // catalogue order; null when none, also for a tid that is no gem.
    const EquipGemBaseVo* getNextLevelGem(int64_t tid) const;
    // Null when the table has no row of the tier and position.
    const SuitList* getSuitListByZsLvAndPos(int zsLv, int64_t pos) const;
    // A row the table lacks is a table error and fails an assertion; callers holding an id
    // from a packet ask `hasArmorShieldSuitList` first.
    const SuitList& getArmorShieldSuitListByTypeAndTid(int64_t type, int64_t tid) const;
    bool hasArmorShieldSuitList(int64_t type, int64_t tid) const;

    bool getThingTipByZsLvAndEquip(int zsLv, const PropsVo& item) const;
    bool getThingTipByZsLv(int zsLv) const;
    // Some tier from 0 up to the role's own.
    bool getThingTipIsShow() const;
    // Hands `getThingTipIsShow` to the stone window's gem tab.
    void checkThingTip();

private:
    // The services a red-point check reads, found once per check.
    struct Services {
        explicit Services(AppContext& ctx);
        const EquipDataManager* data;
        const RoleEquipManager* worn;
        const BagManager* bag;
        const ZhuanshengManager* tiers;
        const SynthesisManager* synthesis;
        PropsManager* props;
        int64_t roleId = 0;
        // The fitting gems of the piece under test, kept between pieces.
        mutable std::vector<int64_t> candidates;
    };
    void gemTidsByPos(std::vector<int64_t>& out, int64_t pos, int equipType, int64_t maxGemLevel) const;
    bool pieceThingTip(const Services& s, int zsLv, const PropsVo& item) const;
    bool zsThingTip(const Services& s, int zsLv) const;
    // The inlaid gem can be raised by its recipe with what the bag holds.
    bool checkCanUpgrade(const Services& s, int64_t inlaidTid, int64_t maxGemLevel) const;

    std::map<int64_t, EquipGemBaseVo> mGemBaseDic;
    std::map<int64_t, std::vector<int64_t>> mEquipPosGemTypeList;
    std::map<int, std::map<int64_t, SuitList>> mGemSuitDic;
    std::map<int64_t, SuitList> mArmorShieldGemSuitDic;
};
