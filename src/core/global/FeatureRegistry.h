#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIList.h"

// What a feature folder's registration function (`registerBag(FeatureRegistry&)` in
// `game/bag/BagModule.cpp`) enters: its controller, model and protocol rows, its view rows,
// the instances it publishes and the hooks it installs for the core.
class FeatureRegistry {
public:
    explicit FeatureRegistry(AppContext& ctx) : mCtx(ctx) {}

    AppContext& ctx() { return mCtx; }
    ModulesDefine& modules() { return mCtx.modules(); }
    CoreHooks& hooks() { return mCtx.modules().hooks(); }

    template <NamedModule T>
    void controller() {
        modules().addController<T>();
    }
    template <NamedModule T>
    void model() {
        modules().addModel<T>();
    }
    // A protocol file of `proto/` by its name without ".proto".
    void protocol(std::string_view name) { modules().addProtocol(name); }

    // A view row, opened under the class's own name (`T::kModuleName`).
    template <class T>
    void view(UIRow row) {
        mCtx.uiList().add<T>(std::move(row));
    }

    // An instance published under its class's own name.
    template <NamedModule T>
    T& publish(std::unique_ptr<T> object) {
        return modules().publish(std::move(object));
    }

private:
    AppContext& mCtx;
};
