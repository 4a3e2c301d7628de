/*
 * Fills a held item from one of three sources (a server record, a bare template or an award row)
 * and answers questions about it. Each fill looks up or takes the template, keeps a pointer to it
 * and copies the type, sub-type, sort, career and quality into the item. The kind tests work on
 * those copies, while the name, icon, level and similar getters go through the pointer, so a fill
 * must come before either gives a useful answer. Without a template both routes fall back to 0,
 * empty or false.
 */
#include "game/props/model/vo/PropsVo.h"

#include "PropsProtocol.pb.h"
#include "game/props/PropsConst.h"
#include "core/utils/Color.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsCatalogue.h"
#include "game/props/model/vo/RewardBaseVo.h"
#include "game/role/model/RoleManager.h"

void PropsVo::setPropsBagMsgData(const PropsProtocol::pt_bag_props& record, int bagType) {
    // Looks the catalogue up for this one record; a loop over many records does better to find it
    // once and pass it in.
    setPropsBagMsgData(record, bagType, PropsCatalogue::find());
}

void PropsVo::setPropsBagMsgData(const PropsProtocol::pt_bag_props& record, int bagType, PropsCatalogue* catalogue) {
    mId = record.id();
    mTid = record.tid();
    mCount = record.count();
    mBind = record.bind();
    mPos = record.pos();
    mDeadline = record.deadline();
    mBagType = bagType;
    // Depends on the template id assigned above. A null catalogue and an unknown id end the same
    // way, with a null template, and the copies below are then reset to 0, so refilling an item
    // leaves nothing of its former template.
    mBase = catalogue ? catalogue->getPropsBaseVoByTid(mTid) : nullptr;
    mType = mBase ? mBase->getType() : 0;
    mSubType = mBase ? mBase->getSubType() : 0;
    mSort = mBase ? mBase->getSort() : 0;
    mJob = mBase ? mBase->getJob() : 0;
    // The record's own quality when it carries one, else the template's.
    mColor = record.color() != 0 ? record.color() : (mBase ? mBase->getColor() : 0);
}

// Writes only what the template determines. Id, count, bound value, cell, store and deadline keep
// what they held, so on a new item the count stays 0 until it is set.
void PropsVo::setBaseData(const PropsBaseVo& base) {
    mBase = &base;
    mTid = base.getTid();
    mType = base.getType();
    mSubType = base.getSubType();
    mSort = base.getSort();
    mJob = base.getJob();
    mColor = base.getColor();
}

void PropsVo::setRewardBaseVo(const RewardBaseVo& award) {
    // Every field is assigned here, so an item used before keeps no old state. Id, cell and store
    // are 0 because an award lies in no bag.
    mId = 0;
    mTid = award.getTid();
    mCount = award.getNum();
    mBind = static_cast<int>(award.getBind());
    mDeadline = award.getDeadline();
    mPos = 0;
    mBagType = 0;
    PropsCatalogue* catalogue = PropsCatalogue::find();
    mBase = catalogue ? catalogue->getPropsBaseVoByTid(mTid) : nullptr;
    mType = mBase ? mBase->getType() : 0;
    mSubType = mBase ? mBase->getSubType() : 0;
    // Sort and career come from the template; the award row's own sort, job and sex are not
    // carried over.
    mSort = mBase ? mBase->getSort() : 0;
    mJob = mBase ? mBase->getJob() : 0;
    mColor = mBase ? mBase->getColor() : 0;
}

std::string PropsVo::getColorStrForLabel() const { return std::string(Color::getPropsColorStr(getColor())); }

// The view refers to text held through the template, so it must not be kept longer than the
// template lives.
std::string_view PropsVo::getName() const { return mBase ? mBase->getName() : std::string_view(); }
int64_t PropsVo::getSubSubType() const { return mBase ? mBase->getSubSubType() : 0; }
int64_t PropsVo::getMinLv() const { return mBase ? mBase->getMinLv() : 0; }
int64_t PropsVo::getUICode() const { return mBase ? mBase->getUICode() : 0; }
bool PropsVo::getBatch() const { return mBase && mBase->getBatch(); }
bool PropsVo::getIsRemindUse() const { return mBase && mBase->getBagFastUse() != 0; }

int64_t PropsVo::getIcon() const {
    if (!mBase) {
        return 0;
    }
    // The sex is asked for on each call, not stored, so the icon follows the role as it is now.
    return mBase->getIcon(PropsBaseVo::getPlayerSex());
}

int PropsVo::getPlayerSex() { return PropsBaseVo::getPlayerSex(); }

bool PropsVo::getIsSelfCareer() const {
    if (mJob == 0) {
        return true;
    }
    const RoleManager* role = RoleManager::find();
    // With no role yet, an item bound to a career counts as unusable. For example, career 2 on the
    // item and 3 on the role gives false.
    return role && role->getRoleBaseVo().getCareer() == mJob;
}

bool PropsVo::getIsTaskProps() const { return PropsConst::isTaskProps(getType()); }
bool PropsVo::getIsNormalProps() const { return PropsConst::isNormalProps(getType()); }
bool PropsVo::getIsFigureProps() const { return PropsConst::isFigureProps(getType()); }
bool PropsVo::getIsArmorEquip() const { return PropsConst::isArmorEquip(getType(), getSubType()); }
bool PropsVo::getIsGem() const { return PropsConst::isGem(getType(), getSubType()); }
bool PropsVo::getIsFigureMaterial() const { return PropsConst::isFigureMaterial(getType(), getSubType()); }
bool PropsVo::getIsRightWeaponActiveItem() const {
    return PropsConst::isRightWeaponActiveItem(getType(), getSubType());
}
bool PropsVo::getIsLeftWeaponActiveItem() const { return PropsConst::isLeftWeaponActiveItem(getType(), getSubType()); }
bool PropsVo::getIsPetEquip() const { return PropsConst::isPetEquip(getType()); }

namespace {
// Hands over type and sub-type together for the one-line tests below, which differ only in the
// sub-type they pass.
bool normalOf(const PropsVo& p, int64_t subType) {
    return PropsConst::isNormalOf(p.getType(), p.getSubType(), subType);
}
} // namespace

bool PropsVo::getIsPetActiveItem() const { return normalOf(*this, PropsConst::NormalSubType::PetActive); }
bool PropsVo::getIsArmorPartsLvUpProps() const { return normalOf(*this, PropsConst::NormalSubType::ArmorPartsLvUp); }
bool PropsVo::getIsShieldLvUpProps() const { return normalOf(*this, PropsConst::NormalSubType::ShieldLvUp); }
bool PropsVo::getIsTreasureMap() const { return normalOf(*this, PropsConst::NormalSubType::TreasureMap); }
bool PropsVo::getIsVipExpCard() const { return normalOf(*this, PropsConst::NormalSubType::VipExpCard); }
bool PropsVo::getIsRoleSkillUpgrade() const { return normalOf(*this, PropsConst::NormalSubType::RoleSkillUpgrade); }

bool PropsVo::getIsCampBuildingExp() const {
    using namespace PropsConst::PropsTid;
    // Compares template ids, not types, so it also works for an item whose template was not found.
    return mTid == CampBuildingExp1 || mTid == CampBuildingExp2 || mTid == CampBuildingExp3;
}
