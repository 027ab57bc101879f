#pragma once
// The set-up the window tests that play through the game share: the program's
// folder a temporary one, the windows' timers fast, every window closed after
// each test. A test that needs more calls these from its own.
#include "TestSupport.h"
#include <memory>

class WindowTest : public QObject {
    Q_OBJECT
protected:
    QTemporaryDir dir_;

protected slots:
    void initTestCase()
    {
        setProgramFolder(dir_.path());
        setTimerScale(0.02);
    }
    void cleanup() { closeAllForms(); }
};

// The same set-up with a program folder of its own for each test, and the
// timers fast again at each test's start: for tests whose ranking, kept year
// or settings must not carry over to the next.
class OwnFolderWindowTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<QTemporaryDir> dir_;

protected slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        setProgramFolder(dir_->path());
        setTimerScale(0.02);
    }
    void cleanup() { closeAllForms(); }
};
