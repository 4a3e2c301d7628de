#pragma once

// The ancient prison's drop list window ("BossDropShowView") fills itself from the current
// mode manager when the hub controller asks.
class IBossDropShowView {
public:
    virtual void updateView() = 0;

protected:
    ~IBossDropShowView() = default;
};
