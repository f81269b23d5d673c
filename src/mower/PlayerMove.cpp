#include "mower/PlayerMove.h"

#include "economy/FactoryManager.h"
#include "foundation/KnifePowerInfo.h"
#include "foundation/PlayerSpeedInfo.h"
#include "foundation/ProgressStore.h"
#include "foundation/UpgradeRows.h"
#include "levels/BridgeHandler.h"
#include "levels/PlatformMoveBetweenLevels.h"
#include "mower/KnifeBlades.h"
#include "mower/PlayerDrawing.h"
#include "platform/Joystick.h"
#include "platform/PhysicsBody.h"
#include "platform/Runtime.h"
#include "trailer/PlayerTrailer.h"
#include "ui/UILevelSelectorView.h"
#include "upgrades/KnifePowerUpgradableItem.h"
#include "upgrades/PlayerSpeedUpgradableItem.h"
#include "upgrades/UIUpgradeView.h"

#include <algorithm>
#include <cassert>

namespace {
constexpr float kArrivalRadiusSq = 0.5f; // world units squared
const Vector3 kParkedTrailerForward{-1, 0, 0};
} // namespace

PlayerMove::PlayerMove()
    : _horizontalAxis(Joystick::AxisId(HORIZONTAL)), _verticalAxis(Joystick::AxisId(VERTICAL)) {}

void PlayerMove::OnCreate() {
    _playerDrawing = Get<PlayerDrawing>();
    _playerTrailer = Get<PlayerTrailer>();
    _body = Get<PhysicsBody>();
    assert(_playerDrawing && _playerTrailer && _body &&
           "PlayerMove: the vehicle's object needs PlayerDrawing, PlayerTrailer and a PhysicsBody");
    assert(_speedInfo && _knifePower && "PlayerMove: the speed and power tables are not authored");
    assert(_trailer && _head && _bodyTR && _knifeBlades &&
           "PlayerMove: the trailer, hitch, body node and blade set are not authored");

    // A fresh vehicle starts at the construction speed and eases towards its table speed from there.
    _currentSpeed = _speed;
    const Vector3 p = GetTransform().Position();
    Shader::SetGlobalVector(_playerPos, Vector4(p.x, p.y, p.z, 0.0f));
    Init();
}

void PlayerMove::OnEnable() {
    FactoryManager::OnTrailerUnloaded.Subscribe<&PlayerMove::OnTrailerUnloaded>(this);
    FactoryManager::OnSaleRefused.Subscribe<&PlayerMove::EnableInput>(this);
    UIUpgradeView::OnUpgradeWindowDisabled.Subscribe<&PlayerMove::EnableInput>(this);
    UILevelSelectorView::OnLevelSelectorDisabled.Subscribe<&PlayerMove::EnableInput>(this);
    KnifePowerUpgradableItem::OnKnifePowerChanged.Subscribe<&PlayerMove::Init>(this);
    PlayerSpeedUpgradableItem::OnPlayerSpeedChanged.Subscribe<&PlayerMove::Init>(this);
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Subscribe<&PlayerMove::DisableInput>(this);
    BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Subscribe<&PlayerMove::EnableInput>(this);
}

void PlayerMove::OnDisable() {
    FactoryManager::OnTrailerUnloaded.Unsubscribe<&PlayerMove::OnTrailerUnloaded>(this);
    FactoryManager::OnSaleRefused.Unsubscribe<&PlayerMove::EnableInput>(this);
    UIUpgradeView::OnUpgradeWindowDisabled.Unsubscribe<&PlayerMove::EnableInput>(this);
    UILevelSelectorView::OnLevelSelectorDisabled.Unsubscribe<&PlayerMove::EnableInput>(this);
    KnifePowerUpgradableItem::OnKnifePowerChanged.Unsubscribe<&PlayerMove::Init>(this);
    PlayerSpeedUpgradableItem::OnPlayerSpeedChanged.Unsubscribe<&PlayerMove::Init>(this);
    PlatformMoveBetweenLevels::OnPlatformStartMoving.Unsubscribe<&PlayerMove::DisableInput>(this);
    BridgeHandler::OnBridgeRaisedAndPLayerCanMove.Unsubscribe<&PlayerMove::EnableInput>(this);
}

void PlayerMove::Init() {
    _speed = (*_speedInfo)[UpgradeRows::ClampLevel(ProgressStore::PlayerSpeedLvl(), _speedInfo->PlayerSpeedsCount())];
    const int level = SavedPowerLevel();
    _playerPower = (*_knifePower)[level];
    _knifeBlades->SetCurrentBladeIndex(level);
}

void PlayerMove::StartBooster() {
    const int level = _knifePower->KnifePowersCount() - 1;
    _playerPower = (*_knifePower)[level];
    _knifeBlades->SetCurrentBladeIndex(level);
}

