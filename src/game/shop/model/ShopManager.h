#pragma once
#include <string_view>
#include "core/framework/Model.h"

// The shops, as far as they are known so far.
class ShopManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ShopManager";
    explicit ShopManager(AppContext& ctx) : Model(ctx) {}
    // Whether the guided diamond-shop tab shows; while it does, the diamond shop opens through
    // its copy function although the diamond shop itself is still locked.
    bool getGuideItemTabShowList() const { return mGuideItemTabShow; }
    void setGuideItemTabShowList(bool show) { mGuideItemTabShow = show; }
    void reset() override { mGuideItemTabShow = false; }

private:
    bool mGuideItemTabShow = false;
};
