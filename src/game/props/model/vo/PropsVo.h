#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/props/PropsConst.h"

namespace PropsProtocol {
class pt_bag_props;
}
class PropsBaseVo;
class PropsCatalogue;
class RewardBaseVo;

// One item the player holds: an instance of a template (`PropsBaseVo`) with its own id,
// count, bound value, cell, quality and store. The stores share it; a copy is `clone`.
class PropsVo {
public:
    PropsVo() = default;

    // Fills the item from a server record for the store of that bag type. A template the
    // catalogue lacks leaves the template's getters at 0.
    void setPropsBagMsgData(const PropsProtocol::pt_bag_props& record, int bagType);
    // The same with the catalogue at hand, for a store filling many items.
    void setPropsBagMsgData(const PropsProtocol::pt_bag_props& record, int bagType, PropsCatalogue* catalogue);
    // An item of a packet that belongs to no store (a dungeon's temporary bag).
    void setPropsMsgData(const PropsProtocol::pt_bag_props& record) { setPropsBagMsgData(record, 0); }
    // An item known only by its template, and what a link carries of it set one by one. The
    // template must outlive the record (the catalogue keeps its templates).
    void setBaseData(const PropsBaseVo& base);
    void setId(int64_t id) { mId = id; }
    void setIsBind(int bind) { mBind = bind; }
    void setDeadline(int64_t deadline) { mDeadline = deadline; }
    // An item made from an award row: its template, count, bound value and expiry.
    void setRewardBaseVo(const RewardBaseVo& award);
    // The label colour of its quality, "#" and six hex digits.
    std::string getColorStrForLabel() const;
    // An independent copy.
    std::shared_ptr<PropsVo> clone() const { return std::make_shared<PropsVo>(*this); }

    int64_t getId() const { return mId; }
    int64_t getTid() const { return mTid; }
    int64_t getCount() const { return mCount; }
    void setCount(int64_t count) { mCount = count; }
    // 1: bound.
    int getIsBindVal() const { return mBind; }
    bool getIsBind() const { return mBind == 1; }
    // The cell, or the slot of a worn item.
    int getPos() const { return mPos; }
    int getBagType() const { return mBagType; }
    // The record's own quality when it carries one, else the template's.
    int64_t getColor() const { return mColor; }
    // The epoch second the item expires, 0 for never.
    int64_t getDeadline() const { return mDeadline; }

    // The template, null when the catalogue lacks it.
    const PropsBaseVo* getBaseVo() const { return mBase; }
    std::string_view getName() const;
    int64_t getType() const { return mType; }
    int64_t getSubType() const { return mSubType; }
    int64_t getSubSubType() const;
    int64_t getSort() const { return mSort; }
    // The icon for the own character's sex (`getPlayerSex`).
    int64_t getIcon() const;
    static int getPlayerSex();
    int64_t getMinLv() const;
    int64_t getUICode() const;
    bool getBatch() const;
    // The template's career, 0 for any.
    int64_t getJob() const { return mJob; }
    // Usable by the own role's career: true for an item of no career.
    bool getIsSelfCareer() const;
    // The item-obtained pop-up offers it.
    bool getIsRemindUse() const;
    // The item's own state lets it be put up at the auction house: unbound and not expired at
    // the server time given. Whether the catalogue takes its template is the auction's test.
    bool getIsCanAuction(int64_t now) const { return !getIsBind() && (mDeadline == 0 || mDeadline > now); }

    bool getIsTaskProps() const;
    bool getIsNormalProps() const;
    bool getIsFigureProps() const;
    bool getIsRoleEquip() const { return PropsConst::isRoleEquip(mType); }
    // Role equipment of an armour slot.
    bool getIsArmorEquip() const;
    bool getIsGem() const;
    bool getIsFigureMaterial() const;
    bool getIsRightWeaponActiveItem() const;
    bool getIsLeftWeaponActiveItem() const;
    bool getIsPetEquip() const;
    bool getIsPetActiveItem() const;
    bool getIsArmorPartsLvUpProps() const;
    bool getIsShieldLvUpProps() const;
    bool getIsCampBuildingExp() const;
    bool getIsTreasureMap() const;
    bool getIsVipExpCard() const;
    bool getIsRoleSkillUpgrade() const;
    // A gift pack, what it holds being the gift row of its `getSubSubType`.
    bool getIsGiftBag() const { return PropsConst::isGiftBag(mType, mSubType); }

private:
    const PropsBaseVo* mBase = nullptr;
    int64_t mId = 0;
    int64_t mTid = 0;
    int64_t mCount = 0;
    int mBind = 0;
    int mPos = 0;
    int64_t mColor = 0;
    int mBagType = 0;
    int64_t mDeadline = 0;
    // Of the template, read once: stores filter and sort by them.
    int64_t mType = 0;
    int64_t mSubType = 0;
    int64_t mSort = 0;
    int64_t mJob = 0;
};
