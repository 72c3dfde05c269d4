#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class OwnFile;

/// Writes new bytes over a file of the user's where it is, for a folder that takes no new file,
/// so that a reader finds the whole old or the whole new content whatever moment the program is
/// stopped at: before the first byte is written, the old content is kept in a file of the
/// user's own folder, and restoreInterruptedWrites puts it back should the write not have been
/// finished. The steps are separate so that each moment can be tried.
class InPlaceWrite {
public:
    /// Opens the file; a write of it left unfinished earlier is settled first. Throws FileFault
    /// when the file is refused (a link, another user's file, one with a second name).
    InPlaceWrite(const QString& path, QByteArray bytes);
    ~InPlaceWrite();
    InPlaceWrite(const InPlaceWrite&) = delete;
    InPlaceWrite& operator=(const InPlaceWrite&) = delete;

    /// Each step throws FileFault.
    void keepEarlier();
    void writeNew();
    void cut();
    void sync();
    void finish();
    /// After a failed step: the old content written back and the kept copy dropped.
    void undo();

private:
    QString path_;
    QByteArray bytes_;
    std::unique_ptr<OwnFile> file_;
    QByteArray earlier_;
    QString keptCopy_;
};

/// Writes bytes over the file at path in place, every step of InPlaceWrite. Throws AppError.
void writeInPlace(const QString& path, const QByteArray& bytes);

/// Puts back the old content of every file whose write in place was stopped before it was
/// finished, and drops what no longer needs it; once at the start of the program.
void restoreInterruptedWrites();

/// The folder of the user's own where the old contents are kept while a file is written in
/// place.
QString interruptedWritesFolder();
