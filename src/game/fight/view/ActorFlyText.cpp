/*
 * Shows one floating combat text for a struck actor. The hit's two scene points are projected onto
 * the text layer, a reused label is dressed for the hurt type and value, and one motion path is
 * started on it. The projection is kept on the actor, so further texts of the same frame and
 * points skip it. The text item goes back to the layer's cache through the path's end callback.
 */
#include "game/fight/view/ActorFlyText.h"

#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "game/base/FlyTextUtil.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/fight/consts/FightConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneUtil.h"

namespace ActorFlyText {
namespace {

// The motion path of a floating combat text.
enum class TextPath { Evade, Shield, Recover, Crit, RoleHp, ThingHp, Attack };
// The hurt type decides first, whoever is struck: a CRIT on the player's own role takes Crit, not
// RoleHp. Only the remaining types look at `ownRole`, and `style` counts only for other actors.
TextPath textPathOf(int hurtType, FlyTextType style, bool ownRole) {
    namespace H = FightConsts::HurtType;
    switch (hurtType) {
    case H::MISS:
    case H::DODGE: return TextPath::Evade;
    case H::IMMUNE:
    case H::RESIST: return TextPath::Shield;
    case H::RECOVER:
    case H::SUCK_HP: return TextPath::Recover;
    case H::CRIT: return TextPath::Crit;
    default: break;
    }
    if (ownRole) {
        return TextPath::RoleHp;
    }
    return style == FlyTextType::Normal ? TextPath::ThingHp : TextPath::Attack;
}

} // namespace

void show(AppContext& ctx, Livething& actor, LivethingConst::LivethingType attackerType,
          const engine::Vector3& sourcePoint, const engine::Vector3& targetPoint, int hurtType, int64_t value,
          FlyTextType style) {
    // A reference into the actor, so the assignment below both fills the cache and serves the rest
    // of this call.
    std::optional<Livething::TextPoints>& points = actor.getTextPoints();
    // The strikes of one hit come together: within a frame the same points project once.
    const uint64_t frame = ctx.hasGame() ? ctx.game().timer().getCurrentFrame() : 0;
    if (!points || points->frame != frame || points->source != sourcePoint || points->target != targetPoint) {
        Livething::TextPoints p;
        p.frame = frame;
        p.source = sourcePoint;
        p.target = targetPoint;
        const std::optional<engine::Vector2> end = SceneUtil::worldToScreenPoint(ctx, targetPoint);
        if (end) {
            const std::optional<engine::Vector2> start = SceneUtil::worldToScreenPoint(ctx, sourcePoint);
            const std::shared_ptr<engine::Widget> layer = FlyTextLayer::getLayer();
            p.to = layer->convertFromScreen(*end);
            // A source that does not project falls back to the end point, so the text starts where
            // it would arrive.
            p.from = start ? layer->convertFromScreen(*start) : *p.to;
        }
        // Stored even when the target did not project: the empty `to` lets later strikes of the
        // frame return without trying again.
        points = p;
    }
    // Tested before an item is taken, since no path would run to give it back.
    if (!points->to) {
        return; // the camera does not show the actor
    }
    std::shared_ptr<FlyText> item = FlyTextLayer::getItem();
    const std::shared_ptr<engine::Label>& label = item->getText();
    const bool own = actor.isRole();
    label->setUseDefaultFont(false);
    const std::string& font = FightConsts::getFontName(!own, actor.getType(), hurtType, value);
    if (label->getFontName() != font) {
        label->setFontName(font);
    }
    label->setText(FightConsts::getHurtText(!own, actor.getType(), hurtType, value));
    // The label may come from an earlier text, so anchor, scale and opacity are set anew for each
    // use.
    label->setAnchorPoint({0, 0});
    label->setScale(1);
    label->setOpacity(1);
    label->setAdapToStyleSize(true);
    label->adjustLayout();
    // Read last: the style size depends on the font and text set above and on the layout just
    // adjusted.
    label->setSize(label->getStyleSourceSize());

    const engine::Vector2 from = points->from;
    // A copy, so the cached point stays intact for the next strike whatever a path does with this
    // one.
    engine::Vector2 point = *points->to;
    // The captured pointer keeps the item alive while the path runs. Tweens are killed before
    // caching, or a leftover one could move the label once it serves another text.
    FlyTextUtil::EndCallback done = [item] {
        TweenLite::killTweenOf(item->getText());
        FlyTextLayer::cache(item);
    };
    FlyTextUtil& paths = ctx.modules().get<FlyTextUtil>();
    // Just one case runs, so `done` is moved once. Recover takes no start point, and Attack alone
    // is told the attacker's type.
    switch (textPathOf(hurtType, style, own)) {
    case TextPath::Evade: paths.thingEvade(label, from, point, std::move(done)); break;
    case TextPath::Shield: paths.thingShield(label, from, point, std::move(done)); break;
    case TextPath::Recover: paths.roleRecoverHp(label, point, std::move(done)); break;
    case TextPath::Crit: paths.newThingCrit(label, from, point, std::move(done)); break;
    case TextPath::RoleHp: paths.newRoleNormalHp(label, from, point, std::move(done)); break;
    case TextPath::ThingHp: paths.newThingNormalHp(label, from, point, std::move(done)); break;
    case TextPath::Attack: paths.newNormalAtk(label, from, point, std::move(done), attackerType); break;
    }
}

} // namespace ActorFlyText
