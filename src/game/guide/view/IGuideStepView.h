#pragma once
#include <cstdint>
#include <optional>

// A tutorial arrow window: the guide step it is showing, none while it shows none. The HUD asks
// it before taking the arrows away.
class IGuideStepView {
public:
    virtual std::optional<int64_t> getViewGuideStepId() const = 0;

protected:
    ~IGuideStepView() = default;
};
