/*
 * Gets JSON text from a file or from memory, parses it once and gives out a root node onto the
 * shared document. An unreadable file and a parse error both leave here as a ContentError that
 * starts with the source's name.
 */
#include "game/ContentFile.h"

#include "game/ContentError.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>
#include <string>

ContentFile ContentFile::Load(const std::string& path, const std::string& sourceName) {
    const std::string name = sourceName.empty() ? path : sourceName;
    const auto bytes = Files::ReadAllBytes(path);
    if (!bytes) throw ContentError(name + ": cannot be read (looked for " + path + ")");
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name);
}

ContentFile ContentFile::Parse(std::string_view text, const std::string& sourceName) {
    try {
        return ContentFile(std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), sourceName);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's text starts with its own tag ("[json.exception.parse_error.101] "); keep what
        // follows.
        std::string what = error.what();
        // The 2 covers the bracket and the space after it; a message without such a tag is kept
        // whole.
        const size_t tagEnd = what.find("] ");
        if (tagEnd != std::string::npos) what.erase(0, tagEnd + 2);
        throw ContentError(sourceName + ": not valid JSON: " + what);
    }
}

ContentNode ContentFile::Root() const {
    // The node shares ownership of the document, so it stays valid after this ContentFile is gone.
    // The empty path marks the top level.
    return ContentNode(_document, *_document, _sourceName, "");
}
