#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/equipWash/view/ResonanceChart.h"

class View;
namespace engine {
class Picture;
class ScrollView;
class Widget;
} // namespace engine

// The widgets of a resonance chart in a horizontally scrolled view: a point cloned from the
// big or the small template per level, the lines between them, lit up to the active count, and
// the selection mark of one point. The quench and the wash resonance windows draw theirs alike.
class ResonanceChartUI {
public:
    static constexpr const char* kLitLine = "equipWash.ResonanceSelectLine.png";
    static constexpr const char* kDarkLine = "equipWash.ResonanceLine.png";
    struct Templates {
        std::shared_ptr<engine::Widget> bigPoint;
        std::shared_ptr<engine::Widget> smallPoint;
        std::shared_ptr<engine::Widget> line;
    };
    // Lays the levels out in the scroll view's content, lines under the points; a tap on a
    // point calls `onTap` with its level. A big point names its attribute.
    void build(View& host, engine::ScrollView& sv, const Templates& templates, std::span<const ResonanceChart::Node> nodes,
               std::function<void(int)> onTap);
    // Points 1 to `active` and the lines into them take the lit look.
    void light(int active);
    // Moves the selection mark; false when the level is already selected or not in the chart.
    bool select(int level);
    // Hides the mark; nothing is selected afterwards.
    void clearSelection();
    std::optional<int> getSelected() const { return mSelected; }
    // The scroll offset that puts the level's point in the middle of the visible width, kept
    // within the content.
    double middleOffset(const engine::ScrollView& sv, int level) const;

    const ResonanceChart& getChart() const { return mChart; }
    size_t size() const { return mPoints.size(); }
    // Null outside the chain (a line exists from level 2).
    std::shared_ptr<engine::Widget> getPointWidget(int level) const;
    std::shared_ptr<engine::Widget> getLineWidget(int level) const;

private:
    struct PointUI {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Picture> imgIcon;
        std::shared_ptr<engine::Widget> imgSelect;
    };
    ResonanceChart mChart;
    std::vector<PointUI> mPoints;
    std::vector<std::shared_ptr<engine::Picture>> mLines;
    std::optional<int> mSelected;
};
