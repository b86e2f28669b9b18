#include "console/terminal_frontend.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "console/service_error.h"

namespace furlex {
namespace {

// What a signal handler needs to put the terminal back. Signal handlers can
// reach nothing else, so this is the one piece of process-wide state.
struct SavedTerminal {
  termios modes{};
  bool have_modes = false;
  int input_fd = 0;
  int output_fd = 1;
  int resize_pipe[2] = {-1, -1};
};
SavedTerminal g_saved;

constexpr std::string_view kResetAttributes = "\x1b[0m\x1b[?25h";
constexpr std::string_view kClear = "\x1b[0m\x1b[2J\x1b[H";
constexpr std::string_view kTooSmall = "Please make this window at least 80 x 25.";

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // a terminal that is gone takes nothing more
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void RestoreModes() {
  if (g_saved.have_modes) ::tcsetattr(g_saved.input_fd, TCSAFLUSH, &g_saved.modes);
}

extern "C" void OnEndingSignal(int signal_number) {
  const int saved_errno = errno;
  WriteAll(g_saved.output_fd, kClear);
  WriteAll(g_saved.output_fd, kResetAttributes);
  RestoreModes();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
  errno = saved_errno;
}

extern "C" void OnResize(int) {
  const int saved_errno = errno;
  if (g_saved.resize_pipe[1] >= 0) {
    const char byte = 'w';
    [[maybe_unused]] ssize_t n = ::write(g_saved.resize_pipe[1], &byte, 1);
  }
  errno = saved_errno;
}

// The ANSI colour number of a PC palette colour.
int AnsiColour(int pc) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc & 7] + (pc >= 8 ? 60 : 0);
}

std::string Attributes(ColourPair colours) {
  std::string sgr = "\x1b[0";
  if (colours.foreground != kDefaultColour)
    sgr += ";" + std::to_string(30 + AnsiColour(colours.foreground));
  if (colours.background != kDefaultColour)
    sgr += ";" + std::to_string(40 + AnsiColour(colours.background));
  return sgr + "m";
}

std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

TerminalFrontend::TerminalFrontend(int input_fd, int output_fd)
    : input_fd_(input_fd), output_fd_(output_fd) {}

TerminalFrontend::~TerminalFrontend() {
  Restore(Leave::kKeepScreen);
}

void TerminalFrontend::InstallSignalRestore() {
  if (g_saved.resize_pipe[0] < 0 && ::pipe2(g_saved.resize_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_saved.resize_pipe[0] = g_saved.resize_pipe[1] = -1;
  }
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndingSignal;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    ::sigaction(signal_number, &action, nullptr);
  }
  action.sa_handler = OnResize;
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &action, nullptr);
}

void TerminalFrontend::Enter() {
  if (entered_) return;
  entered_ = true;
  g_saved.input_fd = input_fd_;
  g_saved.output_fd = output_fd_;
  termios modes{};
  if (::tcgetattr(input_fd_, &modes) == 0) {
    g_saved.modes = modes;
    g_saved.have_modes = true;
    // Keys one at a time, no echo; Ctrl-C still interrupts, Ctrl-Z does
    // nothing (a stopped program would leave the terminal raw).
    modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    modes.c_iflag &= ~(ICRNL | INLCR | IXON);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    ::tcsetattr(input_fd_, TCSAFLUSH, &modes);
  }
}

void TerminalFrontend::Restore(Leave leave) {
  if (!entered_) return;
  entered_ = false;
  drawn_ = false;
  if (leave == Leave::kClearScreen) Emit(std::string(kClear));
  Emit(std::string(kResetAttributes));
  RestoreModes();
  g_saved.have_modes = false;
}

void TerminalFrontend::Emit(const std::string& bytes) {
  WriteAll(output_fd_, bytes);
}

