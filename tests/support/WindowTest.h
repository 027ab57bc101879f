#pragma once
// The set-up the window tests that play through the game share: the program's
// folder a temporary one, the windows' timers fast, every window closed after
// each test. A test that needs more calls these from its own.
#include "TestSupport.h"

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
