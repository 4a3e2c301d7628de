#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// One item template: a row of the `item_data` table.
class PropsBaseVo : public BaseVo {
public:
    PropsBaseVo(int64_t tid, cfg::View row);

    int64_t getTid() const { return mTid; }
    std::string_view getName() const { return mName; }
    // The kind (`PropsConst::PropsType`), its sub-kind and what the item stands for.
    int64_t getType() const { return mType; }
    int64_t getSubType() const { return mSubType; }
    int64_t getSubSubType() const { return mSubSubType; }
    // Ten digits and more: larger values list first.
    int64_t getSort() const { return mSort; }
    // The career that may use it, 0 for any.
    int64_t getJob() const { return mJob; }
    int64_t getMinLv() const { return mMinLv; }
    int64_t getMaxNum() const { return mMaxNum; }
    bool getBatch() const { return mBatch; }
    // The template's quality (`PropsConst::ColorType`).
    int64_t getColor() const { return mColor; }
    // The icon id for a sex (`LivethingConst::Sex`): of two ids the first is the man's and the
    // second the woman's, one id serves both; 0 for a row without one.
    int64_t getIcon(int sex) const;
    // The own character's sex, the one its icon is asked with; 0 while there is no role.
    static int getPlayerSex();
    // The function id of the feature the item serves, 0 for none.
    int64_t getUICode() const { return mUICode; }
    // 0: never offered by the item-obtained pop-up.
    int64_t getBagFastUse() const { return mBagFastUse; }
    // The where-to-get ids, and the text of where the item is obtained.
    std::vector<int64_t> getAccess() const;
    std::string_view getGetDes() const { return row().getString("getdes"); }
    // The tip's texts: the description, the kind's name and the use condition; empty where the
    // row has none.
    std::string_view getDes() const { return optionalText("itemdes"); }
    std::string_view getItemKind() const { return optionalText("itemkind"); }
    std::string_view getUseCon() const { return optionalText("usecon"); }

    bool getIsTaskProps() const;
    bool getIsNormalProps() const;
    bool getIsFigureProps() const;
    bool getIsRoleEquip() const;
    // A gem; its level is `getSubSubType`.
    bool getIsGem() const;
    bool getIsFigureMaterial() const;
    // Activates a divine weapon of that hand, the weapon's tid being `getSubSubType`.
    bool getIsRightWeaponActiveItem() const;
    bool getIsLeftWeaponActiveItem() const;

private:
    std::string_view optionalText(std::string_view field) const { return has(field) ? getString(field) : ""; }
    // Read once from the row: stores and forge checks read them for every item they visit.
    int64_t mTid;
    std::string_view mName;
    int64_t mType;
    int64_t mSubType;
    int64_t mSubSubType;
    int64_t mSort;
    int64_t mJob;
    int64_t mMinLv;
    int64_t mMaxNum;
    bool mBatch;
    int64_t mColor;
    int64_t mUICode;
    int64_t mBagFastUse;
    // The man's icon and the woman's, read once when the field is well formed (cells ask for
    // one per item they draw); a malformed one is read, and fails, where it is asked for.
    bool mIconsRead = false;
    int64_t mIcon = 0;
    int64_t mWomanIcon = 0;
};
