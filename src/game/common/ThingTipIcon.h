#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Forward.h"

// What a badge shows: nothing or the number 0 a plain dot, a number or a text on the dot.
using BadgeValue = std::variant<std::monostate, int64_t, std::string>;

// A red-point badge: a dot, optionally numbered, over a widget. Callers use the two module
// functions `show` and `hide`; the badge objects they move live in the kit's state
// (ThingTipIconKit) for the whole run and are reused, never destroyed.
class ThingTipIcon {
public:
    static constexpr const char* kAreaName = "thingTipIconArea";
    static constexpr const char* kIconName = "thingTipIcon";
    static constexpr const char* kLabelName = "labelNum";
    // The parameter of the area widget that carries the badge id.
    static constexpr const char* kIdParam = "thingTipIconId";
    static constexpr int kAreaOrder = 99999;
    static constexpr const char* kIconImage = "common2.Icon_17.png";
    static constexpr double kPlainScale = 0.8;
    static constexpr double kNumberScale = 1;
    static constexpr double kFontSize = 16;
    static constexpr int64_t kMaxNumber = 99;

    // Puts a badge centred on (x, y) of the parent (origin at its top-left corner), or moves
    // and renumbers the one it has.
    static void show(const std::shared_ptr<engine::Widget>& parent, double x = 0, double y = 0,
                     const BadgeValue& num = {});
    // Takes the parent's badge off; nothing when it has none.
    static void hide(const std::shared_ptr<engine::Widget>& parent);

    // Builds the badge's widgets on the parent it is first shown on.
    ThingTipIcon(const std::shared_ptr<engine::Widget>& parent, int64_t id);
    ThingTipIcon(const ThingTipIcon&) = delete;
    ThingTipIcon& operator=(const ThingTipIcon&) = delete;

    void setNum(const BadgeValue& num);
    // Makes the widget the badge's parent and attaches the badge's area to it.
    void updateIconArea(const std::shared_ptr<engine::Widget>& parent);
    // Takes the area off its parent; the badge keeps its widgets.
    void detach();

    int64_t getId() const { return mId; }
    std::shared_ptr<engine::Widget> getParent() const { return mParent.lock(); }
    bool parentGone() const { return mParent.expired(); }
    const std::shared_ptr<engine::Picture>& getIconArea() const { return mIconArea; }
    const std::shared_ptr<engine::Picture>& getIcon() const { return mIcon; }
    const std::shared_ptr<engine::Label>& getLabelNum() const { return mLabelNum; }

private:
    // Held weakly: a parent that goes without `hide` lets its badge be reclaimed.
    std::weak_ptr<engine::Widget> mParent;
    std::shared_ptr<engine::Picture> mIconArea;
    std::shared_ptr<engine::Picture> mIcon;
    std::shared_ptr<engine::Label> mLabelNum;
    int64_t mId;
};
