#pragma once
#include <memory>

namespace engine {
class Widget;
}

// A page of the boss hub shows its help at the hub's help button.
class IBossPage {
public:
    virtual void showQs(const std::shared_ptr<engine::Widget>& button) = 0;

protected:
    ~IBossPage() = default;
};
