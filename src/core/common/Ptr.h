#pragma once
#include <memory>

// Holders of engine objects. Engine objects live in shared ownership: a strong holder keeps
// its object alive until reset or dropped; a weak holder only observes it.
template <class T>
class StrongHolder {
public:
    StrongHolder() = default;
    explicit StrongHolder(std::shared_ptr<T> p) : mPtr(std::move(p)) {}
    void reset() { mPtr.reset(); }
    T* get() const { return mPtr.get(); }
    T* operator->() const { return mPtr.get(); }
    explicit operator bool() const { return static_cast<bool>(mPtr); }
    const std::shared_ptr<T>& shared() const { return mPtr; }

private:
    std::shared_ptr<T> mPtr;
};

template <class T>
class WeakHolder {
public:
    WeakHolder() = default;
    explicit WeakHolder(const std::shared_ptr<T>& p) : mPtr(p) {}
    void reset() { mPtr.reset(); }
    bool expired() const { return mPtr.expired(); }
    // The object while it lives, else null.
    std::shared_ptr<T> lock() const { return mPtr.lock(); }

private:
    std::weak_ptr<T> mPtr;
};

template <class T>
StrongHolder<T> SharedPtr(std::shared_ptr<T> object) {
    return StrongHolder<T>(std::move(object));
}

template <class T>
WeakHolder<T> WeakPtr(const std::shared_ptr<T>& object) {
    return WeakHolder<T>(object);
}
