#pragma once
#include "engine/ui/Widget.h"

namespace engine {

// A container whose children are its states: only the child at the current state (from 0)
// is visible. Clickable like a button, without a pressed look.
class StateContainer : public Widget {
public:
    static std::shared_ptr<StateContainer> create(std::string name = {}) {
        return std::shared_ptr<StateContainer>(new StateContainer(std::move(name)));
    }
    std::string_view kind() const override { return "StateContainer"; }

    int getState() const { return mState; }
    void setState(int state);
    void addChild(const Ptr& child) override;
    void addChildren(const std::vector<Ptr>& children) override;

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit StateContainer(std::string name) : Widget(std::move(name)) { setTouchEnabled(true); }
    StateContainer(const StateContainer&) = default;
    Ptr cloneSelf() const override { return Ptr(new StateContainer(*this)); }

private:
    void apply();
    int mState = 0;
};

} // namespace engine
