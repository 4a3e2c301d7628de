/*
 * Fills and sizes a pop-up panel with the total fight value, two attribute grids and a skill list,
 * and drives the page's side buttons. configUI() has to run first, because show() and hide() use
 * the panel pointer it stores. Each show() reads the weapon managers anew and stacks the sections
 * downwards, with a running height deciding where the next one starts and how tall the panel gets.
 * The buttons take their visibility and lock state from the update methods, and their clicks
 * either show a message or clear a new-open flag and send a global event.
 */
#include "game/figure/view/sub/WeaponOverview.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/att/AttConst.h"
#include "game/event/Event.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/view/FigureViewKit.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;

// Without a registered module-open manager a function counts as closed, so its button stays
// hidden.
bool weaponOverviewIsOpen(int64_t functionId) {
    const auto* unlock = app().modules().find<ModuleOpenManager>();
    return unlock && unlock->getIsModuleOpenByTid(functionId);
}
std::string weaponOverviewLevelWord() { return LanguageUtil::getLanguage(WeaponOverview::kLevelWord); }

// Passes a null parent on as a null result, so the caller needs just one check, on the child.
template <class T = engine::Widget>
std::shared_ptr<T> weaponOverviewChild(const std::shared_ptr<engine::Widget>& parent, const std::string& name) {
    return parent ? parent->seek<T>(name) : nullptr;
}

} // namespace

WeaponOverview::WeaponOverview(View& page) : mPage(page) {}

void WeaponOverview::configUI() {
    // The mask lifts the panel out of the page while it shows.
    mPanel = mPage.getWidget("overLookTips");
    mPanel->setVisible(false);
}

void WeaponOverview::hide() { mPanel->setVisible(false); }

void WeaponOverview::show() {
    auto panel = mPanel;
    mPage.showFullScreenMaskView(panel);
    auto sv = panel->seek<engine::ScrollView>("sv");
    // The scroll view keeps its offset between showings, so it is put back to the top.
    sv->jumpToTop();
    GrowRightWeaponManager& m = service<GrowRightWeaponManager>();
    panel->seek<engine::Label>("fightLab")->setText(ExtendString::convertFightNumber(double(m.getTotalFight())));
    const auto& atts = m.getAttList();
    const auto& spes = m.getSpeAttList();
    const auto& skills = m.getGainSkillList();
    auto fillAtts = [](const std::shared_ptr<engine::GridView>& gv, const std::vector<KeyValueVo>& list, double rowH) {
        FigureViewKit::fillAttRows(*gv, list, rowH);
    };
    auto attGv = panel->seek<engine::GridView>("attGv");
    fillAtts(attGv, atts, kAttRowH);
    // Bottom of the first section: 4 attributes give 4 * 27 + 37 = 145. Later sections are placed
    // from this value, so it must follow the row count.
    double h = double(atts.size()) * kAttRowH + 37;
    auto content3 = panel->seekByName("content_3");
    content3->setVisible(!spes.empty());
    if (!spes.empty()) {
        fillAtts(content3->seek<engine::GridView>("gvRare"), spes, kSpeRowH);
        // The section is moved before h grows, because it hangs from the end of the attribute
        // list. With h = 145 and 2 rows it sits at 178, and h becomes 145 + 58 + 11 = 214; with no
        // rows h is left alone and no gap remains.
        content3->setPosition(content3->getPosition().x, h + 33);
        h += double(spes.size()) * kSpeRowH + 11;
    }
    h += 25;
    auto content2 = panel->seekByName("content_2");
    content2->setVisible(!skills.empty());
    content2->setPosition(content2->getPosition().x, h);
    auto skillGv = content2->seek<engine::GridView>("skillGv");
    skillGv->setItemCount(skills.size());
    // The grid is made as tall as all its rows before the reload, because the loop below fills
    // just the indices the grid reports as visible.
    skillGv->setSize({skillGv->getSize().width, double(skills.size()) * kSkillRowH});
    skillGv->reloadData();
    for (size_t i : skillGv->getVisibleIndices()) {
        auto row = skillGv->getCell(i);
        if (!row || i >= skills.size()) {
            continue;
        }
        const int64_t id = skills[i].getKey();
        const int64_t lv = skills[i].getValue();
        const SkillBaseVo* skill = app().modules().get<SkillManager>().getSkillBaseVoByTid(id);
        const WeaponSkillBaseVo* record = m.getSkillBaseVoById(id);
        // The list may hold skills of either hand: an id the right-hand manager does not know is
        // looked up in the left-hand one.
        if (!record) {
            record = service<GrowLeftWeaponManager>().getSkillBaseVoById(id);
        }
        // A skill without a base entry still gets a row: an empty name followed by its level,
        // colour 0 and an empty icon path.
        const std::string name = (skill ? skill->getName() : std::string()) + "  " + std::to_string(lv) + weaponOverviewLevelWord();
        weaponOverviewChild<engine::RichLabel>(row, "skillLab")
            ->setText(HtmlUtil::color(name, Color::getPropsColorStr(skill ? skill->getColor() : 0)));
        weaponOverviewChild<engine::RichLabel>(row, "skillDecLab")->setText(FigureViewKit::weaponSkillDec(record, lv));
        weaponOverviewChild<engine::Picture>(row, "skillIcon")
            ->loadTexture(skill ? URLManager::getSkillIconByURL(skill->getIcon()) : std::string());
    }
    // Continuing the example, h = 239 after the gap of 25, and 3 skills give 239 + 189 + 31 = 459.
    h += double(skills.size()) * kSkillRowH + 31;
    auto conSv = panel->seekByName("conSv");
    conSv->setSize({conSv->getSize().width, h});
    sv->setInnerContainerSize({sv->getSize().width, h});
    // The content keeps its full height h while the view onto it stops at 530, so longer lists
    // scroll. A height of 459 gives a panel of 529; anything from 530 up gives 600.
    const double visible = std::min(h, kMaxSvHeight);
    sv->setSize({sv->getSize().width, visible});
    auto bg = panel->seekByName("bg");
    // A total of zero switches to the empty notice: scrolling is turned off and the panel takes a
    // fixed height instead of the computed one.
    const bool empty = m.getTotalFight() == 0;
    panel->seekByName("conEmpty")->setVisible(empty);
    sv->setTouchEnabled(!empty);
    const double panelH = empty ? kEmptyHeight : 60 + visible + 10;
    bg->setSize({bg->getSize().width, panelH});
    panel->setSize({panel->getSize().width, panelH});
}

