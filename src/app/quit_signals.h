// Ending the window on SIGTERM, SIGINT and SIGHUP. The handler only writes a byte to a pipe;
// the byte is read on the event loop, which then ends every running loop (a box's included)
// the normal way, so queued saves are finished before the process exits.
#pragma once

namespace velmora::ui {

// Installs the handlers; call it first thing in main. A signal that arrives before the
// QApplication exists is kept in the pipe and acted on once watchQuitSignals runs.
void catchQuitSignals();
// Reads the pipe on the application's event loop: each signal ends every running event loop
// and makes quitSignalled() true. Call it once the QApplication exists.
void watchQuitSignals();
// Whether a signal asked the process to end.
bool quitSignalled();

}  // namespace velmora::ui
