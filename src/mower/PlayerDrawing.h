#pragma once
// Mowing: each frame the vehicle drives, PlayerDrawing finds the grass tile under it, stamps the cutter's
// disc into the tile's cut mask, turns the newly cut pixels into the resistance that slows the vehicle, adds
// one unit of grass per cut pixel to the trailer and plays a short haptic pulse. It also owns the cutter's
// size: brush radius and head scale follow the saved size level, or the largest one while a booster runs.

#include "boosters/IBoostable.h"
#include "field/GrassLevel.h"
#include "field/PixelColorInfo.h"
#include "platform/Component.h"
#include "platform/LayerMask.h"
#include "platform/Math.h"
#include "platform/RaycastHit.h"

#include <vector>

class GrassResistanceInfo;
class KnifeScaleHandler;
class KnifeSizeInfo;
class PlayerMove;
class PlayerTrailer;

class PlayerDrawing : public Component, public IBoostable {
public:
    // Authored.
    int _minPixelsCount = 3; // a stroke must cut more pixels than this to slow the vehicle
    LayerMask _drawingLayer; // the layers of the grass tiles' colliders, and nothing else
    const KnifeSizeInfo* _knifeSizeInfo = nullptr;   // brush radius and head scale per size level
    KnifeScaleHandler* _knifeScaleHandler = nullptr; // the cutter head's scale

    PlayerDrawing();

    // Brush radius in mask pixels.
    int PenRadius() const { return _penRadius; }
    void SetPenRadius(int radius) { _penRadius = radius; }

    // The current level's grass table; null until a level has handed one over.
    const ::GrassResistanceInfo* GrassResistanceInfo() const { return _grassResistanceInfo; }

    // One mowing step, called by PlayerMove in every frame it drives. With a full trailer it cuts nothing and
    // sets the vehicle's grass resistance to 0; otherwise it runs the stroke.
    void CheckTiles();
    // The stroke: casts down for the tile under the vehicle, stamps the disc there (only on that tile) and,
    // if pixels were cut, vibrates and loads them into the trailer until it is full; pixels that no longer
    // fit are cut but lost. Writes the stroke's resistance to PlayerMove. Off the field (nothing hit), or
    // before any level table has arrived, it changes nothing at all. A zone colour the table does not list
    // counts as the nearest listed one, and a listed colour whose kind has no resistance entry resists
    // nothing; either is logged once per colour, so a stroke always finishes.
    void CheckSingleTiles();

    // The size booster: the largest row of the size table until StopBooster.
    void StartBooster() override;
    // Back to the saved size level.
    void StopBooster() override;

    // Pixels cut by the latest stroke that reached the trailer.
    int PixelsCount() const { return _pixelsCount; }
    // The latest cast.
    const RaycastHit& Hit() const { return _hit; }
    // The pixels cut by the latest stroke; valid until the tile is cut again.
    const std::vector<PixelColorInfo>& ColoredPixels() const { return *_coloredPixels; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init(int level);
    void OnKnifeSizeChanged();
    void OnGrassResistanceInfoEvent(::GrassResistanceInfo& info);

    float CountResistance();
    void AddGrassToTrailer();
    // The table's answers for one zone colour, never failing and never throwing (see CheckSingleTiles).
    float ResistanceOf(Color zone);
    GrassLevel KindOf(Color zone);
    // True the first time a colour is reported, so each stray colour is logged once.
    bool FirstReportOf(Color zone);
    void ReportUnlisted(Color zone);
    void ReportNoResistance(Color zone, GrassLevel kind);

    int _penRadius = 8; // mask pixels
    int _pixelsCount = 0;
    RaycastHit _hit;
    PlayerMove* _playerMove = nullptr;
    PlayerTrailer* _playerTrailer = nullptr;
    ::GrassResistanceInfo* _grassResistanceInfo = nullptr; // shared, not owned
    std::vector<PixelColorInfo> _noPixels;                 // the empty stroke before any tile was cut
    const std::vector<PixelColorInfo>* _coloredPixels;     // the tile's own list after a stroke
    std::vector<Color> _reportedColors;                    // stray zone colours already logged
    bool _reportedNoTable = false;
    bool _reportedNoTile = false;
};
