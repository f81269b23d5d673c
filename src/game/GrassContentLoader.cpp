/*
 * Turns the grass JSON into a colour table and named resistance tables, then answers lookups by
 * name and checks pictures against the colours. Both load functions build a loader and pass the
 * parsed file to Read, which handles colours before tables and links the two last. A failure
 * throws out of Read, so a caller never receives a half-filled loader. The source name given at
 * loading is reused in later error messages.
 */
#include "game/GrassContentLoader.h"

#include "field/GrassLevel.h"
#include "game/ContentError.h"
#include "game/ContentFile.h"
#include "platform/Texture.h"

#include <array>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

// The match is exact, and the index becomes the enum value, so GRASS_LEVEL_NAMES must stay in enum
// order, starting at 0. An unknown name gives nullopt, leaving the caller to report it against the
// right field.
std::optional<GrassLevel> ParseGrassLevel(std::string_view name) {
    for (int i = 0; i < GRASS_LEVEL_COUNT; ++i)
        if (GRASS_LEVEL_NAMES[static_cast<size_t>(i)] == name) return static_cast<GrassLevel>(i);
    return std::nullopt;
}

// Joins the accepted names with commas for the error message, with no separator before the first.
std::string KindNames() {
    std::string names;
    for (std::string_view name : GRASS_LEVEL_NAMES) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

using Bytes = std::array<uint8_t, 4>;

// The bytes are promoted to int when passed on, which is what %d expects. The longest result,
// "[255, 255, 255, 255]", is 20 characters, well within the buffer.
std::string Describe(const Bytes& c) {
    char text[48];
    std::snprintf(text, sizeof text, "[%d, %d, %d, %d]", c[0], c[1], c[2], c[3]);
    return text;
}

// A zone colour: four whole channel values 0..255 and alpha 255, since the zones pictures hold 8-bit colours
// with no alpha and the colour table must match their texels exactly.
Bytes ReadColor(const ContentNode& node) {
    if (node.Size() != 4) node.Fail("expected four channel values [r, g, b, a], each 0..255");
    Bytes bytes{};
    // The range is checked before the cast, which would otherwise wrap 256 round to 0 unnoticed.
    for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(node.At(i).Int(0, 255));
    if (bytes[3] != 255) node.At(3).Fail("alpha must be 255: zones pictures have no transparency");
    return bytes;
}

} // namespace

// The constructor is private, so std::make_unique cannot reach it and the object is created with
// new, owned at once by the unique_ptr that frees it if Read throws.
std::unique_ptr<GrassContentLoader> GrassContentLoader::LoadFile(const std::string& path,
                                                                 const std::string& sourceName) {
    std::unique_ptr<GrassContentLoader> loader(new GrassContentLoader(sourceName));
    loader->Read(ContentFile::Load(path, sourceName));
    return loader;
}

// Differs from LoadFile only in where the text comes from; sourceName serves purely to label
// errors.
std::unique_ptr<GrassContentLoader> GrassContentLoader::LoadText(std::string_view text,
                                                                 const std::string& sourceName) {
    std::unique_ptr<GrassContentLoader> loader(new GrassContentLoader(sourceName));
    loader->Read(ContentFile::Parse(text, sourceName));
    return loader;
}

