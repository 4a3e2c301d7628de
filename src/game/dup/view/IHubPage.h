#pragma once

namespace engine {
class Widget;
}

// A dungeon-hub page that shows its own help at the hub's help button.
class IHubPage {
public:
    virtual ~IHubPage() = default;
    virtual void showQs(engine::Widget& button) = 0;
};
