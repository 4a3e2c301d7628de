/*
 * Runs two kinds of flight that share little but the object. An item icon comes from the pool or
 * is created, is tweened to its target, and returns to the pool through arrive or
 * stopAllPropsIcon. A currency effect is played in the message window, aimed by aimGems and kept
 * in mRunningEffects until it completes or killFlyEffect disposes of it. Its end callback hangs on
 * a timer and not on the effect, so the two can end at different times. Lifetime tokens keep late
 * tween and effect callbacks from touching a destroyed helper.
 */
#include "game/common/FlyPropsIconHelper.h"

#include <algorithm>
#include <any>
#include <array>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "game/common/CommonHooks.h"
#include "game/common/model/MainUIManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/view/MessageView.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

constexpr std::array<const char*, 4> kGemElements{"gem_01", "gem_02", "gem_03", "gem_04"};
constexpr const char* kGemAffector = "FlockCentering";

// The child picture of that name, made centred on the icon the first time it is needed.
std::shared_ptr<engine::Picture> pictureOf(const std::shared_ptr<engine::Widget>& icon, const char* name, double size,
                                           int order) {
    // Pooled icons keep their child pictures, so the lookup by name finds the one from an earlier
    // flight and no second copy piles up.
    auto picture = std::dynamic_pointer_cast<engine::Picture>(icon->getChildByName(name));
    if (!picture) {
        picture = engine::Picture::create(name);
        picture->setAnchorPoint({0.5, 0.5});
        icon->addChild(picture);
    }
    picture->setSize({size, size});
    picture->setPosition({icon->getSize().width / 2, icon->getSize().height / 2});
    picture->setOrder(order);
    return picture;
}

} // namespace

FlyPropsIconHelper::~FlyPropsIconHelper() {
    // Tweens target the icons and not this object, so they have to be stopped here; the arrival
    // callbacks of these flights are not run.
    for (const auto& icon : mFlyingList) {
        TweenLite::killTweenOf(icon);
    }
}

void FlyPropsIconHelper::flyPropsByTid(FlyParam param) {
    AppContext& ctx = AppContext::current();
    const CommonHooks* hooks = ctx.modules().find<CommonHooks>();
    // The caller's parent wins, then the layer given by the hudFlyLayer hook; a missing hooks
    // object or an unset hook counts as no parent.
    std::shared_ptr<engine::Widget> parent =
        param.parent ? param.parent : hooks && hooks->hudFlyLayer ? hooks->hudFlyLayer() : nullptr;
    if (!parent) {
        // The caller's follow-up still runs, as if the icon had arrived.
        log_warn("flyPropsByTid: no parent and no open HUD, nothing flies for item", param.tid);
        param.callBack();
        return;
    }
    std::shared_ptr<engine::Widget> icon;
    if (!mIconPool.empty()) {
        icon = std::move(mIconPool.back());
        mIconPool.pop_back();
    } else {
        icon = engine::Widget::create("flyPropsIcon");
    }
    parent->addChild(icon);
    icon->setPosition(param.startPos);

    const PropsBaseVo* item = ctx.modules().get<PropsManager>().getPropsBaseVoByTid(param.tid);
    // An unknown item still flies, with the white frame and icon id 0, so the caller's callback is
    // reached all the same.
    const int64_t colour = item ? item->getColor() : ItemQuality::WHITE;
    const int64_t iconId = item ? item->getIcon(ctx.modules().get<RoleManager>().getRoleBaseVo().getSex()) : 0;
    if (param.showQuality) {
        auto frame = pictureOf(icon, "QualityImage", kFrameSize, 1);
        frame->setVisible(true);
        frame->loadTexture("common2.PropQualityBg" + numberToText(colour) + "_" + numberToText(param.bgStyle) + ".png");
    } else if (auto frame = icon->getChildByName("QualityImage")) {
        // A reused icon may still show the frame of an earlier flight that asked for one.
        frame->setVisible(false);
    }
    pictureOf(icon, "PropIcon", kIconSize, 10)->loadTexture(URLManager::getPropsIconURL(iconId));

    TweenOptions o;
    o.x = param.endPos.x;
    o.y = param.endPos.y;
    o.scaleX = param.scale;
    o.scaleY = param.scale;
    o.ease = param.ease;
    o.delay = param.delay;
    // The closure holds the icon weakly, leaving ownership to mFlyingList and the parent. It
    // checks the token before using the captured this.
    std::weak_ptr<engine::Widget> weak = icon;
    o.onComplete = [this, weak, token = lifetimeToken(),
                    callBack = std::move(param.callBack)](const std::vector<std::any>&) {
        auto w = weak.lock();
        if (w && !token.expired()) {
            arrive(w, callBack);
        }
    };
    TweenLite::to(icon, param.flyTime, o);
    mFlyingList.push_back(icon);
}

