/*
 * Presents one weapon or shield with its model, power and skill, and routes taps to a tip, to the
 * pass tab or to a growth page. Showing the tab copies two records from the manager, mShow for
 * what is displayed and mOrder for the pass state, and the tap handlers work from these copies
 * until the tab is hidden. The stage is built once with the view, then shown and hidden with each
 * showing, and released at the end. makeSkillTips is independent of the view and works from an
 * item id alone.
 */
#include "game/activity/sevenDayActivity/view/tab/WeaponShowModelTab.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayTabEffect.h"
#include "game/event/Event.h"
#include "game/figure/model/GrowWeaponManager.h"
#include "game/figure/model/vo/WeaponBaseVo.h"
#include "game/figure/model/vo/WeaponSkillBaseVo.h"
#include "game/figure/model/vo/WeaponStarUpBaseVo.h"
#include "game/figure/model/vo/WeaponVo.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/tip/TipsHelper.h"

namespace {
namespace Fn = ModuleOpenConst::FunctionId;
// Ids of texts fetched through LanguageUtil. The first takes the needed count as its argument, and
// the last two take the coloured skill name and the next level.
constexpr int64_t kNeedText = 200001;
constexpr int64_t kGoPassText = 200011;
constexpr int64_t kGoGrowText = 200012;
constexpr int64_t kTimeLeftText = 202005;
constexpr int64_t kPassiveText = 3256;
constexpr int64_t kActiveText = 2502;
constexpr int64_t kWeaponLvUpText = 2503;
constexpr int64_t kShieldLvUpText = 2910;
using Kind = SpecialWeaponStage::Kind;

std::string picture(const std::string& name) { return "image/sevenDayActivity/" + name + ".png"; }

// The skill supplies only the colour, while the caller supplies the name, since a weapon's name
// depends on the career. An unknown skill falls back to the colour of 0.
std::string nameText(int64_t skillId, std::string_view name) {
    const SkillBaseVo* skill = app().modules().get<SkillManager>().getSkillBaseVoByTid(skillId);
    return "<font color ='" + std::string(Color::getPropsColorStr(skill ? skill->getColor() : 0)) + "'>" +
           std::string(name) + "</font>";
}

} // namespace

void WeaponShowModelTab::configUI() {
    View::configUI();
    mStage.build(app(), getWidget("model"), {.sceneName = "weapon_coming_empty", .seeThrough = false, .fitByHeight = false});
}

void WeaponShowModelTab::dtor() {
    // Released before the base tears down the view, because the stage was built inside the view's
    // "model" widget.
    mStage.release();
    View::dtor();
}

