#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// A model record: the scene model and the model shown on UI stages.
class ModelVo : public BaseVo {
public:
    ModelVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    std::string_view getRes() const { return getString("res"); }
    std::string_view getViewRes() const { return getString("view_res"); }

private:
    int64_t mId;
};
