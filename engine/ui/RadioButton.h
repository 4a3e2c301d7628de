#pragma once
#include <string>

#include "engine/ui/CheckBox.h"

namespace engine {

// A radio button: of the radio buttons of one group under one parent at most one is selected.
// A click selects it (a selected one stays selected); each button whose state changed sends
// SelectedChanged, the clicked one last.
class RadioButton : public CheckBox {
public:
    static std::shared_ptr<RadioButton> create(std::string name = {}) {
        return std::shared_ptr<RadioButton>(new RadioButton(std::move(name)));
    }
    std::string_view kind() const override { return "RadioButton"; }

    const std::string& getGroup() const { return mGroup; }
    void setGroup(std::string g) { mGroup = std::move(g); }
    // Selecting deselects the others of the group.
    void setSelected(bool s) override;

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit RadioButton(std::string name) : CheckBox(std::move(name)) {}
    RadioButton(const RadioButton&) = default;
    Ptr cloneSelf() const override { return Ptr(new RadioButton(*this)); }
    void onClick(const TouchInfo& t) override;

private:
    // Deselects the others; answers those that changed.
    std::vector<std::shared_ptr<RadioButton>> deselectOthers();
    std::string mGroup;
};

} // namespace engine
