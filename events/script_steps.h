// The steps every event script of the field player is made of. A script is a
// free function RunEventNNN(C_kikuo&) with a row in events/event_scripts.cpp;
// the dispatch calls it once a frame while g_eventId is its row's event, and
// it runs one frame and returns 1. It keeps its step in player.eventStep (0 on
// the event's first frame, then 100, 200 ...), its waits in player.scriptFrame
// and its sub-steps in player.sequencePhase, and meets the other participants
// (villagers, event actors, gimmicks) only through the cue g_eventPhase.
//
// With these helpers a script reads as its step table:
//
//   int RunEvent777(C_kikuo& p) {
//     if (p.eventStep == 0) { StandStill(p); p.eventStep = 100; }
//     if (p.eventStep == 100 && CueReached(100)) { QueueLines(p, {"MEV000101"}); p.eventStep = 200; }
//     if (p.eventStep == 200 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 300; }
//     if (p.eventStep == 300 && FramesPassed(p, 60)) { StoryFloor(30); EndScript(p); }
//     return 1;
//   }
//
// The steps are tested in increasing order, so a step whose wait is already
// over runs in the same frame as the one before it.
#pragma once
#include <initializer_list>
#include <optional>

#include "core/facing.h"
#include "core/sound_names.h"
#include "core/story_progress.h"
#include "ui/efect.h"

class C_kikuo;
class C_chara;

// Step values every script shares.
enum ScriptStep {
  kStepFirst = 0,             // the event's first frame
  kStepMapChange = 989,       // a map change is under way: the scene change ends the event
  kStepRestart = 998,         // the map is being re-entered: the same
  kStepClosing = 9999,        // the frame that ends the event (scripts with several exits)
  kStepDone = 999999,         // ended; nothing more happens
};

// ---- Talk: one block a step, all in one frame ----

// The talk pattern: empties the player's talk queue, pushes the keys in order
// (window slot 0 the upper one, 1 the lower; hideWhenDone 1 hides the window
// when its line is done) and starts the queue. A block keeps its first 30 keys.
void QueueLines(C_kikuo& p, std::initializer_list<const char*> keys, int slot = 0, int hideWhenDone = 0);
// Adds one key to the block being queued in this frame (for keys chosen by
// conditions); QueueLines with an empty list starts an empty block.
void QueueMoreLine(C_kikuo& p, const char* key, int slot = 0, int hideWhenDone = 0);
// The dialogue wait: runs the queue one frame; true once every line was read.
// The windows stay open (a choice keeps its cursor) until CloseTalk.
bool TalkDone(C_kikuo& p);
void CloseTalk(C_kikuo& p);
// The two ways of reading a choice, before CloseTalk: a yes/no answer is yes
// when the upper window is there with its cursor on the first choice (no
// window counts as no); ChoiceMade gives the cursor, -1 without a window.
bool AnsweredYes(C_kikuo& p);
int ChoiceMade(C_kikuo& p);

// ---- Waits ----

void ResetFrames(C_kikuo& p);                // a frame wait starts
bool FramesPassed(C_kikuo& p, int frames);   // counts this frame; true once at least frames
bool CueReached(int phase);                  // g_eventPhase at least phase
bool CueIs(int phase);                       // g_eventPhase exactly phase
void SetCue(int phase);
bool BattleOver();                           // g_battleResult is not 0

// A scripted move of one coordinate by speed a frame toward target: true once
// it gets there or the mover's walk counter (zero it when the move starts)
// passes 300; the coordinate is then exactly the target.
bool MoveToward(C_chara& mover, double& coordinate, double target, double speed);
// A scripted fall onto row (C_kikuo::DropToRow): true on landing or when the
// safety count passes 300.
bool FallOntoRow(C_kikuo& p, Facing direction, int row);

// ---- Battles ----

// A battle no one can run from; the script waits with BattleOver. A lost
// battle goes to the game-over map and never comes back. musicAfter kBgmNone
// leaves the field silent; initiative 999 for the story's set battles, else -1.
void StartScriptBattle(int encounter, int background, int floor, MusicTrack music,
                       MusicTrack musicAfter, int initiative = -1);
// Character 0's HP and MP to the maxima of its level row (before a set battle).
void RestoreLeader();

// ---- Map changes (the scene change ends the event) ----

// The music of a map's record.
MusicTrack MapTrack(int map);
// RequestMapChange to the cell, fade speed 5; the script waits in waitStep
// (989; the last story scenes use 999999).
void TravelTo(C_kikuo& p, int map, int x, int y, int z, Facing facing, MusicTrack music,
              int holdFrames, int waitStep = kStepMapChange);