bool TerminalFrontend::WindowTooSmall() {
  winsize size{};
  if (::ioctl(output_fd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return false;
  return size.ws_row < Screen::kRows || size.ws_col < Screen::kColumns;
}

void TerminalFrontend::Show(const Screen& screen) {
  Enter();
  shown_ = screen;
  if (WindowTooSmall()) {
    WaitForLargerWindow();
    return;
  }
  Render(!drawn_);
}

void TerminalFrontend::Render(bool full) {
  std::string out;
  if (full) out += kClear;
  out += "\x1b[?25l";
  bool placed = false;  // the terminal's cursor stands at (row, column)
  int row = 0;
  int column = 0;
  std::optional<ColourPair> colours;
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Cell& cell = shown_.At(r, c);
      if (!full && cell == drawn_screen_.At(r, c)) continue;
      if (!placed || row != r || column != c) out += MoveTo(r, c);
      if (colours != cell.colours) {
        out += Attributes(cell.colours);
        colours = cell.colours;
      }
      out += cell.ch;
      row = r;
      column = c + 1;
      placed = c < Screen::kColumns;
    }
  }
  out += MoveTo(shown_.cursor_row(), std::min(shown_.cursor_column(), Screen::kColumns));
  if (shown_.cursor_visible()) out += "\x1b[?25h";
  Emit(out);
  drawn_screen_ = shown_;
  drawn_ = true;
}

void TerminalFrontend::WaitForLargerWindow() {
  Emit(std::string(kClear) + "\x1b[?25l" + std::string(kTooSmall));
  drawn_ = false;
  // Keys not yet taken were meant for a screen that is gone from sight.
  decoder_.Clear();
  while (WindowTooSmall()) {
    pollfd fds[2] = {{input_fd_, POLLIN, 0}, {g_saved.resize_pipe[0], POLLIN, 0}};
    const int count = g_saved.resize_pipe[0] >= 0 ? 2 : 1;
    // Without a resize pipe, look again now and then.
    if (::poll(fds, count, count == 2 ? -1 : 500) <= 0) continue;
    if (count == 2 && (fds[1].revents & POLLIN)) {
      char drain[64];
      while (::read(fds[1].fd, drain, sizeof drain) > 0) {
      }
    }
    if (fds[0].revents != 0) DiscardInput();
  }
  // Whatever was typed before the screen shows again is not for it.
  ::tcflush(input_fd_, TCIFLUSH);
  decoder_.Clear();
  Render(true);
}

void TerminalFrontend::DiscardInput() {
  char bytes[256];
  const ssize_t n = ::read(input_fd_, bytes, sizeof bytes);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
    throw ServiceError("cannot read the keyboard: end of input");
  }
}

bool TerminalFrontend::HandleResize() {
  char drain[64];
  bool resized = false;
  while (::read(g_saved.resize_pipe[0], drain, sizeof drain) > 0) resized = true;
  if (!resized || (!drawn_ && !entered_)) return resized;
  if (WindowTooSmall()) {
    WaitForLargerWindow();
  } else {
    Render(true);
  }
  return true;
}

bool TerminalFrontend::Fill(int timeout_ms) {
  pollfd fds[2] = {{input_fd_, POLLIN, 0}, {g_saved.resize_pipe[0], POLLIN, 0}};
  const int count = g_saved.resize_pipe[0] >= 0 ? 2 : 1;
  const int ready = ::poll(fds, count, timeout_ms);
  if (ready < 0) return errno == EINTR;
  if (ready == 0) return false;
  // After a resize the input may have been dropped (a window too small):
  // look again rather than read what may no longer be there.
  if (count == 2 && (fds[1].revents & POLLIN) && HandleResize()) return true;
  if (fds[0].revents != 0) {
    char bytes[256];
    const ssize_t n = ::read(input_fd_, bytes, sizeof bytes);
    if (n > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw ServiceError("cannot read the keyboard: end of input");
    }
  }
  return true;
}

std::optional<Key> TerminalFrontend::ReadKey(int timeout_ms) {
  Enter();
  // A partial escape sequence gets this long for its remaining bytes.
  constexpr int kSequenceWait = 30;
  for (;;) {
    if (std::optional<Key> key = decoder_.Next(false)) return key;
    int wait = timeout_ms;
    if (!decoder_.empty() && (wait < 0 || wait > kSequenceWait)) wait = kSequenceWait;
    if (!Fill(wait)) {
      if (std::optional<Key> key = decoder_.Next(true)) return key;
      if (timeout_ms >= 0) return std::nullopt;
    }
  }
}

void TerminalFrontend::Sleep(int milliseconds) {
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

void TerminalFrontend::SetKeyboardLocks() {
  // Only a Linux virtual console lets a program set its lock keys; on any
  // other terminal this is quietly nothing.
  char flags = 0;
  if (::ioctl(input_fd_, KDGKBLED, &flags) == 0) {
    ::ioctl(input_fd_, KDSKBLED, static_cast<unsigned long>((flags & ~0x07) | LED_CAP | LED_NUM));
  }
}

}  // namespace furlex
