#include "shop_files/file_access.h"

// The handles are kept as C run-time descriptors (_open_osfhandle), so that the interface is
// the same on every system; the work is done on the Windows handles behind them.

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <sddl.h>
#include <windows.h>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Codes of later Windows versions that MinGW's headers do not name.
constexpr DWORD kStoppedOnSymlink = 681;
constexpr DWORD kDiskQuotaExceeded = 1295;

std::wstring native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

FileFault::Kind kindOf(DWORD code) {
    switch (code) {
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_PRIVILEGE_NOT_HELD:
            return FileFault::Kind::NotAllowed;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return FileFault::Kind::Missing;
        case ERROR_CANT_ACCESS_FILE:
        case ERROR_CANT_RESOLVE_FILENAME:
        case kStoppedOnSymlink:
            return FileFault::Kind::Unsafe;
        default:
            return FileFault::Kind::Failed;
    }
}

// The system's reason for an error code, in Japanese.
QString systemReason(DWORD code) {
    switch (code) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return u"ディスクの空き容量が足りません"_s;
        case kDiskQuotaExceeded:
            return u"ディスクの使用量が上限 (クォータ) に達しています"_s;
        case ERROR_FILE_TOO_LARGE:
            return u"ファイルが大きすぎます"_s;
        case ERROR_WRITE_PROTECT:
            return u"書き込み禁止のディスクです"_s;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return u"書き込む権限がありません"_s;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return u"ファイルまたはフォルダが見つかりません"_s;
        case ERROR_DIRECTORY:
            return u"フォルダではありません"_s;
        case ERROR_CANT_ACCESS_FILE:
        case ERROR_CANT_RESOLVE_FILENAME:
        case kStoppedOnSymlink:
            return u"シンボリックリンクです"_s;
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
            return u"ディスクの読み書きに失敗しました"_s;
        case ERROR_FILENAME_EXCED_RANGE:
            return u"名前が長すぎます"_s;
        case ERROR_TOO_MANY_OPEN_FILES:
            return u"開いているファイルが多すぎます"_s;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return u"ほかのプログラムが使用中です"_s;
        default: {
            wchar_t* text = nullptr;
            const DWORD length =
                ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
            const QString said =
                QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
            ::LocalFree(text);
            return u"システムのエラー %1 (%2)"_s.arg(code).arg(said);
        }
    }
}

[[noreturn]] void fail(DWORD code) {
    throw FileFault(kindOf(code), systemReason(code));
}

[[noreturn]] void failWithLastError() {
    fail(::GetLastError());
}

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// A descriptor owning handle; the handle is closed where no descriptor can be had.
int descriptorOf(HANDLE handle) {
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        fail(ERROR_TOO_MANY_OPEN_FILES);
    }
    return fd;
}

void closeDescriptor(int fd) {
    if (fd >= 0) {
        ::_close(fd);
    }
}

BY_HANDLE_FILE_INFORMATION informationOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle, &information)) {
        failWithLastError();
    }
    return information;
}

qint64 sizeOf(HANDLE handle) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle, &size)) {
        failWithLastError();
    }
    return size.QuadPart;
}

OVERLAPPED at(qint64 offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(quint64(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(quint64(offset) >> 32);
    return position;
}

// Writes the whole of bytes from offset on; the error code of the failure, or 0.
DWORD writeWhole(HANDLE handle, const char* data, qsizetype size, qint64 offset) {
    qsizetype done = 0;
    while (done < size) {
        OVERLAPPED position = at(offset + done);
        const DWORD chunk = static_cast<DWORD>(qMin<qsizetype>(size - done, 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, data + done, chunk, &written, &position)) {
            return ::GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;
        }
        done += written;
    }
    return 0;
}

QByteArray readWhole(HANDLE handle) {
    QByteArray bytes(static_cast<qsizetype>(sizeOf(handle)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        OVERLAPPED position = at(done);
        const DWORD chunk = static_cast<DWORD>(qMin<qsizetype>(bytes.size() - done, 1 << 30));
        DWORD read = 0;
        if (!::ReadFile(handle, bytes.data() + done, chunk, &read, &position)) {
            failWithLastError();
        }
        if (read == 0) {
            fail(ERROR_READ_FAULT);
        }
        done += read;
    }
    return bytes;
}

DWORD cut(HANDLE handle, qint64 size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    return ::SetFileInformationByHandle(handle, FileEndOfFileInfo, &end, sizeof end)
               ? 0
               : ::GetLastError();
}

void flush(HANDLE handle) {
    if (!::FlushFileBuffers(handle)) {
        failWithLastError();
    }
}

QString randomPart() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 12; ++i) {
        part += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(62)]);
    }
    return part;
}

