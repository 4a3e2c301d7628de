/*
 * Presents one gained weapon: setData stores the record and its hand, then fills the name picture,
 * fight, attributes, specials, skill and 3D model. The hand picks the manager that the table
 * lookups and the wear request go through, so it is stored before anything is looked up.
 * Attributes, specials and skill come from the star-1 and level-10 rows, whatever the weapon's own
 * star; the skill tip alone reads that star. The kept record lets the stage be rebuilt when the
 * window returns.
 */
#include "game/figure/view/WeaponGainView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/effect/UIEffectManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/vo/GrowSkillTipsVo.h"
#include "game/figure/model/vo/WeaponVo.h"
#include "game/figure/view/FigureViewKit.h"
#include "game/model/ViewModelConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/ModelManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/tip/TipsHelper.h"

namespace {

int career() { return app().modules().get<RoleManager>().getRoleBaseVo().getCareer(); }

} // namespace

// Career 2 gives "Node_gw02_l" for the left hand and "Node_gw02_r" for the right. The zero is
// fixed text, not padding.
std::string WeaponGainView::hangNodeName(int careerNo, FigureConst::Weapon hand) {
    return "Node_gw0" + std::to_string(careerNo) + (hand == FigureConst::Weapon::Right ? "_r" : "_l");
}

WeaponGainView::WeaponGainView(const ViewInit& init) : GainWindowBase(init) {}

WeaponGainView::~WeaponGainView() = default;

void WeaponGainView::configUI() { GainWindowBase::configUI(); }

void WeaponGainView::active(const ViewArgs& args) { GainWindowBase::active(args); }

bool WeaponGainView::deactive() {
    UIEffectManager::disposeIfLive(mSkillEffect);
    return GainWindowBase::deactive();
}

void WeaponGainView::dtor() {
    // The stage was built on the view's modelCon widget, so it is released before the base tears
    // the view down.
    mStage.reset();
    GainWindowBase::dtor();
}

void WeaponGainView::bindAllEvents() {
    GainWindowBase::bindAllEvents();
    bindEvent<&WeaponGainView::onSkillTap>(getWidget("imgSkillIcon"), engine::WidgetEvents::Clicked);
}

GrowWeaponManager& WeaponGainView::model() const {
    if (mHand == FigureConst::Weapon::Left) {
        return app().modules().get<GrowLeftWeaponManager>();
    }
    // A hand other than Left ends up here. The choice follows mHand at each call, so setData() can
    // change it.
    return app().modules().get<GrowRightWeaponManager>();
}

void WeaponGainView::makeStage() {
    StageParams params;
    params.parent = getWidget("modelCon");
    params.scene = URLManager::getMapResURL("get_empty");
    params.showRP = false;
    params.node = "Node_gw";
    params.touch = true;
    mStage = framework::make<View3DSimpleModelComponentWithUrl>(app(), params);
}

void WeaponGainView::activeStage() {
    mStage->active();
    mStage->makeSceneThrough();
}

void WeaponGainView::deactiveStage() {
    if (mStage && stagePartsAlive()) {
        mStage->deactive();
    }
}

void WeaponGainView::rebuildStage() {
    // On a first showing the base does not call this, so the model appears only if setData() comes
    // while the stage is active. With no weapon kept, a return of the window rebuilds nothing.
    if (!mWeapon || !mStage->isActived()) {
        return;
    }
    const int job = career();
    const auto modelId = mWeapon->getModelIdByCareer(job);
    const std::optional<ModelVo> record = modelId ? ModelManager::getWeaponModelVo(*modelId) : std::nullopt;
    // No model id for this career, or no record for that id, leaves the stage as it was.
    if (!record) {
        return;
    }
    ModelUpdate update;
    update.modelType = ViewModelConst::ModelType::Player;
    update.url = std::string(record->getViewRes());
    update.effectId = record->getViewLightEffect();
    update.effectNodeType = View3DSimpleModelComponent::EffectNodeType::Avatar;
    update.effectNode = "Dummy001";
    update.subNodeStr = hangNodeName(job, mHand);
    mStage->update(update);
    mStage->dirRevert();
}

void WeaponGainView::setData(std::shared_ptr<const WeaponVo> weapon, int64_t fight, FigureConst::Weapon hand) {
    if (!weapon) {
        return;
    }
    mWeapon = std::move(weapon);
    mHand = hand;
    getWidget<engine::Picture>("imgName")->loadTexture(
        URLManager::getRightWeaponNameURL(std::to_string(career()), std::to_string(mWeapon->getTid())));
    showFight(fight);
    const WeaponStarUpBaseVo* star1 = model().getStarUpBaseVoByTidAndStar(mWeapon->getTid(), 1);
    // Without a star-1 row the empty list still has to go in, as it hides the rows left from the
    // former weapon.
    showAtts(star1 ? star1->getAttList() : std::vector<KeyValueVo>{});
    showSpecials();
    showSkill();
    rebuildStage();
}

