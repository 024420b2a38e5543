#pragma once
// Named pipes in place of files, and a guard for work that might block on them:
// should the work not end, the guard opens the other ends of the pipes until it
// does, so that a test fails instead of hanging.
#include <QFile>
#include <QString>
#include <QStringList>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velkor {

inline bool LegeRohrAn(const QString& pfad) { return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0; }

// True when the work ended by itself within the time allowed.
template <typename Arbeit>
bool EndetOhneWarten(Arbeit arbeit, const QStringList& rohre) {
    auto fertig = std::async(std::launch::async, arbeit);
    if (fertig.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
    // Readers get an end of file, writers a reader that holds the pipe open.
    std::vector<int> leser;
    while (fertig.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        for (const QString& rohr : rohre) {
            const QByteArray name = QFile::encodeName(rohr);
            if (const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK); fd >= 0) leser.push_back(fd);
            if (const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
        }
    }
    for (int fd : leser) ::close(fd);
    return false;
}

}  // namespace velkor
