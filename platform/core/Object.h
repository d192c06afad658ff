// Reference counting for nodes and actions: create<T>() makes one, Ref<T> keeps it, Weak<T> only watches it.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Keeps the object alive until the end of the frame.
    void autorelease();

protected:
    Object() = default;
    virtual ~Object();

private:
    template <class>
    friend class Ref;
    friend class WeakLink;
    friend void drainAutoreleasePool();

    struct Watch {
        Object* object;
        int users;
    };

    void retain() { ++m_references; }
    void release();

    int m_references = 0;
    Watch* m_watch = nullptr;
};

/// Frees what nobody kept. The director does this at the end of each frame.
void drainAutoreleasePool();

/// A new object that lives to the end of the frame, and for as long after as a parent or a Ref holds it.
template <std::derived_from<Object> T, class... Arguments>
T& create(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return *object;
}

/// A strong reference. T need only be complete where the reference is set or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : m_object(object) { retain(); }
    Ref(const Ref& other) : m_object(other.m_object) { retain(); }
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object) m_object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    void retain() {
        if (m_object) m_object->retain();
    }

    Object* m_object = nullptr;
};

/// The untyped half of Weak<T>.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(Object* object);
    WeakLink(const WeakLink& other);
    WeakLink(WeakLink&& other) noexcept : m_watch(std::exchange(other.m_watch, nullptr)) {}
    ~WeakLink();

    WeakLink& operator=(WeakLink other) noexcept {
        std::swap(m_watch, other.m_watch);
        return *this;
    }

    Object* object() const { return m_watch ? m_watch->object : nullptr; }

private:
    Object::Watch* m_watch = nullptr;
};

/// A reference that turns null when its object is freed: for callbacks that can outlive a node.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : m_link(&object) {}
    Weak(T* object) : m_link(object) {}

    T* get() const { return static_cast<T*>(m_link.object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return m_link.object() != nullptr; }

private:
    WeakLink m_link;
};

}  // namespace engine