void WeaponOverview::updateLeftBtnsStatus() {
    const bool sprit = weaponOverviewIsOpen(F::RightWeaponSprit);
    mPage.getWidget("btnSpirit")->setVisible(sprit);
    auto soul = mPage.getWidget("btnSoul");
    soul->setVisible(weaponOverviewIsOpen(F::RightWeaponSoul));
    // The soul button's place depends on whether the spirit button shows: y is 278 beside a
    // visible one and 427 without it.
    soul->setPosition(soul->getPosition().x, sprit ? kSoulBtnY : kSoulBtnLowY);
}

// A locked button is dimmed and carries the lock image but is not disabled here, so a click can
// still explain why it is locked.
void WeaponOverview::updateSoulBtnStatus() {
    const bool usable = service<GrowRightWeaponManager>().isOpenSoul();
    auto soul = mPage.getWidget("btnSoul");
    soul->seekByName("imgLock")->setVisible(!usable);
    soul->seekByName("imgContent")->setOpacity(usable ? 1 : 0.7);
}

void WeaponOverview::onBtnSpiritClickHandler() {
    service<NewOpenTipManager>().setFlagValue(int(F::RightWeaponSprit), false);
    app().globalEvents().dispatchEvent(Event::OPEN_WEAPON_SPIRIT_VIEW);
}

void WeaponOverview::onBtnSoulClickHandler() {
    // Tests the same condition as updateSoulBtnStatus(), at the time of the click. The early
    // return leaves the new-open flag set, so the hint survives until the window can really be
    // opened.
    if (!service<GrowRightWeaponManager>().isOpenSoul()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kSoulLockedText));
        return;
    }
    service<NewOpenTipManager>().setFlagValue(int(F::RightWeaponSoul), false);
    app().globalEvents().dispatchEvent(Event::OPEN_WEAPON_SOUL_VIEW);
}

void WeaponOverview::onBtnMergeClickHandler() {
    app().modules().get<Message>().show(LanguageUtil::getLanguage(kMergeText));
}
