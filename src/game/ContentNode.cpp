/*
 * A node is a cursor into a parsed document: it points at one value and remembers the file and the
 * path that led there. Stepping by name or index returns a new node with a longer path, and the
 * typed readers check the value's kind before converting it. Every problem ends in Fail, which
 * throws, so code after a failed check never runs.
 */
#include "game/ContentNode.h"

#include "game/ContentError.h"

#include <cmath>
#include <nlohmann/json.hpp>

// `value` must lie inside `document`: the node keeps only its address, and the shared pointer is
// what keeps that address valid.
ContentNode::ContentNode(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value,
                         std::string file, std::string path)
    : _document(std::move(document)), _value(&value), _file(std::move(file)), _path(std::move(path)) {}

ContentNode ContentNode::operator[](const std::string& name) const {
    const std::string path = _path.empty() ? name : _path + "." + name;
    if (!_value->is_object()) Fail("expected an object with the field \"" + name + "\"");
    auto found = _value->find(name);
    // A temporary node with the longer path does the failing, so the message names the absent
    // field and not its parent, as in "playerSpeeds[3].speed: missing".
    if (found == _value->end()) ContentNode(_document, *_value, _file, path).Fail("missing");
    return ContentNode(_document, *found, _file, path);
}

// Asking a value that is not an object gives false instead of a failure. A field that is present
// but null counts as there.
bool ContentNode::Has(const std::string& name) const {
    return _value->is_object() && _value->contains(name);
}

size_t ContentNode::Size() const {
    if (!_value->is_array()) Fail("expected an array");
    return _value->size();
}

ContentNode ContentNode::At(size_t index) const {
    const std::string path = _path + "[" + std::to_string(index) + "]";
    // Size() also refuses anything that is not an array, so the indexing below meets only arrays
    // and valid positions.
    if (index >= Size()) ContentNode(_document, *_value, _file, path).Fail("missing");
    return ContentNode(_document, (*_value)[index], _file, path);
}

float ContentNode::Float(float min) const {
    if (!_value->is_number()) Fail("expected a number");
    const double value = _value->get<double>();
    // Checked as a double, before narrowing: 1e39 is an ordinary double but beyond the largest
    // float, about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail("expected a number within the range of a float");
    }
    if (value < min) Fail("expected a number of at least " + nlohmann::json(min).dump());
    return static_cast<float>(value);
}

int32_t ContentNode::Int(int32_t min, int32_t max) const {
    // Goes by how the number is written: 2.0 is stored as a floating-point value and is refused,
    // although it is whole.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    int64_t value = 0;
    bool inRange = true;
    if (_value->is_number_unsigned()) {
        const uint64_t unsignedValue = _value->get<uint64_t>();
        // Decided before the cast, because a huge unsigned value would wrap: 18446744073709551615
        // would become -1 and could pass for a small number.
        inRange = unsignedValue <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        value = static_cast<int64_t>(unsignedValue);
    } else {
        value = _value->get<int64_t>();
    }
    if (!inRange || value < min || value > max) {
        // With no real upper limit the message gives just the lower one, instead of a range that
        // ends at 2147483647.
        const bool onlyMin =
            max == std::numeric_limits<int32_t>::max() && min != std::numeric_limits<int32_t>::min();
        if (onlyMin) Fail("expected a whole number of at least " + std::to_string(min));
        Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int32_t>(value);
}

bool ContentNode::Bool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

std::string ContentNode::String() const {
    if (!_value->is_string()) Fail("expected a string");
    return _value->get<std::string>();
}

// At the top level the path is empty and is left out together with its colon, giving "file:
// problem" instead of "file: path: problem".
void ContentNode::Fail(const std::string& problem) const {
    throw ContentError(_file + ": " + (_path.empty() ? "" : _path + ": ") + problem);
}
