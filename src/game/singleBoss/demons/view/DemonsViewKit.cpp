/*
 * Gives the demon windows stateless helpers that look up their managers through app() at each
 * call, so they need the modules to be up. Effects and items come back as shared pointers that may
 * be null, which callers have to check.
 */
#include "game/singleBoss/demons/view/DemonsViewKit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ProgressBar.h"

#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "game/effect/UIEffectManager.h"
#include "game/investmentActivity/consts/MoonCardConst.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/singleBoss/demons/model/DemonsConst.h"

namespace DemonsViewKit {

void toast(const std::string& text) { app().modules().get<Message>().show(text); }

std::shared_ptr<engine::Widget> playCentred(int64_t effect, const engine::Widget::Ptr& on, double dx, double dy,
                                            double scale) {
    if (!on) {
        return nullptr;
    }
    auto played = app().modules().get<UIEffectManager>().play(effect, on);
    if (played) {
        const auto size = on->getSize();
        played->setPosition(size.width / 2 + dx, size.height / 2 + dy);
        played->setScale(scale);
    }
    return played;
}

bool cardHeld(bool black) {
    using namespace MoonCardConst;
    return app().modules().get<MoonCardManager>().getMoonCardState(black ? CardType::Black : CardType::While) !=
           BuyType::NoBuy;
}

bool bothCardsHeld() { return cardHeld(false) && cardHeld(true); }

void playOpenSound() { app().game().audio().playEffect(URLManager::getAudioURL("ui_zhankai"), 1, 1); }

void followExp(engine::ProgressBar& bar) {
    DemonsManager& m = demons();
    const double max = double(m.getMaxExp());
    // A level without a requirement counts as full, which also avoids a division by zero. For
    // example, 30 of 120 gives 25, and a requirement of 0 gives 100.
    const double p = max > 0 ? double(m.getCurExp()) / max * 100 : 100;
    // Compares with the value the bar is moving to, if there is one, so a repeated call in
    // mid-movement does not restart it. Targets 24.2 and 24.9 both round up to 25 and leave it
    // alone.
    const double q = bar.getTargetValue().value_or(bar.getValue());
    if (std::ceil(p) == std::ceil(q)) {
        return;
    }
    if (q > p) {
        bar.setValue(0);
    }
    bar.setTargetValue(std::min(p, 100.0));
}

std::string expText(int64_t exp, int64_t max) {
    std::string text(DemonsConst::EXP_COLOR_TXT);
    // Each pass fills the first placeholder still left, so the experience must come before the
    // requirement. A template with fewer placeholders ends the loop early.
    for (int64_t value : {exp, max}) {
        const size_t at = text.find("%d");
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}

std::shared_ptr<PropsVo> itemOf(int64_t tid, std::optional<int64_t> count) {
    const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    if (!base) {
        return nullptr;
    }
    auto item = std::make_shared<PropsVo>();
    item->setBaseData(*base);
    if (count) {
        item->setCount(*count);
    }
    return item;
}

} // namespace DemonsViewKit
