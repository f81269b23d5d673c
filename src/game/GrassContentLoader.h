#pragma once
// The grass tables of content/grass.json: the zone colour of each grass kind, and the named resistance
// tables that levels refer to. Loaded and validated once at start-up; the tables then live, read-only, as
// long as the loader, and the GrassResistanceInfo tables point into it (so it is neither copied nor moved).
//
// File shape:
//   { "zoneColors": [ { "grassLevel": "LVL_1", "color": [r, g, b, a] }, ... ],
//     "resistanceTables": [ { "name": "Meadow", "resistance": { "LVL_1": 0, ..., "LVL_6": 6 } }, ... ] }
// Colours are whole 8-bit channel values 0..255 with alpha 255, as the zones pictures store them; every kind
// has a colour, no colour is listed twice, and every table names a resistance of 0 or more for every kind.

#include "field/ColorAndGrassInfo.h"
#include "field/GrassResistanceInfo.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ContentFile;
class Texture;

class GrassContentLoader {
public:
    static constexpr const char* kSourceName = "content/grass.json";

    // Reads and validates the file at `path`. Every failure throws ContentError with one message
    // "<sourceName>: <field.path>: <problem>" (or "<sourceName>: <problem>" for the file as a whole).
    static std::unique_ptr<GrassContentLoader> LoadFile(const std::string& path,
                                                        const std::string& sourceName = kSourceName);
    // The same for text already in memory.
    static std::unique_ptr<GrassContentLoader> LoadText(std::string_view text,
                                                        const std::string& sourceName = kSourceName);

    GrassContentLoader(const GrassContentLoader&) = delete;
    GrassContentLoader& operator=(const GrassContentLoader&) = delete;

    const ColorAndGrassInfo& ZoneColors() const { return _zoneColors; }

    // The resistance table of that name. Throws std::out_of_range naming the table when there is none.
    GrassResistanceInfo& ResistanceTable(std::string_view name);
    const GrassResistanceInfo& ResistanceTable(std::string_view name) const;
    bool HasResistanceTable(std::string_view name) const;
    // Table names in the file's order.
    const std::vector<std::string>& ResistanceTableNames() const { return _tableNames; }

    // Checks that a zones picture uses only the listed colours. Throws ContentError
    // "<pictureName>: pixel (x, y) has zone colour [r, g, b, a], which <sourceName> does not list".
    void CheckZonesPicture(const Texture& picture, const std::string& pictureName) const;

private:
    explicit GrassContentLoader(std::string sourceName) : _sourceName(std::move(sourceName)) {}
    void Read(const ContentFile& file);
    std::string NoSuchTable(std::string_view name) const;

    std::string _sourceName;
    ColorAndGrassInfo _zoneColors;
    std::map<std::string, GrassResistanceInfo, std::less<>> _tables;
    std::vector<std::string> _tableNames;
};
