#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/tip/PropsGrid.h"

// The cells of `PropsGrid` of one context: the idle ones, the ones in use, and what each window
// took and gave back.
class PropsGridPool final : public PropsGrid::CellReturn {
public:
    static constexpr std::string_view kModuleName = "PropsGridPool";
    PropsGridPool() = default;
    PropsGridPool(const PropsGridPool&) = delete;
    PropsGridPool& operator=(const PropsGridPool&) = delete;

    PropsGrid& take(const engine::Widget::Ptr& parent);
    void giveBack(PropsGrid& grid) override;
    PropsGrid::List list() const;

private:
    std::vector<std::unique_ptr<PropsGrid>> mIdle;
    std::vector<std::unique_ptr<PropsGrid>> mInUse;
    std::map<std::string, PropsGrid::UseCounts> mModules;
};
