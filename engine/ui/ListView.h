#pragma once
#include <optional>

#include "engine/ui/ScrollView.h"

namespace engine {

// A scroll view of items laid out one after another (top to bottom, or left to right when
// horizontal) with a margin between them; the content takes their total length. Items are
// laid out again after every change. An item model (set in code or by the layout's
// `itemModel`) is the template of the items `setItemCount` makes.
class ListView : public ScrollView {
public:
    static std::shared_ptr<ListView> create(std::string name = {}) {
        return std::shared_ptr<ListView>(new ListView(std::move(name)));
    }
    std::string_view kind() const override { return "ListView"; }

    void pushBackItem(const Ptr& item);
    void insertItem(const Ptr& item, size_t index);
    void removeItem(size_t index);
    void removeAllItems();
    Ptr getItem(size_t index) const;
    const std::vector<Ptr>& getItems() const { return getChildren(); }
    size_t getItemCount() const { return getChildren().size(); }
    std::optional<size_t> getIndex(const Widget* item) const;
    double getItemsMargin() const { return mMargin; }
    void setItemsMargin(double m);
    void doLayout();

    void setItemModel(const Ptr& model) { mModel = model; }
    const Ptr& getItemModel() const { return mModel; }
    // Adds shown copies of the item model, or removes items from the end, until there are
    // `count`; nothing without a model.
    void setItemCount(size_t count);
    // Sends ItemFilled once per item, in order, with its index from 0 and the item, so that
    // whoever fills the items fills them again.
    void resetItems();

    void addChild(const Ptr& child) override { pushBackItem(child); }
    void addChildren(const std::vector<Ptr>& children) override;
    void removeChild(const Ptr& child) override;
    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit ListView(std::string name) : ScrollView(std::move(name)) {}
    ListView(const ListView&) = default;
    Ptr cloneSelf() const override { return Ptr(new ListView(*this)); }
    void cloneChildrenInto(Widget& copy) const override;
    void onSizeChanged() override;

private:
    double mMargin = 0;
    Ptr mModel;
};

} // namespace engine
