#pragma once

namespace quaymark {

// Long work tells the user how far it got and keeps the window drawn: the
// main window's progress bar and busy cursor, or nothing on the command line.
class Progress {
  public:
    virtual ~Progress() = default;

    virtual void ProgressScale(int units) = 0;
    virtual void ProgressTo(int unit) = 0;
    virtual void ProgressClear() = 0;
    // Hourglass on; each caller ends it itself.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Lets pending window events run (a no-op without a window).
    virtual void ProcessEvents() {}
};

// For work nobody watches: benchmarks, fuzzing, the command line.
class NoProgress : public Progress {
  public:
    void ProgressScale(int) override {}
    void ProgressTo(int) override {}
    void ProgressClear() override {}
    void BeginBusy() override {}
    void EndBusy() override {}
};

}  // namespace quaymark
