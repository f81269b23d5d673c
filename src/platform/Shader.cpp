/*
 * Turns property names into dense integers that index one process-wide list of global vectors. An
 * id is the name's position in the table, so the map and the deque must grow together.
 */
#include "platform/Shader.h"

#include <cassert>
#include <deque>
#include <unordered_map>
#include <vector>

namespace {

// Function-local so that ids made during static initialisation find the table already built.
struct Names {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names; // a deque keeps Name() references stable as names are added
};

Names& Table() {
    static Names table;
    return table;
}

std::vector<Vector4>& Globals() {
    static std::vector<Vector4> globals;
    return globals;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    Names& table = Table();
    // The candidate id is the current name count: with two names stored a new one gets 2, while a
    // known name keeps its id.
    auto [it, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
    if (added) table.names.emplace_back(name);
    _value = it->second;
}

const std::string& PropertyId::Name() const {
    return Table().names[static_cast<size_t>(_value)];
}

void Shader::SetGlobalVector(PropertyId id, Vector4 value) {
    std::vector<Vector4>& globals = Globals();
    size_t index = static_cast<size_t>(id.Value());
    // Setting id 5 first grows the list to six entries; the gaps read like ids never set.
    if (index >= globals.size()) globals.resize(index + 1);
    globals[index] = value;
}

Vector4 Shader::GetGlobalVector(PropertyId id) {
    const std::vector<Vector4>& globals = Globals();
    size_t index = static_cast<size_t>(id.Value());
    return index < globals.size() ? globals[index] : Vector4{};
}
