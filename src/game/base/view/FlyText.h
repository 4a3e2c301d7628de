#pragma once
#include <string_view>
#include <memory>
#include <vector>

#include "engine/Forward.h"

// One pooled floating text: it wraps a text label for the whole of its life. Items are made
// by `getItem` and never destroyed; `cache` gives one back, detaching its label. A returned
// label keeps its font and style, so each caller sets every property it needs.
class FlyText {
public:
    // An item whose label is a child of the parent: the most recently returned one, or a new one.
    static std::shared_ptr<FlyText> getItem(const std::shared_ptr<engine::Widget>& parent);
    // Takes an item back; one that is not in use is ignored.
    static void cache(const std::shared_ptr<FlyText>& item);

    explicit FlyText(const std::shared_ptr<engine::Widget>& parent);
    FlyText(const FlyText&) = delete;
    FlyText& operator=(const FlyText&) = delete;

    const std::shared_ptr<engine::Label>& getText() const { return mLabel; }
    // Run when the item is returned; nothing to undo.
    void reset() {}

private:
    void configUI();

    std::weak_ptr<engine::Widget> mParent; // the parent it was made for
    std::shared_ptr<engine::Label> mLabel;
};

// The items of the floating-text pool, one set per context; no size limit.
struct FlyTextPool {
    static constexpr std::string_view kModuleName = "FlyTextPool";
    std::vector<std::shared_ptr<FlyText>> free; // the most recently returned last
    std::vector<std::shared_ptr<FlyText>> inUse;
};
