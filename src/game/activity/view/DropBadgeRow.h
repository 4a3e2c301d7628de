#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/global/ConfigView.h"
#include "engine/ui/Widget.h"

// A strip of drop badges ({drop type, label} entries of a row): clones of a hidden template,
// each an icon picture stretched 16 past its label, laid left to right 5 apart.
class DropBadgeRow {
public:
    static constexpr double kGap = 5;
    static constexpr double kIconPad = 16;

    struct Badge {
        engine::Widget::Ptr ui;
        int64_t dropType = 0;
    };

    // Drops the old badges and lays the entries on the holder from x onwards; the badges'
    // template holds a picture "imgIcon" and a label "labName".
    void fill(const engine::Widget& templ, const engine::Widget::Ptr& holder, const cfg::View& entries, double x);
    void clear();
    const std::vector<Badge>& badges() const { return mBadges; }
    // Where the last badge ends.
    double right() const { return mRight; }

    // The sprite of a drop type's badge.
    static std::string iconOf(int64_t dropType);

private:
    std::vector<Badge> mBadges;
    double mRight = 0;
};
