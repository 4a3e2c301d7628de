#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"

// The heart demon, as far as others ask so far: the equipment chosen for devouring and
// whether the default colour filter was applied, both cleared when the hub closes.
class DemonsManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DemonsManager";
    explicit DemonsManager(AppContext& ctx) : Model(ctx) {}

    const std::vector<int64_t>& getDevourList() const { return mDevourList; }
    void setDevourList(std::vector<int64_t> list) { mDevourList = std::move(list); }
    bool getDefaultColorApplied() const { return mDefaultColorApplied; }
    void setDefaultColorApplied(bool applied) { mDefaultColorApplied = applied; }
    void resetData() {
        mDevourList.clear();
        mDefaultColorApplied = false;
    }
    void reset() override { resetData(); }

private:
    std::vector<int64_t> mDevourList;
    bool mDefaultColorApplied = false;
};