// The saved power level held inside the power table (a damaged store can hold anything).
int PlayerMove::SavedPowerLevel() const {
    return UpgradeRows::ClampLevel(ProgressStore::KnifePowerLvl(), _knifePower->KnifePowersCount());
}

void PlayerMove::StopBooster() {
    const int level = SavedPowerLevel();
    _playerPower = (*_knifePower)[level];
    _knifeBlades->SetCurrentBladeIndex(level);
}

void PlayerMove::DisableInput() {
    _useInput = false;
    _direction = Vector3::Zero();
}

// The player's hand takes over from any drive still heading for its point.
void PlayerMove::EnableInput() {
    _useInput = true;
    ++_driveGeneration;
}

void PlayerMove::OnTrailerUnloaded() {
    EnableInput();
    _playerTrailer->ResetTrailer();
}

float PlayerMove::TargetSpeed() const {
    return _speed + std::clamp(_playerPower - _grassResistance, -100.0f, 0.0f);
}

void PlayerMove::OnUpdate() {
    const float dt = Time::DeltaTime();
    // Any deflection drives at full speed: the stick only chooses the direction.
    if (_useInput)
        _direction =
            Vector3(Joystick::GetAxis(_horizontalAxis), 0.0f, Joystick::GetAxis(_verticalAxis)).Normalized();

    _currentSpeed += (TargetSpeed() - _currentSpeed) * std::min(1.0f, _slowDownSpeed * dt);
    _body->SetVelocity(_direction * _currentSpeed);

    const Vector3 hitch = _head->Position();
    _trailer->SetPosition(Vector3(hitch.x, _trailer->Position().y, hitch.z));

    if (_direction.SqrMagnitude() == 0.0f) return;

    const Vector3 p = GetTransform().Position();
    Shader::SetGlobalVector(_playerPos, Vector4(p.x, p.y, p.z, 0.0f));
    // The resistance this writes slows the vehicle from the next frame on.
    _playerDrawing->CheckTiles();
    TurnBodyAndTrailer(dt);
}

void PlayerMove::TurnBodyAndTrailer(float dt) {
    const float bodyStep = Mathf::Clamp01(_rotationSpeed * dt);
    const Vector3 bodyForward = _bodyTR->Forward();
    _bodyTR->LookAlong(bodyForward + (_direction - bodyForward) * bodyStep);

    const float trailerStep = Mathf::Clamp01(_trailerRotationSpeed * dt);
    const Vector3 towards = _bodyTR->Forward();
    const Vector3 trailerForward = _trailer->Forward();
    _trailer->LookAlong(trailerForward + (towards - trailerForward) * trailerStep);
}

void PlayerMove::MoveToPoint(Vector3 target) {
    StartRoutine(DriveToPoint(target, BeginDrive(target)));
}

void PlayerMove::MoveToFactoryPoint(Vector3 target) {
    StartRoutine(ParkAtFactory(target, BeginDrive(target)));
}

// Input off and the direction taken once, towards the target; the returned drive supersedes every other.
uint32_t PlayerMove::BeginDrive(Vector3 target) {
    DisableInput();
    const Vector3 p = _body->Position();
    _direction = Vector3(target.x - p.x, 0.0f, target.z - p.z).Normalized();
    return ++_driveGeneration;
}

// The arrival test is three-dimensional while the drive is horizontal: targets lie at the driving height.
Routine PlayerMove::DriveToPoint(Vector3 target, uint32_t drive) {
    while (OwnsDirection(drive)) {
        if ((target - _body->Position()).SqrMagnitude() <= kArrivalRadiusSq) {
            _direction = Vector3::Zero();
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine PlayerMove::ParkAtFactory(Vector3 target, uint32_t drive) {
    const int calledInFrame = Time::FrameCount();
    co_await DriveToPoint(target, drive);
    if (!OwnsDirection(drive)) co_return;

    // The trailer swings round in a straight line of forward vectors towards -x. From exactly +x that line
    // runs through zero and never turns the node, so such a trailer first swings towards its side.
    while (!(_trailer->Forward() == kParkedTrailerForward)) {
        const Vector3 forward = _trailer->Forward();
        const bool facingAway =
            Vector3::Cross(forward, kParkedTrailerForward).SqrMagnitude() < Mathf::kEqualityEpsilonSq &&
            Vector3::Dot(forward, kParkedTrailerForward) < 0.0f;
        const Vector3 aim = facingAway ? Vector3::Cross(Vector3::Up(), forward) : kParkedTrailerForward;
        _trailer->LookAlong(Vector3::MoveTowards(forward, aim, _rotationSpeed * Time::DeltaTime()));
        co_await NextFrame{};
    }
    // The caller subscribes right after starting the parking: already parked, it still hears of it.
    if (Time::FrameCount() == calledInFrame) co_await NextFrame{};
    OnPlayerParked.Raise();
}
