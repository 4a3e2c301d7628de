#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"

namespace google::protobuf {
class FileDescriptor;
}
class Controller;
class Model;
class Network;

// The module registry: every feature's controllers, models and protocol files by name, each
// created once on demand, and the published instances by which every part reaches the
// others (`get<LoginController>("LoginController")`).
class ModulesDefine {
public:
    // A published object of any class, owned by the registry.
    class Instance {
    public:
        template <class T>
        static Instance of(std::unique_ptr<T> object) {
            Instance i;
            i.mType = &typeid(T);
            if constexpr (std::is_base_of_v<Controller, T>) {
                i.mController = object.get();
            }
            if constexpr (std::is_base_of_v<Model, T>) {
                i.mModel = object.get();
            }
            i.mObject = std::shared_ptr<void>(object.release(), [](void* p) { delete static_cast<T*>(p); });
            return i;
        }
        const std::type_info& type() const { return *mType; }
        void* object() const { return mObject.get(); }
        Controller* controller() const { return mController; }
        Model* model() const { return mModel; }

    private:
        std::shared_ptr<void> mObject;
        const std::type_info* mType = nullptr;
        Controller* mController = nullptr;
        Model* mModel = nullptr;
    };

    template <class Make>
    struct Row {
        Make create;
        bool isInit = false;
    };
    using ControllerRow = Row<std::function<Instance()>>;
    using ModelRow = Row<std::function<Instance()>>;
    // The file comes from a generated class of it, so the linker keeps its code.
    using ProtocolRow = Row<std::function<const google::protobuf::FileDescriptor*()>>;

    // Fills the rows of every class that exists.
    ModulesDefine();
    // The published instances go newest first.
    ~ModulesDefine();
    ModulesDefine(const ModulesDefine&) = delete;
    ModulesDefine& operator=(const ModulesDefine&) = delete;

    std::map<std::string, ControllerRow, std::less<>> Controllers;
    std::map<std::string, ModelRow, std::less<>> Models;
    std::map<std::string, ProtocolRow, std::less<>> Protocols;

    // Creates, initialises and publishes the controller; nothing when already done. A
    // controller whose init fails is destroyed with every registration it made.
    void initController(std::string_view name);
    void initModel(std::string_view name);
    void initProtocol(Network& network, std::string_view name);

    template <class T>
    static ControllerRow controllerRow() {
        return ControllerRow{[] { return Instance::of(std::make_unique<T>()); }};
    }
    template <class T>
    static ModelRow modelRow() {
        return ModelRow{[] { return Instance::of(std::make_unique<T>()); }};
    }

    // Publishes an instance under a name; a name is published once.
    void publish(std::string name, Instance instance);
    template <class T>
    void publish(std::string name, std::unique_ptr<T> object) {
        publish(std::move(name), Instance::of(std::move(object)));
    }
    bool has(std::string_view name) const { return mIndex.count(std::string(name)) != 0; }
    size_t publishedCount() const { return mPublished.size(); }

    // The instance published under the name, of class T (or a controller or model seen as
    // its base); null when absent.
    template <class T>
    T* find(std::string_view name) const {
        auto it = mIndex.find(std::string(name));
        if (it == mIndex.end()) {
            return nullptr;
        }
        const Instance& i = mPublished[it->second].second;
        if (i.type() == typeid(T)) {
            return static_cast<T*>(i.object());
        }
        if constexpr (std::is_same_v<T, Controller>) {
            return i.controller();
        } else if constexpr (std::is_same_v<T, Model>) {
            return i.model();
        }
        GAME_ASSERT(false, std::string(name) + " is published as another class");
        return nullptr;
    }
    // As find, an error when nothing is published under the name.
    template <class T>
    T& get(std::string_view name) const {
        T* p = find<T>(name);
        GAME_ASSERT(p != nullptr, std::string(name) + " is not published");
        return *p;
    }

private:
    void createOnce(std::pair<const std::string, ControllerRow>& row, const char* logText, bool init);

    std::vector<std::pair<std::string, Instance>> mPublished;
    std::unordered_map<std::string, size_t> mIndex;
};

// The instance published under the name in the live context, of class T; null while the
// registry or the instance does not exist yet.
template <class T>
T* findPublished(std::string_view name) {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    return modules ? modules->find<T>(name) : nullptr;
}