void WeaponShowModelTab::bindAllEvents() {
    View::bindAllEvents();
    // Bound without any record: the handlers look at mShow and mOrder at the moment of the tap, so
    // one binding serves whatever was copied last.
    bindEvent<&WeaponShowModelTab::onSkillTap>(getWidget("imgSkillIcon"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponShowModelTab::onGoTap>(getWidget("btnGo"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponShowModelTab::onModelTap>(getWidget("modelTouch"), engine::WidgetEvents::Clicked);
}

void WeaponShowModelTab::active(const ViewArgs& args) {
    View::active(args);
    // Emptied first, so that a record the manager no longer has cannot linger from an earlier
    // showing.
    mShow.reset();
    mOrder.reset();
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    if (vo && vo->getActivityShowModelInfo()) {
        // Copied by value: a later change in the manager does not reach this showing.
        mShow = *vo->getActivityShowModelInfo();
    }
    if (vo && vo->getActivityOrderInfo()) {
        mOrder = *vo->getActivityOrderInfo();
    }
    // Without a pass record the weapon reads as not taken and needing nothing.
    const int64_t need = mOrder ? mOrder->getWeaponGetNeedCount() : 0;
    const bool taken = mOrder && mOrder->getOrderWeaponGetState() == SevenDayActivityConst::GiftGetState::get;
    // A missing show record gives power 0, empty picture names and item id 0 further down, so each
    // widget is still set rather than left as it was.
    getWidget<engine::Label>("labPower")->setText(ExtendString::convertFightNumber(static_cast<double>(mShow ? mShow->getFight() : 0)));
    getWidget<engine::RichLabel>("richDesc")->setText(LanguageUtil::getLanguage(kNeedText, need));
    getWidget<engine::Picture>("imgModelName")->loadTexture(picture(mShow ? mShow->getModelNameRes() : ""));
    auto skillName = getWidget<engine::Picture>("imgSkillName");
    skillName->loadTexture(picture(mShow ? mShow->getSkillNameRes() : ""));
    skillName->sizeToImage();
    getWidget<engine::Picture>("imgTitle")->loadTexture(picture(mShow ? mShow->getTitleRes() : ""));
    getWidget<engine::Picture>("imgSkillBg")->loadTexture(picture(mShow ? mShow->getSkillBgRes() : ""));
    const SkillBaseVo* skill = mShow ? app().modules().get<SkillManager>().getSkillBaseVoByTid(mShow->getSkillId()) : nullptr;
    // An unknown skill gives an empty path, which replaces the icon of an earlier showing.
    getWidget<engine::Picture>("imgSkillIcon")
        ->loadTexture(skill ? URLManager::getSkillIconByURL(skill->getIcon()) : std::string());
    // The caption must follow the same condition as onGoTap, or the button would announce one page
    // and open the other.
    getWidget("btnGo")->seek<engine::Label>("lab")->setText(LanguageUtil::getLanguage(taken ? kGoGrowText : kGoPassText));
    mStage.show(mShow ? mShow->getEquipTid() : 0);
    auto bg = getWidget("imgSkillBg");
    // This call is the only thing here that can set mSkillEffect, hence the null check before it
    // is positioned.
    showSevenDayEffect(mSkillEffect, kSkillBgEffect, bg, true);
    if (mSkillEffect) {
        // The middle of the background with 5 added to y: a background of 200 by 100 puts the
        // effect at (100, 55).
        mSkillEffect->setPosition(bg->getSize().width / 2, bg->getSize().height / 2 + 5);
    }
    mCountdown.startEnd(*this, getWidget<engine::RichLabel>("labTime"), vo ? vo->getEndTime() : 0, kTimeLeftText);
}

bool WeaponShowModelTab::deactive() {
    // With both records empty, a tap on the skill or the model does nothing.
    mShow.reset();
    mOrder.reset();
    mStage.hide();
    showSevenDayEffect(mSkillEffect, kSkillBgEffect, nullptr, false);
    mCountdown.stop();
    return View::deactive();
}

// The item's kind decides the source: weapons are assembled here from the hand's tables, and
// shields arrive as a finished tip from their manager. An empty result means that there is no tip
// to show.
std::optional<TipsConst::GrowSkillTipsData> WeaponShowModelTab::makeSkillTips(int64_t itemTid) {
    const Kind kind = SpecialWeaponStage::kindOf(itemTid);
    const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(itemTid);
    TipsConst::GrowSkillTipsData d;
    d.typeStr = LanguageUtil::getLanguage(kPassiveText);
    // handOf yields a manager only for weapon kinds; a null lets shields and other items fall
    // through to the checks below.
    if (const GrowWeaponManager* hand = SpecialWeaponStage::handOf(kind)) {
        const WeaponBaseVo* weapon = hand->getWeaponBaseVoByTid(item->getSubSubType());
        const WeaponVo* owned = hand->getWeaponVoByTid(weapon->getTid());
        const int job = SpecialWeaponStage::career();
        // A weapon the player does not own counts as star 0, so its next level is 1.
        const int64_t star = owned ? owned->getStar() : 0;
        // The skill id is read from the row of star 1, not of the current star, so that a weapon
        // not owned yet has a skill to show too. A missing row, or no skill for this career, ends
        // without a tip.
        const WeaponStarUpBaseVo* row = hand->getStarUpBaseVoByTidAndStar(weapon->getTid(), 1);
        const std::optional<int64_t> skillId = row ? row->getSkillId(job) : std::nullopt;
        if (!skillId) {
            return std::nullopt;
        }
        const WeaponSkillBaseVo* texts = hand->getSkillBaseVoById(*skillId);
        // A level without a text gives an empty string, as can happen for the level after the
        // last.
        auto dec = [texts](int64_t lv) {
            const auto t = texts ? texts->getDecByLv(lv) : std::nullopt;
            return t ? std::string(*t) : std::string();
        };
        const std::string name = nameText(*skillId, weapon->getNameByCareer(job).value_or(""));
        d.skillId = *skillId;
        // The star serves as the skill level. At star 3 of 5, curDec is the text of level 3,
        // nextDec of level 4 and maxDec of level 5, and lvUpDec names level 4.
        d.level = star;
        d.maxLevel = weapon->getStarMax();
        d.oneDec = dec(1);
        d.curDec = dec(star);
        d.nextDec = dec(star + 1);
        d.maxDec = dec(d.maxLevel);
        d.lvUpDec = LanguageUtil::getLanguage(kWeaponLvUpText, name, std::to_string(star + 1));
        d.activeDec = LanguageUtil::getLanguage(kActiveText, name);
        return d;
    }
    if (kind == Kind::Shield) {
        const auto& shields = app().modules().get<GrowShieldManager>();
        const GrowShieldBaseVo* shield = shields.getGrowShieldBaseVoByTid(item->getSubSubType());
        GrowShieldManager::SkillTip tip = *shields.getSkillTip(shield->getTid());
        const int64_t star = tip.level;
        const std::string name = nameText(tip.skillId, shield->getName());
        d.skillId = tip.skillId;
        d.level = star;
        d.maxLevel = tip.maxLevel;
        // The texts can be moved out because tip is a local copy; the level and the skill id were
        // read from it before.
        d.oneDec = std::move(tip.oneDec);
        d.curDec = std::move(tip.curDec);
        d.nextDec = std::move(tip.nextDec);
        d.maxDec = std::move(tip.maxDec);
        d.lvUpDec = LanguageUtil::getLanguage(kShieldLvUpText, name, std::to_string(star + 1));
        d.activeDec = LanguageUtil::getLanguage(kActiveText, name);
        return d;
    }
    return std::nullopt;
}

void WeaponShowModelTab::onSkillTap() {
    if (!mShow) {
        return;
    }
    if (auto tips = makeSkillTips(mShow->getEquipTid())) {
        // The skill tip stands to the left of its anchor (MID_LEFT).
        TipsHelper::showTips(TipsConst::TipsType::GrowSkill, getWidget("imgSkill"), std::move(*tips));
    }
}

void WeaponShowModelTab::onGoTap() {
    // Only a weapon already taken leads to a growth page; a pass not finished and a missing pass
    // record both go on to the pass tab.
    if (mOrder && mOrder->getOrderWeaponGetState() == SevenDayActivityConst::GiftGetState::get) {
        const int64_t tid = mOrder->getSpecialWeaponTid();
        const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
        // The right hand is tested first, then the left. Everything else, including an id without
        // an item entry, opens the shield page.
        const int64_t fn = item && item->getIsRightWeaponActiveItem()  ? Fn::RightWeapon
                           : item && item->getIsLeftWeaponActiveItem() ? Fn::LeftWeapon
                                                                       : Fn::ShiledStep;
        TablePtr params = DynTable::make();
        // Hands the item id to the opened page along with the function id.
        params->set("tid", tid);
        app().modules().get<OpenLinkUtil>().open(fn, DynValue(params));
        return;
    }
    // The tab does not switch its parent view directly: it sends a global event that names the
    // wanted tab type.
    TabRequest req;
    req.tabType = SevenDayActivityConst::TabType::SevenDayOrder.type;
    app().globalEvents().dispatchEvent(Event::OPEN_SEVEN_ACTIVITY_VIEW, std::optional<TabRequest>(req));
}

void WeaponShowModelTab::onModelTap() {
    // The tip takes its item from the pass record, not from mShow, so without a pass record the
    // tap is ignored.
    if (mOrder) {
        SpecialWeaponStage::showItemTip(mOrder->getSpecialWeaponTid());
    }
}
