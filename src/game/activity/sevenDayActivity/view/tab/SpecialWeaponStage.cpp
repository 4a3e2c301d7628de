/*
 * Finds out which special weapon an item stands for and shows its model on one of two 3D stages.
 * The item's sub-sub type is the key into the left hand's, right hand's or shield's table; kindOf
 * checks that the row exists, and show relies on that check when it reads the row again. build
 * must come before show, and release empties both stages, after which show finds nothing until the
 * next build.
 */
#include "game/activity/sevenDayActivity/view/tab/SpecialWeaponStage.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/framework/TwoPhase.h"
#include "core/utils/LogUtil.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/vo/WeaponBaseVo.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/model/ViewModelConst.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/ModelManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsHelper.h"

namespace {
const PropsBaseVo* itemOf(int64_t tid) { return app().modules().get<PropsManager>().getPropsBaseVoByTid(tid); }
} // namespace

// Defined here, where the 3D component's type is complete; the header only declares its name.
SpecialWeaponStage::SpecialWeaponStage() = default;
SpecialWeaponStage::~SpecialWeaponStage() = default;

int SpecialWeaponStage::career() { return app().modules().get<RoleManager>().getRoleBaseVo().getCareer(); }

void SpecialWeaponStage::build(AppContext& ctx, engine::Widget::Ptr modelArea, Settings settings) {
    mSettings = std::move(settings);
    StageParams params;
    params.parent = modelArea;
    params.scene = URLManager::getMapResURL(mSettings.sceneName);
    params.showRP = false;
    params.touch = false;
    // The weapon stage's scene node depends on the career at the time of the build, for example
    // Node2 for career 2, while the shield stage uses one node for every career.
    params.node = "Node" + std::to_string(career());
    mWeapon = framework::make<View3DSimpleModelComponentWithUrl>(ctx, params);
    params.node = "Node_shield";
    mShield = framework::make<View3DSimpleModelComponentWithUrl>(ctx, params);
}

const GrowWeaponManager* SpecialWeaponStage::handOf(Kind kind) {
    if (kind == Kind::RightWeapon) {
        return &app().modules().get<GrowRightWeaponManager>();
    }
    if (kind == Kind::LeftWeapon) {
        return &app().modules().get<GrowLeftWeaponManager>();
    }
    return nullptr;
}

SpecialWeaponStage::Kind SpecialWeaponStage::kindOf(int64_t itemTid) {
    const PropsBaseVo* item = itemOf(itemTid);
    if (!item) {
        return Kind::None;
    }
    // The right hand is asked first, so an item flagged for both counts as a right weapon.
    const Kind hand = item->getIsRightWeaponActiveItem()  ? Kind::RightWeapon
                      : item->getIsLeftWeaponActiveItem() ? Kind::LeftWeapon
                                                          : Kind::None;
    // A hand flag alone is not enough. Without a weapon row the item falls through to the shield
    // test and may end as None.
    if (hand != Kind::None && handOf(hand)->getWeaponBaseVoByTid(item->getSubSubType())) {
        return hand;
    }
    if (item->getSubType() == PropsConst::FigureSubType::GrowShield &&
        app().modules().get<GrowShieldManager>().getGrowShieldBaseVoByTid(item->getSubSubType())) {
        return Kind::Shield;
    }
    return Kind::None;
}

// Used for both stages, so the see-through setting is applied again on every show.
void SpecialWeaponStage::showOn(View3DSimpleModelComponentWithUrl& stage) {
    stage.active();
    if (mSettings.seeThrough) {
        stage.makeSceneThrough();
    }
}

SpecialWeaponStage::Kind SpecialWeaponStage::show(int64_t itemTid) {
    // build and release set and clear the two stages together, so this one test also covers
    // mShield.
    if (!mWeapon) {
        return Kind::None;
    }
    const Kind kind = kindOf(itemTid);
    const PropsBaseVo* item = itemOf(itemTid);
    auto fit = [this](View3DSimpleModelComponentWithUrl& stage) {
        if (mSettings.fitByHeight) {
            stage.adaptView3DToSamllWindowHeight();
        } else {
            stage.adaptView3DToSamllWindow();
        }
    };
    // A hand is returned only for a weapon kind, and kindOf gives that only when the item and its
    // weapon row exist. That is why both are used below without a null check.
    if (const GrowWeaponManager* hand = handOf(kind)) {
        mShield->deactive();
        const WeaponBaseVo* weapon = hand->getWeaponBaseVoByTid(item->getSubSubType());
        // Two lookups can fail here: the weapon may have no model for this career, or the model id
        // no record. Either way the stage is still activated and the weapon kind returned, with a
        // warning in place of the model update.
        const std::optional<int64_t> modelId = weapon->getModelIdByCareer(career());
        const std::optional<ModelVo> model = modelId ? ModelManager::getWeaponModelVo(*modelId) : std::nullopt;
        showOn(*mWeapon);
        if (!model) {
            log_warn("special weapon ", itemTid, ": no model record");
        } else {
            ModelUpdate update;
            update.modelType = ViewModelConst::ModelType::Player;
            update.url = std::string(model->getViewRes());
            update.effectId = model->getViewLightEffect();
            update.effectNodeType = View3DSimpleModelComponent::EffectNodeType::Avatar;
            update.effectNode = "Dummy001";
            mWeapon->update(update);
        }
        fit(*mWeapon);
        return kind;
    }
    // Reached for a shield or for None; in both cases the weapon stage must go dark.
    mWeapon->deactive();
    if (kind == Kind::Shield) {
        // Not null here, since kindOf looked up the same row before answering Shield.
        const GrowShieldBaseVo* shield =
            app().modules().get<GrowShieldManager>().getGrowShieldBaseVoByTid(item->getSubSubType());
        showOn(*mShield);
        ModelUpdate update;
        update.modelType = ViewModelConst::ModelType::Others;
        update.url = shield->getViewRes();
        mShield->update(update);
        fit(*mShield);
        return kind;
    }
    // Neither: no model.
    mShield->deactive();
    return Kind::None;
}

void SpecialWeaponStage::hide() {
    if (mWeapon) {
        mWeapon->deactive();
        mShield->deactive();
    }
}

void SpecialWeaponStage::release() {
    // The stages are switched off while they still exist; afterwards both owners are empty and a
    // further hide does nothing.
    hide();
    mWeapon.reset();
    mShield.reset();
}

void SpecialWeaponStage::showItemTip(int64_t itemTid) {
    const PropsBaseVo* base = itemOf(itemTid);
    if (!base) {
        return;
    }
    // The tip takes an item instance, so one is made from the base record just for this call; an
    // unknown item shows no tip.
    auto item = std::make_shared<PropsVo>();
    item->setBaseData(*base);
    TipsConst::NormalPropsData data;
    data.item = item;
    TipsHelper::showTips(TipsConst::TipsType::PropsFigure, nullptr, data);
}
