/*
 * Tables sit behind a shared pointer to const, so copying a value copies no entries, but
 * comparison and lookup must go through that pointer.
 */
#include "realtime/Object.h"

namespace realtime {

Object::Object(Hashtable table) : m_value(std::make_shared<const Hashtable>(std::move(table))) {}

const Hashtable* Object::toTable() const {
    const Table* table = std::get_if<Table>(&m_value);
    return table ? table->get() : nullptr;
}

const Object& Object::operator[](const std::string& key) const {
    static const Object kNothing;
    const Hashtable* table = toTable();
    return table && table->contains(key) ? table->at(key) : kNothing;
}

bool Object::operator==(const Object& other) const {
    // Comparing the variants alone would compare two tables' pointers instead of their entries.
    return toTable() && other.toTable() ? *toTable() == *other.toTable() : m_value == other.m_value;
}

}  // namespace realtime
