/*
 * Registers the figure feature with the framework: its models, controllers, protocols and view
 * rows, and then the links that lead from function ids to its windows. Most of the links end in
 * the open-figure event, which `FigureController` answers by choosing the tab. Links to a soul or
 * spirit window send a second event after it for that window. The link handlers run later than
 * this function and capture nothing; they reach the context through the `OpenLinkUtil` passed to
 * them.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/event/Event.h"
#include "game/figure/FigureController.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/WingManager.h"
#include "game/figure/sub/GrowLeftWeaponController.h"
#include "game/figure/sub/GrowRightWeaponController.h"
#include "game/figure/sub/WingController.h"
#include "game/figure/view/FigureView.h"
#include "game/figure/view/WeaponGainView.h"
#include "game/figure/view/WeaponSoulView.h"
#include "game/figure/view/WeaponSpiritView.h"
#include "game/figure/view/WingGainView.h"
#include "game/figure/view/WingSoulView.h"
#include "game/figure/view/WingView.h"
#include "game/figure/view/sub/RightWeaponTab.h"
#include "game/figure/view/tips/GrowSkillTipsView.h"
#include "game/figure/view/tips/WingSkillTipsView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerFigure(FeatureRegistry& r) {
    r.model<GrowRightWeaponManager>();
    r.model<FigureBaseManager>();
    r.model<FigureMainManager>();
    r.model<GrowLeftWeaponManager>();
    r.model<WingManager>();
    r.controller<FigureController>();
    r.controller<GrowRightWeaponController>();
    r.controller<GrowLeftWeaponController>();
    r.controller<WingController>();
    r.protocol("GrowWeaponProtocol");
    r.protocol("GrowWingProtocol");
    // The window itself is a full-screen row in the main order. The gain, soul and spirit windows
    // below are modal in the frame order, and the skill tips are pop-ups in the tip order.
    r.view<FigureView>(UIRow::of("game/figure/view/FigureView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    {
        // A tab row with its function id: the view base hears the new-function flags.
        UIRow tab = UIRow::of("game/figure/view/sub/RightWeaponTab", UIDefine::TAB, std::nullopt);
        // Set on the row before it is moved into the registration; afterwards `tab` must not be
        // relied on. The row carries no order of its own, as the `nullopt` shows.
        tab.funID = int(ModuleOpenConst::FunctionId::RightWeapon);
        r.view<RightWeaponTab>(std::move(tab));
    }
    {
        UIRow tab = UIRow::of("game/figure/view/WingView", UIDefine::TAB, std::nullopt);
        // Differs from the weapon tab in its function id, so each tab gets the flags of its own
        // function.
        tab.funID = int(ModuleOpenConst::FunctionId::Wing);
        r.view<WingView>(std::move(tab));
    }
    r.view<WeaponGainView>(UIRow::of("game/figure/view/WeaponGainView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<WingGainView>(UIRow::of("game/figure/view/WingGainView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<WeaponSoulView>(UIRow::of("game/figure/view/WeaponSoulView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<WingSoulView>(UIRow::of("game/figure/view/WingSoulView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<WeaponSpiritView>(UIRow::of("game/figure/view/WeaponSpiritView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The growth-line skill tip, opened by its kind's name from any folder.
    r.view<GrowSkillTipsView>(
        UIRow::of("game/figure/view/tips/GrowSkillTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // The wing skill tip calls the wing model, so it lives here rather than with the tips.
    r.view<WingSkillTipsView>(
        UIRow::of("game/figure/view/tips/WingSkillTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    // Fetched while registering, so the link model has to be obtainable from the registry's
    // modules by the time this function runs.
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    using FigureConst::TabType::WeaponTab;
    using FigureConst::TabType::Wing;
    // The three wing ids land on the same tab and carry nothing that tells them apart, so the
    // window opens alike for wing, skin and level-up links.
    links.route(F::Wing, Rows::tab(Event::OPEN_FIGURE_VIEW, Wing.type));
    links.route(F::WingSkin, Rows::tab(Event::OPEN_FIGURE_VIEW, Wing.type));
    links.route(F::WingLvUp, Rows::tab(Event::OPEN_FIGURE_VIEW, Wing.type));
    links.route(F::RightWeapon, Rows::tab(Event::OPEN_FIGURE_VIEW, WeaponTab.type));
    // The left weapon has no tab type of its own here: it shares `WeaponTab` with the right one.
    links.route(F::LeftWeapon, Rows::tab(Event::OPEN_FIGURE_VIEW, WeaponTab.type));
    // The order matters: the figure window is asked for first, on the wing tab, and the soul
    // window after it. The call's parameters are left out, unlike in the two weapon links below,
    // which pass theirs on to the tab.
    links.route(F::WingSoul, [](OpenLinkUtil& self, const OpenLinkUtil::Call&) -> std::optional<bool> {
        self.ctx().globalEvents().dispatchEvent(Event::OPEN_FIGURE_VIEW, Rows::tabOnly(Wing.type));
        self.ctx().globalEvents().dispatchEvent(Event::OPEN_WING_SOUL_VIEW);
        return true;
    });
    links.route(F::RightWeaponSprit, [](OpenLinkUtil& self, const OpenLinkUtil::Call& c) -> std::optional<bool> {
        // The link's parameters travel with the tab request, and `FigureController` hands them to
        // `setTab`. The spirit event itself carries none.
        self.ctx().globalEvents().dispatchEvent(Event::OPEN_FIGURE_VIEW, Rows::tabWith(WeaponTab.type, c.params));
        self.ctx().globalEvents().dispatchEvent(Event::OPEN_WEAPON_SPIRIT_VIEW);
        return true;
    });
    links.route(F::RightWeaponSoul, [](OpenLinkUtil& self, const OpenLinkUtil::Call& c) -> std::optional<bool> {
        // `find` gives a pointer that is tested before use, so a missing weapon model ends in the
        // same message as a soul that is not open yet.
        auto* weapons = self.ctx().modules().find<GrowRightWeaponManager>();
        if (weapons && weapons->isOpenSoul()) {
            self.ctx().globalEvents().dispatchEvent(Event::OPEN_FIGURE_VIEW, Rows::tabWith(WeaponTab.type, c.params));
            self.ctx().globalEvents().dispatchEvent(Event::OPEN_WEAPON_SOUL_VIEW);
        } else {
            // Neither event is sent in this case, so the player stays where they are and sees just
            // the message.
            self.toast(LanguageUtil::getLanguage(OpenLinkUtil::kSoulNeedsWeapon));
        }
        // Both outcomes return true, the refusal with its message as well as the opening.
        return true;
    });
}
