#pragma once

// The few file operations whose safety depends on the operating system: making a new file no
// one else can have made or redirected, replacing a file by a rename in its folder, and opening
// an existing file for writing in place without following a link. Each system has its own
// implementation (file_access_posix.cpp, file_access_windows.cpp); everything above them is
// written once.

#include <QByteArray>
#include <QString>
#include <memory>

/// A file operation the system refused. reason() is the system's reason in Japanese.
class FileFault {
public:
    enum class Kind {
        NotAllowed,  ///< no right to it: permissions, a read-only disk, a sticky folder
        Missing,     ///< the file or a folder on its way is not there
        Unsafe,      ///< a link, another user's file, one with a second name, no plain file
        Failed,      ///< anything else: a full disk, a quota, an error of the disk
    };

    FileFault(Kind kind, QString reason) : kind_(kind), reason_(std::move(reason)) {}

    Kind kind() const { return kind_; }
    const QString& reason() const { return reason_; }

private:
    Kind kind_;
    QString reason_;
};

/// A new file made in a folder under a name no one can guess and no one else can have made,
/// with the permissions the user's umask gives a new file. It is removed with the object unless
/// it has been put in place. While it lives it is marked as in use, so that
/// removeAbandonedFiles of a later run leaves it alone.
class NewFile {
public:
    /// Throws FileFault when the folder takes no new file.
    NewFile(const QString& folder, const QString& prefix, const QString& suffix);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    /// The file's name in its folder.
    const QString& path() const { return path_; }
    /// A name a writer that opens the file itself may open: the file itself even should its
    /// name in the folder be taken over meanwhile.
    QString pathForWriter() const;

    /// Appends bytes. Throws FileFault.
    void write(const QByteArray& bytes);
    /// The permissions of an earlier file that the new one replaces.
    void copyPermissionsOf(const QString& earlier);
    /// Puts what was written on disk. Throws FileFault.
    void sync();
    /// Why writes to the file fail now (a full disk, a quota, …), found by trying one at its
    /// end; empty when it goes through.
    QString reasonWritesFail();
    /// Puts the file on disk and moves it over target in the same folder in one step; a link at
    /// target is replaced, never followed. Throws FileFault.
    void replace(const QString& target);
    /// The whole content, read back through the file itself; before replace.
    QByteArray readBack() const;

private:
    int fd_ = -1;
    int lockFd_ = -1;
    QString path_;
    bool placed_ = false;
};

/// Removes the files of folder named prefix…suffix that a run of the program made and that no
/// running job still uses: its own, plain files only, never a link or another user's file.
void removeAbandonedFiles(const QString& folder, const QString& prefix, const QString& suffix);

/// An existing file of the user's, opened for writing in place: never through a link, never a
/// file of another user or one with a second name (a hard link) another user may have made.
class OwnFile {
public:
    /// Throws FileFault: the reason says why the file is refused.
    explicit OwnFile(const QString& path);
    ~OwnFile();
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;

    /// Identifies the file itself (device and node), whatever its name.
    QByteArray identity() const;
    QByteArray readAll() const;
    /// The bytes from the start of the file, then the file cut to their length, each only when
    /// asked. Each throws FileFault.
    void writeFromStart(const QByteArray& bytes);
    void cutTo(qsizetype size);
    void sync();

private:
    int fd_ = -1;
};

/// Moves from over to in one step, for files in the same folder. Throws FileFault.
void renameFile(const QString& from, const QString& to);

/// Makes folder, only the user's, unless it is there; throws FileFault when it cannot be made
/// or is there but not a folder that only the user may write.
void requirePrivateFolder(const QString& folder);
