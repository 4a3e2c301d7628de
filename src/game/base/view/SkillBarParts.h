#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/common/ScriptError.h"
#include "engine/ui/Widget.h"

struct CoolEntry;

// What the skill panel and the mech's skill bar share.
namespace SkillBarParts {

// A named descendant of the kind asked for; a missing one is "the widget is nil!".
template <class T>
std::shared_ptr<T> child(const engine::Widget::Ptr& w, std::string_view name) {
    auto found = std::dynamic_pointer_cast<T>(w->seekByName(name));
    GAME_ASSERT(found != nullptr, "the widget is nil!");
    return found;
}

// Centres an effect on its holder.
void centre(const engine::Widget::Ptr& effect, const engine::Widget::Ptr& holder);

// The record of a skill while it cools; null for no skill and for one at rest.
CoolEntry* coolingRecord(int64_t skillId);

// The auto-battle picture's state (1 while it runs) and the running effect centred on the
// button, made once and disposed when it stops.
void showAutoFight(const engine::Widget::Ptr& picture, const engine::Widget::Ptr& button, engine::Widget::Ptr& effect);

// A manual start: the pause cleared, counter-attack on. True when auto-battle now runs (the bus
// is synchronous, so its answer is in).
bool startAutoFight();

} // namespace SkillBarParts
