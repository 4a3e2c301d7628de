/*
 * Registers the shop model and the links that lead to the shop window. Apart from the plain shop
 * link, each route names the shop type whose tab is to open. The diamond shop's link also has a
 * gate, which is asked with the function's lock state.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/shop/ShopConst.h"
#include "game/shop/model/ShopManager.h"

void registerShop(FeatureRegistry& r) {
    r.model<ShopManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::Shop, Rows::bare(Event::OPEN_SHOP_VIEW));
    namespace Shop = ShopConst::ShopType;
    links.route(F::VoucherShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::VOUCHER));
    links.route(F::DiamondShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::DIAMOND));
    links.route(F::BossScoreShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::BOSS_SCORE));
    links.route(F::TowerShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::TOWER));
    links.route(F::OneVsOneShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::HONOR_SCORE));
    links.route(F::ThreeVsThreeShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::RECORD));
    links.route(F::CampScoreShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::CAMP));
    links.route(F::HolyStoneShop, Rows::tab(Event::OPEN_SHOP_VIEW, Shop::HOLY_STONE));
    // A locked diamond shop opens through its copy while the guide shows its item tab.
    links.gate(F::DiamondShop, [](OpenLinkUtil& self, int64_t, bool unlocked) -> std::optional<bool> {
        if (unlocked) {
            return true;
        }
        // Looked up at each call instead of being captured at registration, so the gate follows
        // the model's present state.
        auto* shop = self.ctx().modules().find<ShopManager>();
        // A locked shop needs both the unlocked copy function and the guide's tab; without a
        // ShopManager the answer is false, not an empty optional.
        return self.isUnlocked(F::DiamondShopCopy) && shop && shop->getGuideItemTabShowList();
    });
}
