#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// The two spellings of a recipe's items used up. The item, guard and jewelry tables write
// {`tid`, `number`}; the two equipment tables {`consume`, `num`}, the item id in the field named
// `consume`. Each table is read with the reader of its own spelling: the other finds nothing.
namespace SynthesisConsume {
std::vector<KeyValueVo> readTidNumberList(const cfg::View& list);
std::vector<KeyValueVo> readConsumeNumList(const cfg::View& list);
} // namespace SynthesisConsume

// One recipe, keyed by its product: a row of `compose_item_cfg` (and, read the same way, of the
// guard and jewelry tables); the equipment recipes extend it.
class SynthesisPropsBaseVo : public BaseVo {
public:
    // The items used up as {`tid`, `number`}.
    SynthesisPropsBaseVo(int64_t tid, cfg::View row);

    // The product.
    int64_t getTid() const { return mTid; }
    // The materials: template id and count, in row order.
    const std::vector<KeyValueVo>& getConSumeList() const { return mConsumeList; }
    // The recipe's ordering value and the level and rebirth tier it is offered from (item
    // recipes; 0 in the other tables).
    int64_t getSort() const { return getInt("sort"); }
    int64_t getOpenLevel() const { return has("open_lv") ? getInt("open_lv") : getInt("open_level"); }
    int64_t getOpenZhuansheng() const { return getInt("open_zhuansheng"); }
    // A guard recipe's guard used up, one colour step lower, and how many; 0 elsewhere.
    int64_t getEquip() const { return getInt("equip"); }
    int64_t getEquipNum() const { return getInt("num"); }

protected:
    SynthesisPropsBaseVo(int64_t tid, cfg::View row, std::vector<KeyValueVo> consume)
        : BaseVo(std::move(row)), mTid(tid), mConsumeList(std::move(consume)) {}

private:
    int64_t mTid;
    std::vector<KeyValueVo> mConsumeList;
};

// An up-star step or a quality raise (`compose_equip_cfg`, `compose_equip_up_quality_cfg`): its
// items used up as {`consume`, `num`}, the first the piece being raised, and the pieces that
// must be added.
class SynthesisEquipBaseVo : public SynthesisPropsBaseVo {
public:
    SynthesisEquipBaseVo(int64_t tid, cfg::View row);

    // The piece the step raises; 0 for a row without items.
    int64_t getRaisedTid() const { return getConSumeList().empty() ? 0 : getConSumeList().front().getKey(); }
    const std::vector<SynthesisEquipAddVo>& getAddList() const { return mAddList; }
    // The product's rebirth tier, by its id's layout; -1 for an id of neither layout.
    int64_t getZsLv() const;

private:
    std::vector<SynthesisEquipAddVo> mAddList;
};
