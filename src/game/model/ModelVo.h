#pragma once
#include <cstdint>
#include <string>

// A model record: the scene model and the model shown on UI stages.
struct ModelVo {
    int64_t id = 0;
    std::string res;
    std::string viewRes;

    const std::string& getRes() const { return res; }
    const std::string& getViewRes() const { return viewRes; }
};
