#include "platform/dateisperre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkor {

Dateistempel fStempelVon(const struct stat& st) {
    return {static_cast<qint64>(st.st_size), static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<quint64>(st.st_ino), static_cast<quint64>(st.st_dev)};
}


namespace {

using namespace std::chrono_literals;

// How long a writer waits for another program's lock before it gives up and
// reports the file as not writable; the programs hold their locks for one short
// file operation each.
constexpr auto Sperrfrist = 10s;
constexpr auto LängstePause = 16ms;

constexpr int Ersatzzeichen = 6;   // random letters and digits of a temporary name

QByteArray fName(const QString& pfad) { return QFile::encodeName(pfad); }

bool schreibeAlles(int fd, const QByteArray& bytes) {
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, static_cast<size_t>(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}

// Whether the open file is still the one the path names (not replaced or removed).
bool fIstNochDieDatei(int fd, const QString& pfad) {
    struct stat offen {}, jetzt {};
    return ::fstat(fd, &offen) == 0 && ::lstat(fName(pfad).constData(), &jetzt) == 0 && offen.st_dev == jetzt.st_dev &&
           offen.st_ino == jetzt.st_ino;
}

QString fZufallsendung() {
    static constexpr char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString endung;
    for (int i = 0; i < Ersatzzeichen; ++i)
        endung += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(static_cast<int>(sizeof zeichen) - 1)]);
    return endung;
}

}  // namespace

int ÖffneGewöhnlicheDatei(const QString& pfad, int modus) {
    const bool schreibend = (modus & O_ACCMODE) != O_RDONLY;
    const int fd = ::open(fName(pfad).constData(), modus | O_NONBLOCK | O_CLOEXEC | (schreibend ? O_NOFOLLOW : 0), 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

GesperrteDatei::GesperrteDatei(const QString& pfad, Fehlt fehlt) : pfad_(pfad) {
    const int modus = O_RDWR | O_APPEND | (fehlt == Fehlt::Anlegen ? O_CREAT : 0);
    const auto frist = std::chrono::steady_clock::now() + Sperrfrist;
    auto pause = 1ms;
    int fd = ÖffneGewöhnlicheDatei(pfad, modus);
    while (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (fIstNochDieDatei(fd, pfad)) {
                fd_ = fd;
                return;
            }
            // Another writer renamed a new file over the path while this one waited:
            // the lock that counts is the new file's.
            ::close(fd);
            if (std::chrono::steady_clock::now() >= frist) return;
            fd = ÖffneGewöhnlicheDatei(pfad, modus);
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: written as by a single program.
            fd_ = fd;
            return;
        }
        if (std::chrono::steady_clock::now() >= frist) break;
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::milliseconds>(pause * 2, LängstePause);
    }
    if (fd >= 0) ::close(fd);
}

GesperrteDatei::~GesperrteDatei() { Schliesse(); }

void GesperrteDatei::Schliesse() {
    if (fd_ >= 0) ::close(fd_);   // releases the lock
    fd_ = -1;
}

std::optional<Dateistempel> GesperrteDatei::Stempel() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::nullopt;
    return fStempelVon(st);
}

qint64 GesperrteDatei::Länge() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

std::optional<QByteArray> GesperrteDatei::Lies(qint64 von, qint64 anzahl) const {
    if (fd_ < 0 || von < 0 || anzahl < 0) return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(anzahl), Qt::Uninitialized);
    qint64 gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::pread(fd_, bytes.data() + gelesen, static_cast<size_t>(anzahl - gelesen), von + gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        gelesen += n;
    }
    return bytes;
}

std::optional<QByteArray> GesperrteDatei::LiesAlles() const {
    const qint64 länge = Länge();
    if (länge < 0) return std::nullopt;
    return Lies(0, länge);
}

bool GesperrteDatei::KürzeAuf(qint64 länge) {
    while (fd_ >= 0) {
        if (::ftruncate(fd_, länge) == 0) return true;
        if (errno != EINTR) return false;
    }
    return false;
}

