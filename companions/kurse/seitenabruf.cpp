/*
 * Fetches one page by a synchronous HTTP GET: the request is started, then a local event loop runs
 * until the reply finishes, while a single-shot timer and the download-progress handler abort it
 * on the time or size limit. The flags they set are then checked in turn to choose the error text;
 * otherwise the body is read.
 */
#include "companions/kurse/seitenabruf.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace velkor {

Seitenabruf fHoleSeite(const QUrl& adresse, int zeitgrenzeMs, qint64 höchstBytes) {
    Seitenabruf ergebnis;
    const QString schema = adresse.scheme().toLower();
    // The scheme is lowercased, so "HTTPS" passes; "ftp" or a relative address fails before any
    // network use.
    if (!adresse.isValid() || (schema != QStringLiteral("http") && schema != QStringLiteral("https"))) {
        ergebnis.Fehler = QStringLiteral("keine HTTP-Adresse");
        return ergebnis;
    }

    QNetworkAccessManager netz;
    QNetworkRequest anfrage(adresse);
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    anfrage.setTransferTimeout(zeitgrenzeMs);
    QNetworkReply* antwort = netz.get(anfrage);

    QEventLoop schleife;
    QTimer zeitgrenze;
    zeitgrenze.setSingleShot(true);
    bool zuGross = false;
    bool abgelaufen = false;
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    QObject::connect(&zeitgrenze, &QTimer::timeout, &schleife, [&] {
        abgelaufen = true;
        antwort->abort();
    });
    QObject::connect(antwort, &QNetworkReply::downloadProgress, &schleife, [&](qint64 empfangen, qint64 gesamt) {
        if (empfangen > höchstBytes || gesamt > höchstBytes) {
            zuGross = true;
            antwort->abort();
        }
    });
    zeitgrenze.start(zeitgrenzeMs);
    // A reply that is already finished would not emit finished again, so the loop is only entered
    // while it is still running.
    if (!antwort->isFinished()) schleife.exec();
    zeitgrenze.stop();

    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An abort also sets an error on the reply, so the two flags are checked before error() to
    // report the real reason.
    if (abgelaufen) {
        ergebnis.Fehler = QStringLiteral("Zeitgrenze überschritten");
    } else if (zuGross) {
        ergebnis.Fehler = QStringLiteral("Seite zu gross");
    } else if (antwort->error() != QNetworkReply::NoError) {
        ergebnis.Fehler = antwort->errorString();
    } else if (status != 200) {
        ergebnis.Fehler = QStringLiteral("HTTP-Status ") + QString::number(status);
    } else {
        ergebnis.Daten = antwort->readAll();
        // The body is measured again, since the progress handler only compares the byte counts it
        // is given.
        if (ergebnis.Daten.size() > höchstBytes) {
            ergebnis.Daten.clear();
            ergebnis.Fehler = QStringLiteral("Seite zu gross");
        } else {
            ergebnis.Gelungen = true;
        }
    }
    delete antwort;
    return ergebnis;
}

}  // namespace velkor
