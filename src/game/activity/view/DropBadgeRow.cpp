/*
 * Lays out a row of badges by cloning a template per config entry and moving a running right edge,
 * mRight, past each one. fill() starts over through clear(), so it can be called again with other
 * entries.
 */
#include "game/activity/view/DropBadgeRow.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

std::string DropBadgeRow::iconOf(int64_t dropType) {
    return "activity.dailydo.droptype_" + std::to_string(dropType) + ".png";
}

void DropBadgeRow::clear() {
    for (const Badge& b : mBadges) {
        b.ui->removeFromParent();
    }
    mBadges.clear();
    mRight = 0;
}

void DropBadgeRow::fill(const engine::Widget& templ, const engine::Widget::Ptr& holder, const cfg::View& entries,
                        double x) {
    clear();
    mRight = x;
    // Config rows count from 1, and an absent table fails the first test, leaving the row empty
    // with right() equal to x.
    for (size_t i = 1; entries && i <= entries.size(); ++i) {
        const cfg::View entry = entries.getTable(static_cast<int64_t>(i));
        engine::Widget::Ptr badge = templ.clone();
        holder->addChild(badge);
        auto label = badge->seek<engine::Label>("labName");
        auto icon = badge->seek<engine::Picture>("imgIcon");
        const int64_t type = entry.getInt(int64_t{1});
        if (label) {
            label->setText(std::string(entry.getString(int64_t{2})));
        }
        const double width = (label ? label->getContentSize().width : 0) + kIconPad;
        if (icon) {
            icon->loadTexture(iconOf(type));
            icon->setSize({width, icon->getSize().height});
        }
        badge->setSize({width, badge->getSize().height});
        // From x 0, a label 40 wide gives a badge 56 wide at 5 and moves mRight to 61; the next
        // badge starts at 66.
        badge->setPosition({mRight + kGap, badge->getPositionY()});
        badge->setVisible(true);
        mRight += kGap + width;
        mBadges.push_back({badge, type});
    }
}
