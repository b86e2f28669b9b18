// TerminalFrontend: the real terminal. It shows the screen model at the top
// left of the window with plain escape sequences and reads keys in raw mode
// (termios), waiting in poll(2) so a screen that waits for a key uses no
// processor. A window smaller than 80 x 25 shows a short request for a
// larger one until it is resized; keys typed meanwhile are read and
// dropped, and once the screen shows again, nothing typed before it showed
// is taken, so no key ever answers a screen the user has not seen.
//
// Restore() puts the terminal back as it was found (line mode, echo,
// cursor, colours); InstallSignalRestore() makes SIGINT, SIGTERM and SIGHUP
// do the same before they end the process.
#ifndef FURLEX_CONSOLE_TERMINAL_FRONTEND_H_
#define FURLEX_CONSOLE_TERMINAL_FRONTEND_H_

#include <string>

#include "console/frontend.h"
#include "console/key_decoder.h"

namespace furlex {

class TerminalFrontend : public Frontend {
 public:
  TerminalFrontend(int input_fd, int output_fd);
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  void Show(const Screen& screen) override;
  std::optional<Key> ReadKey(int timeout_ms) override;
  void Sleep(int milliseconds) override;
  void SetKeyboardLocks() override;

  enum class Leave { kKeepScreen, kClearScreen };
  // Back to the terminal as it was found; kClearScreen also clears it in
  // the terminal's own colours. Safe to call more than once.
  void Restore(Leave leave);

  // Restores the terminal on SIGINT, SIGTERM and SIGHUP, then lets the
  // signal end the process as it would have.
  static void InstallSignalRestore();

 private:
  void Enter();
  void Render(bool full);
  bool WindowTooSmall();
  void WaitForLargerWindow();
  // Reads what the terminal has sent and drops it; the end of the input
  // is a ServiceError, as in Fill.
  void DiscardInput();
  // Takes a resize that the signal handler reported: the screen drawn
  // anew, or the request for a larger window. False when there was none.
  bool HandleResize();
  void Emit(const std::string& bytes);
  // Reads what the terminal has sent, waiting at most `timeout_ms`; false
  // when nothing came in time.
  bool Fill(int timeout_ms);

  int input_fd_;
  int output_fd_;
  bool entered_ = false;
  bool drawn_ = false;  // the terminal shows `drawn_screen_`
  Screen shown_;        // the last screen asked for
  Screen drawn_screen_;
  KeyDecoder decoder_;
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_TERMINAL_FRONTEND_H_