bool GesperrteDatei::HängeAn(const QByteArray& bytes) {
    const qint64 länge = Länge();
    if (länge < 0) return false;
    bool gut = schreibeAlles(fd_, bytes);
    // A network file system may report a full disk only when a descriptor of the
    // file is closed; a duplicate is closed here, while the lock is still held.
    if (gut) {
        const int doppel = ::dup(fd_);
        gut = doppel >= 0 && ::close(doppel) == 0;
    }
    // Cut back whatever part of the bytes was written; should even that fail, the
    // answer is false all the same and the caller tells the user.
    if (!gut) KürzeAuf(länge);
    return gut;
}

bool GesperrteDatei::Ersetze(const QByteArray& bytes) {
    if (fd_ < 0) return false;
    Ersatzdatei neu(pfad_);
    const bool gut = neu.Schreibe(bytes) && neu.SetzeEin();
    Schliesse();
    return gut;
}

void GesperrteDatei::EntferneVerwaisteErsatzdateien() const {
    if (fd_ < 0) return;
    const QFileInfo datei(pfad_);
    const QDir ordner = datei.dir();
    const QStringList namen = ordner.entryList({datei.fileName() + QStringLiteral(".*")},
                                               QDir::Files | QDir::System | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : namen)
        if (fIstErsatzname(name, datei.fileName())) QFile::remove(ordner.filePath(name));
}

bool fIstErsatzname(const QString& dateiname, const QString& name) {
    if (dateiname.size() != name.size() + 1 + Ersatzzeichen || !dateiname.startsWith(name + QLatin1Char('.')))
        return false;
    for (const QChar c : QStringView(dateiname).right(Ersatzzeichen))
        if (!(c.unicode() < 0x80 && c.isLetterOrNumber())) return false;
    return true;
}

Ersatzdatei::Ersatzdatei(QString pfad) : pfad_(std::move(pfad)) {}

Ersatzdatei::~Ersatzdatei() { Verwirf(); }

bool Ersatzdatei::Schreibe(const QByteArray& bytes) {
    Verwirf();
    // The new file gets the rights of the old one, a new file those of any new file.
    struct stat alt {};
    const bool hatAlte = ::lstat(fName(pfad_).constData(), &alt) == 0 && S_ISREG(alt.st_mode);
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temporär_ = pfad_ + QLatin1Char('.') + fZufallsendung();
        fd = ::open(fName(temporär_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        temporär_.clear();
        return false;
    }
    bool gut = schreibeAlles(fd, bytes);
    if (gut && hatAlte) gut = ::fchmod(fd, alt.st_mode & 07777) == 0;
    // On the disk before the rename, so that a crash leaves the old or the new file.
    if (gut) gut = ::fsync(fd) == 0;
    if (::close(fd) != 0) gut = false;
    if (!gut) {
        Verwirf();
        return false;
    }
    geschrieben_ = true;
    return true;
}

bool Ersatzdatei::SetzeEin() {
    if (!geschrieben_) return false;
    if (::rename(fName(temporär_).constData(), fName(pfad_).constData()) != 0) {
        Verwirf();
        return false;
    }
    temporär_.clear();
    geschrieben_ = false;
    return true;
}

bool Ersatzdatei::SetzeEinWennFrei() {
    if (!geschrieben_) return false;
    const QByteArray von = fName(temporär_);
    const QByteArray nach = fName(pfad_);
    // Renaming without replacing leaves anything that appeared meanwhile untouched;
    // a file system that cannot do that gets a hard link, which never replaces either.
    int ergebnis = ::renameat2(AT_FDCWD, von.constData(), AT_FDCWD, nach.constData(), RENAME_NOREPLACE);
    if (ergebnis != 0 && (errno == EINVAL || errno == ENOSYS)) {
        ergebnis = ::link(von.constData(), nach.constData());
        if (ergebnis != 0) {
            Verwirf();
            return false;
        }
        Verwirf();
        return true;
    }
    if (ergebnis != 0) {
        Verwirf();
        return false;
    }
    temporär_.clear();
    geschrieben_ = false;
    return true;
}

void Ersatzdatei::Verwirf() {
    if (!temporär_.isEmpty()) ::unlink(fName(temporär_).constData());
    temporär_.clear();
    geschrieben_ = false;
}

}  // namespace velkor
