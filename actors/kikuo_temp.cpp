// Temporary bodies while the field player is written.
#include "actors/kikuo.h"

// Places the player at the given point, names it "kikuo" and writes -1 into every slot of
// triggerList. Nothing else is set here, so every other member keeps the value the class gives it.
C_kikuo::C_kikuo(double px, double py, double pz) { x = px; y = py; z = pz; name = "kikuo"; for (int& t : triggerList) t = -1; }
void C_kikuo::Update() {}
void C_kikuo::Draw() {}
// Answers false wherever the player stands, so a caller that waits for ground sees the player in
// the air.
bool C_kikuo::OnGround() { return false; }
void C_kikuo::ReadInput() {}
void C_kikuo::RefreshEquipmentEffects() {}
void C_kikuo::UpdateMemberFlags() {}
void C_kikuo::RecordAreaReached() {}
void C_kikuo::ClearBlocksAtStart() {}
void C_kikuo::StepHurtBlink() {}
void C_kikuo::UpdateFacing() {}
void C_kikuo::MoveX() {}
void C_kikuo::MoveZ() {}
void C_kikuo::ResolveX() {}
void C_kikuo::ResolveZ() {}
void C_kikuo::ResolveY() {}
void C_kikuo::ApplyGravity() {}
void C_kikuo::Land() {}
void C_kikuo::Jump() {}
bool C_kikuo::OnStickyGround() { return false; }
void C_kikuo::Climb() {}
bool C_kikuo::OnClimbable() { return false; }
void C_kikuo::FollowCarrier() {}
// Answers false for every object.
bool C_kikuo::StandsOn(const C_obj&) const { return false; }
void C_kikuo::PushObject(int) {}
void C_kikuo::MovePushedObject(int, int) {}
void C_kikuo::StepOnBlocks() {}
void C_kikuo::PrepareBoxForMember() {}
void C_kikuo::SetBoxForMember() {}
void C_kikuo::ApplyPendingBox() {}
bool C_kikuo::InWaterAt(double, double, double) { return false; }
void C_kikuo::FindSurface(double) {}
void C_kikuo::Swim() {}
void C_kikuo::SetSwimPose() {}
void C_kikuo::SwimSounds() {}
void C_kikuo::LeaveWater() {}
void C_kikuo::CheckFallOut() {}
void C_kikuo::CheckHazards() {}
void C_kikuo::TakeFieldDamage(int) {}
void C_kikuo::KnockOut() {}
void C_kikuo::UpdateCamera() {}
void C_kikuo::UpdateCameraX() {}
void C_kikuo::UpdateCameraZ() {}
void C_kikuo::ComputeCameraBounds() {}
void C_kikuo::SnapFeetToRow() {}
void C_kikuo::SnapCamera() {}
void C_kikuo::SetPose(int, int) {}
void C_kikuo::StepAnimation() {}
void C_kikuo::StepAnimationSilent() {}
void C_kikuo::DrawChargeOverlay() {}
void C_kikuo::SetDirectionPose(int, int) {}
void C_kikuo::ResetActionState() {}
void C_kikuo::FallStep() {}
void C_kikuo::FallStepWithPose() {}
int C_kikuo::DropToRow(int, int) { return 0; }
void C_kikuo::PlaceAtColumn(int, int) {}
void C_kikuo::PlaceAtCell(int, int, int, int) {}
void C_kikuo::RunFanfareSequence() {}
// Returns cell unchanged and ignores its first argument, so a cell index maps to itself on any
// sheet.
int KikuoSheetCell(int, int cell) { return cell; }