void FlyPropsIconHelper::arrive(const std::shared_ptr<engine::Widget>& icon, const Callback& callBack) {
    // The tween's own closure runs this: keep what it holds until the end.
    const Callback call = callBack;
    // The icon leaves the flying list and enters the pool before the callback runs, so a callback
    // that starts another flight can take this very icon, and one that calls stopAllPropsIcon does
    // not park it twice.
    std::erase(mFlyingList, icon);
    park(icon);
    call();
}

void FlyPropsIconHelper::park(const std::shared_ptr<engine::Widget>& icon) {
    // The tween has shrunk the icon to param.scale, 0.1 by default; without this the next flight
    // would start at that size. Callers take the icon out of mFlyingList themselves, as an icon
    // must not be in both lists.
    icon->setScale(1);
    icon->removeFromParent();
    mIconPool.push_back(icon);
}

void FlyPropsIconHelper::stopAllPropsIcon() {
    // Works on a local list so that mFlyingList is already empty while icons are stopped and
    // parked.
    std::vector<std::shared_ptr<engine::Widget>> flying = std::move(mFlyingList);
    mFlyingList.clear();
    for (const auto& icon : flying) {
        TweenLite::killTweenOf(icon);
        park(icon);
    }
}

void FlyPropsIconHelper::flyDiamondsEffect(std::optional<int64_t> effectId, std::optional<engine::Vector2> startPos,
                                           std::optional<engine::Vector2> endPos, Callback onEnd) {
    const int64_t id = effectId.value_or(kDiamondEffectId);
    // A repeat with the same id plays nothing and gets its callback at once. A different id goes
    // ahead and takes over mFlyingEffectId, while the earlier effect keeps playing.
    if (mFlyingEffectId == id) {
        // The flight under way stands for this one; its caller still hears the end.
        onEnd();
        return;
    }
    mFlyingEffectId = id;
    AppContext& ctx = AppContext::current();
    ModulesDefine& modules = ctx.modules();
    std::optional<engine::Vector2> end = endPos;
    if (!end) {
        end = modules.get<MainUIManager>().getGemPos();
    }
    // The hook is asked only when neither the caller nor MainUIManager gave a point, and it may
    // itself return none.
    if (const auto* hooks = modules.find<CommonHooks>(); !end && hooks && hooks->bagExchangePos) {
        end = hooks->bagExchangePos();
    }
    if (!end) {
        onEnd();
        mFlyingEffectId.reset();
        return;
    }
    Game& game = ctx.game();
    game.audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kDiamondSound)), 1, 1);

    UI& ui = game.ui();
    auto* host = dynamic_cast<MessageView*>(ui.getOpenedUI(MessageView::kModuleName));
    if (!host) {
        host = ui.open<MessageView>();
    }
    std::shared_ptr<engine::Widget> area = host->getEffectArea();
    std::shared_ptr<engine::Widget> effect = modules.get<UIEffectManager>().play(id, area);
    effect->setAnchorPoint({0.5, 0.5});
    if (startPos) {
        effect->setScreenPosition(*startPos);
    } else {
        effect->setPosition({area->getSize().width / 2, area->getSize().height / 2});
    }
    // Has to follow the placement above, because the screen target is converted into the effect's
    // own coordinates.
    aimGems(*effect, *end, kGemElements, id);
    if (auto* played = dynamic_cast<engine::EffectWidget*>(effect.get())) {
        // The raw pointer serves only as an identity to compare, so the effect's handler does not
        // own the effect and keep it alive.
        played->onCompleted([this, token = lifetimeToken(), id, raw = effect.get()] {
            if (!token.expired()) {
                removeRunningEffect(id, raw);
            }
        });
    }
    addRunningEffect(id, effect);

    // The number tells overlapping flights apart. If id 1004 starts at 0 s and another id at 0.5
    // s, the first timer at 1.2 s finds flight 1 behind mLatestFlight 2 and leaves the id alone;
    // the second clears it at 1.7 s. When the latest flight ends, the id is cleared before onEnd,
    // so that callback can start the same effect again.
    const uint64_t flight = ++mLatestFlight;
    game.timer().delayCallback(
        kDiamondEndSeconds,
        [flight, id, onEnd = std::move(onEnd)](FlyPropsIconHelper& self) {
            if (flight == self.mLatestFlight && self.mFlyingEffectId == id) {
                self.mFlyingEffectId.reset();
            }
            onEnd();
        },
        this);
}

