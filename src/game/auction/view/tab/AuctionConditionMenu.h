#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

class View;

// The colour and rebirth-level menu of an auction list tab: All first, then the values, over
// the view's full-screen mask; its entry block slides in and out over 0.2 seconds.
class AuctionConditionMenu {
public:
    enum class Kind { Colour, Level };
    struct Settings {
        // Levels above the role's rebirth level plus one are left out.
        bool levelBound = true;
        int64_t levelSuffixText = 60010;
    };
    static constexpr double kSlideSeconds = 0.2;
    static constexpr const char* kAllColour = "#fac376";

    explicit AuctionConditionMenu(Settings settings) : mSettings(settings) {}

    // Makes one entry per value of the larger list plus one, from the template in the list.
    void build(const engine::Widget::Ptr& menu, size_t entries);
    void bind(View& view, std::function<void(Kind, int value)> onChoose);
    // The values offered (All is added first), the current value (none: All).
    void open(View& view, Kind kind, const std::vector<int64_t>& values, int current, int roleLevel);
    void close(View& view);
    // On hiding: the block back in place without sliding.
    void reset();
    bool isOpen() const { return mOpen; }
    const engine::Widget::Ptr& getMenu() const { return mMenu; }
    // The entries showing a value, in order.
    std::vector<engine::Widget::Ptr> shownEntries() const;

private:
    Settings mSettings;
    engine::Widget::Ptr mMenu;
    engine::Widget::Ptr mBlock;
    std::vector<engine::Widget::Ptr> mEntries;
    Kind mKind = Kind::Colour;
    double mBlockY = 0;
    bool mOpen = false;
};
