#pragma once
// A parsed content file: the reader every content loader starts from.
//
//   ContentFile file = ContentFile::Load(path, "content/upgrades.json");
//   float speed = file.Root()["playerSpeeds"].At(3)["speed"].Float();
//
// Every problem, from a missing file to a field of the wrong type, is one ContentError whose message names
// the file (as `sourceName`) and the field path.

#include "game/ContentNode.h"

#include <memory>
#include <string>
#include <string_view>

class ContentFile {
public:
    // Reads and parses the file at `path`. Throws ContentError "<sourceName>: ..." when it cannot be read or
    // is not valid JSON. `sourceName` is how messages name the file; empty means the path itself.
    static ContentFile Load(const std::string& path, const std::string& sourceName = {});
    // Parses text already in memory, named `sourceName` in messages.
    static ContentFile Parse(std::string_view text, const std::string& sourceName);

    const std::string& SourceName() const { return _sourceName; }
    ContentNode Root() const;

private:
    ContentFile(std::shared_ptr<const nlohmann::json> document, std::string sourceName)
        : _document(std::move(document)), _sourceName(std::move(sourceName)) {}

    std::shared_ptr<const nlohmann::json> _document;
    std::string _sourceName;
};
