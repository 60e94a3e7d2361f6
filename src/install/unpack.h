#pragma once
// The unpacking window: a borderless progress window over the main window that unpacks the
// selected item's archive into DestinationDir, with the file-copy animation and a percentage.
// Esc offers to break off a demo's unpacking. When the window closes, an unpacking that did not
// complete (broken off, cut, or with an entry it could not write) is offered for deletion, only
// what it created when the folder held something before, and DestinationDir is emptied, which
// tells the install flow.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/records.h"
#include "core/unpack_rules.h"
#include "install/rar_arc.h"
#include "install/unpacked_files.h"
#include "platform/prompts.h"
#include "ui/animation.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/timer.h"

namespace zarvo {

class TForm1;

class TUnpackForm : public ui::Form {
 public:
  // Creating the window runs FormCreate.
  TUnpackForm(TForm1& main, Prompts& ask);

  void FormCreate();
  void FormActivate();
  void Timer1Timer();
  int RARProcessData(uint32_t blockSize);
  void RARListFile();
  void RARExtracting(const RARHeaderData& file);
  void RARExtract(const RARHeaderData& file);
  void RARError(int code);
  void FormKeyDown(WORD& key, ui::ShiftState shift);
  void FormClose();

  // Runs FormClose once and ends the modal loop.
  void Close();
  bool Closed() const { return closed_; }

  // Where the expected size of the selected demo comes from, and where a measured one goes.
  std::wstring DemoSection() const;

  std::wstring Title;
  UnpackTally Tally;

  ui::Image Image1{*this};
  ui::Label PackLabel1{*this};
  ui::Label PackLabel2{*this};
  ui::Label PackLabel3{*this};
  ui::Label Label1{*this};
  ui::Animation Animate1{*this};
  ui::Timer Timer1{*this};
  TRAR RAR;

 private:
  // The selected item of a page whose items unpack their own archive, or nullptr.
  const CatalogueItem* UnpackedItem() const;
  void UnpackDemo();
  void UnpackByEntries();
  // Closes now, or once the running list or extract call has returned.
  void RequestClose();
  // Lets waiting messages run, at most every kMessageInterval, so that keys and repaints are
  // answered without costing the unpacking its speed.
  void LetMessagesRun();
  void ShowPercent(const std::wstring& text);
  // What an incomplete unpacking offers for deletion: the whole destination when it held nothing
  // before, else only what this unpacking created there.
  void OfferDeletion();

  TForm1& Main;
  Prompts& Ask;
  bool activated_ = false;
  bool unpacking_ = false;
  bool closeRequested_ = false;
  bool asking_ = false;
  bool closed_ = false;
  ULONGLONG lastMessages_ = 0;
  std::wstring currentEntry_;  // the entry being extracted
  std::wstring notWritten_;    // the first entry that could not be written
  // Set when the destination held something before the unpacking: what the unpacking created.
  std::optional<UnpackedFiles> created_;
};

}  // namespace zarvo
