// Writes the sample dialogue master file ./csv/セリフマスタ.csv under the data
// folder: one record for every dialogue key that the game's sources name, with
// a legible placeholder line in both languages, and a yes/no choice on the
// keys whose answer a script reads.
#pragma once
#include <string>

// dataDir: the sample-data folder (UTF-8 path); sourceDir: the source tree whose
// game folders are scanned for keys. False when the file cannot be written.
bool GenerateDialogueMaster(const std::string& dataDir, const std::string& sourceDir);
