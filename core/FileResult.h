#pragma once
#include <QString>

// What every reader and writer of a file reports.
struct FileResult {
    // Partly: the file itself written, a file kept beside it not; error says which.
    enum Status { Ok, Missing, Failed, Partly };
    Status status = Ok;
    QString error; // Japanese, for a message box; empty when ok

    bool ok() const { return status == Ok; }
    static FileResult failed(const QString &why) { return {Failed, why}; }
};
