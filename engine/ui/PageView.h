#pragma once
#include "engine/ui/Widget.h"

namespace engine {

// Pages side by side, one view wide each, the current one in view. A swipe of more than a
// quarter of the view's width turns to the next or previous page; turning sends PageChanged
// with the new index. Touches of the pages are clipped to the view.
class PageView : public Widget {
public:
    static std::shared_ptr<PageView> create(std::string name = {}) {
        return std::shared_ptr<PageView>(new PageView(std::move(name)));
    }
    std::string_view kind() const override { return "PageView"; }

    void addPage(const Ptr& page);
    void insertPage(const Ptr& page, size_t index);
    void removePage(size_t index);
    void removeAllPages();
    const std::vector<Ptr>& getPages() const { return getChildren(); }
    Ptr getPage(size_t index) const;
    size_t getPageCount() const { return getChildren().size(); }
    size_t getCurrentPageIndex() const { return mCurrent; }
    // Turns to a page (clamped to the pages there are); PageChanged when it changes.
    void scrollToPage(size_t index);

    void addChild(const Ptr& child) override { addPage(child); }
    void addChildren(const std::vector<Ptr>& children) override;
    bool clipsChildren() const override { return true; }
    bool scrollsAlong(bool horizontal) const override { return horizontal && getPageCount() > 1; }
    void onTouchBegan(const TouchInfo& t) override;
    void onTouchEnded(const TouchInfo& t, bool inside) override;
    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit PageView(std::string name) : Widget(std::move(name)) { setTouchEnabled(true); }
    PageView(const PageView& o) : Widget(o), mCurrent(o.mCurrent) {}
    Ptr cloneSelf() const override { return Ptr(new PageView(*this)); }
    void cloneChildrenInto(Widget& copy) const override;
    void onSizeChanged() override { layoutPages(); }

private:
    void layoutPages();
    size_t mCurrent = 0;
    Vector2 mSwipeStart;
};

} // namespace engine
