// Test-only reach into the window back end.
#pragma once
#include <cstdint>
#include <vector>

// The picture the window shows now, sampled back to 512 x 384 0xAARRGGBB
// pixels (read from the renderer). False in headless mode or without a window.
bool ReadBackWindowFrame(std::vector<uint32_t>& out);
// Sets the window's inner size and waits (up to half a second) until the
// renderer draws at that size. False in headless mode, without a window, or
// when the display will not give the size.
bool ResizeWindowForTest(int width, int height);

// What the last ShutdownLibrary did, so a test can tell that ending the game
// does no long work: it waits for no worker still decoding, decodes nothing,
// writes nothing.
struct ShutdownRecord {
  int shutdowns = 0;           // ShutdownLibrary calls so far
  bool byStopSignal = false;   // SIGINT or SIGTERM asked for it
  int workersJoined = 0;       // decode workers it waited for
  int workersBusy = 0;         // of them, those inside a job when told to stop
  int jobsDropped = 0;         // queued decodes thrown away before they started
  int decodesGivenUp = 0;      // decodes under way that stopped when told to
  int decodesFinished = 0;     // decodes that ran to their end meanwhile
  int filesWritten = 0;        // data files and log lines, from its start until now
};
ShutdownRecord LastShutdown();
