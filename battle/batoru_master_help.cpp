// The controller's instruction page: the page chosen by the battle message.
#include "battle/batoru_master.h"
#include "battle/instruction_pages.h"

void C_batoruMaster::DrawInstructionPanel(double x, double y) const {
  DrawInstructionPage(helpPage, x, y);
}
