/*
 * Keeps each item as a piece (start, length) in one of two texts: in quelle_, the shared text the
 * items were read from, or, when the Eigen bit is set in the start, in eigen_, the list's own
 * buffer. Ansicht picks the text by that bit. Inserted and replaced texts are only ever appended
 * to eigen_, and eigenBelegt_ counts the characters still in use, so that RäumeAuf can compact the
 * buffer later.
 */
#include "platform/eintragsliste.h"

namespace velkor {

QStringView Eintragsliste::Ansicht(qsizetype i) const {
    const Stück& s = stücke_[static_cast<std::size_t>(i)];
    if (s.anfang & Eigen) return QStringView(eigen_).sliced(s.anfang & ~Eigen, s.länge);
    return QStringView(quelle_).sliced(s.anfang, s.länge);
}

QStringList Eintragsliste::Alle() const {
    QStringList alle;
    alle.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) alle.append(Eintrag(i));
    return alle;
}

Eintragsliste::Stück Eintragsliste::EigenesStück(QStringView text) {
    // Example: with eigen_ 10 characters long, "ab" gets anfang 10|Eigen and länge 2.
    const Stück s{eigen_.size() | Eigen, text.size()};
    eigen_.append(text);
    eigenBelegt_ += text.size();
    return s;
}

void Eintragsliste::Füge(qsizetype stelle, QStringView text) {
    const Stück s = EigenesStück(text);
    stücke_.insert(stücke_.begin() + stelle, s);
}

void Eintragsliste::HängeTeilAn(const QString& quelle, qsizetype anfang, qsizetype länge) {
    // The same text: the same characters, as long as both share them (any change
    // to the caller's text gives it characters of its own).
    if (quelle_.isNull() && !quelle.isNull()) quelle_ = quelle;
    // The same data pointer means the caller's text still shares quelle_'s block, and the bounds
    // check keeps the piece inside it.
    if (quelle.constData() == quelle_.constData() && anfang + länge <= quelle_.size()) {
        stücke_.push_back({anfang, länge});
        return;
    }
    stücke_.push_back(EigenesStück(QStringView(quelle).sliced(anfang, länge)));
}

void Eintragsliste::Ersetze(qsizetype i, QStringView text) {
    Stück& s = stücke_[static_cast<std::size_t>(i)];
    // The old characters stay in eigen_ as unused until RäumeAuf.
    if (s.anfang & Eigen) eigenBelegt_ -= s.länge;
    s = EigenesStück(text);
    RäumeAuf();
}

void Eintragsliste::Entferne(qsizetype i) {
    const Stück s = stücke_[static_cast<std::size_t>(i)];
    if (s.anfang & Eigen) eigenBelegt_ -= s.länge;
    stücke_.erase(stücke_.begin() + i);
    // An empty list also drops quelle_, so the next HängeTeilAn adopts its caller's text.
    if (stücke_.empty()) Leere();
    else RäumeAuf();
}

void Eintragsliste::Leere() {
    quelle_ = QString();
    eigen_ = QString();
    eigenBelegt_ = 0;
    stücke_ = {};
}

void Eintragsliste::RäumeAuf() {
    // Compacts only when the unused characters outweigh both the used ones and 4096: with 5000
    // used, 6000 unused compacts and 4000 unused does not.
    if (eigen_.size() - eigenBelegt_ <= std::max<qsizetype>(eigenBelegt_, 4096)) return;
    QString neu;
    neu.reserve(eigenBelegt_);
    for (Stück& s : stücke_) {
        if (!(s.anfang & Eigen)) continue;
        const QStringView text = QStringView(eigen_).sliced(s.anfang & ~Eigen, s.länge);
        s.anfang = neu.size() | Eigen;
        neu.append(text);
    }
    eigen_ = std::move(neu);
}

}  // namespace velkor
