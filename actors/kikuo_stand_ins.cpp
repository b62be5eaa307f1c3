// Stand-ins for the field player's exits, triggers, talk, field actions and
// cart ride until they are written: each does nothing (and says it took no
// exit and started no event). Remove a stand-in when its routine is written.
#include "actors/kikuo.h"

bool C_kikuo::CheckExits() { return false; }
void C_kikuo::PlaceAtArrival(double, double, double) {}
void C_kikuo::RestartMap(int) {}
void C_kikuo::StepAutoWalk() {}
void C_kikuo::StartEvent(int, int) {}
bool C_kikuo::CheckTriggers() { return false; }
void C_kikuo::RunEventMode() {}
void C_kikuo::ScanContacts() {}
void C_kikuo::UpdatePrompt() {}
void C_kikuo::StepBattleBlink() {}
void C_kikuo::HandleAction() {}
void C_kikuo::SwitchFieldAction() {}
void C_kikuo::BasicAttack() {}
void C_kikuo::SpinBurst() {}
void C_kikuo::Dash() {}
void C_kikuo::GroundPound() {}
void C_kikuo::Charge() {}
void C_kikuo::Throw() {}
void C_kikuo::SpringCrouch() {}
void C_kikuo::ElectricFloat() {}
void C_kikuo::StepChargeMeter() {}
void C_kikuo::AddActionMotionX() {}
void C_kikuo::AddActionMotionZ() {}
void C_kikuo::RideCart() {}
