#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/ClassName.h"
#include "core/common/ScriptError.h"
#include "core/global/CoreHooks.h"

namespace google::protobuf {
class FileDescriptor;
}

// A class that names itself once: `static constexpr std::string_view kModuleName = "BagManager";`
// is the name the registry publishes it under and the name the other parts call it by.
template <class T>
concept NamedModule = requires {
    { T::kModuleName } -> std::convertible_to<std::string_view>;
};

// The module registry: every feature's controllers, models and protocol files by name, each
// created once on demand, and the published instances by which every part reaches the
// others (`ctx.modules().get<LoginController>()`). Rows keep the order they were entered in.
class ModulesDefine {
public:
    // A published object of any class, owned by the registry unless published by reference.
    class Instance {
    public:
        template <class T>
        static Instance of(std::unique_ptr<T> object) {
            Instance i = view(object.get());
            i.mObject = std::shared_ptr<void>(object.release(), [](void* p) { delete static_cast<T*>(p); });
            return i;
        }
        // An object that lives elsewhere, longer than the registry.
        template <class T>
        static Instance borrowed(T& object) {
            Instance i = view(&object);
            i.mObject = std::shared_ptr<void>(&object, [](void*) {});
            return i;
        }
        const std::type_info& type() const { return *mType; }
        void* object() const { return mObject.get(); }
        Controller* controller() const { return mController; }
        Model* model() const { return mModel; }

    private:
        template <class T>
        static Instance view(T* p) {
            Instance i;
            i.mType = &typeid(T);
            if constexpr (std::is_base_of_v<Controller, T>) {
                i.mController = p;
            }
            if constexpr (std::is_base_of_v<Model, T>) {
                i.mModel = p;
            }
            return i;
        }

        std::shared_ptr<void> mObject;
        const std::type_info* mType = nullptr;
        Controller* mController = nullptr;
        Model* mModel = nullptr;
    };

    struct ModuleRow {
        // The class the row makes, for messages.
        std::string filename;
        std::function<Instance(AppContext&)> create;
        bool isInit = false;
    };
    using ControllerRow = ModuleRow;
    using ModelRow = ModuleRow;
    struct ProtocolRow {
        // The protocol file's name in the generated pool ("SysProtocol.proto").
        std::string filename;
        bool isInit = false;
    };

    // Rows by name in the order they were entered; a name is entered once.
    // Lookups by a name view make no string: modules are looked up on per-frame paths.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    template <class Row>
    class Rows {
    public:
        using value_type = std::pair<std::string, Row>;
        Row& emplace(std::string name, Row row) {
            GAME_ASSERT(mIndex.count(name) == 0, name + " is already registered");
            mIndex.emplace(name, mRows.size());
            mRows.emplace_back(std::move(name), std::move(row));
            return mRows.back().second;
        }
        value_type* find(std::string_view name) {
            auto it = mIndex.find(name);
            return it == mIndex.end() ? nullptr : &mRows[it->second];
        }
        const value_type* find(std::string_view name) const { return const_cast<Rows*>(this)->find(name); }
        Row& at(std::string_view name) {
            auto* p = find(name);
            GAME_ASSERT(p != nullptr, std::string(name) + " is not registered");
            return p->second;
        }
        bool contains(std::string_view name) const { return find(name) != nullptr; }
        size_t size() const { return mRows.size(); }
        auto begin() { return mRows.begin(); }
        auto end() { return mRows.end(); }
        auto begin() const { return mRows.begin(); }
        auto end() const { return mRows.end(); }

    private:
        std::vector<value_type> mRows;
        std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> mIndex;
    };

    explicit ModulesDefine(AppContext& ctx);
    // The published instances go newest first.
    ~ModulesDefine();
    ModulesDefine(const ModulesDefine&) = delete;
    ModulesDefine& operator=(const ModulesDefine&) = delete;

    Rows<ControllerRow> Controllers;
    Rows<ModelRow> Models;
    Rows<ProtocolRow> Protocols;

    // Rows of classes made with the context (`T(AppContext&)`), under the class's own name.
    template <NamedModule T>
    void addController() {
        Controllers.emplace(std::string(T::kModuleName), rowOf<T>());
    }
    template <NamedModule T>
    void addModel() {
        Models.emplace(std::string(T::kModuleName), rowOf<T>());
    }
    // A protocol file by its name without ".proto"; its packets are found in the generated pool.
    void addProtocol(std::string_view name);

    // Creates, initialises and publishes the controller; nothing when already done. A
    // controller whose init fails is destroyed with every registration it made.
    void initController(std::string_view name);
    void initModel(std::string_view name);
    void initProtocol(Network& network, std::string_view name);
    // The protocol file of a row, or null when the generated pool lacks it.
    static const google::protobuf::FileDescriptor* protocolFile(const ProtocolRow& row);

    // Publishes an instance under a name; a name is published once.
    void publish(std::string name, Instance instance);
    template <class T>
    T& publish(std::string name, std::unique_ptr<T> object) {
        T& ref = *object;
        publish(std::move(name), Instance::of(std::move(object)));
        return ref;
    }
    template <NamedModule T>
    T& publish(std::unique_ptr<T> object) {
        return publish(std::string(T::kModuleName), std::move(object));
    }
    bool has(std::string_view name) const { return mIndex.count(name) != 0; }
    size_t publishedCount() const { return mPublished.size(); }
    // The published names in the order they were published.
    std::vector<std::string> publishedNames() const;

    // The instance published under the name, of class T (or a controller or model seen as
    // its base); null when absent.
    template <class T>
    T* find(std::string_view name) const {
        auto it = mIndex.find(name);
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
    template <NamedModule T>
    T* find() const {
        // A class looked up once is found again by its slot: the per-frame paths look the
        // same few modules up many times, and a published row never moves.
        const size_t slot = moduleSlot<T>();
        if (const Instance* i = cachedAt(slot); i && i->type() == typeid(T)) {
            return static_cast<T*>(i->object());
        }
        T* p = find<T>(T::kModuleName);
        if (p) {
            remember(slot, T::kModuleName);
        }
        return p;
    }
    // As find, an error when nothing is published under the name.
    template <class T>
    T& get(std::string_view name) const {
        T* p = find<T>(name);
        GAME_ASSERT(p != nullptr, std::string(name) + " is not published");
        return *p;
    }
    template <NamedModule T>
    T& get() const {
        T* p = find<T>();
        GAME_ASSERT(p != nullptr, std::string(T::kModuleName) + " is not published");
        return *p;
    }

    // What the core asks of the features, installed by their registrations.
    CoreHooks& hooks() { return mHooks; }

private:
    template <class T>
    static ModuleRow rowOf() {
        return ModuleRow{className(typeid(T)), [](AppContext& ctx) { return Instance::of(std::make_unique<T>(ctx)); }};
    }
    void createOnce(std::pair<std::string, ModuleRow>& row, const char* logText, bool init);
    // One small number per named class, the same in every registry.
    static size_t nextModuleSlot();
    template <class T>
    static size_t moduleSlot() {
        static const size_t slot = nextModuleSlot();
        return slot;
    }
    // The row a slot was last found at, while it is still there; null otherwise.
    const Instance* cachedAt(size_t slot) const;
    void remember(size_t slot, std::string_view name) const;

    AppContext& mCtx;
    CoreHooks mHooks;
    std::vector<std::pair<std::string, Instance>> mPublished;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> mIndex;
    // Published index by class slot; rows are only added at the end and removed from it, so
    // an index below the count still names the row it was taken from.
    mutable std::vector<size_t> mSlots;
};
