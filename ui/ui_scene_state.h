// The scene state of the windows, popups, pictures and transitions, put back
// by scene entry.
#pragma once

// At every scene entry, field or battle: popups draw from the top order again,
// no event picture, no held fade released.
void ResetUiSceneState();
// At every field scene entry: no item banner, and the encounter values of the
// last battle request forgotten.
void ResetUiFieldEntryState();
