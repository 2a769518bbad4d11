#include "frontend/guide/PathManager.h"

#include "engine/navigation/Navigation.h"
#include "engine/platform/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Tween.h"
#include "frontend/guide/HintForEasyMode.h"
#include "frontend/hud/UiManager.h"

namespace tiptoe {
namespace {

constexpr float kLineWidth = 0.5f, kPulseTime = 0.5f;
constexpr Vec3 kFaceUp{90, 0, 0};
constexpr Color kPulseColor{1, 0, 0, 1};
constexpr std::string_view kPulseId = "_applyingcolor";

bool IsDrawn() {
    const HintForEasyMode* guide = HintForEasyMode::instance.Get();
    return Prefs::GetInt("Difficulty") == 0 || (guide && guide->I_am_not_required);
}

}  // namespace

void PathManager::Describe(Type<PathManager>& type) {
    using T = PathManager;
    type.Field("Player", &T::Player).Field("Target", &T::Target).Field("lineMaterial", &T::lineMaterial);
    type.Field("Corners", &T::Corners).Field("Offset", &T::Offset).Field("Radius", &T::Radius);
    type.Operation("CreatePath", &T::CreatePath).Operation("RemoveTarget", &T::RemoveTarget);
    type.Operation("SetNewTarget", &T::SetNewTarget).Operation("SetNewTargetNew", &T::SetNewTargetNew);
}

void PathManager::OnCreate() {
    if (!instance) instance = this;
}

void PathManager::OnUpdate() {
    if (IsDrawn() && Target) {
        CreatePath();
    } else if (!lineRenderer) {
        RemoveTarget();
    }
}

void PathManager::SetNewTargetNew(Object& newTarget) {
    if (UiManager::Instance && UiManager::Instance->using_Hint) Target = &newTarget;
}

void PathManager::RemoveTarget() {
    Target = nullptr;
    if (!lineRenderer) return;
    Tween::KillAll(*lineRenderer, kPulseId);
    if (obj) obj->Destroy();
    lineRenderer = nullptr;
}

void PathManager::CreatePath() {
    if (lineRenderer) {
        Corners.clear();
        lineRenderer->points.clear();
    }
    const auto goal = Navigation::Sample(Target->Position(), Radius);
    if (!goal) return Log::Warning("Target is not near a NavMesh area.");
    if (Navigation::FindPath(Player->Position(), *goal, way) == PathStatus::None) {
        return Log::Warning("No valid path found.");
    }
    const float height = Player->Position().y + Offset.y;
    Corners.assign(way.begin(), way.end());
    for (Vec3& corner : Corners) corner.y = height;
    if (!lineRenderer) MakeLine();
    lineRenderer->points = Corners;
    Pulse();
}

void PathManager::MakeLine() {
    if (!obj || obj->IsDoomed()) obj = &Object::Create("PathLine");
    obj->SetWorldEuler(kFaceUp);
    LineRenderer& line = obj->Add<LineRenderer>();
    line.castsShadow = false;
    line.SetMaterial(lineMaterial);
    line.liesFlat = true;
    line.SetWidths(kLineWidth, kLineWidth);
    lineRenderer = &line;
}

void PathManager::Pulse() {
    if (Tween::AnyOn(*lineRenderer, kPulseId)) return;
    Tween::To(*lineRenderer, lineRenderer->tint, kPulseColor, kPulseTime)
        .WithEase(Ease::InOutSine)
        .WithId(std::string(kPulseId))
        .YoYo();
}

void PathTarget::OnEnable() {
    if (PathManager::instance) PathManager::instance->SetNewTarget(Owner());
}

void PathTarget::OnDisable() {
    if (PathManager::instance) PathManager::instance->RemoveTarget();
}

}  // namespace tiptoe