// The security identifiers a file of the user's may have as its owner: the user's own, and the
// owner the process gives new files (the Administrators group for an elevated program).
class UsersOwnSids {
public:
    UsersOwnSids() {
        HANDLE token = nullptr;
        if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
            user_ = tokenPart(token, TokenUser);
            owner_ = tokenPart(token, TokenOwner);
            ::CloseHandle(token);
        }
    }

    PSID user() const {
        return user_.empty() ? nullptr
                             : reinterpret_cast<const TOKEN_USER*>(user_.data())->User.Sid;
    }

    bool owns(PSID sid) const {
        PSID owner =
            owner_.empty() ? nullptr : reinterpret_cast<const TOKEN_OWNER*>(owner_.data())->Owner;
        return sid != nullptr && ((user() != nullptr && ::EqualSid(sid, user())) ||
                                  (owner != nullptr && ::EqualSid(sid, owner)));
    }

private:
    static std::vector<char> tokenPart(HANDLE token, TOKEN_INFORMATION_CLASS part) {
        DWORD size = 0;
        ::GetTokenInformation(token, part, nullptr, 0, &size);
        std::vector<char> bytes(size);
        if (size == 0 || !::GetTokenInformation(token, part, bytes.data(), size, &size)) {
            bytes.clear();
        }
        return bytes;
    }

    std::vector<char> user_;
    std::vector<char> owner_;
};

const UsersOwnSids& usersOwnSids() {
    static const UsersOwnSids sids;
    return sids;
}

// The security descriptor of an open file, with the parts asked for.
class SecurityOf {
public:
    SecurityOf(HANDLE handle, SECURITY_INFORMATION parts) {
        if (::GetSecurityInfo(handle, SE_FILE_OBJECT, parts, &owner_, nullptr, &dacl_, nullptr,
                              &descriptor_) != ERROR_SUCCESS) {
            descriptor_ = nullptr;
        }
    }
    ~SecurityOf() { ::LocalFree(descriptor_); }
    SecurityOf(const SecurityOf&) = delete;
    SecurityOf& operator=(const SecurityOf&) = delete;

    bool read() const { return descriptor_ != nullptr; }
    PSID owner() const { return owner_; }
    PACL dacl() const { return dacl_; }
    bool protectedDacl() const {
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        return ::GetSecurityDescriptorControl(descriptor_, &control, &revision) &&
               (control & SE_DACL_PROTECTED) != 0;
    }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    PSID owner_ = nullptr;
    PACL dacl_ = nullptr;
};

bool ownedByUser(HANDLE handle) {
    const SecurityOf security(handle, OWNER_SECURITY_INFORMATION);
    return security.read() && usersOwnSids().owns(security.owner());
}

bool isReparsePoint(const BY_HANDLE_FILE_INFORMATION& information) {
    return (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool isFolder(const BY_HANDLE_FILE_INFORMATION& information) {
    return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Why an opened file may not be written in place or removed as one of the user's own;
// nullopt when it may.
std::optional<FileFault> refusalOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle, &information)) {
        const DWORD code = ::GetLastError();
        return FileFault(kindOf(code), systemReason(code));
    }
    if (isReparsePoint(information)) {
        return FileFault(FileFault::Kind::Unsafe, u"シンボリックリンクです"_s);
    }
    if (isFolder(information) || ::GetFileType(handle) != FILE_TYPE_DISK) {
        return FileFault(FileFault::Kind::Unsafe, u"通常のファイルではありません"_s);
    }
    if (!ownedByUser(handle)) {
        return FileFault(FileFault::Kind::Unsafe, u"ほかのユーザーのファイルです"_s);
    }
    if (information.nNumberOfLinks != 1) {
        return FileFault(FileFault::Kind::Unsafe,
                         u"ほかの名前 (ハードリンク) を持つファイルです"_s);
    }
    return std::nullopt;
}

}  // namespace