void FlyPropsIconHelper::aimGems(engine::Widget& effect, engine::Vector2 screenTarget,
                                 std::span<const char* const> gems, int64_t effectId, const char* endElement) {
    const engine::Vector2 local = effect.convertFromScreen(screenTarget);
    // The y axis is flipped for the particle system: a converted point of (30, 50) becomes (30,
    // -50, 0).
    const engine::Vector3 target{local.x, -local.y, 0};
    auto* view = dynamic_cast<engine::EffectView*>(&effect);
    for (const char* name : gems) {
        engine::EffectView::Element* element = view ? view->getElement(name) : nullptr;
        // Each lookup passes a null on to the next, so a widget of another type, a missing
        // element, one without particles and a missing affector all end in the warning below.
        engine::ParticleSystem::Technique* technique =
            element && element->particle ? element->particle->getTechnique(0) : nullptr;
        engine::ParticleSystem::Affector* affector =
            technique ? engine::ParticleSystem::getAffector(*technique, kGemAffector) : nullptr;
        if (!affector) {
            log_warn("currency fly effect", effectId, "has no", kGemAffector, "on technique 0 of", name);
            continue;
        }
        affector->position = target;
    }
    if (engine::EffectView::Element* glow = view ? view->getElement(endElement) : nullptr) {
        glow->position = target;
    } else {
        log_warn("currency fly effect", effectId, "has no end element", endElement);
    }
}

void FlyPropsIconHelper::killFlyEffect() {
    // Neither the context nor the effect manager need exist any more; without them the references
    // are just dropped. mFlyingEffectId and the pending timers are left alone, so onEnd still
    // comes at its time and the same id stays busy until then.
    AppContext* ctx = AppContext::currentOrNull();
    UIEffectManager* effects = ctx ? ctx->modules().find<UIEffectManager>() : nullptr;
    for (auto& [id, list] : mRunningEffects) {
        while (!list.empty()) {
            // Taken off the list before dispose, so that a completion handler fired from there
            // finds no entry to erase.
            std::shared_ptr<engine::Widget> e = std::move(list.back());
            list.pop_back();
            if (effects) {
                effects->dispose(e);
            }
        }
    }
}

void FlyPropsIconHelper::addRunningEffect(int64_t effectId, const std::shared_ptr<engine::Widget>& effect) {
    mRunningEffects[effectId].push_back(effect);
}

void FlyPropsIconHelper::removeRunningEffect(int64_t effectId, const engine::Widget* effect) {
    auto it = mRunningEffects.find(effectId);
    if (it != mRunningEffects.end()) {
        // Erases by identity, since several effects can run under one id. The emptied list stays
        // in the map, which keeps a loop over the map valid.
        std::erase_if(it->second, [effect](const std::shared_ptr<engine::Widget>& e) { return e.get() == effect; });
    }
}

size_t FlyPropsIconHelper::runningEffectCount() const {
    size_t n = 0;
    for (const auto& [id, effects] : mRunningEffects) {
        n += effects.size();
    }
    return n;
}
