// The equipment pieces (ids 0..99) and the six unequip entries (100..105),
// and the starting owned counts.
#pragma once

void BuildEquipmentTable();
