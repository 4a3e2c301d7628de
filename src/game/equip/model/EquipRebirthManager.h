#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/equip/model/EquipCost.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/equip/model/vo/EquipRebirthVo.h"

namespace pt {
class pt_kv;
}

// The order of rebirth attribute lists: normal before special, then the lower id, then the
// larger value.
bool sortRebirthAttList(const KeyValueVo& a, const KeyValueVo& b);

// Equipment rebirth: its prices by tier, position and rebirth count, the special attributes,
// the attribute lists the server reports per tier and position, and the rebirth tab's red
// point, stored in the build window's store.
class EquipRebirthManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipRebirthManager";
    struct LocalEvent {
        // The list of (tier, position) is needed: the controller asks the server for it.
        static constexpr EventName<int, int> GET_ATT_LIST{"GET_ATT_LIST"};
        // The list of (tier, position) was stored.
        static constexpr EventName<int, int> ATT_LIST_BACK{"ATT_LIST_BACK"};
    };
    // What a piece of a tier and position can gain, and the bonus of its last rebirth; both
    // sorted by `sortRebirthAttList`.
    struct AttList {
        std::vector<KeyValueVo> normalList;
        std::vector<KeyValueVo> maxList;
    };

    explicit EquipRebirthManager(AppContext& ctx);

    // Null for a tier, position or count without a row.
    const EquipRebirthVo* getConfigDataByPosAndTimes(int zsLv, int pos, int times) const;
    // The stored list; null after asking for it with GET_ATT_LIST, on every call until the
    // answer comes.
    const AttList* getAttListByZsLvAndPos(int zsLv, int pos);
    // The server's answer, in place of any earlier one.
    void saveAttList(int zsLv, int pos, std::span<const KeyValueVo> attr, std::span<const KeyValueVo> speAttr);
    // The same from the packet's repeated records as they were decoded (the fields'
    // `data()` and size).
    void saveAttList(int zsLv, int pos, std::span<const pt::pt_kv* const> attr,
                     std::span<const pt::pt_kv* const> speAttr);
    // False for an attribute the show table does not list.
    bool checkAttIsSpecial(int64_t attId) const;
    // `sortRebirthAttList` with this manager's special attributes.
    bool attLess(const KeyValueVo& a, const KeyValueVo& b) const;

    void checkThingTip();
    bool getZsIsNeewShowThingTip(int zsLv) const;
    // The piece worn there can be reborn now.
    bool getPosIsNeedShowThingTip(int zsLv, int pos) const;
    size_t getMaterialMaxNum() const { return mMaterialMaxNum; }
    int getAttMaxNum() const { return mAttMaxNum; }

    void resetData() { mAttDic.clear(); }
    void reset() override { resetData(); }

private:
    bool posThingTip(const EquipCost::Reader& reader, int zsLv, int pos) const;
    bool zsThingTip(const EquipCost::Reader& reader, int zsLv) const;

    std::vector<std::unique_ptr<EquipRebirthVo>> mRows;
    // Tier -> position -> rebirth count -> row; a row stands under each of its positions.
    std::map<int, std::map<int, std::map<int, const EquipRebirthVo*>>> mConfigDataDic;
    size_t mMaterialMaxNum = 0;
    int mAttMaxNum = 0;
    std::map<int64_t, bool> mSpecialAttDic;
    std::map<int, std::map<int, AttList>> mAttDic;
};
