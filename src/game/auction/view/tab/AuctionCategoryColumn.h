#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

class View;
namespace engine {
class Button;
}

// The category column of an auction list tab: the big-type buttons (the first one for all or
// for the tab's own list) and under the chosen one its sub-type buttons. Built once per tab
// instance from the catalogue; the tab decides what a click selects.
class AuctionCategoryColumn {
public:
    struct Settings {
        int64_t firstLabel = 144100;
        // Whether the sub types start with an All button.
        bool subTypeAll = true;
    };
    // "e8d4a4" when selected, "a7a5a6" otherwise.
    struct BtnLblColor {
        static constexpr const char* Selected = "#e8d4a4";
        static constexpr const char* Normal = "#a7a5a6";
    };

    explicit AuctionCategoryColumn(Settings settings) : mSettings(settings) {}

    // Clones the two templates: the first button and one per big type, and as many sub-type
    // buttons as the largest sub-type count plus one.
    void build(const engine::Widget::Ptr& bigArea, const engine::Widget::Ptr& bigTemplate,
               const engine::Widget::Ptr& subArea, const engine::Widget::Ptr& subTemplate);
    void bind(View& view, std::function<void(int bigType)> onBig, std::function<void(int subType)> onSub);

    // Draws the button of the big type selected (none: no button) and shows its sub types
    // with the sub type marked; the first button and none show no sub types.
    void show(std::optional<int> bigType, std::optional<int> subType);
    engine::Widget::Ptr getBigButton(int bigType) const;
    engine::Widget::Ptr getSubButton(int subType) const;
    const std::vector<engine::Widget::Ptr>& getBigButtons() const { return mBig; }

private:
    Settings mSettings;
    std::vector<engine::Widget::Ptr> mBig;
    std::vector<engine::Widget::Ptr> mSub;
    engine::Widget::Ptr mSubArea;
};
