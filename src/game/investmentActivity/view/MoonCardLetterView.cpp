/*
 * Dresses the letter for one card: pictures and effect come from one of two constant sets, the
 * numbers in the texts from MoonCardManager. refreshView() may run again while the window is open,
 * and then replaces everything, including the effect. The window holds that effect and ends it on
 * closing.
 */
#include "game/investmentActivity/view/MoonCardLetterView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/effect/UIEffectManager.h"
#include "game/investmentActivity/consts/MoonCardConst.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/investmentActivity/view/tab/MoonCardTab.h"
#include "game/tip/TipsHelper.h"

namespace {
// What sets the two cards apart visually: card, title and amount are the textures of imgCard,
// imgTitle and imgNum, and effect is the id played on imgCard.
struct LetterLook {
    const char* card;
    const char* title;
    const char* amount;
    int64_t effect;
};
constexpr LetterLook kWhile{"unpack/MoonCardBg1.png", "investmentActivity.whileMan.png",
                            "investmentActivity.text4.png", 42012};
constexpr LetterLook kBlack{"unpack/MoonCardBg2.png", "investmentActivity.blackMan.png",
                            "investmentActivity.text5.png", 42013};
} // namespace

bool MoonCardLetterView::deactive() {
    // mEffect is still null here if the window closes before refreshView() has run.
    UIEffectManager::disposeIfLive(mEffect);
    return View::deactive();
}

void MoonCardLetterView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(getWidget("btnGot"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    bindEvent(getWidget("btnHelp"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        TipsHelper::showTips(MoonCardTab::kTipsView, getWidget("btnHelp"), TipsConst::MoonCardTipsData{false});
    });
}

void MoonCardLetterView::refreshView(int cardType) {
    // Every card type but Black gets the kWhile look. The manager's getters are then asked with 2
    // for Black and 1 otherwise, not with the enum's own value.
    const bool black = cardType == static_cast<int>(MoonCardConst::CardType::Black);
    const LetterLook& look = black ? kBlack : kWhile;
    const int type = black ? 2 : 1;
    getWidget<engine::Picture>("imgCard")->loadTexture(look.card);
    getWidget<engine::Picture>("imgTitle")->loadTexture(look.title);
    getWidget<engine::Picture>("imgNum")->loadTexture(look.amount);
    // A second call would otherwise leave the former card's effect running on the same picture.
    UIEffectManager::disposeIfLive(mEffect);
    mEffect = AppContext::current().modules().get<UIEffectManager>().play(look.effect, getWidget("imgCard"));
    const MoonCardManager& m = AppContext::current().modules().get<MoonCardManager>();
    // A number the manager does not have is written as 0, so that no text of a card shown before
    // remains.
    getWidget<engine::RichLabel>("richDesc1")->setText(LanguageUtil::getLanguage(14303, m.getDescNum(type).value_or(0)));
    getWidget<engine::RichLabel>("richDesc2")->setText(LanguageUtil::getLanguage(14310, m.getFreeNum(type).value_or(0)));
    getWidget<engine::RichLabel>("richDesc3")->setText(LanguageUtil::getLanguage(14312, m.getPayNum(type).value_or(0)));
    getWidget("wtBig")->setVisible(black);
    getWidget<engine::Label>("labTips")->setText(LanguageUtil::getLanguage(14307));
    getWidget<engine::Label>("lblNow")->setText(LanguageUtil::getLanguage(14306, m.getGoodsNow(type).value_or(0)));
}
