/*
 * Keeps one selected flag and the names of two textures. The flag changes by a click through
 * onClick, by code through the virtual setSelected, or by a subclass through setSelectedState;
 * only the click sends an event.
 */
#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A check box: a click toggles it and sends SelectedChanged before Clicked. Setting the state
// from code sends nothing.
class CheckBox : public Widget {
public:
    static std::shared_ptr<CheckBox> create(std::string name = {}) {
        return std::shared_ptr<CheckBox>(new CheckBox(std::move(name)));
    }
    std::string_view kind() const override { return "CheckBox"; }

    bool isSelected() const { return mSelected; }
    virtual void setSelected(bool s) { mSelected = s; }
    void loadTextures(std::string background, std::string cross) {
        mBackground = std::move(background);
        mCross = std::move(cross);
    }
    const std::string& getTextureBackground() const { return mBackground; }
    const std::string& getTextureCross() const { return mCross; }

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit CheckBox(std::string name) : Widget(std::move(name)) { setTouchEnabled(true); }
    CheckBox(const CheckBox&) = default;
    Ptr cloneSelf() const override { return Ptr(new CheckBox(*this)); }
    void onClick(const TouchInfo& t) override {
        // Toggled before the event goes out, so a handler that asks isSelected gets the new state.
        mSelected = !mSelected;
        emit({.name = WidgetEvents::SelectedChanged, .point = t.point, .touchId = t.id});
    }
    // Sets the flag without the virtual call, so an override of setSelected can use it without
    // calling itself.
    void setSelectedState(bool s) { mSelected = s; }

private:
    bool mSelected = false;
    std::string mBackground, mCross;
};

} // namespace engine