// The cut-scene maps (400, 401, 402, 404..410) and the rhythm game's map 117:
// a map-change fade appended directly, hold 60, speed 5; the arrival record
// stays as it was. The script waits in 999999.
void CutTo(C_kikuo& p, int map, MusicTrack music);
// The map re-entered at the player's restart point; the script waits in 998.
void RestartHere(C_kikuo& p, int holdFrames);

// ---- Music, camera, story and the end ----

// The usual close of a story scene, over two steps of the script: in
// stopStep the music stops and a 30-frame wait starts (the step becomes
// waitStep); after it the map's track plays, the story floor rises to floor
// (0: none) and the event ends.
void CloseWithMapMusic(C_kikuo& p, int stopStep, int waitStep, int floor);
// The close of a scene's talk, once its lines are read: the windows close
// and the music stops.
void CloseTalkAndMusic(C_kikuo& p);
// The close of a scene that ends in play mode, over two steps: in step, once
// the lines are read, CloseTalkAndMusic; 30 frames later (in step + 100) the
// scene finishes (FinishScene) with track, floor and facing.
void CloseScene(C_kikuo& p, int step, MusicTrack track, int floor, std::optional<Facing> facing = std::nullopt);

// A decaying shake of the camera globals on axis 0 (x) or 1 (y); step it each
// frame and put the camera back with EndShake when the script is done with it.
void StartShake(C_kikuo& p, int amplitude, int axis, bool decaying = true);
void StepShake(C_kikuo& p);
void EndShake(C_kikuo& p);
// The quake of a scene: a decaying shake of the camera's y, amplitude 10, with
// its sound (a quake, an explosion, a cannon).
void ShakeWithQuake(C_kikuo& p, SoundEffect sound);
// The wait while the camera shakes, a step of its own: the shake steps each
// frame, and once frames have passed since ResetFrames (QuakeOverAfter) or
// the lines are read (QuakeOverWhenRead) the camera is put back (EndShake)
// and it is true.
bool QuakeOverAfter(C_kikuo& p, int frames);
bool QuakeOverWhenRead(C_kikuo& p);
// A camera pan; PanDone steps it and is true when it has arrived. PanBack pans
// to where the player's camera follow would be.
void StartPan(C_kikuo& p, int frames, double x, double y, double z);
bool PanDone(C_kikuo& p);
void PanBack(C_kikuo& p, int frames);

// A picture over the scene (g_eventPictureId and a C_imageView); 0 takes it away.
void ShowPicture(int pictureId);
// A black fade that holds holdFrames and clears by itself (C_feedio).
void FadeThroughBlack(int fadeSpeed, int holdFrames);

// The last beat of a story scene: the track plays, the story floor rises and
// the event ends, the player turned to facing (none keeps the facing).
void FinishScene(C_kikuo& p, MusicTrack track, int floor, std::optional<Facing> facing = std::nullopt);
// The end of the event (EndEvent) and the step 999999.
void EndScript(C_kikuo& p);
// In step: once the lines are read, the windows close and the event ends.
void EndWhenRead(C_kikuo& p, int step);

// ---- The player's looks ----

// Pose 0: standing, stepped once.
void StandStill(C_kikuo& p);
// One cell of a party sheet as the player's picture (member 0..3).
void ShowMemberCell(C_kikuo& p, int member, int cell);
// A held cell of the controlled member's sheet (20 ticks, once), stepped.
void HoldCell(C_kikuo& p, int cell);
// An effect of kind above the player's head: at y minus the half height minus
// rise, with its first parameter.
void EffectOverHead(C_kikuo& p, EfectKind kind, int rise, int param = 0);
// A party member's standing picture beside the player, gone once the cue
// reaches untilCue.
void MemberBeside(int member, Facing facing, int row, int untilCue, double x, double y, double z);

// Standing (kind 0) or walking (the three-cell ping-pong) facing d, stepped
// without footstep sounds.
void StandFacing(C_kikuo& p, Facing facing);
void WalkFacing(C_kikuo& p, Facing facing);
// Character member becomes the one the player shows, unless it already is;
// the feet stay where they were.
void LeadWith(C_kikuo& p, int member);
// After C_kikuo::RunFanfareSequence each frame: the poses of member 0's
// fanfare by the sequence phase, drawn from its sheet.
void FanfarePoses(C_kikuo& p);
// The fanfare's dance pose at a sequence phase (cells of the leader's sheet);
// null before the dance begins.
struct FanfarePose {
  int phase, first, last, ticks, mode;
};
const FanfarePose* FanfarePoseAt(int phase);
// The story scenes' signs of the player: the exclamation over the head with
// its sound, the alert standing cell (129, 135 for member 3) and the camera's
// way back over the player (follow x and z, y 192 above the feet, 60 frames).
void HeadSign(C_kikuo& p);
void StandAlert(C_kikuo& p);
void PanBackOverPlayer(C_kikuo& p);

