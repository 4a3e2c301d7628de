/*
 * Clones point and line widgets at the coordinates the chart computes, and afterwards changes only
 * their textures and selection marks. Building has to come first, since lighting, selecting and
 * looking up work on the widgets it stores. Level n is taken to sit at slot n - 1 and its incoming
 * line at slot n - 2, so the nodes must be numbered from 1 without gaps.
 */
#include "game/equipWash/view/ResonanceChartUI.h"

#include <algorithm>

#include "core/framework/View.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"

namespace {
constexpr const char* kLitPoint = "equipWash.ResonancePointLight.png";
constexpr const char* kDarkPoint = "equipWash.ResonancePoint.png";
constexpr const char* kLitBigPoint = "equipWash.ResonanceBigPointLight.png";
constexpr const char* kDarkBigPoint = "equipWash.ResonanceBigPoint.png";
} // namespace

void ResonanceChartUI::build(View& host, engine::ScrollView& sv, const Templates& templates,
                             std::span<const ResonanceChart::Node> nodes, std::function<void(int)> onTap) {
    const double height = sv.getSize().height;
    // The widget vectors are appended to and not cleared here, so one object is built once; a
    // second build would put the slots out of step with the chart.
    mChart.build(nodes, height);
    for (const ResonanceChart::Line& l : mChart.getLines()) {
        auto line = std::dynamic_pointer_cast<engine::Picture>(templates.line->clone());
        line->setVisible(l.visible);
        line->setPosition(l.x, l.y);
        line->setSize({l.length, templates.line->getSize().height});
        line->setRotation(l.rotation);
        sv.getInnerContainer()->addChild(line, 0);
        mLines.push_back(line);
    }
    for (const ResonanceChart::Point& p : mChart.getPoints()) {
        PointUI point;
        point.ui = (p.big ? templates.bigPoint : templates.smallPoint)->clone();
        point.ui->setVisible(true);
        point.ui->setPosition(p.x, p.y);
        point.ui->setTouchEnabled(true);
        point.imgIcon = point.ui->seek<engine::Picture>("imgIcon");
        point.imgSelect = point.ui->seekByName("imgSelect");
        point.imgSelect->setVisible(false);
        if (p.big && p.attType) {
            if (auto lab = point.ui->seek<engine::Label>("labAttType")) {
                lab->setText(AttConst::getAttStr(*p.attType));
            }
        }
        sv.getInnerContainer()->addChild(point.ui, 1);
        const int level = p.index;
        host.bindEvent(point.ui, engine::WidgetEvents::Clicked, [onTap, level](const engine::WidgetEvent&) { onTap(level); });
        mPoints.push_back(point);
    }
    // A short chain still gets content as wide as the view.
    sv.setInnerContainerSize({std::max(mChart.getContentWidth(), sv.getSize().width), height});
}

void ResonanceChartUI::light(int active) {
    for (size_t i = 0; i < mPoints.size(); ++i) {
        // With 3 active, slots 0 to 2 of the points are lit, and below slots 0 and 1 of the lines,
        // which lead into levels 2 and 3.
        const bool lit = int(i) + 1 <= active;
        const bool big = mChart.getPoints()[i].big;
        mPoints[i].imgIcon->loadTexture(big ? (lit ? kLitBigPoint : kDarkBigPoint) : (lit ? kLitPoint : kDarkPoint));
    }
    for (size_t i = 0; i < mLines.size(); ++i) {
        mLines[i]->loadTexture(int(i) + 2 <= active ? kLitLine : kDarkLine);
    }
}

bool ResonanceChartUI::select(int level) {
    if (!mChart.getPoint(level) || mSelected == level) {
        return false;
    }
    // The old mark is hidden while mSelected still names its point.
    clearSelection();
    mSelected = level;
    mPoints[size_t(level - 1)].imgSelect->setVisible(true);
    return true;
}

void ResonanceChartUI::clearSelection() {
    if (mSelected) {
        mPoints[size_t(*mSelected - 1)].imgSelect->setVisible(false);
    }
    mSelected.reset();
}

double ResonanceChartUI::middleOffset(const engine::ScrollView& sv, int level) const {
    const ResonanceChart::Point* point = mChart.getPoint(level);
    if (!point) {
        return sv.getScrollOffset().x;
    }
    // For a view 600 wide, a point at x 500 gives offset 200, while one at x 80 would give -220
    // and is held at 0. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    return std::clamp(point->x - sv.getSize().width / 2, 0.0, std::max(0.0, sv.getMaxScrollOffset().x));
}

std::shared_ptr<engine::Widget> ResonanceChartUI::getPointWidget(int level) const {
    return level >= 1 && size_t(level) <= mPoints.size() ? mPoints[size_t(level - 1)].ui : nullptr;
}

std::shared_ptr<engine::Widget> ResonanceChartUI::getLineWidget(int level) const {
    return level >= 2 && size_t(level - 1) <= mLines.size() ? mLines[size_t(level - 2)] : nullptr;
}
