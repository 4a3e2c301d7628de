#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

class Livething;

// The object the interaction acts on. It keeps the object's client id, so the object reads as
// none once it has left the scene.
class ThingInteractiveManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ThingInteractiveManager";
    explicit ThingInteractiveManager(AppContext& ctx) : Model(ctx) {}

    // None clears it.
    void setSelectTarget(const Livething* target);
    Livething* getSelectTarget() const;

    void reset() override { mSelectClientID = 0; }

private:
    int64_t mSelectClientID = 0;
};
