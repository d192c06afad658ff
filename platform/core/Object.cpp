#include "core/Object.h"

#include <vector>

namespace engine {
namespace {
/// Never destroyed: what is still in it at exit must not be freed after the caches it points into.
std::vector<Object*>& pool() {
    static auto& objects = *new std::vector<Object*>;
    return objects;
}
}  // namespace

Object::~Object() {
    if (!m_watch) return;
    m_watch->object = nullptr;
    if (--m_watch->users == 0) delete m_watch;
}

void Object::autorelease() {
    retain();
    pool().push_back(this);
}

void Object::release() {
    if (--m_references > 0) return;
    // From here on no weak reference finds the object, and a Ref made by its destructor cannot free it again.
    if (m_watch) m_watch->object = nullptr;
    m_references = 1;
    delete this;
}

void drainAutoreleasePool() {
    while (!pool().empty()) {
        for (Object* object : std::exchange(pool(), {})) object->release();
    }
}

WeakLink::WeakLink(Object* object) {
    if (!object) return;
    if (!object->m_watch) object->m_watch = new Object::Watch{object, 1};
    m_watch = object->m_watch;
    ++m_watch->users;
}

WeakLink::WeakLink(const WeakLink& other) : m_watch(other.m_watch) {
    if (m_watch) ++m_watch->users;
}

WeakLink::~WeakLink() {
    if (m_watch && --m_watch->users == 0) delete m_watch;
}

}  // namespace engine
