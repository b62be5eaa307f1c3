// The shop screen: one on every map with a shopkeeper. It sleeps until the
// shopkeeper's event has filled the stock and set g_shopState to 1, takes the
// screen over (2), lets the party buy and sell consumables and equipment, and
// hands back by setting g_shopState to 0 once its fade-out covers the screen.
//
// Split by subject: omise.cpp the menu machine and its fades, omise_lists.cpp
// the two lists and their quantity window, omise_trade.cpp the purchases and
// sales, omise_draw.cpp the picture.
#pragma once
#include "core/obj.h"

enum OmiseState {
  OmiseEnter = 0,
  OmiseFadeIn = 100,
  OmiseTopMenu = 200,
  OmiseItemList = 300,
  OmiseEquipList = 500,
  OmiseLeaving = 99899,
  OmiseDone = 99999,
};

// Entries of the top menu, in menu order.
enum OmiseMenuEntry {
  EntryBuyItems = 0,
  EntryBuyEquipment = 1,
  EntrySellItems = 2,
  EntrySellEquipment = 3,
  EntryLeave = 4,
  kOmiseMenuEntries = 5,
};

// What the quantity window answers each frame.
enum QuantityResult { QuantityWaiting = 0, QuantityDecided = 10, QuantityCancelled = 20 };
// The list's input step: the list itself, or its quantity window on top.
enum { QuantityClosed = 0, QuantityOpen = 10 };

enum { kOmiseMaxCount = 999, kOmiseMaxMoney = 99999999 };

struct ShopMenuEntry {
  int iconCell = 0;   // 小物 sheet
  int labelCell = 0;  // 敵小 sheet
  unsigned char enabled = 0;
  double y = 0;
};

class C_omise : public C_Rchara {
 public:
  C_omise();
  ~C_omise() override = default;

  void Update() override;
  void Draw() override;

  // --- Menu machine (omise.cpp) ---
  void LayoutForShopKind();
  void PlaceMenuEntries();
  void SelectFirstMenuEntry();
  void StepFadeIn();
  void StepTopMenu();
  void StepLeave();
  void BackToTopMenu();
  void StartLeaving(int fromState);

  // --- Lists and the quantity window (omise_lists.cpp) ---
  void ResetItemList();
  void ResetEquipList(int mode);
  void SelectItemFrom(int slot);
  void SelectEquipFrom(int id);
  void StepItemList();
  void StepEquipList();
  // What both lists do alike: an empty list only goes back, an open quantity
  // window takes the input and ends in buy or sell by the mode. True when it
  // took the frame.
  using Trade = void (C_omise::*)();
  bool StepListWindow(unsigned char hasEntry, int mode, Trade buy, Trade sell);
  // Opens the quantity window for a purchase of a piece at price of which
  // owned are held, or refuses it (999 held, short of money).
  void OfferPurchase(int price, int owned);
  int StepQuantity();
  void ClampQuantity();
  // Characters 0..3 (members or not) who wear equipment id.
  int CountWearers(int id) const;

  // --- Purchases and sales (omise_trade.cpp) ---
  void BuyItems();
  void SellItems();
  void BuyEquipment();
  void SellEquipment();

  // --- Drawing (omise_draw.cpp) ---
  void DrawTopMenu();
  void DrawItemScreen();
  void DrawEquipScreen();
  void DrawMemberRow(int character, double rowY);
  void DrawQuantityWindow(int screen);

  int state = OmiseEnter;
  int shownState = 0;        // the screen kept on view while leaving
  int fadeInStep = 0;        // 0 start, 1 counting, 2 done
  int fadeInFrames = 0;
  int menuStep = 0;          // 0 enter, 1 taking input, 2 chosen
  int cursorBlink = 0;       // 0 / 1
  int blinkFrames = 0;
  int menuCursor = 0;        // entry 0..4
  int leaveStep = 0;         // 0 start, 1 counting, 2 done
  int leaveFrames = 0;

  // Consumable list.
  int itemFirstRow = 0;
  int itemCursor = 0;        // slot 0..15, -1 none
  int itemRows = 15;
  unsigned char itemFlags[3] = {1, 1, 1};  // revive usable, cure usable, cursor shown
  int itemHighlightWidth = 268;
  int itemMode = 1;          // ListModeBuy or ListModeSell

  // Equipment list.
  int equipFirstRow = 0;
  int equipCursor = 0;       // id 0..105; 105 with nothing listed
  int equipRows = 15;
  int equipWearer = -1;      // anyone
  unsigned char equipHighlight = 1;
  int equipHighlightWidth = 268;
  int equipMode = 1;
  unsigned char equipIncludeEmpty = 0;

  unsigned char hasItemEntry = 0;   // 1 while the cursor stands on a listed entry
  unsigned char hasEquipEntry = 0;

  ShopMenuEntry entries[kOmiseMenuEntries];
  ShopMenuEntry fallbackEntry;      // all zero: what a bad cursor reads
  double firstEntryY = 80;
  double entrySpacing = 56;

  int frameColour, windowColour, innerColour;
  double quantityCentreX = 256, quantityCentreY = 192;
  double quantityHalfWidth = 84, quantityHalfHeight = 64;

  int quantityStep = QuantityClosed;
  int quantity = 0;
  int maxQuantity = kOmiseMaxCount;
  int quantityResult = QuantityWaiting;

 private:
  const ShopMenuEntry& Entry(int index) const;
};
