/*
 * Shows how many extra wishes the VIP level brings and what the next step would add. On opening,
 * the bonus is the current wish maximum less the base maximum, the VIP table is searched for the
 * first row above it, and the argument picks which of two layouts is filled. The pay button closes
 * the prompt and asks for the VIP window through a global event.
 */
#include "game/investmentActivity/view/BlessingTips.h"

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/event/Event.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/role/model/RoleManager.h"
#include "game/vip/VipConst.h"

namespace {
}

// Tries keys 1, 2, 3 and so on and stops at the first missing one, so a gap in the keys would hide
// the rows behind it. Rows that only equal the bonus are passed over: with 0, 2, 2, 5 in
// pray_maxtimes and a bonus of 2, the fourth row is returned.
std::optional<BlessingTips::VipStep> BlessingTips::nextVipStep(int64_t bonus) {
    for (int64_t key = 1;; ++key) {
        const cfg::View row = ConfigManager::getConfig(MoonCardManager::kVipConfig, key);
        if (!row) {
            return std::nullopt;
        }
        if (row.getInt("pray_maxtimes") > bonus) {
            return VipStep{row.getInt("vip_lv"), row.getInt("pray_maxtimes")};
        }
    }
}

void BlessingTips::active(const ViewArgs& args) {
    BaseViewT104::active(args);
    const int* arg = args.find<int>(0);
    // Opened without an argument, the prompt behaves as type 1.
    const int type = arg ? *arg : 1;
    const MoonCardManager::WishData wish = app().modules().get<MoonCardManager>().getWishData();
    const int64_t bonus = wish.maxTimes - wish.baseMaxTimes;
    const std::optional<VipStep> next = nextVipStep(bonus);
    getWidget("wtType1")->setVisible(type == 1);
    getWidget("wtType2")->setVisible(type == 2);
    getWidget<engine::Label>("lblVip")->setText(numberToText(app().modules().get<RoleManager>().getRoleBaseVo().getVipLv()));
    if (type == 2) {
        setTitle("addNum");
        getWidget<engine::RichLabel>("richCurNum")->setText(LanguageUtil::getLanguage(65017, bonus));
        getWidget("lblNextLv")->setVisible(next.has_value());
        getWidget("btnPay")->setVisible(next.has_value());
        getWidget("btnExit")->setVisible(next.has_value());
        getWidget("btnExit2")->setVisible(!next);
        getWidget("lblMaxLv")->setVisible(!next);
        getWidget("richNextNum")->setVisible(false);
        if (next) {
            // The row found grants more than the bonus, so the difference is at least 1; a row
            // with 5 against a bonus of 2 promises 3 more wishes.
            getWidget<engine::Label>("lblNextLv")
                ->setText(LanguageUtil::getLanguage(65020, next->vipLv, next->prayMaxTimes - bonus));
        }
        return;
    }
    setTitle("tips");
    getWidget("btnExit2")->setVisible(false);
    if (next) {
        getWidget<engine::Label>("lbltips")->setText(LanguageUtil::getLanguage(18002, next->vipLv, next->prayMaxTimes - bonus));
    }
}

void BlessingTips::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent(getWidget("btnExit"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    bindEvent(getWidget("btnExit2"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    bindEvent(getWidget("btnPay"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        close();
        TabRequest req;
        req.tabType = VipConst::TabType::Vip.type;
        app().globalEvents().dispatchEvent(Event::OPEN_VIP_VIEW, std::optional<TabRequest>(req));
    });
}
