#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Widget.h"
#include "game/figure/model/WingManager.h"

// What the three source files of the wing page share.
namespace wingview {

inline WingManager& wings() { return app().modules().get<WingManager>(); }

template <class T = engine::Widget>
std::shared_ptr<T> child(const std::shared_ptr<engine::Widget>& parent, const std::string& name) {
    return parent ? parent->seek<T>(name) : nullptr;
}

int64_t bagCount(int64_t tid);
// "name:value" of an attribute.
std::string attText(const KeyValueVo& kv);
std::string attValue(int64_t type, int64_t value);
// The bag count green when it covers the need, red otherwise, then "/" and the need.
std::string countText(int64_t have, int64_t need);

} // namespace wingview
