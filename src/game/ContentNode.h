#pragma once
// One value inside a content file, with the path that leads to it ("playerSpeeds[3].speed"). Reading it as
// the wrong kind, or a field that is not there, throws ContentError naming the file and the path. A node
// keeps its file's parsed document alive, so nodes may outlive the ContentFile they came from.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

class ContentNode {
public:
    ContentNode(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value, std::string file,
                std::string path);

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; } // empty for the document's root

    // The field `name` of this object; throws when this is not an object or has no such field.
    ContentNode operator[](const std::string& name) const;
    // Whether this is an object with the field `name`.
    bool Has(const std::string& name) const;

    // The number of elements of this array; throws when this is not an array.
    size_t Size() const;
    // Element `index` of this array; throws when this is not an array or the index is past its end.
    ContentNode At(size_t index) const;

    // This value as a 32-bit float of at least `min`; throws for anything else (including numbers too large
    // for a float).
    float Float(float min = std::numeric_limits<float>::lowest()) const;
    // This value as a whole number in min..max; throws for fractions, text and numbers out of the range.
    int32_t Int(int32_t min = std::numeric_limits<int32_t>::min(),
                int32_t max = std::numeric_limits<int32_t>::max()) const;
    bool Bool() const;
    std::string String() const;

    // Throws ContentError "<file>: <path>: <problem>" (or "<file>: <problem>" at the root).
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::shared_ptr<const nlohmann::json> _document;
    const nlohmann::json* _value;
    std::string _file;
    std::string _path;
};
