#pragma once
// Files that several programs may write at once. Every writer of the programs holds
// an advisory lock (flock) on its file for the whole of its read–check–write
// sequence, so that two windows in one folder never write into each other's
// records; readers take none. The lock is held on the file that the path names
// while it is held: a writer that waited while another renamed a new file over the
// path locks that new file, so appending and rewriting writers exclude each other.
//
// Files are written only as regular files: a symbolic link in place of a file that
// is to be written is not followed (reading follows it).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct stat;

namespace velkor {

// What tells one state of a file from another: its length, its modification time to the
// nanosecond, and its inode and device (a file saved anew by an editor is a new inode).
struct Dateistempel {
    qint64 grösse = -1;
    qint64 geändert = 0;   // nanoseconds since 1970
    quint64 knoten = 0;
    quint64 gerät = 0;
    bool operator==(const Dateistempel&) const = default;
};
Dateistempel fStempelVon(const struct stat& st);

// Opens a path as a regular file, or gives -1. The open itself does not wait: a
// named pipe without a partner would otherwise stop the program for good. With
// write access the last component of the path must not be a symbolic link.
int ÖffneGewöhnlicheDatei(const QString& pfad, int modus);

class GesperrteDatei {
public:
    enum class Fehlt { Anlegen, Lassen };

    // Opens the file for reading and writing and takes its lock, waiting a few
    // seconds at most for another program that holds it. Not open (Offen() false)
    // when the file cannot be opened, is no regular file, is a link, or stays locked.
    explicit GesperrteDatei(const QString& pfad, Fehlt fehlt = Fehlt::Anlegen);
    ~GesperrteDatei();
    GesperrteDatei(const GesperrteDatei&) = delete;
    GesperrteDatei& operator=(const GesperrteDatei&) = delete;

    bool Offen() const { return fd_ >= 0; }
    const QString& Pfad() const { return pfad_; }

    // The length in bytes; -1 when it cannot be told.
    qint64 Länge() const;
    std::optional<Dateistempel> Stempel() const;
    // `anzahl` bytes from `von` on; nullopt when they cannot all be read.
    std::optional<QByteArray> Lies(qint64 von, qint64 anzahl) const;
    std::optional<QByteArray> LiesAlles() const;
    bool KürzeAuf(qint64 länge);
    // Appends the bytes whole or not at all: whatever part of them was written when
    // a write fails (a full disk) is cut off again.
    bool HängeAn(const QByteArray& bytes);
    // Replaces the whole content: a new file beside it, renamed over it while the lock
    // is held. Afterwards the object no longer refers to the file (Offen() is false).
    bool Ersetze(const QByteArray& bytes);
    // Removes temporary files of earlier replacements of this file that a killed
    // program left behind ("name.XXXXXX" beside it). Under the lock no other program
    // is replacing the file, so every such file is stale.
    void EntferneVerwaisteErsatzdateien() const;

private:
    void Schliesse();

    QString pfad_;
    int fd_ = -1;
};

// A new content for a file, written beside it under a temporary name and put in
// its place by renaming. The temporary file is removed unless it was put in place.
class Ersatzdatei {
public:
    explicit Ersatzdatei(QString pfad);
    ~Ersatzdatei();
    Ersatzdatei(const Ersatzdatei&) = delete;
    Ersatzdatei& operator=(const Ersatzdatei&) = delete;

    // Writes the bytes whole and to the disk; false when that fails.
    bool Schreibe(const QByteArray& bytes);
    // Renames the written file over the path (a link there is replaced, not followed).
    bool SetzeEin();
    // Puts the written file in place only where nothing is yet, not even a link;
    // false (and the temporary file removed) when something is already there.
    bool SetzeEinWennFrei();
    // Removes the temporary file without putting it in place.
    void Verwirf();

private:
    QString pfad_;
    QString temporär_;
    bool geschrieben_ = false;
};

// The temporary names that Ersatzdatei gives for a file name: the name, ".", six
// letters or digits.
bool fIstErsatzname(const QString& dateiname, const QString& name);

}  // namespace velkor