// ---- Map cells and items ----

// A script's write of one map cell (column, row, depth): only inside the map.
void WriteMapCell(int x, int y, int z, int variant, int block);
// A column marker (column, depth) set by a script: only inside the map.
void WriteColumnMarker(int x, int z, int row, int kind);
// Empties the box of cells x0..x1, y0..y1, z0..z1 (inclusive, only inside the
// map); a column whose wall cell (block 6, variant 0) goes loses its marker.
void EmptyMapRegion(int x0, int x1, int y0, int y1, int z0, int z1);
// Counts of a consumable or a piece of equipment changed, kept within 0..999;
// a bad index changes nothing.
void AddItemCount(int item, int delta);
void AddEquipCount(int equipment, int delta);

// ---- Scene openings, walks and the leader ----

// The player on the cell (column, row, level), standing turned to facing, then
// moved shiftX to the right: kHalfCellRight stands it half a cell right of the
// cell's middle.
constexpr double kHalfCellRight = 16;
void PlaceAt(C_kikuo& p, int column, int row, int level, Facing facing, double shiftX = 0);

// The drop that opens a scene: frame counter, vertical speed and walk counter
// 0 (then FallOntoRow each frame).
void StartDrop(C_kikuo& p);
// The usual drop into a scene, steps 0 and 100: the player falls onto row and
// lands standing, facing the depth, with the sign over the head; the music
// stops and a frame wait starts. The script goes on in step 200.
void DropIn(C_kikuo& p, int row);
// DropIn and the look round, steps 0 to 300: after waitFrames the camera pans
// over panFrames to (x, lookY less the player's half height and 194, z); on
// arrival a frame wait starts and the script goes on in step 400. True in the
// frame the camera arrives.
bool DropInAndLookRound(C_kikuo& p, int row, int waitFrames, int panFrames, double x, double lookY,
                        double z);
// A scripted walk to (x, z): StartWalk zeroes the walk counter and sets the
// walking cells of the controlled member (back and forth, 10 ticks); WalkDone
// each frame steps the cells, the camera and the walk, and is true on arrival
// (or when the walk counter passes 300; the player is then at the target).
void StartWalk(C_kikuo& p, int firstCell = 128, int lastCell = 130);
bool WalkDone(C_kikuo& p, double x, double z, double speed);
// Member 0 takes control: its box, its feet where the other member's were,
// the first field action and its equipment's effects. Nothing when it leads.
void LeaderTakesControl(C_kikuo& p);
// The member-0 fanfare, a frame of it: the sequence and the dance cells of
// each phase (from phase 10 on, cells of member 0's sheet). Zero the frame
// counter and the sequence phase before its first frame; true once it is over.
bool FanfareDone(C_kikuo& p);

// ---- Sheet cells and the camera's depth ----

// A window of cells of party member's sheet, whoever leads: stepped with
// C_chara::StepAnimation each frame (a new window restarts it) and shown.
void CellsOfSheet(C_kikuo& p, int member, int first, int last, int ticks, int mode);
// The camera's depth moved by `by` a frame toward `to`, counted in the walk
// counter (zero it first): true once g_cameraZ reaches or passes `to`, or the
// counter passes cap; g_cameraZ is then exactly `to`. A camera already past
// `to` arrives in the first frame.
bool CameraZMoves(C_kikuo& p, double by, double to, int cap = 300);

// ---- A friend joins ----

// Character member joins the party at full HP and MP with one of each of
// the two pieces it brings (counts set to 1, not added) and wears them in its
// first two slots; the other slots keep theirs.
void JoinParty(C_kikuo& p, int member, int weapon, int armour);

// ---- Held fades ----

// A fade to a colour (PackColor) at the front of the live list that covers
// the screen until the script sets g_fadeRelease to 1.
void HoldFade(int fadeIn, int fadeOut, int colour, int depthKey);

// ---- The rumble after the ring of seven ----

// The wait after the ring's lights: the cue at frame 120 and from then on the
// rumble's sound every 8 frames; true after 240 frames (zero the counter first).
bool RumbleWaitDone(C_kikuo& p, int cue);
// The rumble goes on every 8 frames (the frame counter counts them) while the
// next lines are read.
void RumbleOn(C_kikuo& p);