// The job's own handle shares no deletion, so that while the job writes no one can rename or
// remove the file and its name stays the file's; a second handle, which shares everything, marks
// it as in use until it is in place: a clean-up opens a file only with no handle open on it.
NewFile::NewFile(const QString& folder, const QString& prefix, const QString& suffix) {
    const QDir dir(folder);
    for (int attempt = 0; fd_ < 0; ++attempt) {
        const QString candidate = dir.filePath(prefix + randomPart() + suffix);
        const HANDLE handle =
            ::CreateFileW(native(candidate).c_str(), GENERIC_READ | GENERIC_WRITE | WRITE_DAC,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            if ((code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) && attempt < 100) {
                continue;
            }
            fail(code);
        }
        const HANDLE mark = ::ReOpenFile(handle, GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
        const int fd =
            mark == INVALID_HANDLE_VALUE ? -1 : ::_open_osfhandle(intptr_t(handle), _O_BINARY);
        const int lock = fd < 0 ? -1 : ::_open_osfhandle(intptr_t(mark), _O_BINARY);
        if (lock < 0) {
            // Nothing of the file may stay behind: neither a handle nor the file.
            const DWORD code =
                mark == INVALID_HANDLE_VALUE ? ::GetLastError() : DWORD(ERROR_TOO_MANY_OPEN_FILES);
            if (fd >= 0) {
                ::_close(fd);
            } else {
                ::CloseHandle(handle);
            }
            if (mark != INVALID_HANDLE_VALUE) {
                ::CloseHandle(mark);
            }
            ::DeleteFileW(native(candidate).c_str());
            fail(code);
        }
        fd_ = fd;
        lockFd_ = lock;
        path_ = candidate;
    }
}

NewFile::~NewFile() {
    closeDescriptor(fd_);
    if (!placed_) {
        ::DeleteFileW(native(path_).c_str());
    }
    closeDescriptor(lockFd_);
}

QString NewFile::pathForWriter() const {
    return path_;
}

void NewFile::write(const QByteArray& bytes) {
    const HANDLE handle = handleOf(fd_);
    if (const DWORD error = writeWhole(handle, bytes.constData(), bytes.size(), sizeOf(handle))) {
        fail(error);
    }
}

// Windows' counterpart of the permissions is the access list; a list inherited from the folder
// stays inherited.
void NewFile::copyPermissionsOf(const QString& earlier) {
    const HANDLE source =
        ::CreateFileW(native(earlier).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (source == INVALID_HANDLE_VALUE) {
        return;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileInformationByHandle(source, &information) && !isReparsePoint(information) &&
        !isFolder(information)) {
        const SecurityOf security(source, DACL_SECURITY_INFORMATION);
        if (security.read() && security.dacl() != nullptr) {
            const SECURITY_INFORMATION parts =
                DACL_SECURITY_INFORMATION |
                (security.protectedDacl() ? PROTECTED_DACL_SECURITY_INFORMATION
                                          : UNPROTECTED_DACL_SECURITY_INFORMATION);
            ::SetSecurityInfo(handleOf(fd_), SE_FILE_OBJECT, parts, nullptr, nullptr,
                              security.dacl(), nullptr);
        }
    }
    ::CloseHandle(source);
}

void NewFile::sync() {
    flush(handleOf(fd_));
}

QString NewFile::reasonWritesFail() {
    const HANDLE handle = handleOf(fd_);
    const qint64 end = sizeOf(handle);
    const QByteArray block(64 * 1024, '\0');
    const DWORD error = writeWhole(handle, block.constData(), block.size(), end);
    const DWORD flushed = error == 0 && !::FlushFileBuffers(handle) ? ::GetLastError() : 0;
    cut(handle, end);
    if (error != 0 || flushed != 0) {
        return systemReason(error != 0 ? error : flushed);
    }
    return {};
}

void NewFile::replace(const QString& target) {
    sync();
    // Closed before it takes the name: a watcher sees the new content arrive once, by the
    // rename; and the rename needs every handle left to share deletion.
    closeDescriptor(fd_);
    fd_ = -1;
    renameFile(path_, target);
    placed_ = true;
}

QByteArray NewFile::readBack() const {
    return readWhole(handleOf(fd_));
}

void removeAbandonedFiles(const QString& folder, const QString& prefix, const QString& suffix) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({prefix + u'*' + suffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // Shared with no one: refused while a job still holds the file open.
        const HANDLE handle = ::CreateFileW(
            native(dir.filePath(name)).c_str(), DELETE | READ_CONTROL | FILE_READ_ATTRIBUTES, 0,
            nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            continue;
        }
        // Removed through the handle, so that it is the file just looked at.
        if (!refusalOf(handle)) {
            FILE_DISPOSITION_INFO disposition{};
            disposition.DeleteFile = TRUE;
            ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                         sizeof disposition);
        }
        ::CloseHandle(handle);
    }
}

OwnFile::OwnFile(const QString& path) {
    const HANDLE handle =
        ::CreateFileW(native(path).c_str(), GENERIC_READ | GENERIC_WRITE | READ_CONTROL,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failWithLastError();
    }
    if (std::optional<FileFault> refusal = refusalOf(handle)) {
        ::CloseHandle(handle);
        throw *refusal;
    }
    fd_ = descriptorOf(handle);
}

OwnFile::~OwnFile() {
    closeDescriptor(fd_);
}

QByteArray OwnFile::identity() const {
    const BY_HANDLE_FILE_INFORMATION information = informationOf(handleOf(fd_));
    const quint64 index = (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return QByteArray::number(quint64(information.dwVolumeSerialNumber)) + ':' +
           QByteArray::number(index);
}

QByteArray OwnFile::readAll() const {
    return readWhole(handleOf(fd_));
}

void OwnFile::writeFromStart(const QByteArray& bytes) {
    if (const DWORD error = writeWhole(handleOf(fd_), bytes.constData(), bytes.size(), 0)) {
        fail(error);
    }
}

void OwnFile::cutTo(qsizetype size) {
    if (const DWORD error = cut(handleOf(fd_), size)) {
        fail(error);
    }
}

void OwnFile::sync() {
    flush(handleOf(fd_));
}

// The rename is written through to the disk before it returns, as a rename followed by a sync of
// the folder is elsewhere. A link at the new name is replaced, not followed.
void renameFile(const QString& from, const QString& to) {
    if (!::MoveFileExW(native(from).c_str(), native(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failWithLastError();
    }
}

namespace {

// A folder made with an access list of its own: the user, and the system and the
// Administrators, whom Windows lets into every folder anyway.
bool makePrivateFolder(const std::wstring& path) {
    PSID user = usersOwnSids().user();
    wchar_t* userText = nullptr;
    if (user == nullptr || !::ConvertSidToStringSidW(user, &userText)) {
        return ::CreateDirectoryW(path.c_str(), nullptr);
    }
    const std::wstring sddl =
        L"D:P(A;OICI;FA;;;" + std::wstring(userText) + L")(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
    ::LocalFree(userText);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                &descriptor, nullptr)) {
        return ::CreateDirectoryW(path.c_str(), nullptr);
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const BOOL made = ::CreateDirectoryW(path.c_str(), &attributes);
    const DWORD code = ::GetLastError();
    ::LocalFree(descriptor);
    ::SetLastError(code);
    return made;
}

bool isWellKnown(PSID sid, WELL_KNOWN_SID_TYPE type) {
    return ::IsWellKnownSid(sid, type);
}

// Whether anyone but the user (and the system and the Administrators) is let write into the
// folder by its access list; an entry that denies is not counted in the user's favour.
bool othersMayWrite(PACL dacl) {
    if (dacl == nullptr) {
        return true;  // no list: everyone may do everything
    }
    constexpr ACCESS_MASK kWriting = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD |
                                     WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!::GetAce(dacl, i, &entry)) {
            return true;
        }
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE)) {
            continue;
        }
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        if ((allowed->Mask & kWriting) == 0) {
            continue;
        }
        PSID sid = const_cast<DWORD*>(&allowed->SidStart);
        if (!usersOwnSids().owns(sid) && !isWellKnown(sid, WinLocalSystemSid) &&
            !isWellKnown(sid, WinBuiltinAdministratorsSid) &&
            !isWellKnown(sid, WinCreatorOwnerRightsSid)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Windows has no mode bits: a folder is the user's alone when the user owns it and its access
// list lets no one else write into it. The system and the Administrators are always let in, as
// root is on other systems; a folder reached through a junction or link is refused.
void requirePrivateFolder(const QString& folder) {
    const std::wstring path = native(folder);
    if (!makePrivateFolder(path) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        failWithLastError();
    }
    const HANDLE handle = ::CreateFileW(
        path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failWithLastError();
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool plainFolder = ::GetFileInformationByHandle(handle, &information) &&
                             isFolder(information) && !isReparsePoint(information);
    const SecurityOf security(handle, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION);
    ::CloseHandle(handle);
    if (!plainFolder || !security.read() || !usersOwnSids().owns(security.owner()) ||
        othersMayWrite(security.dacl())) {
        throw FileFault(FileFault::Kind::Unsafe,
                        u"ユーザー本人だけが書き込めるフォルダではありません"_s);
    }
}
