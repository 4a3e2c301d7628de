/*
 * Builds and updates the widgets of one badge: an area as large as its first parent, a dot in the
 * middle and a text above the dot. setNum switches between the plain dot and the text, and detach
 * and updateIconArea let the same widgets serve one parent after another. The area keeps its first
 * size on such a move.
 */
#include "game/common/ThingTipIcon.h"

#include <optional>

#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

ThingTipIcon::ThingTipIcon(const std::shared_ptr<engine::Widget>& parent, int64_t id) : mParent(parent), mId(id) {
    const engine::Size size = parent->getSize();
    const engine::Vector2 centre{size.width / 2, size.height / 2};
    mIconArea = engine::Picture::create(kAreaName);
    mIconArea->setAnchorPoint({0.5, 0.5});
    mIconArea->setSize(size);
    mIconArea->setPosition(centre);
    mIconArea->setOrder(kAreaOrder);
    mIconArea->setTouchEnabled(false);
    // Lets the kit get from a widget's area back to the badge that owns it.
    mIconArea->setParam(kIdParam, id);
    parent->addChild(mIconArea);

    mIcon = engine::Picture::create(kIconName);
    mIcon->loadTexture(kIconImage);
    mIcon->setAnchorPoint({0.5, 0.5});
    mIcon->setPosition(centre);
    mIcon->setTouchEnabled(false);
    mIcon->setVisible(true);
    mIconArea->addChild(mIcon, 1);
    mIcon->sizeToImage();

    // The engine's label takes the size of its text; its centred anchor centres the text.
    mLabelNum = engine::Label::create(kLabelName);
    mLabelNum->setFontSize(kFontSize);
    mLabelNum->setTextColor({1, 1, 1, 1});
    mLabelNum->setAnchorPoint({0.5, 0.5});
    mLabelNum->setPosition(centre);
    mIconArea->addChild(mLabelNum, 2);
}

void ThingTipIcon::setNum(const BadgeValue& num) {
    // The plain scale comes first, so that a badge that showed a number shrinks again when the
    // method returns early.
    mIcon->setScale(kPlainScale, kPlainScale);
    // Only an empty value and the integer 0 give the plain dot; a text goes on to the label, even
    // "0".
    if (std::holds_alternative<std::monostate>(num) ||
        (std::holds_alternative<int64_t>(num) && std::get<int64_t>(num) == 0)) {
        mLabelNum->setVisible(false);
        return;
    }
    std::string text;
    if (const int64_t* n = std::get_if<int64_t>(&num)) {
        text = *n > kMaxNumber ? "99+" : numberToText(*n);
    } else {
        const std::string& s = std::get<std::string>(num);
        // A text that reads as a number gets the same cap, so "120" becomes "99+"; one that does
        // not is shown as it is.
        std::optional<double> read = textToNumber(s);
        if (!read) {
            text = s;
        } else {
            text = *read > static_cast<double>(kMaxNumber) ? "99+" : numberToText(*read);
        }
    }
    mLabelNum->setText(text);
    mLabelNum->setVisible(true);
    mIcon->setScale(kNumberScale, kNumberScale);
}

void ThingTipIcon::updateIconArea(const std::shared_ptr<engine::Widget>& parent) {
    mParent = parent;
    parent->addChild(mIconArea);
}

void ThingTipIcon::detach() {
    mIconArea->removeFromParent();
    // From here parentGone is true, until updateIconArea sets the next parent.
    mParent.reset();
}
