#pragma once
#include <string_view>

#include "core/framework/Model.h"
#include "game/figure/model/IGrowthLine.h"

// The wing line, as far as the frame needs it: its data has not come until the wing packets
// exist, and without an advance level there is nothing to count.
class WingManager : public Model, public IGrowthLine {
public:
    static constexpr std::string_view kModuleName = "WingManager";
    explicit WingManager(AppContext& ctx) : Model(ctx) {}

    bool getIsRecInitData() const override { return mIsRecInitData; }
    // A test stands in for the wing packets with it.
    void setIsRecInitData(bool received) { mIsRecInitData = received; }
    int getAdvLv() const { return mAdvLv; }
    // Nothing to count while the advance level is 0 or below, as it is until the wing data comes.
    void calRedPoints() override {}
    void reset() override { mIsRecInitData = false; }

private:
    bool mIsRecInitData = false;
    int mAdvLv = 0;
};
