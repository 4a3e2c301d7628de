/*
 * Fills a fixed pool of menu entries with filter values and slides their block in and out over a
 * full-screen mask. The pool is cloned once, and each opening only rewrites what the entries show
 * and carry, so a click reports the value its entry holds at that moment. The kind given on
 * opening is kept so that the click can be reported with it. Building comes first, since binding
 * and opening both walk the pool.
 */
#include "game/auction/view/tab/AuctionConditionMenu.h"

#include <string>

#include "core/common/TweenLite.h"
#include "core/framework/View.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/props/PropsConst.h"

namespace {

namespace C = AuctionConst;
constexpr const char* kValue = "value";

} // namespace

void AuctionConditionMenu::build(const engine::Widget::Ptr& menu, size_t entries) {
    mMenu = menu;
    mBlock = menu->seek<engine::Widget>("entryBlock");
    // The resting y that the slides end at or start from, read before any tween has moved the
    // block.
    mBlockY = mBlock->getPosition().y;
    const engine::Widget::Ptr model = menu->seek<engine::Widget>("conditionEntryTemplate");
    model->setVisible(false);
    const double step = model->getSize().height;
    for (size_t i = 0; i < entries; ++i) {
        engine::Widget::Ptr entry = model->clone();
        entry->setName("conditionEntry" + std::to_string(i));
        // With a template at y 10 and 30 high, the entries land at y 10, 40, 70 and so on.
        entry->setPosition({model->getPosition().x, model->getPosition().y + step * double(i)});
        mBlock->addChild(entry);
        mEntries.push_back(entry);
    }
    mMenu->setVisible(false);
}

void AuctionConditionMenu::bind(View& view, std::function<void(Kind, int)> onChoose) {
    for (const engine::Widget::Ptr& entry : mEntries) {
        // The handler keeps a raw pointer; mEntries holds the widget itself.
        const engine::Widget* raw = entry.get();
        view.bindEvent(entry, engine::WidgetEvents::Clicked, [this, onChoose, raw](const engine::WidgetEvent&) {
            if (raw->hasParam(kValue)) {
                onChoose(mKind, int(raw->getParamInt(kValue)));
            }
        });
    }
}

void AuctionConditionMenu::open(View& view, Kind kind, const std::vector<int64_t>& values, int current,
                                int roleLevel) {
    mKind = kind;
    std::vector<int64_t> list{C::AuctionTypeAll};
    for (int64_t v : values) {
        // At role level 3 the bound keeps level 4 and drops level 5. Colours are not bounded.
        if (kind == Kind::Level && mSettings.levelBound && v > roleLevel + 1) {
            continue;
        }
        list.push_back(v);
    }
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const engine::Widget::Ptr& entry = mEntries[i];
        entry->setVisible(i < list.size());
        if (i >= list.size()) {
            // A spare entry loses its value too, so neither a click nor shownEntries takes up a
            // choice left from an earlier opening.
            entry->removeParam(kValue);
            continue;
        }
        const int64_t v = list[i];
        entry->setParam(kValue, v);
        auto label = entry->seek<engine::Label>("labName");
        if (v == C::AuctionTypeAll) {
            label->setText(C::getTypeAllStr());
            Color::setLabelColor(*label, kAllColour);
        } else if (kind == Kind::Level) {
            label->setText(std::to_string(v) + LanguageUtil::getLanguage(mSettings.levelSuffixText));
            Color::setLabelColor(*label, kAllColour);
        } else {
            label->setText(PropsConst::getColorStrType(v));
            Color::setLabelColor(*label, Color::getPropsColorStr(v));
        }
        if (auto mark = entry->seek<engine::Widget>("imgSelect")) {
            mark->setVisible(v == current);
        }
        if (auto line = entry->seek<engine::Widget>("imgLine")) {
            line->setVisible(i + 1 < list.size());
        }
    }
    view.showFullScreenMaskView(mMenu, nullptr, std::nullopt, false, true, [this, &view] { close(view); });
    mOpen = true;
    // A closing slide may still be running; left alone, its completion would hide the menu just
    // opened.
    TweenLite::killTweenOf(mBlock);
    mBlock->setPosition({mBlock->getPosition().x, mBlockY - mBlock->getSize().height});
    TweenOptions o;
    o.y = mBlockY;
    o.ease = Ease::ExponentialOut;
    TweenLite::to(mBlock, kSlideSeconds, std::move(o));
}

void AuctionConditionMenu::close(View& view) {
    if (!mOpen) {
        return;
    }
    // Cleared before the slide starts, so a second call during it returns at once.
    mOpen = false;
    TweenLite::killTweenOf(mBlock);
    TweenOptions o;
    o.y = mBlockY - mBlock->getSize().height;
    o.ease = Ease::ExponentialOut;
    // The mask goes only after the block has slid out; the block then returns to its resting
    // place, out of sight.
    o.onComplete = [this, &view](const std::vector<std::any>&) {
        view.hideFullScreenMaskView(mMenu);
        mBlock->setPosition({mBlock->getPosition().x, mBlockY});
    };
    TweenLite::to(mBlock, kSlideSeconds, std::move(o));
}

void AuctionConditionMenu::reset() {
    mOpen = false;
    TweenLite::killTweenOf(mBlock);
    mBlock->setPosition({mBlock->getPosition().x, mBlockY});
}

std::vector<engine::Widget::Ptr> AuctionConditionMenu::shownEntries() const {
    std::vector<engine::Widget::Ptr> out;
    for (const engine::Widget::Ptr& entry : mEntries) {
        if (entry->isVisible() && entry->hasParam(kValue)) {
            out.push_back(entry);
        }
    }
    return out;
}
