#pragma once
#include <memory>
#include <utility>

// Two-phase life for objects whose base set-up must reach the subclass's overrides: the C++
// constructor only stores its parameters; `make` then runs the object's `setUp()` (which may
// call virtuals), and the owning pointer runs `destroy()` before the C++ destructor.
namespace framework {

struct TwoPhaseDeleter {
    template <class T>
    void operator()(T* object) const {
        object->destroy();
        delete object;
    }
};

template <class T>
using Owned = std::unique_ptr<T, TwoPhaseDeleter>;

template <class T, class... Args>
Owned<T> make(Args&&... args) {
    Owned<T> object(new T(std::forward<Args>(args)...));
    object->setUp();
    return object;
}

} // namespace framework
