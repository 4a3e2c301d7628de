/*
 * Free functions that set the looks and taps of the filter, exchange and devour buttons. They keep
 * no state: whether a function is open and how many coin gems the bag holds are looked up at the
 * call. A caller must therefore call again when either changes.
 */
#include "game/bag/view/tab/BagPageButtons.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"

namespace {

constexpr int64_t kDevourLocked = 60001;
constexpr const char* kSelectedLabel = "#ffffff";
constexpr const char* kPlainLabel = "#a39d8e";
constexpr double kBadgeInset = 8;

bool isOpen(int64_t functionId) { return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(functionId); }

} // namespace

namespace BagPageButtons {

void showTypeSelection(const std::vector<std::shared_ptr<engine::Button>>& buttons, std::optional<int> type) {
    for (const auto& button : buttons) {
        // An empty `type` matches no button, so a page being reset gets all its buttons in the
        // plain look.
        const bool selected = type && button->getParamInt("type") == *type;
        button->seek<engine::Picture>("imgItemBg")
            ->loadTexture(selected ? "bag.TypeItemBg_1.png" : "bag.TypeItemBg.png");
        button->seek<engine::Widget>("imgSelect")->setVisible(selected);
        Color::setLabelColor(*button->seek<engine::Label>("itemLab"), selected ? kSelectedLabel : kPlainLabel);
    }
}

void checkExchangeCoinTip(const std::shared_ptr<engine::Button>& exchange) {
    if (isOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin) &&
        app().modules().get<BagManager>().getPropsNumByTid(PropsConst::PropsTid::TavrinCoinGem) > 0) {
        // The inset moves the point in from the button's far edge: on a button 120 wide it sits at
        // x 112.
        ThingTipIcon::show(exchange, exchange->getSize().width - kBadgeInset, kBadgeInset);
    } else {
        // Hiding in the other case takes the point away once the last gem is spent.
        ThingTipIcon::hide(exchange);
    }
}

void checkShow(engine::Button& devour, engine::Button& exchange) {
    devour.setVisible(isOpen(ModuleOpenConst::FunctionId::HeartBoss));
    exchange.setVisible(isOpen(ModuleOpenConst::FunctionId::ExchangeTavrinCoin));
}

void clickDevour() {
    // Asked again at the tap, since checkShow's answer may be out of date by then.
    if (isOpen(ModuleOpenConst::FunctionId::HeartBoss)) {
        app().globalEvents().dispatchEvent(Event::HEART_BOSS_LEVUP_VIEW);
    } else {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kDevourLocked));
    }
}

} // namespace BagPageButtons
