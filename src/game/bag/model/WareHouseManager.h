#pragma once
#include <string_view>

#include "game/bag/model/BagBaseManager.h"

// The warehouse: the common store as it is.
class WareHouseManager : public BagBaseManager {
public:
    static constexpr std::string_view kModuleName = "WareHouseManager";
    explicit WareHouseManager(AppContext& ctx) : BagBaseManager(ctx) {}
};
