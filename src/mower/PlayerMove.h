#pragma once
// The player's vehicle: driving, the per-frame heart of the game.
//
// Every frame it reads the stick (while input is on), eases its speed towards the speed of its upgrade level
// minus whatever the grass resists beyond the cutter's power, drives the physics body, drags the trailer
// behind the hitch, and while it moves asks PlayerDrawing to cut the grass under it and turns body and
// trailer towards the drive direction. It can also drive itself to a point (the upgrade station) or into the
// factory's parking spot, and it lifts the cutter's power to the top of its table while a power booster runs.

#include "boosters/IBoostable.h"
#include "foundation/GameEvent.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Shader.h"

#include <cstdint>

class KnifeBlades;
class KnifePowerInfo;
class PhysicsBody;
class PlayerDrawing;
class PlayerSpeedInfo;
class PlayerTrailer;
class Transform;

class PlayerMove : public Component, public IBoostable {
public:
    static constexpr const char* HORIZONTAL = "Horizontal";
    static constexpr const char* VERTICAL = "Vertical";

    // an automatic drive to a parking point has ended; one list per object
    GameEvent<> OnPlayerParked;

    // Authored.
    const PlayerSpeedInfo* _speedInfo = nullptr; // driving speed per upgrade level
    const KnifePowerInfo* _knifePower = nullptr; // cutter power per upgrade level
    float _rotationSpeed = 5.0f;         // per second: body turn rate, and the trailer's while parking
    float _trailerRotationSpeed = 5.0f;  // per second: trailer turn rate while driving
    float _slowDownSpeed = 5.0f;         // per second: how fast the applied speed follows the target speed
    Transform* _trailer = nullptr;       // the trailer's root node
    Transform* _head = nullptr;          // the hitch point; the trailer follows its horizontal position
    Transform* _bodyTR = nullptr;        // the body node that turns towards the drive direction
    KnifeBlades* _knifeBlades = nullptr; // shows the blade of the cutter-power level

    PlayerMove();

    // Resistance of the grass cut by the latest mowing step, in units of cutter power.
    float GrassResistance() const { return _grassResistance; }
    void SetGrassResistance(float resistance) { _grassResistance = resistance; }
    // The cutter's current power.
    float PlayerPower() const { return _playerPower; }
    void SetPlayerPower(float power) { _playerPower = power; }

    // Stops reading the stick and stops the vehicle at once: it no longer moves, mows or turns until input
    // comes back (one of the enabling events) or a drive routine sets a direction.
    void DisableInput();

    // Drives towards `target` along the horizontal direction taken now, with input off, until the body is
    // within 0.71 units of it (squared distance 0.5, heights included). A drive that has not arrived ends,
    // leaving the direction to its successor, when another drive starts or when input comes back. Input stays
    // off after arrival.
    void MoveToPoint(Vector3 target);
    // Drives to `target` as MoveToPoint does, then turns the trailer to face -x and raises OnPlayerParked
    // once, in a later frame (never during this call). A drive superseded before arrival parks nothing and
    // raises nothing.
    void MoveToFactoryPoint(Vector3 target);

    // The power booster: the top row of the power table, and its blade, until StopBooster.
    void StartBooster() override;
    // Back to the saved power level.
    void StopBooster() override;

    // Read-outs.
    Vector3 Direction() const { return _direction; }     // unit horizontal vector, or zero
    float Speed() const { return _speed; }               // world units per second, of the upgrade level
    float CurrentSpeed() const { return _currentSpeed; } // world units per second, smoothed
    bool IsInputEnabled() const { return _useInput; }
    // Bumped by every drive started and by input coming back: a drive is still the vehicle's while this
    // reads what it read right after the drive began.
    uint32_t DriveGeneration() const { return _driveGeneration; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // Speed and power from saved progress; bound to both upgrade events, so either resets a running power
    // booster to the saved level.
    void Init();
    void EnableInput();
    void OnTrailerUnloaded();
    int SavedPowerLevel() const;
    // Not clamped at zero: grass resisting more than the speed pushes the vehicle backwards.
    float TargetSpeed() const;
    void TurnBodyAndTrailer(float dt);

    // A drive owns the direction while `drive` is the latest drive started and input has not come back.
    bool OwnsDirection(uint32_t drive) const { return drive == _driveGeneration; }
    uint32_t BeginDrive(Vector3 target);
    Routine DriveToPoint(Vector3 target, uint32_t drive);
    Routine ParkAtFactory(Vector3 target, uint32_t drive);

    float _speed = 10.0f;       // world units per second, of the speed upgrade level
    float _currentSpeed = 0.0f; // world units per second, what is applied
    float _grassResistance = 0.0f;
    float _playerPower = 0.0f;
    PropertyId _playerPos{"_PlayerPos"}; // the shader global, resolved once
    int _horizontalAxis;
    int _verticalAxis;
    PlayerDrawing* _playerDrawing = nullptr;
    PlayerTrailer* _playerTrailer = nullptr;
    PhysicsBody* _body = nullptr;
    Vector3 _direction{0, 0, 0};
    bool _useInput = false;
    uint32_t _driveGeneration = 0; // bumped by every drive started and by input coming back
};
