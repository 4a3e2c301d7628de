#include "game/props/model/vo/PropsVo.h"

#include "PropsProtocol.pb.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "core/utils/Color.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/RewardBaseVo.h"
#include "game/role/model/RoleManager.h"

void PropsVo::setPropsBagMsgData(const PropsProtocol::pt_bag_props& record, int bagType) {
    setPropsBagMsgData(record, bagType, PropsManager::find());
}

void PropsVo::setPropsBagMsgData(const PropsProtocol::pt_bag_props& record, int bagType, PropsManager* catalogue) {
    mId = record.id();
    mTid = record.tid();
    mCount = record.count();
    mBind = record.bind();
    mPos = record.pos();
    mColor = record.color();
    mDeadline = record.deadline();
    mBagType = bagType;
    mBase = catalogue ? catalogue->getPropsBaseVoByTid(mTid) : nullptr;
    mType = mBase ? mBase->getType() : 0;
    mSubType = mBase ? mBase->getSubType() : 0;
    mSort = mBase ? mBase->getSort() : 0;
}

void PropsVo::setRewardBaseVo(const RewardBaseVo& award) {
    mId = 0;
    mTid = award.getTid();
    mCount = award.getNum();
    mBind = static_cast<int>(award.getBind());
    mDeadline = award.getDeadline();
    mPos = 0;
    mColor = 0;
    mBagType = 0;
    PropsManager* catalogue = PropsManager::find();
    mBase = catalogue ? catalogue->getPropsBaseVoByTid(mTid) : nullptr;
    mType = mBase ? mBase->getType() : 0;
    mSubType = mBase ? mBase->getSubType() : 0;
    mSort = mBase ? mBase->getSort() : 0;
}

std::string PropsVo::getColorStrForLabel() const { return std::string(Color::getPropsColorStr(getColor())); }

int64_t PropsVo::getColor() const {
    if (mColor != 0) {
        return mColor;
    }
    return mBase ? mBase->getColor() : 0;
}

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
    const RoleManager* role = RoleManager::find();
    return mBase->getIcon(role ? role->getRoleBaseVo().getSex() : 0);
}

bool PropsVo::getIsSelfCareer() const {
    const int64_t job = mBase ? mBase->getJob() : 0;
    if (job == 0) {
        return true;
    }
    const RoleManager* role = RoleManager::find();
    return role && role->getRoleBaseVo().getCareer() == job;
}

bool PropsVo::getIsTaskProps() const { return PropsConst::isTaskProps(getType()); }
bool PropsVo::getIsNormalProps() const { return PropsConst::isNormalProps(getType()); }
bool PropsVo::getIsFigureProps() const { return PropsConst::isFigureProps(getType()); }
bool PropsVo::getIsRoleEquip() const { return PropsConst::isRoleEquip(getType()); }
bool PropsVo::getIsPetEquip() const { return PropsConst::isPetEquip(getType()); }

namespace {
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
    return mTid == CampBuildingExp1 || mTid == CampBuildingExp2 || mTid == CampBuildingExp3;
}
