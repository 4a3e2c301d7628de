#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// One item template: a row of the `item_data` table.
class PropsBaseVo : public BaseVo {
public:
    PropsBaseVo(int64_t tid, cfg::View row)
        : BaseVo(std::move(row)), mTid(tid), mType(getInt("type")), mSubType(getInt("subtype")), mSort(getInt("sort")) {
    }

    int64_t getTid() const { return mTid; }
    std::string_view getName() const { return getString("name"); }
    // The kind (`PropsConst::PropsType`), its sub-kind and what the item stands for.
    int64_t getType() const { return mType; }
    int64_t getSubType() const { return mSubType; }
    int64_t getSubSubType() const { return getInt("sub_subtype"); }
    // Ten digits and more: larger values list first.
    int64_t getSort() const { return mSort; }
    // The career that may use it, 0 for any.
    int64_t getJob() const { return getInt("job"); }
    int64_t getMinLv() const { return getInt("min_level"); }
    int64_t getMaxNum() const { return getInt("max_num"); }
    bool getBatch() const { return getInt("is_batch") == 1; }
    // The template's quality (`PropsConst::ColorType`).
    int64_t getColor() const { return getInt("default_color"); }
    // The icon id for a sex (`LivethingConst::Sex`): of two ids the first is the man's and the
    // second the woman's, one id serves both; 0 for a row without one.
    int64_t getIcon(int sex) const;
    // The function id of the feature the item serves, 0 for none.
    int64_t getUICode() const { return getInt("uicode"); }
    // 0: never offered by the item-obtained pop-up.
    int64_t getBagFastUse() const { return getInt("bag_fastuse"); }
    // The where-to-get ids.
    std::vector<int64_t> getAccess() const;

    bool getIsTaskProps() const;
    bool getIsNormalProps() const;
    bool getIsFigureProps() const;
    bool getIsRoleEquip() const;

private:
    int64_t mTid;
    // Read once: every store filters and sorts by them.
    int64_t mType;
    int64_t mSubType;
    int64_t mSort;
};
