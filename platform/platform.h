// The platform operations the game calls: window and frame, drawing, images,
// sound, input, file reading, random numbers and the on-screen debug text,
// plus a sleep and the code page 932 lead-byte test.
//
// Every text handed in is a code page 932 byte string. Handles are ints:
// images and sounds 1 or more, -1 on failure, 0 never valid; any operation
// given -1, 0 or an unknown handle does nothing. File read handles are 1 or
// more, 0 when the file cannot be opened.
#pragma once

// --- Set-up (recorded before InitLibrary) ---
int ChangeWindowMode(int windowed);
int SetScreenMode(int width, int height, int bitsPerPixel, int refreshHz);
int SetWindowIcon(int resourceId);
int SetWindowTitle(const char* title);
int InitLibrary();                 // 0, or -1 on failure
int SelectDrawTarget(int target);  // -2 = the back buffer; 0 on success
int ShutdownLibrary();

// --- Frame ---
// The frame the game draws, in pixels: screen positions run 0..kFrameWidth
// across and 0..kFrameHeight down, whatever the window's size.
inline constexpr int kFrameWidth = 512, kFrameHeight = 384;
int PumpMessages();                // 0 to go on, non-zero once the window is closed
int ClearScreen(const void* rect); // null: the whole target; black
int PresentFrame();
int GetMilliseconds();             // monotonic

// --- Drawing (blend applies to every draw; tint and filter to images) ---
int PackColor(int r, int g, int b);
int SetBlendState(int mode, int alpha);
int SetDrawTint(int r, int g, int b);
int SetTextureFilter(int mode);    // 0 nearest, 1 bilinear
// The cell centred at (x, y), scaled, rotated by angle radians clockwise.
int DrawImageRotatedScaled(float x, float y, double scale, double angle, int handle,
                           int transparent, int flip);
int DrawImageAt(float x, float y, int handle, int transparent);
int DrawRectangle(int x1, int y1, int x2, int y2, int colour, int filled);
int DrawLineSegment(int x1, int y1, int x2, int y2, int colour, int thickness);
int DrawTrianglePrimitive(int x1, int y1, int x2, int y2, int x3, int y3, int colour,
                          int filled);

// --- Images ---
int LoadImageFile(const char* path, int unused);
// Fills handles[0..total-1] row by row; every handle -1 on failure.
int LoadImageSheet(const char* path, int total, int columns, int rows, int cellWidth,
                   int cellHeight, int* handles, int unused);
// Decodes ahead, on the decode workers, the sheets these cells were cut from,
// in order, as far as the memory kept for pictures allows without pushing out
// one of them. Only sooner: any cell draws correctly without it.
int PrefetchImages(const int* handles, int count);

// --- Sound ---
int LoadSoundFile(const char* path, int voices, int unused);
int SetSoundVolume(int volume, int handle);              // 0..255
int StartSoundPlayback(int handle, int mode, int restart); // mode 1 once, 3 loop
int StopSoundPlayback(int handle);

// --- Input ---
int ReadKeyboardState(char keys[256]);  // 1 per held key, by DirectInput key code
int ReadPadState(int pad);              // bit mask of the first game controller

// --- Files (the whole file is read at open) ---
int FileRead_open(const char* path, int async);
int ReadFileChar(int handle);           // 0..255, then -1 for ever
int CloseReadFile(int handle);

// --- Random ---
int RandomUpTo(int n);                  // uniform 0..n inclusive; 0 for n <= 0
// The generator as it stands, to put back after work whose draws must not
// count (a look at a map that builds its objects before the game enters it).
struct RandomDraws {
  unsigned long long state[4];
};
RandomDraws SaveRandomDraws();
void RestoreRandomDraws(const RandomDraws& saved);

// --- Debug text ---
int PrintDebugText(const char* format, ...) __attribute__((format(printf, 1, 2)));
int ClearDebugText();

// --- System ---
void Sleep(int milliseconds);
int IsDBCSLeadByte(unsigned char byte);  // code page 932 lead bytes

// --- Save and options files (./data).
// Paths resolve like every other file. WriteDataFile writes a temporary file in
// the same folder, flushes it and renames it over the old one: 0, or -1 with the
// old file untouched. ReadDataFile reads up to size bytes: the count, or -1.
int WriteDataFile(const char* path, const void* data, int size);
int ReadDataFile(const char* path, void* data, int size);
// Removes the temporaries that writes of `path` left when they were stopped
// between the temporary file and the rename: its name plus ".tmp." and six
// characters, plain files that no writer holds. Other files stay.
void RemoveStaleDataTemporaries(const char* path);
