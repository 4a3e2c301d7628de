/*
 * Builds two columns of category buttons from templates and redraws them for a given selection.
 * The big types get fixed buttons, while the sub type buttons are a pool whose meaning changes
 * with the big type shown. The type a button stands for is kept as a parameter on the widget,
 * which the click handlers and the lookups read back. The selection itself is not stored here: a
 * click just calls the owner's callback, and the owner passes the new choice to show. build has to
 * come first, since bind and show work on the buttons it creates.
 */
#include "game/auction/view/tab/AuctionCategoryColumn.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"

namespace {

namespace C = AuctionConst;
// Key of the widget parameter holding a button's type; a sub type button without it is currently
// unused.
constexpr const char* kType = "type";

// A button with no "labName" child is left as it is.
void label(const engine::Widget::Ptr& button, const std::string& text, bool selected) {
    if (auto lab = button->seek<engine::Label>("labName")) {
        lab->setText(text);
        Color::setLabelColor(*lab, selected ? AuctionCategoryColumn::BtnLblColor::Selected
                                            : AuctionCategoryColumn::BtnLblColor::Normal);
    }
}

} // namespace

// Meant to run once per column: the buttons are appended to mBig and mSub, so another call would
// add a second set over the first.
void AuctionCategoryColumn::build(const engine::Widget::Ptr& bigArea, const engine::Widget::Ptr& bigTemplate,
                                  const engine::Widget::Ptr& subArea, const engine::Widget::Ptr& subTemplate) {
    const AuctionManager::TabBigTypeList types = AppContext::current().modules().get<AuctionManager>().getTabBigTypeList();
    bigTemplate->setVisible(false);
    subTemplate->setVisible(false);
    // The entry for all types leads the list, ahead of the types the manager gives.
    std::vector<int> list{C::AuctionTypeAll};
    list.insert(list.end(), types.bigTypes.begin(), types.bigTypes.end());
    const double step = bigTemplate->getSize().height;
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Widget::Ptr button = bigTemplate->clone();
        button->setName("btnBigType" + std::to_string(list[i]));
        button->setParam(kType, int64_t(list[i]));
        // Buttons are spaced by the template's height: with a template at y 10 and height 40, the
        // third one (i = 2) sits at 10 + 40 * 2 = 90.
        button->setPosition({bigTemplate->getPosition().x, bigTemplate->getPosition().y + step * double(i)});
        button->setVisible(true);
        if (auto arrow = button->seek<engine::Widget>("imgArrow")) {
            // The first button stands for all types, for which show opens no sub list, so it has
            // no arrow.
            arrow->setVisible(i != 0);
        }
        bigArea->addChild(button);
        mBig.push_back(button);
    }
    const double subStep = subTemplate->getSize().height;
    // One more than the longest sub list, leaving room for the entry for all sub types that show
    // may put in front. These buttons start hidden and without a type.
    for (size_t i = 0; i < types.maxSubTypeCount + 1; ++i) {
        engine::Widget::Ptr button = subTemplate->clone();
        button->setName("btnSubType" + std::to_string(i));
        button->setPosition({subTemplate->getPosition().x, subTemplate->getPosition().y + subStep * double(i)});
        button->setVisible(false);
        subArea->addChild(button);
        mSub.push_back(button);
    }
    mSubArea = subArea;
}

void AuctionCategoryColumn::bind(View& view, std::function<void(int)> onBig, std::function<void(int)> onSub) {
    for (const engine::Widget::Ptr& button : mBig) {
        // The widget holds its handler: no owning pointer back to it.
        const engine::Widget* raw = button.get();
        view.bindEvent(button, engine::WidgetEvents::Clicked,
                       [onBig, raw](const engine::WidgetEvent&) { onBig(int(raw->getParamInt(kType))); });
    }
    for (const engine::Widget::Ptr& button : mSub) {
        const engine::Widget* raw = button.get();
        view.bindEvent(button, engine::WidgetEvents::Clicked, [onSub, raw](const engine::WidgetEvent&) {
            // The type is read at the click and not when binding, because show gives the same
            // button different types over time.
            if (raw->hasParam(kType)) {
                onSub(int(raw->getParamInt(kType)));
            }
        });
    }
}

// Can be called again for any change of selection, as every button is set anew. An empty bigType
// marks no big button and hides the sub area; an empty subType leaves the sub buttons unmarked.
void AuctionCategoryColumn::show(std::optional<int> bigType, std::optional<int> subType) {
    for (const engine::Widget::Ptr& button : mBig) {
        const int type = int(button->getParamInt(kType));
        const bool selected = bigType == type;
        label(button, type == C::AuctionTypeAll ? LanguageUtil::getLanguage(mSettings.firstLabel)
                                                : C::getBigTypeBtnLabel(type),
              selected);
        if (auto bg = button->seek<engine::Widget>("imgSelected")) {
            bg->setVisible(selected);
        }
    }
    std::vector<int> subs;
    if (bigType && *bigType != C::AuctionTypeAll) {
        const std::map<int, std::vector<int>> all = AppContext::current().modules().get<AuctionManager>().getTabTypeList();
        // A big type missing from the manager's map leaves subs empty, just as the entry for all
        // types does.
        if (auto it = all.find(*bigType); it != all.end()) {
            if (mSettings.subTypeAll) {
                subs.push_back(C::AuctionTypeAll);
            }
            subs.insert(subs.end(), it->second.begin(), it->second.end());
        }
    }
    mSubArea->setVisible(!subs.empty());
    // Walks the pool, not the list: with sub types 31 and 32 and subTypeAll on, subs holds three
    // entries, so buttons 0 to 2 are shown and the rest hidden.
    for (size_t i = 0; i < mSub.size(); ++i) {
        const engine::Widget::Ptr& button = mSub[i];
        button->setVisible(i < subs.size());
        if (i >= subs.size()) {
            // Clears the type left from an earlier big type, so that neither a click nor
            // getSubButton can match it.
            button->removeParam(kType);
            continue;
        }
        button->setParam(kType, int64_t(subs[i]));
        const bool selected = subType == subs[i];
        // Reading *bigType is valid here, because subs has entries only when bigType is set.
        label(button, subs[i] == C::AuctionTypeAll ? C::getTypeAllStr() : C::getSmallTypeBtnLabel(*bigType, subs[i]),
              selected);
        if (auto mark = button->seek<engine::Widget>("imgSelect")) {
            mark->setVisible(selected);
        }
    }
}

// Returns null when no big button carries the type.
engine::Widget::Ptr AuctionCategoryColumn::getBigButton(int bigType) const {
    for (const engine::Widget::Ptr& button : mBig) {
        if (button->getParamInt(kType) == bigType) {
            return button;
        }
    }
    return nullptr;
}

// The answer depends on the last call of show: a sub type belonging to another big type gives
// null, even though its button may have existed before.
engine::Widget::Ptr AuctionCategoryColumn::getSubButton(int subType) const {
    for (const engine::Widget::Ptr& button : mSub) {
        if (button->isVisible() && button->hasParam(kType) && button->getParamInt(kType) == subType) {
            return button;
        }
    }
    return nullptr;
}
