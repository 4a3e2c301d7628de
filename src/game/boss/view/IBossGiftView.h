#pragma once

struct GiftParams;

// What the hub controller hands the floor gift window ("BossGiftView").
class IBossGiftView {
public:
    virtual void updateView(const GiftParams& params) = 0;

protected:
    ~IBossGiftView() = default;
};
