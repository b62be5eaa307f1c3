#include "battle/b_guide.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "platform/platform.h"

C_bGuide::C_bGuide(int type, C_bPlayer* ownerMember) {
  guideType = type;
  owner = ownerMember;
  meterColour = PackColor(255, 0, 0);
  buttonPicture = CellSmallEnemy(21);
  name = "bGuide";
}
void C_bGuide::Update() {}
void C_bGuide::Draw() {}
