// The map table: building it at start-up and copying its records.
#pragma once
#include "core/map_info_record.h"

void BuildMapInfoTable();
void AssignMapInfo(MapInfoRecord& destination, const MapInfoRecord& source);