// Row 1 holds the star-1 rare attribute when there is one, the level-10 special otherwise;
// a weapon without either row shows none.
void WeaponGainView::showSpecials() {
    auto row1 = getWidget("conSpe_1");
    auto row2 = getWidget("conSpe_2");
    const GrowWeaponManager& m = model();
    const WeaponStarUpBaseVo* star1 = m.getStarUpBaseVoByTidAndStar(mWeapon->getTid(), 1);
    const WeaponLvUpBaseVo* lv10 = m.getLvUpBaseVoByTidAndLv(mWeapon->getTid(), FigureConst::SpeAttLvList.front());
    if (!star1 || !lv10) {
        row1->setVisible(false);
        row2->setVisible(false);
        return;
    }
    const bool hasRare = !star1->getRareAttList().empty();
    row1->setVisible(true);
    row2->setVisible(hasRare);
    if (hasRare) {
        showSpecialRow(row1, star1->getRareAttList().front(), "");
    }
    const auto& levelRow = hasRare ? row2 : row1;
    // The row is already visible here, so without a special it is blanked, or it would go on
    // showing the former weapon's text.
    if (lv10->getSpeAttList().empty()) {
        clearSpecialRow(levelRow);
    } else {
        showSpecialRow(levelRow, lv10->getSpeAttList().front(), LanguageUtil::getLanguage(kOpensAtLv10Text));
    }
}

void WeaponGainView::showSkill() {
    auto block = getWidget("conSkill");
    // Disposed before the checks, so a weapon without a skill does not inherit the former one's
    // effect.
    UIEffectManager::disposeIfLive(mSkillEffect);
    const GrowWeaponManager& m = model();
    const WeaponStarUpBaseVo* star1 = m.getStarUpBaseVoByTidAndStar(mWeapon->getTid(), 1);
    const WeaponLvUpBaseVo* lv10 = m.getLvUpBaseVoByTidAndLv(mWeapon->getTid(), FigureConst::SpeAttLvList.front());
    // The id comes from the star-1 row alone, but both rows must exist, the same condition under
    // which the special rows show.
    const std::optional<int64_t> skillId = star1 && lv10 ? star1->getSkillId(career()) : std::nullopt;
    block->setVisible(skillId.has_value());
    if (!skillId) {
        return;
    }
    const SkillBaseVo* skill = app().modules().get<SkillManager>().getSkillBaseVoByTid(*skillId);
    // A skill id without a record keeps the block visible with an empty name and icon; the
    // description comes from the weapon manager's own skill record and may still be there.
    getWidget<engine::Picture>("imgSkillIcon")
        ->loadTexture(skill ? URLManager::getSkillIconByURL(skill->getIcon()) : std::string());
    getWidget<engine::Label>("labSkillName")->setText(skill ? skill->getName() : std::string());
    getWidget<engine::RichLabel>("rlblSkillDec")->setText(FigureViewKit::weaponSkillDec(m.getSkillBaseVoById(*skillId), 1));
    auto bg = getWidget("imgSkillBg");
    mSkillEffect = app().modules().get<UIEffectManager>().play(kSkillEffect, bg);
    if (mSkillEffect) {
        const engine::Size size = bg->getSize();
        mSkillEffect->setPosition(size.width / 2, size.height / 2);
        mSkillEffect->setOrder(99);
    }
}

std::optional<TipsConst::GrowSkillTipsData> WeaponGainView::makeSkillTips() const {
    if (!mWeapon) {
        return std::nullopt;
    }
    const GrowWeaponManager& m = model();
    const int job = career();
    const int64_t star = mWeapon->getStar();
    // The window shows the skill of star 1, the tip that of the weapon's own star, so the id is
    // looked up anew and may differ or be missing.
    const WeaponStarUpBaseVo* row = m.getStarUpBaseVoByTidAndStar(mWeapon->getTid(), star);
    const std::optional<int64_t> skillId = row ? row->getSkillId(job) : std::nullopt;
    if (!skillId) {
        return std::nullopt;
    }
    const SkillBaseVo* skill = app().modules().get<SkillManager>().getSkillBaseVoByTid(*skillId);
    const WeaponSkillBaseVo* record = m.getSkillBaseVoById(*skillId);
    const std::string name(mWeapon->getName(job).value_or(""));
    TipsConst::GrowSkillTipsData d = FigureViewKit::weaponSkillTips(*skillId, star, mWeapon->getStarMax(), skill, record);
    // At star 3 this line names star 4, in step with the tip's next description, which is also
    // taken at star + 1.
    d.lvUpDec = LanguageUtil::getLanguage(kLvUpText, name, star + 1);
    d.activeDec = LanguageUtil::getLanguage(kActiveText, name);
    return GrowSkillTipsVo(std::move(d)).getData();
}

void WeaponGainView::onSkillTap() {
    // Without a weapon, a row for its star or a skill for the career, the tap does nothing.
    if (auto tips = makeSkillTips()) {
        TipsHelper::showTips(TipsConst::TipsType::GrowSkill, getWidget("imgSkillIcon"), std::move(*tips));
    }
}

void WeaponGainView::wear() {
    // With no weapon nothing is sent, yet the base still closes the window once this returns.
    if (mWeapon) {
        model().reqWeaponFigure(mWeapon->getTid());
    }
}