void GrassContentLoader::Read(const ContentFile& file) {
    const ContentNode root = file.Root();

    // Zone colours: every kind has one, and no colour is listed twice (a second row would never decide).
    const ContentNode rows = root["zoneColors"];
    if (rows.Size() == 0) rows.Fail("expected at least one colour");
    std::vector<Bytes> listed;
    std::array<bool, GRASS_LEVEL_COUNT> kindHasColor{};
    for (size_t i = 0; i < rows.Size(); ++i) {
        const ContentNode row = rows.At(i);
        const ContentNode levelNode = row["grassLevel"];
        const std::optional<GrassLevel> level = ParseGrassLevel(levelNode.String());
        if (!level) levelNode.Fail("expected one of " + KindNames());
        const ContentNode colorNode = row["color"];
        const Bytes bytes = ReadColor(colorNode);
        // Compares raw bytes, before conversion to Color, so equality is exact. Every earlier row
        // is in listed at its own index, so if row 2 repeats row 0 the message points to
        // zoneColors[0].
        for (size_t j = 0; j < listed.size(); ++j)
            if (listed[j] == bytes)
                colorNode.Fail(Describe(bytes) + " is already listed at zoneColors[" + std::to_string(j) +
                               "]");
        listed.push_back(bytes);
        kindHasColor[static_cast<size_t>(*level)] = true;
        _zoneColors.colorAndGrassLevel.push_back(
            {Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]), *level});
    }
    // Can only be judged after the last row, since kinds may come in any order and one kind may
    // have several colours.
    for (size_t k = 0; k < kindHasColor.size(); ++k)
        if (!kindHasColor[k]) rows.Fail("no colour for " + std::string(GRASS_LEVEL_NAMES[k]));

    // Resistance tables: each under a name of its own, with a resistance of 0 or more for every kind.
    const ContentNode tables = root["resistanceTables"];
    if (tables.Size() == 0) tables.Fail("expected at least one table");
    for (size_t i = 0; i < tables.Size(); ++i) {
        const ContentNode table = tables.At(i);
        const ContentNode nameNode = table["name"];
        const std::string name = nameNode.String();
        if (name.empty()) nameNode.Fail("expected a name");
        // Without this check emplace would silently keep the first table while _tableNames listed
        // the name twice.
        if (_tables.contains(name)) nameNode.Fail("\"" + name + "\" names an earlier table too");
        const ContentNode resistance = table["resistance"];
        GrassResistanceInfo info;
        for (int k = 0; k < GRASS_LEVEL_COUNT; ++k) {
            const auto level = static_cast<GrassLevel>(k);
            // Values are fetched by kind name, so their order in the file does not matter; 0 is
            // the lowest one accepted.
            info.grassResistance.Add(level, resistance[std::string(GrassLevelName(level))].Float(0.0f));
        }
        // The map sorts by name, so the file's order is kept separately here.
        _tableNames.push_back(name);
        _tables.emplace(name, std::move(info));
    }
    // Pointed at only now, once every table sits at its final address.
    for (auto& [name, info] : _tables) info._grassInfo = &_zoneColors;
}

// The reference points into the map and stays valid as long as the loader. An unknown name throws
// rather than adding an empty table, as operator[] would.
GrassResistanceInfo& GrassContentLoader::ResistanceTable(std::string_view name) {
    auto found = _tables.find(name);
    if (found == _tables.end()) throw std::out_of_range(NoSuchTable(name));
    return found->second;
}

const GrassResistanceInfo& GrassContentLoader::ResistanceTable(std::string_view name) const {
    auto found = _tables.find(name);
    if (found == _tables.end()) throw std::out_of_range(NoSuchTable(name));
    return found->second;
}

// Shared by both ResistanceTable overloads so that their messages stay the same.
std::string GrassContentLoader::NoSuchTable(std::string_view name) const {
    return _sourceName + ": resistanceTables: no table named \"" + std::string(name) + "\"";
}

// Lets a caller test a name first and avoid the exception from ResistanceTable.
bool GrassContentLoader::HasResistanceTable(std::string_view name) const {
    return _tables.find(name) != _tables.end();
}

// Returns quietly when no unlisted colour is found; otherwise the error carries the pixel's
// position and colour. Only three channels are read from the picture, and alpha is written as 255
// to match the form used in the colour list.
void GrassContentLoader::CheckZonesPicture(const Texture& picture, const std::string& pictureName) const {
    const std::optional<Vector2Int> stray = _zoneColors.FindUnlistedColor(picture);
    if (!stray) return;
    const uint8_t* p = picture.Pixel(stray->x, stray->y);
    throw ContentError(pictureName + ": pixel (" + std::to_string(stray->x) + ", " +
                       std::to_string(stray->y) + ") has zone colour " + Describe({p[0], p[1], p[2], 255}) +
                       ", which " + _sourceName + " does not list");
}
